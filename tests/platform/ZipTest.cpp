#include "platform/zip/Zip.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <zip.h>

using namespace tv::zip;
using tv::test::TestFolder;

namespace {

QByteArray read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray noise(int size) {
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator rng(7);
    for (char& c : bytes) {
        c = char(rng.bounded(256));
    }
    return bytes;
}

// An archive written as another program might: the names exactly as given.
void rawArchive(const QString& path, const std::vector<std::pair<const char*, QByteArray>>& entries) {
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(za, nullptr);
    for (const auto& [name, bytes] : entries) {
        zip_source_t* s = zip_source_buffer(za, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        ASSERT_GE(zip_file_add(za, name, s, ZIP_FL_ENC_UTF_8), 0) << name;
    }
    ASSERT_EQ(zip_close(za), 0);
}

QStringList files(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

TEST(Zip, FilesGoInUnderTheirBareNamesAndComeOutWhole) {
    TestFolder src, dst;
    tv::test::writeFile(src.file(QStringLiteral("tessavorn.db")), noise(3 << 20));
    tv::test::writeFile(src.file(QStringLiteral("notes.txt")), QByteArray(100000, 'x'));
    const QString archive = src.file(QStringLiteral("backup.zip"));
    std::vector<double> told;
    writeArchive(archive, {src.file(QStringLiteral("tessavorn.db")), src.file(QStringLiteral("notes.txt"))},
                 [&](double d) {
                     told.push_back(d);
                     return true;
                 });
    EXPECT_EQ(entryNames(archive), (QStringList{"tessavorn.db", "notes.txt"}));
    ASSERT_FALSE(told.empty());
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_DOUBLE_EQ(told.back(), 1.0);
    EXPECT_EQ(QFile::permissions(archive) & 0x0077, 0) << "only the owner may read a backup";
    tv::test::writeFile(dst.file(QStringLiteral("notes.txt")), "older");
    EXPECT_EQ(extractArchive(archive, dst.path()), (QStringList{"tessavorn.db", "notes.txt"}));
    EXPECT_EQ(read(dst.file(QStringLiteral("tessavorn.db"))), read(src.file(QStringLiteral("tessavorn.db"))));
    EXPECT_EQ(read(dst.file(QStringLiteral("notes.txt"))), QByteArray(100000, 'x'))
        << "extraction overwrites";
    EXPECT_EQ(files(dst.path()), (QStringList{"notes.txt", "tessavorn.db"}));
}

TEST(Zip, OnlyPlainNamesAreExtracted) {
    const std::pair<const char*, const char*> cases[] = {
        {"tessavorn.db", "tessavorn.db"},
        {"data/tessavorn.db", "tessavorn.db"},
        {"a\\b.db", "b.db"},
        {"../evil", ""},
        {"a/../../evil", ""},
        {"/etc/passwd", ""},
        {"C:\\x\\y.db", ""},
        {"folder/", ""},
        {".", ""},
    };
    for (const auto& [stored, bare] : cases) {
        EXPECT_EQ(bareName(QString::fromLatin1(stored)), QString::fromLatin1(bare)) << stored;
    }
}

// A hostile or damaged archive changes nothing in the folder and says why.
TEST(Zip, AHostileOrDamagedArchiveWritesNothing) {
    TestFolder work, dst;
    tv::test::writeFile(dst.file(QStringLiteral("tessavorn.db")), "the user's data");
    for (const char* hostile : {"../evil", "/tmp/tv-absolute-evil", "a/../../evil"}) {
        const QString archive = work.file(QStringLiteral("hostile.zip"));
        rawArchive(archive, {{"tessavorn.db", "replaced"}, {hostile, "evil"}});
        try {
            extractArchive(archive, dst.path());
            ADD_FAILURE() << "extracted " << hostile;
        } catch (const ZipError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(hostile))) << e.message().toStdString();
        }
    }
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/tv-absolute-evil")));
    const QString damaged = work.file(QStringLiteral("damaged.zip"));
    rawArchive(damaged, {{"notes.txt", "fine"}, {"tessavorn.db", noise(200000)}});
    QByteArray bytes = read(damaged);
    bytes[100000] = char(bytes[100000] ^ 0x5a);
    tv::test::writeFile(damaged, bytes);
    EXPECT_THROW(extractArchive(damaged, dst.path()), ZipError);
    EXPECT_EQ(files(dst.path()), QStringList{"tessavorn.db"}) << "no part file is left";
    EXPECT_EQ(read(dst.file(QStringLiteral("tessavorn.db"))), QByteArray("the user's data"));
}

TEST(Zip, AStoppedBackupLeavesTheOldArchive) {
    TestFolder work;
    tv::test::writeFile(work.file(QStringLiteral("tessavorn.db")), noise(4 << 20));
    const QString archive = work.file(QStringLiteral("backup.zip"));
    tv::test::writeFile(archive, "yesterday's backup");
    EXPECT_THROW(
        writeArchive(archive, {work.file(QStringLiteral("tessavorn.db"))}, [](double d) { return d < 0.3; }),
        ZipCancelled);
    EXPECT_EQ(read(archive), QByteArray("yesterday's backup"));
    EXPECT_EQ(files(work.path()), (QStringList{"backup.zip", "tessavorn.db"}));
    EXPECT_THROW(writeArchive(archive, {work.file(QStringLiteral("missing.db"))}), ZipError);
    EXPECT_EQ(read(archive), QByteArray("yesterday's backup"));
}

namespace {

// Rewrites the uncompressed size an archive of one entry declares, in both of its headers.
void declareSize(const QString& archive, quint32 size) {
    QByteArray bytes = read(archive);
    const auto put = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i) {
            bytes[at + i] = char((size >> (8 * i)) & 0xff);
        }
    };
    ASSERT_TRUE(bytes.startsWith("PK\x03\x04"));
    put(22);
    const qsizetype central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GT(central, 0);
    put(central + 24);
    tv::test::writeFile(archive, bytes);
}

