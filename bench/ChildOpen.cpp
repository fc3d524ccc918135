/*
 * Starts tvopen as a child process in an emptied home folder and times it from the moment it
 * starts until it reports the register painted. freshEnvironment wipes that folder and points HOME
 * and the XDG folders inside it, and openInChild waits up to ten minutes. The child's standard
 * output is then parsed for "painted <ns> rows <n> peak_kb <kb>".
 */
#include "ChildOpen.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <chrono>

namespace tv::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Every folder is given owner-only permissions, which the XDG rules require of XDG_RUNTIME_DIR.
QProcessEnvironment freshEnvironment(const QString& home) {
    QDir(home).removeRecursively();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const auto folder = [&](const char* name, const QString& path) {
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        env.insert(QLatin1String(name), path);
    };
    folder("HOME", home);
    folder("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    folder("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    folder("XDG_STATE_HOME", home + QStringLiteral("/.local/state"));
    folder("XDG_CACHE_HOME", home + QStringLiteral("/.cache"));
    // A lock of its own, so that a copy run by someone else on this machine does not stop it.
    folder("XDG_RUNTIME_DIR", home + QStringLiteral("/run"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

} // namespace

std::optional<OpenFigures> openInChild(const QString& tvopen, const QString& dataFolder, const QString& home,
                                       QString& failure) {
    QProcess child;
    child.setProcessEnvironment(freshEnvironment(home));
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const Clock::time_point started = Clock::now();
    child.start(tvopen, {dataFolder});
    // 10 * 60 * 1000 is 600,000 ms. A timeout, a crash or a nonzero exit code all fail, and the
    // child is killed and waited for so it does not outlive the call.
    if (!child.waitForFinished(10 * 60 * 1000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        child.kill();
        child.waitForFinished();
        failure = QStringLiteral("tvopen did not open %1: %2").arg(dataFolder, child.errorString());
        return std::nullopt;
    }
    const QString out = QString::fromLocal8Bit(child.readAllStandardOutput());
    static const QRegularExpression line(QStringLiteral("painted (\\d+) rows (\\d+) peak_kb (\\d+)"));
    const QRegularExpressionMatch m = line.match(out);
    if (!m.hasMatch()) {
        failure = QStringLiteral("tvopen did not draw the register: %1").arg(out);
        return std::nullopt;
    }
    // Both clocks are the system's monotonic clock.
    const Clock::time_point painted{std::chrono::nanoseconds(m.captured(1).toLongLong())};
    OpenFigures f;
    // The painted time is steady-clock nanoseconds from the child, e.g. 2,500,000,000 ns after the
    // start gives 2.5 seconds.
    f.seconds = std::chrono::duration<double>(painted - started).count();
    f.rows = m.captured(2).toInt();
    // A peak of 204,800 KB reads as 200 MB.
    f.peakMB = m.captured(3).toDouble() / 1024.0;
    return f;
}

} // namespace tv::bench
