#include "ledger/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/UserVersion.h"

#include <gtest/gtest.h>

using namespace tv;

namespace {

QStringList columnsOf(db::Database& db, const QString& table) {
    db::Statement st(db, QStringLiteral("SELECT name FROM pragma_table_info(:t) ORDER BY cid"));
    st.bind(":t", table);
    QStringList out;
    while (st.step()) {
        out << st.text(0);
    }
    return out;
}

QStringList fieldsOf(const schema::Table& t) {
    QStringList out;
    for (const auto& f : t.fields) {
        out << QString::fromLatin1(f.name);
    }
    return out;
}

QStringList indexesOf(db::Database& db, const QString& table) {
    db::Statement st(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type='index' AND tbl_name=:t "
                                        "AND sql IS NOT NULL ORDER BY name"));
    st.bind(":t", table);
    QStringList out;
    while (st.step()) {
        out << st.text(0);
    }
    return out;
}

} // namespace

TEST(Schema, FourteenTablesInTheirListedOrder) {
    EXPECT_EQ(schema::tableNames(),
              (QStringList{"category", "check", "checkupdate", "due", "file", "lookup", "memo", "payee",
                           "paytype", "register", "reoccur", "split", "subcategory", "user"}));
}

TEST(Schema, CreatesEveryFieldIndexAndVersion) {
    auto db = db::Database::openInMemory();
    for (const auto& t : schema::tables()) {
        schema::createTable(*db, t);
    }
    for (const auto& t : schema::tables()) {
        const QString name = QString::fromLatin1(t.name);
        EXPECT_EQ(columnsOf(*db, name), fieldsOf(t)) << t.name;
        EXPECT_EQ(indexesOf(*db, name).size(), t.indexes.size()) << t.name;
        const auto v = db::readUserVersion(*db, name);
        ASSERT_TRUE(v.has_value());
        const int minor = name == QLatin1String("register")                                   ? 8
                          : (name == QLatin1String("payee") || name == QLatin1String("memo")) ? 9
                                                                                              : 6;
        EXPECT_EQ(*v, (db::UserVersion{4, minor})) << t.name;
    }
    EXPECT_EQ(columnsOf(*db, QStringLiteral("register")).size(), 24);
}

TEST(Schema, CaseInsensitiveIndexesAreUsedForNameOrder) {
    auto db = db::Database::openInMemory();
    schema::createTable(*db, schema::table(QStringLiteral("payee")));
    db::Statement plan(
        *db, QStringLiteral("EXPLAIN QUERY PLAN SELECT Payee FROM payee ORDER BY Payee COLLATE UNOCASE"));
    QString detail;
    while (plan.step()) {
        detail += plan.text(3);
    }
    EXPECT_TRUE(detail.contains(QStringLiteral("payee_PayeeIdx"))) << detail.toStdString();
}
