/*
 * Tests StagedRestore on zip backups. fromArchive unpacks and checks an archive into a staging
 * folder inside the data folder, and the live data stays untouched until commit. commit runs after
 * the test has closed the database and moves the staged files in. Other tests cover refused
 * archives, a leftover journal, lock files, removal of stale staging folders and how often folders
 * are synced. The fixture's backupWithAcme saves a backup holding Acme, then adds Later to the
 * live data, so only a real restore shows "Acme" alone.
 */
#include "backup/Restore.h"
#include "backup/Backup.h"
#include "ledger/DataFiles.h"
#include "ledger/Folders.h"
#include "ledger/InstanceLock.h"
#include "support/LedgerFixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

using namespace tv;

namespace {

// A file that cannot be opened reads as empty bytes, so comparisons fail instead of throwing.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An archive as another program might write it: the names exactly as given.
void rawArchive(const QString& path, const std::vector<std::pair<QByteArray, QByteArray>>& entries) {
    // ZIP_TRUNCATE replaces an earlier case.zip. The buffers are neither copied nor freed by
    // libzip and are read at zip_close, so entries must stay alive until then.
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(za, nullptr);
    for (const auto& [name, bytes] : entries) {
        zip_source_t* s = zip_source_buffer(za, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        // Names are stored exactly as given, which lets cases write "../evil" or "/tmp/evil".
        ASSERT_GE(zip_file_add(za, name.constData(), s, ZIP_FL_ENC_UTF_8), 0) << name.constData();
    }
    ASSERT_EQ(zip_close(za), 0);
}

QStringList folderEntries(const QString& path) {
    // Only the top level, sorted, with hidden entries included, since staging folders start with a
    // dot.
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

class Restore : public test::LedgerFixture {
protected:
    QString payees(db::Database& d) {
        db::Statement st(d, QStringLiteral("SELECT group_concat(Payee, ',') FROM (SELECT Payee FROM payee "
                                           "ORDER BY Payee)"));
        return st.step() ? st.text(0) : QString();
    }
    // A backup taken now, with the payee Acme in it; the live data then gets Later.
    QString backupWithAcme() {
        db->exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES ('pAcme001', 'Acme')"));
        const QString archive = other.file(QStringLiteral("backup.zip"));
        backup::backupDatabase(*db, archive);
        db->exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES ('pLate001', 'Later')"));
        return archive;
    }
    test::TestFolder other;
};

} // namespace

// Staging runs while the database is still open, which checks it reads nothing from the live data.
// The database is closed before commit replaces its file. A single user afterwards shows the users
// came from the backup.
TEST_F(Restore, ABackupReplacesTheDataOnlyAtCommit) {
    const QString archive = backupWithAcme();
    auto staged = backup::StagedRestore::fromArchive(archive, tmp.path());
    EXPECT_EQ(payees(*db), QStringLiteral("Acme,Later")) << "staging changes nothing";
    db.reset();
    staged.commit();
    auto reopened = openDataFolder(tmp.path());
    EXPECT_EQ(payees(*reopened), QStringLiteral("Acme"));
    EXPECT_EQ(allUsers(*reopened).size(), 1u);
}

TEST_F(Restore, OtherFilesOfTheArchiveGoIntoTheDataFolderToo) {
    const QString archive = other.file(QStringLiteral("b.zip"));
    // The snapshot file is named like the database entry, so writeArchive stores it under that
    // name.
    backup::snapshotDatabase(*db, other.file(backup::kDatabaseEntry));
    test::writeFile(other.file(QStringLiteral("notes.txt")), "kept");
    zip::writeArchive(archive, {other.file(backup::kDatabaseEntry), other.file(QStringLiteral("notes.txt"))});
    auto staged = backup::StagedRestore::fromArchive(archive, tmp.path());
    // The database is committed after every other file.
    EXPECT_EQ(staged.files().last(), backup::kDatabaseEntry) << "the database goes last";
    db.reset();
    staged.commit();
    EXPECT_EQ(read(tmp.file(QStringLiteral("notes.txt"))), QByteArray("kept"));
}

TEST_F(Restore, ALockFileInTheArchiveNeverReplacesTheLiveOne) {
    // This process holds the lock. Its file's bytes are recorded so the test can show that the
    // archived lock, with other content, never overwrote it.
    InstanceLock held(tmp.path(), QStringLiteral("tessavorn"));
    ASSERT_TRUE(held.acquire());
    const QByteArray live = read(InstanceLock::pathIn(tmp.path()));
    const QString archive = other.file(QStringLiteral("b.zip"));
    backup::snapshotDatabase(*db, other.file(backup::kDatabaseEntry));
    rawArchive(archive, {{backup::kDatabaseEntry.toUtf8(), read(other.file(backup::kDatabaseEntry))},
                         {"tessavorn.lock", "1\nelsewhere\ntessavorn\n"}});
    auto staged = backup::StagedRestore::fromArchive(archive, tmp.path());
    EXPECT_FALSE(staged.files().contains(InstanceLock::fileName()));
    db.reset();
    staged.commit();
    EXPECT_EQ(read(InstanceLock::pathIn(tmp.path())), live);
    InstanceLock second(tmp.path(), QStringLiteral("tessavorn"));
    // A second lock attempt still fails after commit, so the holder's lock survived the restore.
    EXPECT_FALSE(second.acquire()) << "the holder still holds the data folder";
}

// Each refused archive leaves the data folder exactly as it was, and says why.
TEST_F(Restore, ARefusedArchiveChangesNothing) {
    QByteArray goodDb;
    {
        backup::snapshotDatabase(*db, other.file(QStringLiteral("snap.db")));
        goodDb = read(other.file(QStringLiteral("snap.db")));
    }
    QByteArray damagedDb = goodDb;
    // Overwrites 4,096 bytes in the middle with 0x55 and keeps the size, so the file still begins
    // like a database but has damaged pages.
    damagedDb.replace(damagedDb.size() / 2, 4096, QByteArray(4096, '\x55'));
    struct Case {
        const char* what;
        std::vector<std::pair<QByteArray, QByteArray>> entries;
        const char* saying;
    } cases[] = {
        {"a name climbing out", {{"../evil", "x"}, {"tessavorn.db", goodDb}}, "../evil"},
        {"an absolute name", {{"/tmp/evil", "x"}, {"tessavorn.db", goodDb}}, "/tmp/evil"},
        {"the older table files", {{"register.dat", "x"}, {"register.idx", "y"}}, ".dat"},
        {"no database", {{"notes.txt", "x"}}, "tessavorn.db"},
        {"a file that is no database", {{"tessavorn.db", QByteArray(8192, 'z')}}, "cannot be used"},
        {"a damaged database", {{"tessavorn.db", damagedDb}}, "cannot be used"},
    };
    const QStringList before = folderEntries(tmp.path());
    const QByteArray dbBefore = read(databasePath(tmp.path()));
    for (const Case& c : cases) {
        const QString archive = other.file(QStringLiteral("case.zip"));
        rawArchive(archive, c.entries);
        // A refusal may come from the restore's own checks or from the zip layer, so either
        // exception is accepted. Any other exception fails the test.
        try {
            backup::StagedRestore::fromArchive(archive, tmp.path());
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const backup::RestoreRefused& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.saying))) << c.what << ": " << e.what();
        } catch (const zip::ZipError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.saying))) << c.what << ": " << e.what();
        }
        // After each refusal, both the folder listing and the database bytes must match, so no
        // staging folder may remain.
        EXPECT_EQ(folderEntries(tmp.path()), before) << c.what;
        EXPECT_EQ(read(databasePath(tmp.path())), dbBefore) << c.what;
    }
}