QString refusal(const QString& archive, const QString& folder, const ExtractLimits& limits = {}) {
    try {
        extractArchive(archive, folder, {}, limits);
    } catch (const ZipError& e) {
        return e.message();
    }
    return {};
}

} // namespace

TEST(Zip, AnArchiveThatCannotFitOrInflatesBeyondABackupIsStopped) {
    const struct {
        const char* name;
        QByteArray bytes;
        qint64 declared; // -1: as written
        qint64 freeBytes;
        const char* says;
    } cases[] = {
        {"declared sizes beyond the free space", noise(1 << 20), -1, 100000,
         "The archive's files need 1.0 MB, but the disk of the data folder has 0.1 MB free; nothing was "
         "restored."},
        {"an honest bomb, refused from its header", QByteArray(16 << 20, '\0'), -1, -1,
         "The entry \"tessavorn.db\" of the archive grows far beyond its size (it is no backup); nothing was "
         "restored."},
        {"a bomb that declares a small size, stopped as it grows", QByteArray(16 << 20, '\0'), 50000, -1,
         "The entry \"tessavorn.db\" of the archive grows far beyond its size (it is no backup); nothing was "
         "restored."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder src, dst;
        const QString archive = src.file(QStringLiteral("bomb.zip"));
        rawArchive(archive, {{"tessavorn.db", c.bytes}});
        if (c.declared >= 0) {
            declareSize(archive, quint32(c.declared));
        }
        EXPECT_EQ(refusal(archive, dst.path(), {c.freeBytes, 200}), QString::fromUtf8(c.says));
        EXPECT_EQ(files(dst.path()), QStringList()) << "nothing is left in the folder";
    }
}

TEST(Zip, AFullDiskSaysSoAndWritesNothing) {
    TestFolder src, dst;
    const QString archive = src.file(QStringLiteral("backup.zip"));
    rawArchive(archive, {{"notes.txt", QByteArray(1000, 'n')}, {"tessavorn.db", noise(1 << 20)}});
    // The file size limit stands in for a full disk: writes past it fail as they would there.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto* previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = 256 << 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString said = refusal(archive, dst.path());
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(said, QStringLiteral("The disk of the data folder is full: the entry \"tessavorn.db\" of the "
                                   "archive cannot be written; nothing was restored."));
    EXPECT_EQ(files(dst.path()), QStringList());
}
