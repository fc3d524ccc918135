/*
 * Tests restoring split ".001" and ".bak" archives through runRestore001. A ScriptedPrompter
 * supplies the user's replies in order: the confirm question, the file dialog, and any disk
 * request. The fixture snapshots a database holding the payee Acme into backupDb, then adds Later
 * to the live data, so a successful restore shows up as the payee list shrinking back to "Acme".
 * Layout settings make writeArchive001 split that snapshot over two volumes. Failure tests compare
 * the whole data folder, byte by byte, before and after.
 */
#include "backup/Restore001.h"
#include "backup/Archive001Writer.h"
#include "backup/Backup.h"
#include "ledger/Folders.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/LedgerFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <map>

using namespace tv;
using Kind = ScriptedPrompter::Kind;
using test::Bytes001;

namespace {

// A file that cannot be opened reads as empty bytes rather than failing, so a missing file simply
// compares unequal to one with content.
QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every file and folder under `path` with its bytes: what "unchanged" means for the data folder.
std::map<QString, QByteArray> contents(const QString& path) {
    // Keys are full paths and std::map keeps them sorted, so two listings compare equal only when
    // they hold the same entries with the same bytes.
    std::map<QString, QByteArray> out;
    // Hidden entries and subfolders are included, so a leftover dot-named staging folder or any
    // file inside it changes the map.
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        // Folders get a fixed marker instead of bytes, so an added or removed empty folder still
        // makes the map differ.
        out[entry] = it.fileInfo().isDir() ? QByteArray("<folder>") : read(entry);
    }
    return out;
}

// The script's prompter, with the open dialog's folder and filter kept for the test to read.
class DialogSpy final : public Prompter {
public:
    explicit DialogSpy(ScriptedPrompter& script) : s_(script) {}
    void error(const QString& t) override { s_.error(t); }
    void information(const QString& t) override { s_.information(t); }
    bool askYesNo(const QString& t) override { return s_.askYesNo(t); }
    bool confirm(const QString& t) override { return s_.confirm(t); }
    bool okCancel(const QString& t) override { return s_.okCancel(t); }
    std::optional<QString> textInput(const QString& c, const QString& l, const QString& i) override {
        return s_.textInput(c, l, i);
    }
    // The arguments are recorded before forwarding, so the test can check the folder and filter
    // the restore offered after the script has answered.
    std::optional<QString> openFile(const QString& caption, const QString& folder,
                                    const QString& filter) override {
        folder_ = folder;
        filter_ = filter;
        return s_.openFile(caption, folder, filter);
    }
    // Records the suffix, then goes through openFile so the folder and filter are recorded too and
    // the script sees a single open-file prompt.
    std::optional<QString> openFileWithSuffix(const QString& caption, const QString& folder,
                                              const QString& filter, const QString& suffix) override {
        suffix_ = suffix;
        return openFile(caption, folder, filter);
    }
    std::optional<QString> saveFile(const QString& c, const QString& p, const QString& f) override {
        return s_.saveFile(c, p, f);
    }
    std::optional<QString> chooseFolder(const QString& c, const QString& f) override {
        return s_.chooseFolder(c, f);
    }

    // Public so the test can read them; they stay empty unless an open dialog was shown.
    QString folder_, filter_, suffix_;

private:
    // Only a reference: the script must outlive the spy, and all answers and shown messages stay
    // in the script.
    ScriptedPrompter& s_;
};

// The exact wording the first test expects the confirm prompt to show.
const QString kAsk =
    QStringLiteral("Restoring will overwrite your entire database with your backup Database.  Continue?");