// A journal left beside the old database by a killed program must not be applied to the new one.
TEST_F(Restore, AStaleJournalOfTheOldDatabaseIsSettledFirst) {
    const QString archive = backupWithAcme();
    db.reset();
    // 512 bytes written as the closed database's journal; after commit it must be gone and the
    // data must be the backup's.
    test::writeFile(databasePath(tmp.path()) + QStringLiteral("-journal"), QByteArray(512, '\x01'));
    auto staged = backup::StagedRestore::fromArchive(archive, tmp.path());
    staged.commit();
    EXPECT_FALSE(QFile::exists(databasePath(tmp.path()) + QStringLiteral("-journal")));
    EXPECT_EQ(payees(*openDataFolder(tmp.path())), QStringLiteral("Acme"));
}

TEST_F(Restore, OnlyAStagingFolderNoLiveProcessOwnsIsRemoved) {
    // The child exits at once and waitpid reaps it, so its pid is one of a process that has ended.
    const pid_t dead = fork();
    if (dead == 0) {
        _exit(0);
    }
    ASSERT_GT(dead, 0);
    waitpid(dead, nullptr, 0);
    const struct {
        const char* owner;
        QByteArray pid; // empty: no owner file
        bool kept;
    } cases[] = {
        {"this live process", QByteArray::number(QCoreApplication::applicationPid()), true},
        {"a process that ended", QByteArray::number(dead), false},
        {"no owner written", {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner);
        // Any owner file the new folder holds is removed, then replaced by the pid under test or
        // left absent.
        const QString staging = backup::StagedRestore::makeStagingFolder(tmp.path());
        test::writeFile(staging + QStringLiteral("/tessavorn.db"), "half");
        QFile::remove(staging + QStringLiteral("/.tessavorn-owner"));
        if (!c.pid.isEmpty()) {
            test::writeFile(staging + QStringLiteral("/.tessavorn-owner"), c.pid);
        }
        // Only a folder whose owner is still running survives. The live database must stay in
        // every case.
        backup::removeStaleStaging(tmp.path());
        EXPECT_EQ(QFileInfo::exists(staging), c.kept);
        EXPECT_TRUE(QFileInfo::exists(databasePath(tmp.path())));
        // Removes a kept folder so the next case starts clean.
        QDir(staging).removeRecursively();
    }
}

// 300 extra files plus the database; the observer records each folder synced during commit.
TEST_F(Restore, ManyFilesAreSyncedOncePerFolder) {
    QStringList files;
    for (int i = 0; i < 300; ++i) {
        files << other.file(QStringLiteral("extra%1.txt").arg(i));
        test::writeFile(files.last(), QByteArray::number(i));
    }
    files << other.file(backup::kDatabaseEntry);
    backup::snapshotDatabase(*db, files.last());
    const QString archive = other.file(QStringLiteral("many.zip"));
    zip::writeArchive(archive, files);
    auto staged = backup::StagedRestore::fromArchive(archive, tmp.path());
    db.reset();
    QStringList synced;
    backup::setSyncObserver([&](const QString& folder) { synced << folder; });
    staged.commit();
    // Cleared before synced goes out of scope, so no later commit calls a lambda whose captured
    // list is gone.
    backup::setSyncObserver({});
    // Two syncs in all: the staging folder once for the whole files, and the data folder once
    // after the renames, not once per file.
    ASSERT_EQ(synced.size(), 2) << synced.join(u',').toStdString();
    EXPECT_TRUE(synced[0].contains(QStringLiteral(".tessavorn-restore-"))) << "the staged files, whole";
    EXPECT_EQ(QDir(synced[1]).canonicalPath(), QDir(tmp.path()).canonicalPath()) << "the renames";
    EXPECT_EQ(read(tmp.file(QStringLiteral("extra299.txt"))), QByteArray("299"));
    // The staging owner file is not moved into the data folder with the rest.
    EXPECT_FALSE(QFileInfo::exists(tmp.file(QStringLiteral(".tessavorn-owner"))));
}

TEST_F(Restore, ABackupOfANewerVersionIsRefusedBeforeAnythingIsReplaced) {
    const struct {
        const char* mark;
        const char* version;
    } cases[] = {
        {"UPDATE tv_user_version SET Major = 5, Minor = 99 WHERE TableName = 'register'", "5.99"},
        {"PRAGMA user_version = 99", "99"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mark);
        const QString archive = other.file(QStringLiteral("newer.zip"));
        {
            // The archive's database marked as a later version's.
            const QString copy = other.file(QStringLiteral("newer/") + backup::kDatabaseEntry);
            QDir().mkpath(QFileInfo(copy).path());
            backup::snapshotDatabase(*db, copy);
            // Opened inside a block, so it is closed before the copy is zipped.
            db::Database marked(copy, db::Database::Mode::OpenExisting);
            marked.exec(QString::fromLatin1(c.mark));
        }
        zip::writeArchive(archive, {other.file(QStringLiteral("newer/") + backup::kDatabaseEntry)});
        try {
            backup::StagedRestore::fromArchive(archive, tmp.path());
            ADD_FAILURE() << "a newer database was staged";
        } catch (const backup::RestoreRefused& e) {
            EXPECT_EQ(e.message(), QStringLiteral("The backup was made by a newer version of Tessavorn (%1); "
                                                  "this version cannot read it. Nothing was restored.")
                                       .arg(QString::fromLatin1(c.version)));
        }
        // A refused newer backup leaves no staging folder behind.
        EXPECT_EQ(folderEntries(tmp.path()).filter(QStringLiteral(".tessavorn-restore-")), QStringList());
    }
}
