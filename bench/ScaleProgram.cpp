/*
 * Starts the program inside this process for the scale benchmarks, and provides helpers that time
 * commands up to a repaint and read resident memory. The constructor removes any earlier settings
 * file and turns title sort on. It writes the saved filter into the scratch "bin" folder and
 * starts the program on the data folder. It aborts when no window or no rows come back, and
 * otherwise selects the middle row and paints. timeToPainted and timeDialogCommand both stop their
 * clock only after paintRegister has run.
 */
#include "ScaleProgram.h"

#include "register/FilterFile.h"
#include "register/ui/RegisterGrid.h"

#include <QDir>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace tv::bench {

namespace {

void saveFilter(const QString& programFolder) {
    QDir().mkpath(programFolder);
    FilterFile file(QDir(programFolder).filePath(QStringLiteral("filter.txt")));
    // Payees "Payee 1" and "Payee 10".."Payee 19" above 100: about one row in six stays.
    if (!file.save({QLatin1String(kSavedFilter),
                    true,
                    {{QStringLiteral("Payee"), QStringLiteral("Payee 1")},
                     {QStringLiteral("Amount"), QStringLiteral(">100")}}})) {
        std::fprintf(stderr, "the saved filter could not be written in %s\n", qPrintable(programFolder));
        std::abort();
    }
}

QString freshSettingsFile(const QString& scratch) {
    const QString path = QDir(scratch).filePath(QStringLiteral("Tessavorn.ini"));
    // The file is deleted before `settings` is built on this path, so no value from an earlier run
    // is read back.
    QFile::remove(path);
    return path;
}

} // namespace

ScaleProgram::ScaleProgram(const QString& dataFolder, const QString& scratch)
    : settings(freshSettingsFile(scratch)) {
    settings.write(keys::titleSort, true);
    AppEnvironment env;
    env.programFolder = QDir(scratch).filePath(QStringLiteral("bin"));
    env.arguments = {dataFolder};
    saveFilter(env.programFolder);
    start = std::make_unique<ui::TessavornStart>(env, settings, prompter);
    window = start->start();
    // An empty register counts as a failed open, since every timing assumes rows to show.
    if (window == nullptr || window->model().rowCount() == 0) {
        std::fprintf(stderr, "the program did not open %s\n", qPrintable(dataFolder));
        std::abort();
    }
    QApplication::processEvents();
    // With 100,000 rows this selects visible row 50,000.
    window->grid()->selectVisibleRow(window->model().rowCount() / 2);
    paintRegister(window);
}

void paintRegister(ui::TfrmMain* window) {
    window->grid()->viewport()->repaint();
    // The footer is found by object name. When no child has that name, only the rows are
    // repainted.
    if (auto* footer = window->findChild<QWidget*>(QStringLiteral("pnlFooter"))) {
        footer->repaint();
    }
    // Runs the queued events, so the paint work finishes before a caller reads the clock.
    QApplication::processEvents();
}

double timeToPainted(ui::TfrmMain* window, const std::function<void()>& act) {
    const Clock::time_point started = Clock::now();
    act();
    paintRegister(window);
    return std::chrono::duration<double>(Clock::now() - started).count();
}

double residentMB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field of statm is resident pages. For example, 25,600 pages of 4,096 bytes give
    // 100 MB. The result is 0 when the file can't be read or has fewer than two fields.
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

} // namespace tv::bench
