/*
 * Tests the reader of older multi-volume ".001" backup archives, using archives that the test
 * writer builds from a layout. readArchive001 takes the archive path, an output folder, a callback
 * that is given the number of each further disk it needs and returns whether to go on, and an
 * optional percent callback; it returns the names it restored. Every refusal arrives as an
 * Archive001Error carrying an Archive001Failure, which failureOf collects. The last test covers
 * entryFileName, which turns a stored name into the plain file name to write, or an empty string
 * when the name is refused.
 */
#include "backup/Archive001.h"
#include "backup/Archive001Writer.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace tv;
using backup::Archive001Failure;
using test::Bytes001;

namespace {

// Bytes that compress well and bytes that do not, so both kinds of block carry real work.
QByteArray sampleData(qsizetype size, quint32 seed) {
    // Within each 512-byte run, the first 256 bytes are one letter and the rest come from the
    // seeded generator. For example, i=600 gives 600%512=88, which is below 256, so the byte is
    // 'a'+(600/512)%26, that is 'b'. The same seed always gives the same bytes, so a test can call
    // this again to get the expected contents.
    QByteArray data(size, '\0');
    QRandomGenerator random(seed);
    for (qsizetype i = 0; i < size; ++i) {
        data[i] = char(i % 512 < 256 ? 'a' + (i / 512) % 26 : random.bounded(256));
    }
    return data;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as "<missing>" rather than as empty data, so comparing it
    // with the expected contents fails.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class Archive001 : public ::testing::Test {
protected:
    // The disk callback always answers false, so an archive that asks for another volume ends as
    // Cancelled instead of waiting. If the read succeeds, a test failure is recorded and Cancelled
    // is returned, which no case in the table expects.
    Archive001Failure failureOf(const QByteArray& bytes) {
        test::writeBytes(archive, bytes);
        try {
            backup::readArchive001(archive, out.path(), [](int) { return false; });
        } catch (const backup::Archive001Error& e) {
            return e.failure();
        }
        ADD_FAILURE() << "the archive was read";
        return Archive001Failure::Cancelled;
    }

    test::TestFolder in, out;
    const QString archive = in.file(QStringLiteral("backup.001"));
    // Both times have an even number of seconds, so they survive packedStamp, which halves the
    // seconds, and the restored dates compare equal.
    const QDateTime dbTime{QDate(2003, 7, 14), QTime(18, 42, 10)};
    const QDateTime notesTime{QDate(2001, 2, 3), QTime(4, 5, 6)};
};

} // namespace

