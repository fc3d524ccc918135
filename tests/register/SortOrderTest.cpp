/*
 * Tests for turning sort keys into the stored sort text and back. The same text is passed through
 * BuildRegisterOrderBy and moveCommandsEnabled, which checks that what the sort dialog writes is
 * what the register view reads. An empty key list is written as the manual RegisterID order, and
 * reading ignores keys it cannot use.
 */
#include "register/SortOrder.h"
#include "register/RegisterView.h"

#include <gtest/gtest.h>

using namespace tv;

// Payee ascending then Date descending is written as quoted field=direction pairs joined by ";".
// The pairs reach ORDER BY between the FileID and RegisterID ends, and they read back as dialog
// entries with the direction spelled out.
TEST(SortOrder, PayeeThenDateDescendingReachesTheOrderByLine) {
    const QString text = writeSortString({{QStringLiteral("Payee"), true}, {QStringLiteral("Date"), false}});
    EXPECT_EQ(text, QStringLiteral("\"Payee.Payee= ASC\";\"Register.TransDate= DESC\""));
    EXPECT_EQ(BuildRegisterOrderBy(text),
              QStringLiteral("ORDER BY Register.FileID ASC, Payee.Payee ASC, Register.TransDate DESC, "
                             "Register.RegisterID ASC"));
    EXPECT_FALSE(moveCommandsEnabled(text));
    const auto keys = readSortString(text);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].entryText(), QStringLiteral("Payee= Ascending"));
    EXPECT_EQ(keys[1].entryText(), QStringLiteral("Date= Descending"));
}

// No keys give the RegisterID ascending text, which keeps moving enabled and reads back as no
// keys, just as an empty text does.
TEST(SortOrder, ManualOrderAndUnknownKeys) {
    const QString empty = writeSortString({});
    EXPECT_EQ(empty, QStringLiteral("Register.RegisterID= ASC"));
    EXPECT_TRUE(moveCommandsEnabled(empty));
    EXPECT_TRUE(readSortString(empty).empty());
    EXPECT_TRUE(readSortString(QString()).empty());
    // Keys of no sort field, or without a direction, are left out.
    const auto keys = readSortString(QStringLiteral(
        "\"Register.Amount= DESC\";\"Register.Balance= ASC\";\"x); DROP TABLE register;--= ASC\";"
        "\"Memo.Memo\""));
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].entryText(), QStringLiteral("Amount= Descending"));
}