class Restore001 : public test::LedgerFixture {
protected:
    // Order matters: Acme goes in before the snapshot and Later after it, so the backup and the
    // live data differ. The database is closed before any test restores over its file.
    void SetUp() override {
        LedgerFixture::SetUp();
        db->exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES ('pAcme001', 'Acme')"));
        backup::snapshotDatabase(*db, other.file(QStringLiteral("snap.db")));
        backupDb = read(other.file(QStringLiteral("snap.db")));
        db->exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES ('pLate001', 'Later')"));
        db.reset();
        // Every other block stored, so about half the database's size goes into the archive and a
        // volume of three eighths of it makes exactly two.
        layout.blockSize = 4'096;
        layout.stored = [](int block) { return block % 2 == 1; };
        // For example, a 32,768-byte snapshot gives 12,288-byte volumes, and the roughly 16,384
        // stored bytes then need a second volume.
        layout.volumeSize = backupDb.size() * 3 / 8;
    }
    QString payees() {
        // Reopens the data folder on each call, so it reads whatever database file the restore
        // left there.
        auto d = openDataFolder(tmp.path());
        db::Statement st(
            *d,
            QStringLiteral("SELECT group_concat(Payee, ',') FROM (SELECT Payee FROM payee ORDER BY Payee)"));
        return st.step() ? st.text(0) : QString();
    }
    // The messages shown, each as "kind: text" (errors and information only).
    static QStringList messages(const ScriptedPrompter& p) {
        // Confirm, OK/Cancel and file prompts are left out, so only what the user reads as the
        // outcome is compared.
        QStringList out;
        for (const auto& s : p.shown()) {
            if (s.kind == Kind::Error || s.kind == Kind::Information) {
                out << (s.kind == Kind::Error ? QStringLiteral("error: ") : QStringLiteral("information: ")) +
                           s.text;
            }
        }
        return out;
    }
    QString finished() const {
        // The folder is shown with native separators, so the expected text is built the same way.
        return QStringLiteral("information: Finished restoring to ") + QDir::toNativeSeparators(tmp.path());
    }

    test::TestFolder other;
    QByteArray backupDb;
    test::Layout001 layout;
    const QString archive = other.file(QStringLiteral("backup.001"));
    // The time packed into the archive entry, which the restored database's modification time must
    // match.
    const QDateTime stamped{QDate(2004, 5, 6), QTime(7, 8, 10)};
};

} // namespace

// The name typed without extension opens "backup.001"; the database spans both volumes and replaces
// the data only at the end, dated as stored.
TEST_F(Restore001, ATwoVolumeArchiveReplacesTheData) {
    // The database entry carries a full Windows-style path, yet the restore still has to land it
    // as the data folder's database. notes.txt checks that other entries are restored alongside
    // it.
    const QStringList volumes = test::writeArchive001(
        archive,
        {{"C:\\TV\\DATA\\tessavorn.db", backupDb, test::packedStamp(stamped)}, {"notes.txt", "kept", 0}},
        layout);
    ASSERT_EQ(volumes.size(), 2);
    ScriptedPrompter script;
    // Yes to the question, a path typed without extension, then OK to the request for disk 2.
    script.answer(true).answer(std::optional<QString>(other.file(QStringLiteral("backup")))).answer(true);
    DialogSpy spy(script);
    std::vector<int> percents;
    backup::runRestore001(spy, tmp.path(), other.path(), [&](int p) { percents.push_back(p); });

    // Exactly four prompts: the confirm, the open dialog, one disk request and the finished
    // message. Any extra prompt fails here, and the joined texts show which.
    ASSERT_EQ(script.shown().size(), 4u) << script.texts().join(u'|').toStdString();
    EXPECT_EQ(script.shown()[0].kind, Kind::Confirm);
    EXPECT_EQ(script.shown()[0].text, kAsk);
    EXPECT_EQ(script.shown()[1].text, QStringLiteral("Restore Database From File"));
    EXPECT_EQ(spy.folder_, other.path());
    EXPECT_EQ(spy.filter_, QStringLiteral("Backup files (*.001);;Backup files (*.bak)"));
    EXPECT_EQ(spy.suffix_, QStringLiteral("001"));
    EXPECT_EQ(script.texts(Kind::OkCancel),
              QStringList{QStringLiteral("Please insert disk 2 and click OK to continue.")});
    EXPECT_EQ(messages(script), QStringList{finished()});
    EXPECT_EQ(payees(), QStringLiteral("Acme"));
    EXPECT_EQ(QFileInfo(databasePath(tmp.path())).lastModified(), stamped);
    EXPECT_EQ(read(tmp.file(QStringLiteral("notes.txt"))), QByteArray("kept"));
    ASSERT_FALSE(percents.empty());
    // Progress must pass through 100 and end at 0, which clears the bar.
    EXPECT_EQ(percents.back(), 0) << "the bar goes back to 0";
    EXPECT_NE(std::find(percents.begin(), percents.end(), 100), percents.end());
    // A successful restore must not leave a ".tessavorn-restore-" staging folder or any of its
    // files.
    for (const auto& [path, bytes] : contents(tmp.path())) {
        EXPECT_FALSE(path.contains(QStringLiteral(".tessavorn-restore-")))
            << "staging left: " << path.toStdString();
    }
}