// A file cut at the end of volume 1 goes on in "backup.002"; it is dated as stored once its last
// block is written there, and the file after it restores too.
TEST_F(Archive001, ATwoVolumeArchiveRestoresEveryFileWithItsDate) {
    // With 10000-byte blocks, the 100000-byte file takes ten blocks. A volume ends after the first
    // block that brings it to 40000 bytes or more, so the file is cut partway and continues in the
    // second volume.
    const QByteArray db = sampleData(100'000, 1);
    const QByteArray notes = sampleData(3'000, 2);
    test::Layout001 layout;
    layout.blockSize = 10'000;
    layout.volumeSize = 40'000;
    const QStringList volumes =
        test::writeArchive001(archive,
                              {{"C:\\TV\\DATA\\tessavorn.db", db, test::packedStamp(dbTime)},
                               {"notes.txt", notes, test::packedStamp(notesTime)}},
                              layout);
    ASSERT_EQ(volumes.size(), 2);
    std::vector<int> asked, percents;
    const QStringList names = backup::readArchive001(
        archive, out.path(),
        [&](int n) {
            asked.push_back(n);
            return true;
        },
        [&](int p) { percents.push_back(p); });
    EXPECT_EQ(asked, std::vector<int>{2});
    // Only the last component of the stored path is kept. The file-list entry written first by the
    // test writer does not appear among the names.
    EXPECT_EQ(names, (QStringList{QStringLiteral("tessavorn.db"), QStringLiteral("notes.txt")}));
    // entryList sorts by name, which is why notes.txt comes before the database here.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("notes.txt"), QStringLiteral("tessavorn.db")}));
    EXPECT_EQ(readAll(out.file(QStringLiteral("tessavorn.db"))), db);
    EXPECT_EQ(readAll(out.file(QStringLiteral("notes.txt"))), notes);
    EXPECT_EQ(QFileInfo(out.file(QStringLiteral("tessavorn.db"))).lastModified(), dbTime);
    EXPECT_EQ(QFileInfo(out.file(QStringLiteral("notes.txt"))).lastModified(), notesTime);
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(percents.back(), 100);
    // Percents never go down and end at exactly 100.
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
}

TEST_F(Archive001, TheDiskIsAskedForAgainUntilItsFileIsThere) {
    test::Layout001 layout;
    layout.blockSize = 1'000;
    layout.volumeSize = 2'000;
    // Every block is stored as it is, so the size of each volume depends only on the data and not
    // on how well it compresses.
    layout.stored = [](int) { return true; };
    const QStringList volumes =
        test::writeArchive001(archive, {{"tessavorn.db", sampleData(5'000, 3), 0}}, layout);
    ASSERT_EQ(volumes.size(), 3);
    const QString hidden = in.file(QStringLiteral("away"));
    // Moves volume 2 away, so the first request for disk 2 finds no file there.
    QDir().rename(volumes[1], hidden);
    int asked = 0;
    // Answering true for disk 2 while its file is absent makes the reader ask again. On that
    // second call the file is put back first, so the read goes on, and disk 3 is asked for once.
    backup::readArchive001(archive, out.path(), [&](int n) {
        if (++asked == 2) {
            QDir().rename(hidden, volumes[1]);
        }
        return n == 2 || n == 3;
    });
    EXPECT_EQ(asked, 3) << "twice for disk 2, once for disk 3";
    EXPECT_EQ(readAll(out.file(QStringLiteral("tessavorn.db"))), sampleData(5'000, 3));
}

TEST_F(Archive001, CancelAtTheDiskRequestStopsTheRead) {
    test::Layout001 layout;
    layout.blockSize = 1'000;
    layout.volumeSize = 1'500;
    test::writeArchive001(archive, {{"tessavorn.db", sampleData(4'000, 4), 0}}, layout);
    int asked = 0;
    try {
        // Refusing at the first request cancels the read; asked being 1 shows that the reader does
        // not ask again after a refusal.
        backup::readArchive001(archive, out.path(), [&](int) { return ++asked, false; });
        FAIL() << "the archive was read";
    } catch (const backup::Archive001Error& e) {
        EXPECT_EQ(e.failure(), Archive001Failure::Cancelled);
    }
    EXPECT_EQ(asked, 1);
}

TEST_F(Archive001, AWrongMarkerAtTheStartOfTheNextVolumeIsAnInvalidType) {
    test::Layout001 layout;
    layout.blockSize = 1'000;
    layout.volumeSize = 1'500;
    const QStringList volumes =
        test::writeArchive001(archive, {{"tessavorn.db", sampleData(4'000, 5), 0}}, layout);
    ASSERT_EQ(volumes.size(), 2);
    QByteArray second = readAll(volumes[1]);
    // Changes the last of the four marker bytes that open the second volume.
    second[3] = ' ';
    test::writeBytes(volumes[1], second);
    try {
        backup::readArchive001(archive, out.path(), [](int) { return true; });
        FAIL() << "the archive was read";
    } catch (const backup::Archive001Error& e) {
        EXPECT_EQ(e.failure(), Archive001Failure::InvalidArchiveType);
        EXPECT_EQ(e.message(), QStringLiteral("Invalid archive type"));
    }
}

// Each broken archive names its failure; no length makes the reader allocate or loop without end.
TEST_F(Archive001, BrokenArchivesAreRefusedWithTheirReason) {
    // start writes a header with a title, total 10 and count 1. file adds one file entry with
    // stamp 0 and the usual block-list marker.
    const auto start = [] { return Bytes001().header("t", 10, 1); };
    const auto file = [&](const QByteArray& name) { return start().fileStart(name, 0); };
    // bomb inflates to 16385 bytes, one more than the largest block allowed; full inflates to
    // exactly 16384.
    const QByteArray bomb = Bytes001::compressedBlock(QByteArray(16'385, 'x'));
    const QByteArray full = Bytes001::compressedBlock(QByteArray(16'384, 'x'));
    struct Case {
        const char* what;
        QByteArray bytes;
        Archive001Failure failure;
    };
    // Each case damages one part of the archive. "cut zlib stream" gives a length of 4 followed by
    // full.mid(4, 4), which skips the block's own 4-byte length and takes the start of a real
    // stream, so inflating runs out of input. 1<<20 is 1048576, so the two "past 1 MB" lengths are
    // one byte over that in each sign. INT32_MIN has no positive 32-bit negation, so it cannot be
    // turned into a stored length.
    const Case cases[] = {
        {"empty file", {}, Archive001Failure::CannotReadArchive},
        {"negative title length", Bytes001().int32(-1).bytes, Archive001Failure::CannotReadArchive},
        {"title past 4096",
         Bytes001().int32(4097).raw(QByteArray(4097, 't')).int32(0).int32(0).int32(0).bytes,
         Archive001Failure::CannotReadArchive},
        {"negative total", Bytes001().header("t", -1, 1).int32(0).bytes,
         Archive001Failure::CannotReadArchive},
        {"negative count", Bytes001().header("t", 1, -1).int32(0).bytes,
         Archive001Failure::CannotReadArchive},
        {"name past 4096", start().int32(4097).raw(QByteArray(4097, 'n')).bytes,
         Archive001Failure::CannotReadArchive},
        {"negative name length", start().int32(-5).bytes, Archive001Failure::CannotReadArchive},
        {"no end of archive", file("a.txt").stored("abc").end().bytes, Archive001Failure::CannotReadArchive},
        {"cut inside a block", file("a.txt").int32(-100).raw("abc").bytes,
         Archive001Failure::CannotReadArchive},
        {"stored block past 1 MB", file("a.txt").int32(-(1 << 20) - 1).bytes,
         Archive001Failure::CannotReadArchive},
        {"smallest length", file("a.txt").int32(INT32_MIN).bytes, Archive001Failure::CannotReadArchive},
        {"zlib block past 1 MB", file("a.txt").int32((1 << 20) + 1).bytes,
         Archive001Failure::CannotReadArchive},
        {"block inflating past 16384", file("a.txt").raw(bomb).end().int32(0).bytes,
         Archive001Failure::CannotReadArchive},
        {"damaged zlib block", file("a.txt").int32(6).raw("xxxxxx").end().int32(0).bytes,
         Archive001Failure::CompressionError},
        {"cut zlib stream", file("a.txt").int32(4).raw(full.mid(4, 4)).end().int32(0).bytes,
         Archive001Failure::CompressionError},
        {"marker of the list entry", start().fileStart("FILE:LIST", 0, "EC2 ").end().int32(0).bytes,
         Archive001Failure::InvalidArchiveType},
        {"marker read as text", start().fileStart("FILE:LIST", 0, "EC2").raw("\x01").end().int32(0).bytes,
         Archive001Failure::InvalidArchiveType},
        {"volume change before any file", start().name("NEXT:DISK002").bytes,
         Archive001Failure::CannotReadArchive},
        {"volume going back", file("a.txt").end().name("NEXT:DISK001").bytes,
         Archive001Failure::CannotReadArchive},
        {"volume without digits", file("a.txt").end().name("NEXT:DISKtwo").bytes,
         Archive001Failure::CannotReadArchive},
        {"older table file", file("register.dat").stored("x").end().int32(0).bytes,
         Archive001Failure::OlderTables},
        {"older index file", file("C:\\TV\\REGISTER.IDX").end().int32(0).bytes,
         Archive001Failure::OlderTables},
        {"name of dots", file("..").end().int32(0).bytes, Archive001Failure::CannotReadFile},
        {"bare root", file("C:\\").end().int32(0).bytes, Archive001Failure::CannotReadFile},
        {"control character", file("a\nb").end().int32(0).bytes, Archive001Failure::CannotReadFile},
    };
    // Each case rewrites the archive and is checked on its own; the case name is printed when it
    // fails.
    for (const Case& c : cases) {
        EXPECT_EQ(failureOf(c.bytes), c.failure) << c.what;
    }
    // A block that fills 16384 bytes exactly is the largest there is, and is read.
    test::writeBytes(archive, file("a.txt").raw(full).end().int32(0).bytes);
    // No further disk is needed, so an empty disk callback is enough.
    EXPECT_EQ(backup::readArchive001(archive, out.path(), {}), QStringList{QStringLiteral("a.txt")});
    EXPECT_EQ(readAll(out.file(QStringLiteral("a.txt"))), QByteArray(16'384, 'x'));
}

TEST(Archive001Names, ANameIsItsLastComponentOrRefused) {
    // The last component is taken after '/', '\' or a drive colon. An empty result, "." or "..",
    // and names holding a tab, a NUL or byte 0x85 are refused with an empty string. Byte 0xE9 is
    // read as Latin-1 and becomes é.
    const std::pair<QByteArray, QString> cases[] = {
        {"tessavorn.db", QStringLiteral("tessavorn.db")},
        {"C:\\Program Files\\TV\\data\\tessavorn.db", QStringLiteral("tessavorn.db")},
        {"../../home/user/.bashrc", QStringLiteral(".bashrc")},
        {"data/sub\\notes.txt", QStringLiteral("notes.txt")},
        {"D:notes.txt", QStringLiteral("notes.txt")},
        {"caf\xe9"
         ".txt",
         QStringLiteral("caf\u00e9.txt")},
        {"", QString()},
        {".", QString()},
        {"a/..", QString()},
        {"..\\", QString()},
        {"/", QString()},
        {"C:", QString()},
        {"tab\there", QString()},
        {QByteArray("nul\0byte", 8), QString()},
        {"c1\x85"
         "control",
         QString()},
    };
    for (const auto& [stored, expected] : cases) {
        // Prints the stored bytes of the case that failed.
        EXPECT_EQ(backup::entryFileName(stored), expected) << stored.toStdString();
    }
}
