/*
 * Tests how errors are logged. A Qt message handler collects each logged line as "category:
 * message" into a global list, which checks that an error shown through guarded logs one line with
 * the engine code and operation but not the user's text. The second test runs installLogFile four
 * times and checks that the newest three runs are kept as rotated files readable only by the
 * owner.
 */
#include "platform/prompt/ErrorLog.h"
#include "platform/db/DbError.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdexcept>

using namespace tv;

namespace {

// Shared with capture, which is a plain function pointer and cannot carry state of its own.
QStringList captured;

void capture(QtMsgType, const QMessageLogContext& context, const QString& message) {
    captured << QString::fromLatin1(context.category) + QStringLiteral(": ") + message;
}

// Installs the handler for the lifetime of one test and removes it again in the destructor, so
// later tests log normally.
struct Capture {
    Capture() {
        captured.clear();
        qInstallMessageHandler(capture);
    }
    ~Capture() { qInstallMessageHandler(nullptr); }
};

} // namespace

TEST(ErrorLog, AShownErrorWritesOneLineWithoutTheUsersData) {
    Capture on;
    ScriptedPrompter prompter;
    guarded(prompter, [] {
        throw db::DbError(QStringLiteral("database is locked"), SQLITE_BUSY, db::DbOperation::Read);
    });
    guarded(prompter, [] { throw std::runtime_error("'Acme Rent 1,200.00' is not a valid date"); });
    ASSERT_EQ(captured.size(), 2) << captured.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(captured[0],
              QStringLiteral("tessavorn.errors: shown: engine error 5 while reading: database is locked"));
    EXPECT_TRUE(captured[1].startsWith(QStringLiteral("tessavorn.errors: shown: error of kind")));
    // The runtime_error's text holds user data, so only a kind of error may be logged and the
    // payee name must not appear.
    EXPECT_FALSE(captured[1].contains(QStringLiteral("Acme"))) << captured[1].toStdString();
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Error).size(), 2);
}

TEST(ErrorLog, TheLogFileKeepsTheLastRunsAndIsTheUsersAlone) {
    test::TestFolder tmp;
    const QString folder = tmp.path() + QStringLiteral("state");
    for (int run = 1; run <= 4; ++run) {
        // Each call stands for a new program start and must rotate the previous log file along.
        ASSERT_TRUE(installLogFile(folder));
        logError("run", std::runtime_error("x"));
        qCWarning(lcErrors, "run %d", run);
    }
    qInstallMessageHandler(nullptr);
    const QString base = folder + QStringLiteral("/tessavorn.log");
    // After four runs only three files remain: the newest log plus .1 and .2, with no .3.
    EXPECT_FALSE(QFile::exists(base + QStringLiteral(".3")));
    const struct {
        QString file;
        const char* line;
    } runs[] = {
        {base, "run 4"}, {base + QStringLiteral(".1"), "run 3"}, {base + QStringLiteral(".2"), "run 2"}};
    for (const auto& r : runs) {
        QFile f(r.file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << r.file.toStdString();
        const QByteArray text = f.readAll();
        EXPECT_TRUE(text.contains(r.line)) << text.constData();
        EXPECT_TRUE(text.contains("tessavorn.errors: run error of kind")) << text.constData();
        // Neither group nor others may read any of the kept log files.
        EXPECT_EQ(QFileInfo(r.file).permissions() & (QFile::ReadGroup | QFile::ReadOther),
                  QFile::Permissions());
    }
}
