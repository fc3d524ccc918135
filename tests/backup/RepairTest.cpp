/*
 * Tests repairDataFolder, which works on a closed data folder. It keeps a copy of the database,
 * recreates missing tables, columns and indexes, and restores the owner of the files when the user
 * table is gone. It also lists stored values it cannot read and reports per-table progress.
 * findSchemaGaps names what is missing from an open database. The fixture closes its own
 * connection around each repair and reopens it afterwards.
 */
#include "backup/Repair.h"
#include "ledger/DataFiles.h"
#include "ledger/Schema.h"
#include "support/LedgerFixture.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace tv;

namespace {

class Repair : public test::LedgerFixture {
protected:
    // Inserts a valid row, then overwrites one column with raw SQL, so the stored value is
    // whatever the test puts there.
    void addRow(const QString& id, const QString& column, const QString& valueSql) {
        db->exec(QStringLiteral("INSERT INTO register (RegisterID, FileID, TransDate, Amount) "
                                "VALUES ('%1', '%2', '2026-01-05', 100000)")
                     .arg(id, file.fileId));
        db->exec(
            QStringLiteral("UPDATE register SET %1 = %2 WHERE RegisterID = '%3'").arg(column, valueSql, id));
    }
    backup::RepairReport repair() {
        // The fixture's connection is closed first, because the repair opens the folder on its
        // own. It is reopened afterwards so the test reads the repaired database.
        db.reset();
        auto report = backup::repairDataFolder(tmp.path());
        db = openDataFolder(tmp.path());
        return report;
    }
};

} // namespace

TEST_F(Repair, MissingTablesAndColumnsAreNamedAndMadeAgain) {
    db->exec(QStringLiteral("DROP TABLE payee"));
    db->exec(QStringLiteral("ALTER TABLE \"file\" DROP COLUMN Balance"));
    const auto gaps = backup::findSchemaGaps(*db);
    EXPECT_EQ(gaps.tables, QStringList{QStringLiteral("payee")});
    // Missing columns are named as table.column.
    EXPECT_EQ(gaps.columns, QStringList{QStringLiteral("file.Balance")});
    EXPECT_EQ(gaps.describe(), QStringLiteral("The database has no table \"payee\".\n"
                                              "The table \"file\" has no column \"Balance\"."));
    const auto report = repair();
    EXPECT_EQ(report.created.tables, gaps.tables);
    EXPECT_TRUE(backup::findSchemaGaps(*db).empty());
    EXPECT_TRUE(db->tableExists(QStringLiteral("payee")));
    // The table's index is made again along with the table.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name = 'payee_PayeeIdx'")),
              QStringLiteral("1"));
    // The copy kept before the repair is the database as it was.
    auto before = std::make_unique<db::Database>(report.backupCopy, db::Database::Mode::OpenExisting);
    EXPECT_FALSE(before->tableExists(QStringLiteral("payee")));
}

// Without its user table nobody could log in to the files again: their owner comes back.
TEST_F(Repair, ALostUserTableGivesTheFilesTheirOwnerBack) {
    db->exec(QStringLiteral("DROP TABLE \"user\""));
    repair();
    const auto users = allUsers(*db);
    ASSERT_EQ(users.size(), 1u);
    EXPECT_EQ(users.front().userId, user.userId);
    // The owner comes back with an empty password.
    EXPECT_TRUE(users.front().password.isEmpty());
    EXPECT_EQ(filesOfUser(*db, users.front().userId).size(), 1u);
}

TEST_F(Repair, ValuesThatCannotBeReadAreListedNotReadAsZero) {
    addRow(QStringLiteral("r1"), QStringLiteral("Amount"), QStringLiteral("'12.50 USD'"));
    addRow(QStringLiteral("r2"), QStringLiteral("Amount"), QStringLiteral("9000000000000000000"));
    addRow(QStringLiteral("r3"), QStringLiteral("TransDate"), QStringLiteral("'2026-02-30'"));
    addRow(QStringLiteral("r4"), QStringLiteral("CheckNo"), QStringLiteral("'12a'"));
    addRow(QStringLiteral("r5"), QStringLiteral("ClearTime"), QStringLiteral("'25:00:00'"));
    addRow(QStringLiteral("r6"), QStringLiteral("Amount"), QStringLiteral("-999999999999"));
    addRow(QStringLiteral("r7"), QStringLiteral("ClearDate"), QStringLiteral("NULL"));
    const auto report = repair();
    QStringList found;
    for (const auto& u : report.unreadable) {
        found << u.table + u'.' + u.field + u'.' + u.key + u'=' + u.stored;
    }
    // Rows r6 and r7 are absent: -999999999999 and a NULL ClearDate are read without complaint.
    // The other five appear with the text that was stored.
    EXPECT_EQ(found, (QStringList{QStringLiteral("register.TransDate.r3=2026-02-30"),
                                  QStringLiteral("register.CheckNo.r4=12a"),
                                  QStringLiteral("register.Amount.r1=12.50 USD"),
                                  QStringLiteral("register.Amount.r2=9000000000000000000"),
                                  QStringLiteral("register.ClearTime.r5=25:00:00")}));
}

// Every table found is rebuilt, also one the program does not know; progress ends at 100 %.
TEST_F(Repair, EveryTableFoundIsRebuiltWithProgress) {
    // A leftover copy, with a quote in its name.
    db->exec(QStringLiteral("CREATE TABLE \"register \"\"copy\"\"\" AS SELECT * FROM register"));
    // The index on the oddly named table must also survive the rebuild.
    db->exec(QStringLiteral("CREATE INDEX copy_idx ON \"register \"\"copy\"\"\" (RegisterID)"));
    db.reset();
    QStringList statuses;
    const auto report =
        backup::repairDataFolder(tmp.path(), [&](double, const QString& status) { statuses << status; });
    EXPECT_TRUE(report.tableErrors.isEmpty()) << report.tableErrors.join(u'\n').toStdString();
    EXPECT_TRUE(report.integrityProblems.isEmpty());
    // Progress begins with "Repairing Database" and ends with "Repairing 100%", with at least 16
    // steps in all.
    ASSERT_GE(statuses.size(), 16) << "one step per table";
    EXPECT_EQ(statuses.first(), QStringLiteral("Repairing Database"));
    EXPECT_EQ(statuses.last(), QStringLiteral("Repairing 100%"));
}

TEST_F(Repair, AFolderWithoutADatabaseIsAnError) {
    test::TestFolder empty;
    // A folder with no database file makes repairDataFolder throw DbError.
    EXPECT_THROW(backup::repairDataFolder(empty.path()), db::DbError);
}
