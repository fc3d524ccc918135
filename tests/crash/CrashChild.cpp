// Runs one destructive step on a data folder, to be killed at a random moment by CrashSafetyTest.
// It prints a line at each stage it reaches, so that the test can aim its kills at every stage.
#include "backup/Repair.h"
#include "backup/Restore.h"
#include "ledger/Clock.h"
#include "ledger/DataFiles.h"
#include "ledger/Upgrade.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "reconcile/Reconciler.h"
#include "tessafix/CopyData.h"
#include "tessafix/PrimaryKeys.h"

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
        } else if (args.size() == 3 && args[0] == QLatin1String("copy")) {
            auto source = tv::openDataFolder(args[1]);
            auto target = tv::openDataFolder(args[2]);
            tv::tessafix::CopyData::copyTables(*source, *target, tv::tessafix::CopyData::copiedTables(),
                                               [](int) { reached(); });
        } else if (args.size() == 2 && args[0] == QLatin1String("reconcile")) {
            // Every transaction of the first file ticked against a statement that agrees.
            auto db = tv::openDataFolder(args[1]);
            tv::upgradeTables(*db);
            tv::db::Statement first(*db, QStringLiteral("SELECT FileID FROM file"));
            first.step();
            tv::reconcile::Reconciler r({*db, first.text(0), {}, {}, tv::appClock()});
            r.load({QDate(2100, 1, 1), {}});
            for (std::size_t i = 0; i < r.rows().size(); ++i) {
                r.setTicked(i, true);
            }
            r.setBalance(r.cleared());
            reached();
            QStringList cleared;
            r.finish(cleared);
        } else if (args.size() == 2 && args[0] == QLatin1String("keys")) {
            tv::tessafix::UpdatePrimaryKeys::renumber(*tv::openDataFolder(args[1]), [](int) { reached(); });
        } else {
            std::fputs("usage: tv_crash_child restore ARCHIVE DATA | repair DATA | copy SOURCE DATA | keys "
                       "DATA | reconcile DATA\n",
                       stderr);
            return 2;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
