/*
 * Tests the CLI's output and input file rules in a temporary folder, checking inode, mode and file
 * type through stat. writeOutput swaps a regular file for a new one with mode 0600 but writes into
 * a FIFO in place. writeOutputByName lets a maker write a named file whose bytes reach the FIFO.
 * Refusals arrive as CliError with kRefused and a full sentence naming the offending path.
 */
#include "cli/OutputFile.h"
#include "cli/CliError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <future>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tv::cli;

namespace {

// The message of the refusal, or "ok".
std::string refusal(const std::function<void()>& run) {
    // Every refusal must carry kRefused; "ok" means run returned normally.
    try {
        run();
    } catch (const CliError& e) {
        EXPECT_EQ(e.code, kRefused);
        return e.message.toStdString();
    }
    return "ok";
}

// Fails the test when stat fails, and then returns the zeroed struct.
struct stat statOf(const QString& path) {
    struct stat st {};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// Reads a FIFO to its end beside the writer, which blocks until a reader opens it.
std::future<QByteArray> drain(const QString& fifo) {
    // Opening a FIFO blocks until both ends are open, so the reader runs on its own thread.
    // Otherwise writeOutput would wait forever. "not opened" marks a failed open.
    return std::async(std::launch::async, [fifo] {
        QFile in(fifo);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("not opened");
    });
}

void writeText(QIODevice& device) {
    device.write("made\n");
}

} // namespace

TEST(CliOutputFile, ARegularFileIsReplacedWholeAndLeftToItsOwner) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.csv"));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older and longer content\n");
    old.close();
    ::chmod(QFile::encodeName(path).constData(), 0644);
    // The inode before writing, compared afterwards to tell replacement from writing in place.
    const ino_t before = statOf(path).st_ino;

    writeOutput(path, writeText);

    const struct stat after = statOf(path);
    EXPECT_NE(after.st_ino, before) << "written in place, not replaced";
    // The new file gets 0600 whatever mode the replaced one had (0644 here).
    EXPECT_EQ(after.st_mode & 0777, 0600u);
    QFile in(path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // Nothing is left of the longer old content, so the file was not merely overwritten from its
    // start.
    EXPECT_EQ(in.readAll(), QByteArray("made\n"));
}

TEST(CliOutputFile, AFifoIsWrittenInPlaceAndStaysAFifo) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    auto read = drain(fifo);
    writeOutput(fifo, writeText);
    // get() waits until the reader hits end of file, which needs the writer to have closed its
    // end.
    EXPECT_EQ(read.get(), QByteArray("made\n"));
    EXPECT_TRUE(S_ISFIFO(statOf(fifo).st_mode));

    // A maker that writes to a name only: its file is copied into the FIFO.
    read = drain(fifo);
    // The maker gets a file name to write; the expected "zipped" in the FIFO shows the bytes were
    // copied over afterwards.
    writeOutputByName(fifo, [](const QString& file) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write("zipped\n");
    });
    EXPECT_EQ(read.get(), QByteArray("zipped\n"));
    EXPECT_TRUE(S_ISFIFO(statOf(fifo).st_mode));
}

TEST(CliOutputFile, RefusesAFolderThatIsNotThereAndAFolderAsTheFile) {
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("nowhere/out.zip"));
    // The message names the missing folder, not the file path.
    EXPECT_EQ(refusal([&] { writeOutput(missing, writeText); }),
              QStringLiteral("The folder %1 does not exist.")
                  .arg(dir.filePath(QStringLiteral("nowhere")))
                  .toStdString());
    // The refusal must come before the maker runs, so made stays false.
    bool made = false;
    EXPECT_NE(refusal([&] { writeOutputByName(missing, [&](const QString&) { made = true; }); }), "ok");
    EXPECT_FALSE(made) << "the maker ran for a folder that is not there";
    // The temporary folder itself as the target is refused by name.
    EXPECT_EQ(refusal([&] { writeOutput(dir.path(), writeText); }),
              QStringLiteral("%1 is a folder, not a file.").arg(dir.path()).toStdString());
}

// requirePlainFile accepts an existing regular file, even an empty one, and refuses a missing
// path, a folder, a FIFO and a device such as /dev/null.
TEST(CliOutputFile, AnInputMustBeAPlainFile) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString plain = dir.filePath(QStringLiteral("plain.zip"));
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString missing = dir.filePath(QStringLiteral("missing.zip"));
    const struct {
        QString path;
        std::string message;
    } cases[] = {
        {plain, "ok"},
        {missing, QStringLiteral("The file %1 does not exist.").arg(missing).toStdString()},
        {dir.path(), QStringLiteral("%1 is not a plain file.").arg(dir.path()).toStdString()},
        {fifo, QStringLiteral("%1 is not a plain file.").arg(fifo).toStdString()},
        {QStringLiteral("/dev/null"), "/dev/null is not a plain file."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(refusal([&] { requirePlainFile(c.path); }), c.message) << c.path.toStdString();
    }
    // bareReason drops the trailing full stop of a system message.
    EXPECT_EQ(bareReason(QStringLiteral("No space left on device.")),
              QStringLiteral("No space left on device"));
}
