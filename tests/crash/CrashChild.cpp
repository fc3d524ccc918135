// Runs one destructive step on a data folder, to be killed at a random moment by CrashSafetyTest.
// It prints a line at each stage it reaches, so that the test can aim its kills at every stage.
#include "backup/Repair.h"
#include "backup/Restore.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

void reached() {
    std::puts("stage");
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    try {
        if (args.size() == 3 && args[0] == QLatin1String("restore")) {
            auto staged = tv::backup::StagedRestore::fromArchive(args[1], args[2]);
            reached();
            staged.commit();
        } else if (args.size() == 2 && args[0] == QLatin1String("repair")) {
            tv::backup::repairDataFolder(args[1], [](double, const QString&) { reached(); });
        } else {
            std::fputs("usage: tv_crash_child restore ARCHIVE DATA | repair DATA\n", stderr);
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
