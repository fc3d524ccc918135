/*
 * Gives each test a fresh data folder built from the program's resources with one user, opened as
 * the database, and a clock that never moves installed as the program's clock. SetUp keeps the
 * first user and that user's first file, and TearDown uninstalls the clock so no later code reads
 * it.
 */
#pragma once

#include "ledger/Clock.h"
#include "ledger/DataFiles.h"
#include "ledger/Records.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

namespace tv::test {

// A fresh seeded data folder with its one user and file, and a clock that stands still.
class LedgerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        setAppClock(&clock);
        ASSERT_EQ(CreateDataFilesFromResources(tmp.path(), QStringLiteral("Ann")), QString());
        db = openDataFolder(tmp.path());
        user = allUsers(*db).front();
        file = filesOfUser(*db, user.userId).front();
    }
    void TearDown() override { setAppClock(nullptr); }

    // Returns the first column of the first row as text, or an empty string when the query yields
    // no rows.
    QString scalar(const QString& sql) {
        db::Statement st(*db, sql);
        return st.step() ? st.text(0) : QString();
    }
    QString payTypeId(const QString& name) {
        db::Statement st(*db, QStringLiteral("SELECT PaytypeID FROM paytype WHERE Paytype = :n"));
        st.bind(":n", name);
        return st.step() ? st.text(0) : QString();
    }

    // Every today() in the tests derives from this fixed moment.
    ManualClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 30, 45))};
    TestFolder tmp;
    std::unique_ptr<db::Database> db;
    UserRecord user;
    FileRecord file;
};

} // namespace tv::test
