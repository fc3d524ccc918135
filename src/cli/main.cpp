// tessavorn-cli: the checkbook from scripts, with no window (it runs over SSH and from cron).
#include "cli/CliError.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "platform/prompt/Guard.h"

#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <sys/stat.h>

namespace {

// Scripts read one sentence per failure on the standard error: the libraries' own warnings stay out.
void quietWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
}

int fail(tv::cli::ExitCode code, const QString& message) {
    std::fprintf(stderr, "%s\n", message.simplified().toLocal8Bit().constData());
    return code;
}

int run(const QStringList& args) {
    using namespace tv::cli;
    const Options options = parseOptions(args);
    QTextStream out(stdout);
    if (options.help) {
        out << usageText();
    } else if (options.version) {
        out << "tessavorn-cli " << TV_VERSION << '\n';
    } else if (options.lockPath) {
        out << CliSession(options).lockPath() << '\n';
    } else {
        CliSession session(options);
        runCommand(options, session, out);
    }
    return kDone;
}

} // namespace

int main(int argc, char** argv) {
    ::umask(077);
    qInstallMessageHandler(quietWarnings);
    // Reports are drawn without a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tessavorn-cli"));
    try {
        return run(QGuiApplication::arguments().mid(1));
    } catch (const tv::cli::CliError& e) {
        return fail(e.code, e.message);
    } catch (const std::exception& e) {
        return fail(tv::cli::kEngine, tv::errorMessage(e));
    }
}
