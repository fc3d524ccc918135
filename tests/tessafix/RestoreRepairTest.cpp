/*
 * Runs the restore, repair and primary-key commands end to end against the fixture's data folder.
 * The archives are either made by BackupData or built by hand from a database snapshot. Each test
 * queues answers in the order the command asks for them, then checks the payee rows, the table
 * versions, the recorded prompts and what is left in the data folder. payees() joins every payee
 * name, so a single expected name also proves that the others are gone.
 */
#include "UtilityFixture.h"

#include "backup/Backup.h"
#include "ledger/Folders.h"
#include "platform/db/UserVersion.h"
#include "platform/prompt/Guard.h"
#include "platform/zip/Zip.h"
#include "tessafix/BackupData.h"
#include "tessafix/PrimaryKeys.h"
#include "tessafix/RepairData.h"
#include "tessafix/RestoreData.h"

#include <QDir>
#include <QFile>

using namespace tv;
using namespace tv::tessafix;
using Kind = ScriptedPrompter::Kind;

namespace {

class RestoreRepairTest : public test::UtilityFixture {
protected:
    QString payees() { return scalar(QStringLiteral("SELECT group_concat(Payee) FROM payee")); }
    void addPayee(const char* name) {
        db::Statement st(db(), QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES (:id, :name)"));
        st.bind(":id", QString::fromLatin1(name).toLower());
        st.bind(":name", QString::fromLatin1(name));
        st.run();
    }
    // Queues the backups folder as the destination and returns the archive path that make()
    // reports.
    QString backupNow() {
        prompter.answer(backups.path());
        return BackupData(*session).make();
    }
    QString version(const QString& table) {
        const auto v = db::readUserVersion(db(), table);
        return v ? QStringLiteral("%1.%2").arg(v->major).arg(v->minor) : QString();
    }
    QString finished() {
        return QStringLiteral("Finished restoring to ") + QDir::toNativeSeparators(folders.data);
    }
};

TEST_F(RestoreRepairTest, RestoreDataBringsBackTheArchivedDatabase) {
    addPayee("Before");
    const QString archive = backupNow();
    addPayee("After");
    // Answers in asking order: the archive to restore, yes to overwriting the database, then yes
    // to replacing the existing tessavorn.db.
    prompter.answer(archive).answer(true).answer(true);
    RestoreData(*session).run();
    EXPECT_EQ(prompter.texts(Kind::YesNo),
              QStringList{QStringLiteral("The data folder already holds tessavorn.db. Replace it?")});
    EXPECT_EQ(prompter.texts(Kind::Information).last(), finished());
    EXPECT_EQ(payees(), QStringLiteral("Before")) << "the connection was opened again on the restored file";
    EXPECT_EQ(QDir(folders.data)
                  .entryList({QStringLiteral(".tessavorn-restore*")}, QDir::AllEntries | QDir::Hidden),
              QStringList())
        << "no staging folder is left";
}

TEST_F(RestoreRepairTest, NoKeepsTheFileTheArchiveWouldReplace) {
    addPayee("Before");
    // The data folder and the archive each hold a notes.txt with different contents, so the test
    // can tell which one survives.
    test::writeFile(folders.data + QStringLiteral("notes.txt"), "mine");
    test::writeFile(backups.file(QStringLiteral("notes.txt")), "theirs");
    const QString archive = backups.file(QStringLiteral("two.zip"));
    {
        const QString snapshot = backups.file(QStringLiteral("tessavorn.db"));
        // The live database is snapshotted into the backups folder so the archive holds it beside
        // the other notes.txt.
        backup::snapshotDatabase(db(), snapshot);
        zip::writeArchive(archive, {snapshot, backups.file(QStringLiteral("notes.txt"))});
    }
    addPayee("After");
    prompter.answer(true).answer(false).answer(true); // the overwrite, notes.txt, then tessavorn.db
    // restore() takes the archive directly, so no file prompt comes first.
    RestoreData(*session).restore(archive);
    EXPECT_EQ(payees(), QStringLiteral("Before"));
    QFile notes(folders.data + QStringLiteral("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), QByteArray("mine"));
}

TEST_F(RestoreRepairTest, ARefusedArchiveChangesNothingAndIsNotFinished) {
    addPayee("Mine");
    const QString archive = backups.file(QStringLiteral("old.zip"));
    // One archive holds only a register.dat from the older engine, and the other is not a zip at
    // all. Each run picks one of them through the file prompt.
    test::writeFile(backups.file(QStringLiteral("register.dat")), "old engine");
    zip::writeArchive(archive, {backups.file(QStringLiteral("register.dat"))});
    test::writeFile(backups.file(QStringLiteral("broken.zip")), "not a zip");
    for (const QString& file : {archive, backups.file(QStringLiteral("broken.zip"))}) {
        prompter.answer(file);
        EXPECT_FALSE(guarded(prompter, [&] { RestoreData(*session).run(); }));
    }
    ASSERT_EQ(prompter.texts(Kind::Error).size(), 2);
    // The first error names the older version. Neither run asks the overwrite question or reports
    // finishing, and register.dat is never extracted.
    EXPECT_TRUE(prompter.texts(Kind::Error)[0].contains(QStringLiteral("older version")));
    EXPECT_TRUE(prompter.texts(Kind::Information).isEmpty());
    EXPECT_TRUE(prompter.texts(Kind::Confirm).isEmpty()) << "no question about an archive that is refused";
    EXPECT_EQ(payees(), QStringLiteral("Mine"));
    EXPECT_FALSE(QFile::exists(folders.data + QStringLiteral("register.dat")));
}

TEST_F(RestoreRepairTest, NoToTheOverwriteSaysNothingWasRestored) {
    addPayee("Before");
    const QString archive = backupNow();
    addPayee("After");
    // Declining the overwrite question leaves both payees in place and no staging folder behind.
    prompter.answer(archive).answer(false);
    RestoreData(*session).run();
    EXPECT_EQ(prompter.texts(Kind::Confirm),
              QStringList{QStringLiteral(
                  "Restoring will overwrite your entire database with your backup Database.  Continue?")});
    EXPECT_EQ(prompter.texts(Kind::Information), QStringList{QStringLiteral("Nothing was restored.")});
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM payee WHERE Payee IN ('Before', 'After')")),
              QStringLiteral("2"));
    EXPECT_EQ(QDir(folders.data)
                  .entryList({QStringLiteral(".tessavorn-restore*")}, QDir::AllEntries | QDir::Hidden),
              QStringList());
}

// A folder without the split table gets it before the backup; the upgrade then takes an old
// register through its first steps only.
TEST_F(RestoreRepairTest, RepairDataMakesMissingTablesBeforeTheBackupAndUpgrades) {
    // Drops split, reverts Tag to its old name, drops ClearTime along with its index, and stamps
    // due at 4.5.
    db().exec(QStringLiteral("DROP TABLE split"));
    db().exec(QStringLiteral("ALTER TABLE register RENAME COLUMN Tag TO \"Select\""));
    db().exec(QStringLiteral("DROP INDEX register_ClearDateTime"));
    db().exec(QStringLiteral("ALTER TABLE register DROP COLUMN ClearTime"));
    db::writeUserVersion(db(), QStringLiteral("due"), {4, 5});
    prompter.answer(backups.path());
    RepairData(*session).run();

    EXPECT_EQ(prompter.texts(Kind::Information).last(), QStringLiteral("Finished Repairing Data Files."));
    EXPECT_TRUE(prompter.texts(Kind::Error).isEmpty());
    // The archive is unpacked and opened to prove that split was made before the backup was taken.
    test::TestFolder unpacked;
    zip::extractArchive(backups.file(QStringLiteral("data12132026_1.zip")), unpacked.path());
    EXPECT_TRUE(openDataFolder(unpacked.path())->tableExists(QStringLiteral("split")));
    EXPECT_TRUE(db().columnExists(QStringLiteral("register"), QStringLiteral("Tag")));
    EXPECT_TRUE(db().columnExists(QStringLiteral("register"), QStringLiteral("ClearTime")));
    EXPECT_EQ(version(QStringLiteral("register")), QStringLiteral("4.7"));
    EXPECT_EQ(version(QStringLiteral("due")), QStringLiteral("4.6"));
    EXPECT_EQ(version(QStringLiteral("split")), QStringLiteral("4.6"));
    EXPECT_EQ(progress.back(), 100);
}

TEST_F(RestoreRepairTest, RepairDataStopsWhenNoBackupIsMade) {
    db().exec(QStringLiteral("DROP TABLE split"));
    prompter.answer(std::optional<QString>());
    RepairData(*session).run();
    // split is made even though the backup is cancelled, so the tables come before the backup,
    // while the upgrade waits for it.
    EXPECT_TRUE(db().tableExists(QStringLiteral("split")));
    EXPECT_EQ(version(QStringLiteral("register")), QStringLiteral("4.8")) << "no upgrade without a backup";
    EXPECT_TRUE(prompter.texts(Kind::Information).isEmpty());
}

TEST_F(RestoreRepairTest, UpdatePrimaryKeysRepairsThenRenumbers) {
    const QString before = scalar(QStringLiteral("SELECT group_concat(UserID) FROM user"));
    // Yes to the question, then the backups folder. Exactly one archive is made, the UserIDs
    // change yet the user still joins its file, and a copy of the database from before the repair
    // is kept in the data folder.
    prompter.answer(true).answer(backups.path());
    UpdatePrimaryKeys(*session).run();
    EXPECT_EQ(QDir(backups.path()).entryList({QStringLiteral("*.zip")}, QDir::Files).size(), 1)
        << "a backup first, as the end says";
    EXPECT_EQ(prompter.texts(Kind::Information).last(),
              QStringLiteral("Finished backing up, repairing, fixing primary keys."));
    EXPECT_NE(scalar(QStringLiteral("SELECT group_concat(UserID) FROM user")), before);
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM user JOIN file USING (FileID)")),
              QStringLiteral("1"));
    EXPECT_TRUE(QFile::exists(folders.data + QStringLiteral("tessavorn-before-repair.db")));
}

TEST_F(RestoreRepairTest, UpdatePrimaryKeysAsksAndNeedsItsBackup) {
    const QString before = scalar(QStringLiteral("SELECT group_concat(UserID) FROM user"));
    // The first run declines, and the second confirms but cancels the backup. Both ask the yes/no
    // question, only the second shows the error, and the UserIDs stay as they were.
    prompter.answer(false);
    UpdatePrimaryKeys(*session).run();
    prompter.answer(true).answer(std::optional<QString>());
    UpdatePrimaryKeys(*session).run();
    EXPECT_EQ(prompter.texts(Kind::YesNo).size(), 2);
    EXPECT_EQ(
        prompter.texts(Kind::Error),
        QStringList{QStringLiteral("Error creating backup! Backup required before fixing primary keys")});
    EXPECT_TRUE(prompter.texts(Kind::Information).isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(UserID) FROM user")), before);
}

} // namespace
