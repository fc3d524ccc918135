// tessavorn-cli: the checkbook from scripts, with no window (it runs over SSH and from cron).
#include "cli/CliError.h"
#include "cli/CliSession.h"
#include "cli/Commands.h"
#include "cli/OutputFile.h"
#include "platform/prompt/Guard.h"

#include <QGuiApplication>
#include <QIODevice>
#include <QTextStream>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Results that did not reach the standard output (a full disk, a closed pipe) are a failure, not a
// silent success.
void finishOutput(QTextStream& out) {
    out.flush();
    const bool streamed = out.status() == QTextStream::Ok;
    const int failure = std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : errno;
    if (streamed && failure == 0) {
        return;
    }
    const QString reason = failure != 0   ? QString::fromLocal8Bit(std::strerror(failure))
                           : out.device() ? out.device()->errorString()
                                          : QString();
    throw tv::cli::CliError{
        tv::cli::kRefused, QCoreApplication::translate("Cli", "The standard output could not be written: %1.")
                               .arg(tv::cli::bareReason(reason))};
}

// A closed standard output would be handed to the next file opened, an export or the database, and the
// results written into it: refused before anything is opened. Closed input and error go to /dev/null.
bool standardOutputOpen() {
    for (const int fd : {STDIN_FILENO, STDERR_FILENO}) {
        if (::fcntl(fd, F_GETFD) == -1) {
            const int null = ::open("/dev/null", O_RDWR);
            if (null >= 0 && null != fd) {
                ::dup2(null, fd);
                ::close(null);
            }
        }
    }
    return ::fcntl(STDOUT_FILENO, F_GETFD) != -1;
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
    finishOutput(out);
    return kDone;
}

} // namespace

int main(int argc, char** argv) {
    ::umask(077);
    if (!standardOutputOpen()) {
        std::fprintf(stderr, "tessavorn-cli: the standard output is closed; the results go there.\n");
        return tv::cli::kRefused;
    }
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
