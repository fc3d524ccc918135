#include "tessafix/ui/UtilityStart.h"

#include "backup/Restore.h"
#include "ledger/Environment.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"
#include "tessafix/RunningCheck.h"
#include "tessafix/SmallCommands.h"
#include "tessafix/UtilitySession.h"

namespace tv::tessafix {

UtilityStart::UtilityStart(const AppEnvironment& env, const QString& configFolder,
                           SettingsStore& mainSettings, Prompter& prompter, Restore001 restore001,
                           const QString& procRoot) {
    const UtilityFolders folders = resolveUtilityFolders(env, configFolder);
    ini_ = std::make_unique<SettingsStore>(folders.ini);
    // The engine keeps its working files in the temp folder.
    qputenv("SQLITE_TMPDIR", folders.temp.toLocal8Bit());
    if (tessavornRunning(procRoot)) {
        prompter.information(SmallCommands::runningWarning());
    }
    // What a restore that was killed had staged never replaced anything.
    backup::removeStaleStaging(folders.data);
    session_ = std::make_unique<UtilitySession>(folders, *ini_, mainSettings, prompter);
    // A database that does not open leaves the commands that make or restore one.
    guarded(prompter, [this] { session_->open(); });
    window_ =
        std::make_unique<TfrmDataUtility>(TfrmDataUtility::Context{session_.get(), std::move(restore001)});
}

UtilityStart::~UtilityStart() = default;

} // namespace tv::tessafix
