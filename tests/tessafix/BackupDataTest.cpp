/*
 * Tests the backup utility through its session. Each run asks for a folder, writes a zip of the
 * database there and reports the file, and the chosen folder becomes the next start folder. A
 * cancelled choice or missing data files produce no backup.
 */
#include "UtilityFixture.h"

#include "ledger/Folders.h"
#include "platform/zip/Zip.h"
#include "tessafix/BackupData.h"

#include <QDir>
#include <QFile>

using namespace tv;
using tessafix::BackupData;
using Kind = ScriptedPrompter::Kind;

namespace {

class BackupDataTest : public test::UtilityFixture {};

TEST_F(BackupDataTest, TwoBackupsOnOneDayAreNumberedOneAndTwoAndTheFolderIsKept) {
    EXPECT_EQ(BackupData::startFolder(*session), folders.program);
    // One folder answer per run, the same folder both times.
    prompter.answer(backups.path()).answer(backups.path());
    BackupData(*session).run();
    // The second run on the same day takes the next number instead of overwriting the first zip.
    BackupData(*session).run();
    const QString first = backups.file(QStringLiteral("data12132026_1.zip"));
    const QString second = backups.file(QStringLiteral("data12132026_2.zip"));
    EXPECT_TRUE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(second));
    EXPECT_EQ(prompter.texts(Kind::Information),
              QStringList({QStringLiteral("Finished backing up ") + QDir::toNativeSeparators(first),
                           QStringLiteral("Finished backing up ") + QDir::toNativeSeparators(second)}));
    EXPECT_EQ(zip::entryNames(first), QStringList{QStringLiteral("tessavorn.db")});
    // The backup must not be readable by group or others.
    EXPECT_EQ(QFile::permissions(first) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    EXPECT_EQ(QDir(ini.read(keys::utilityBackupFolder)), QDir(backups.path()));
    EXPECT_EQ(QDir(BackupData::startFolder(*session)), QDir(backups.path()));
    EXPECT_EQ(progress.back(), 100);
}

TEST_F(BackupDataTest, NoFolderChosenMakesNothing) {
    // An empty optional means the folder choice was cancelled: no zip, no message, and no saved
    // folder.
    prompter.answer(std::optional<QString>());
    EXPECT_EQ(BackupData(*session).make(), QString());
    EXPECT_TRUE(prompter.texts(Kind::Information).isEmpty());
    EXPECT_FALSE(session->endRequested());
    EXPECT_EQ(ini.read(keys::utilityBackupFolder), QString());
}

TEST_F(BackupDataTest, AFolderWithoutTablesSaysSoAndEndsTheProgram) {
    // The database is removed while the session is closed, so the reopened session finds no
    // tables.
    session->close();
    QFile::remove(databasePath(folders.data));
    session->open();
    EXPECT_EQ(BackupData(*session).make(), QString());
    const QString expected =
        QStringLiteral("The data files in \n\n") + QDir::toNativeSeparators(folders.data) +
        QStringLiteral("\n\nare missing. Reinstall  the program or \nRestore the data from "
                       "a backup and try again.");
    EXPECT_EQ(prompter.texts(Kind::Error), QStringList{expected});
    // Besides the error, the session is asked to end the program.
    EXPECT_TRUE(session->endRequested());
}

} // namespace
