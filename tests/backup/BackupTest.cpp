/*
 * Tests backupDatabase, which writes the open database into a zip archive, and
 * proposedArchiveName, which picks a numbered archive name for a given day. The tests check that
 * the archive holds a copy taken at the moment of the backup, with nothing left beside it, and
 * that failures raise errors in the backup's own words. These failures are a missing folder, a
 * file-size limit reached during writing, and another connection holding an exclusive lock.
 */
#include "backup/Backup.h"
#include "ledger/DataFiles.h"
#include "ledger/Folders.h"
#include "platform/prompt/Guard.h"
#include "support/LedgerFixture.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace tv;

namespace {

class Backup : public test::LedgerFixture {};

} // namespace

TEST_F(Backup, TwoBackupsOnOneDayAreNumberedOneAndTwo) {
    test::TestFolder folder;
    const QDate day(2026, 12, 14);
    // The number after the date is one more than the archives already made that day. A new day
    // starts again at 1.
    const QString first = backup::proposedArchiveName(folder.path(), day);
    EXPECT_EQ(first, folder.file(QStringLiteral("tessavorn20261214_1.zip")));
    backup::backupDatabase(*db, first);
    EXPECT_EQ(backup::proposedArchiveName(folder.path(), day),
              folder.file(QStringLiteral("tessavorn20261214_2.zip")));
    EXPECT_EQ(backup::proposedArchiveName(folder.path(), day.addDays(1)),
              folder.file(QStringLiteral("tessavorn20261215_1.zip")));
}

// The archive holds the database under its own name, as it was at the moment of the backup, while
// the program keeps its connection open.
TEST_F(Backup, TheArchiveHoldsAConsistentCopyThatOpens) {
    test::TestFolder folder, restored;
    db->exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES ('pAcme001', 'Acme')"));
    const QString archive = folder.file(QStringLiteral("backup.zip"));
    std::vector<double> told;
    // The progress callback returns true so that the backup goes on.
    backup::backupDatabase(*db, archive, [&](double d) {
        told.push_back(d);
        return true;
    });
    // This row is added after the backup, so the restored copy must not contain it; group_concat
    // then yields only "Acme".
    db->exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES ('pLate001', 'After')"));
    EXPECT_EQ(zip::entryNames(archive), QStringList{backup::kDatabaseEntry});
    ASSERT_FALSE(told.empty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("backup.zip")})
        << "the snapshot is not left behind";
    zip::extractArchive(archive, restored.path());
    auto copy = openDataFolder(restored.path());
    db::Statement st(*copy, QStringLiteral("SELECT group_concat(Payee) FROM payee"));
    ASSERT_TRUE(st.step());
    EXPECT_EQ(st.text(0), QStringLiteral("Acme"));
    EXPECT_EQ(allUsers(*copy).size(), 1u);
}

TEST_F(Backup, ABackupThatCannotBeWrittenSaysSo) {
    EXPECT_THROW(backup::backupDatabase(*db, tmp.file(QStringLiteral("no/such/folder/b.zip"))),
                 zip::ZipError);
}

// A disk that fills while the copy is written: the backup says so in its own words, and no part of it
// is left behind.
TEST_F(Backup, ADiskThatFillsUpIsToldAsABackupThatCouldNotBeWritten) {
    test::TestFolder folder;
    const QString archive = folder.file(QStringLiteral("full.zip"));
    // Lowers the file-size limit of this process to 16 KiB and ignores SIGXFSZ. Writing past the
    // limit then fails with an error instead of ending the process.
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 16 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    QString message;
    try {
        backup::backupDatabase(*db, archive);
    } catch (const zip::ZipError& e) {
        message = e.message();
    }
    // The old limit and signal handler are put back before any check, so a failed expectation
    // cannot leave them in place.
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_TRUE(message.startsWith(QStringLiteral("The backup %1 could not be written: ").arg(archive)))
        << message.toStdString();
    // The partly written archive is removed as well.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList());
}

// Another program holding the database exclusively: the backup changed nothing, and says it was not made.
TEST_F(Backup, ABackupWhileAnotherProgramHoldsTheDatabaseSaysWhyItWasNotMade) {
    // A second connection takes an exclusive lock, so the backup cannot read the database.
    db::Database holder(databasePath(tmp.path()), db::Database::Mode::OpenExisting);
    holder.exec(QStringLiteral("BEGIN EXCLUSIVE"));
    const QString archive = tmp.file(QStringLiteral("locked.zip"));
    QString said;
    try {
        backup::backupDatabase(*db, archive);
    } catch (const std::exception& e) {
        said = errorMessage(e);
    }
    // Releases the lock before the checks.
    holder.exec(QStringLiteral("ROLLBACK"));
    EXPECT_EQ(said, QStringLiteral("The backup could not be made: another program is using the checkbook; "
                                   "close it or try again.\n\nDetails: database is locked"));
    EXPECT_FALSE(QFile::exists(archive));
}