// A ".bak" file restores alike, and a data folder that is missing is made.
TEST_F(Restore001, ABakFileRestoresIntoANewDataFolder) {
    const QString bak = other.file(QStringLiteral("old.bak"));
    // This folder does not exist yet; the restore has to create it, including the missing parent.
    const QString fresh = tmp.file(QStringLiteral("fresh/data/"));
    // Written without a layout, so it is a single file: no disk request and only two answers are
    // needed.
    test::writeArchive001(bak, {{"tessavorn.db", backupDb, 0}});
    ScriptedPrompter script;
    script.answer(true).answer(std::optional<QString>(bak));
    backup::runRestore001(script, fresh, other.path(), {});
    EXPECT_EQ(messages(script), QStringList{QStringLiteral("information: Finished restoring to ") + fresh});
    EXPECT_EQ(read(databasePath(fresh)), backupDb);
}

// Whatever stops the restore, the user reads one message that names it and the data stays as it was.
TEST_F(Restore001, EachFailureIsOneMessageAndChangesNothing) {
    // Builds an archive header followed by the start of one named file; each case appends the rest
    // or leaves it cut off.
    const auto entry = [](const QByteArray& name) { return Bytes001().header("t", 1, 1).fileStart(name, 0); };
    // A valid compressed block of only the first 16,384 bytes of the database, so it decompresses
    // fine but is not a whole database.
    const QByteArray good = Bytes001::compressedBlock(backupDb.left(16'384));
    const std::optional<QString> chosen = archive;
    struct Case {
        const char* what;
        QByteArray bytes; // empty: the two-volume archive
        std::vector<ScriptedPrompter::Answer> answers;
        QString message;
    };
    // A case with an empty expected message must show nothing at all. This covers the user
    // declining or choosing no file.
    const Case cases[] = {
        {"a name that is no file",
         entry("..").raw(good).end().int32(0).bytes,
         {true, chosen},
         "error: Cannot read file"},
        {"a damaged zlib block",
         entry("tessavorn.db").int32(5).raw("zzzzz").end().int32(0).bytes,
         {true, chosen},
         "error: Compression error"},
        {"a cut-off archive",
         entry("tessavorn.db").raw(good).bytes,
         {true, chosen},
         "error: Cannot read archive"},
        {"a wrong marker",
         entry("FILE:LIST").end().int32(0).bytes.replace("EC2", "XYZ"),
         {true, chosen},
         "error: Invalid archive type"},
        {"the older tables",
         entry("user.dat").stored("x").end().int32(0).bytes,
         {true, chosen},
         "error: The backup holds data files of an older version (.dat, .idx, .blb), which Tessavorn cannot "
         "read. "
         "Nothing was restored."},
        {"no database",
         entry("notes.txt").stored("x").end().int32(0).bytes,
         {true, chosen},
         "error: The backup holds no Tessavorn database (tessavorn.db). Nothing was restored."},
        {"a database cut short",
         entry("tessavorn.db").raw(good).end().int32(0).bytes,
         {true, chosen},
         "error: The database in the backup cannot be used"},
        {"cancel at the disk request",
         {},
         {true, chosen, false},
         "information: The restore was cancelled. Nothing was restored."},
        {"no file chosen", {}, {true, std::optional<QString>()}, {}},
        {"no to the question", {}, {false}, {}},
    };
    // Taken once: every case must leave the folder exactly like this, so a case that changed it
    // would also fail every later case.
    const auto before = contents(tmp.path());
    for (const Case& c : cases) {
        // The raw cases overwrite backup.001, so the valid two-volume archive is rewritten each
        // time it is needed.
        if (c.bytes.isEmpty()) {
            ASSERT_EQ(test::writeArchive001(archive, {{"tessavorn.db", backupDb, 0}}, layout).size(), 2);
        } else {
            test::writeBytes(archive, c.bytes);
        }
        ScriptedPrompter script;
        for (const auto& a : c.answers) {
            // Each Answer alternative is passed to the matching answer overload.
            std::visit([&](const auto& v) { script.answer(v); }, a);
        }
        backup::runRestore001(script, tmp.path(), other.path(), {});
        const QStringList shown = messages(script);
        if (c.message.isEmpty()) {
            EXPECT_EQ(shown, QStringList()) << c.what;
        } else {
            ASSERT_EQ(shown.size(), 1) << c.what << ": " << shown.join(u'|').toStdString();
            // Checked with startsWith, so the message may add detail after the cause it names.
            EXPECT_TRUE(shown.front().startsWith(c.message)) << c.what << ": " << shown.front().toStdString();
        }
        EXPECT_TRUE(contents(tmp.path()) == before) << c.what << ": the data folder changed";
    }
}

// Random cuts and flipped bytes in either volume: never a crash, always one message, and the data
// folder changes only when the restore says it finished.
TEST_F(Restore001, DamagedArchivesNeverHalfRestore) {
    const QStringList volumes = test::writeArchive001(archive, {{"tessavorn.db", backupDb, 0}}, layout);
    ASSERT_EQ(volumes.size(), 2);
    // Both volumes are kept intact so each seed can put them back and damage only one.
    std::vector<QByteArray> pristine;
    for (const QString& v : volumes) {
        pristine.push_back(read(v));
    }
    const auto before = contents(tmp.path());
    const QByteArray originalDb = read(databasePath(tmp.path()));
    int finishedCount = 0;
    for (quint32 seed = 1; seed <= 300; ++seed) {
        // A fixed seed makes each of the 300 runs repeatable, and every failure reports its seed.
        QRandomGenerator random(seed);
        for (size_t i = 0; i < pristine.size(); ++i) {
            test::writeBytes(volumes[qsizetype(i)], pristine[i]);
        }
        const qsizetype v = random.bounded(qsizetype(pristine.size()));
        QByteArray bytes = pristine[size_t(v)];
        // One run in three cuts the volume to a length from 0 to size-1. The others XOR one to
        // four random bytes with a value from 1 to 255, so each single flip changes its byte.
        if (random.bounded(3) == 0) {
            bytes.truncate(random.bounded(bytes.size()));
        } else {
            for (int flips = 1 + random.bounded(4); flips > 0; --flips) {
                bytes[random.bounded(bytes.size())] ^= char(1 + random.bounded(255));
            }
        }
        test::writeBytes(volumes[v], bytes);
        // A changed volume number may name a disk that is never there: the third request is cancelled.
        ScriptedPrompter script;
        // Yes, the archive, OK, OK, then cancel: a damaged volume number that keeps asking for
        // disks ends at the third request.
        script.answer(true).answer(std::optional<QString>(archive)).answer(true).answer(true).answer(false);
        backup::runRestore001(script, tmp.path(), other.path(), {});
        const QStringList shown = messages(script);
        ASSERT_EQ(shown.size(), 1) << "seed " << seed << ": " << shown.join(u'|').toStdString();
        // A run that finished has rightly replaced the database, so the original bytes are put
        // back for the next seed's comparison to hold.
        if (shown.front() == finished()) {
            ++finishedCount;
            QFile::remove(databasePath(tmp.path()));
            test::writeFile(databasePath(tmp.path()), originalDb);
        }
        EXPECT_TRUE(contents(tmp.path()) == before) << "seed " << seed;
    }
    // At least one of the 300 runs must end with an error, or the mutations never reached the
    // reader's checks.
    EXPECT_LT(finishedCount, 300) << "the mutations reached the reader's checks";
}
