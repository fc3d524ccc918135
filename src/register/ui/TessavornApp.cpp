#include "register/ui/TessavornApp.h"

#include "backup/Restore.h"
#include "checks/MicrFont.h"
#include "ledger/Folders.h"
#include "ledger/InstanceLock.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/Prompter.h"
#include "register/ui/TfrmMain.h"

#include <QCoreApplication>
#include <QDir>

namespace tv::ui {

struct TessavornStart::Held {
    std::unique_ptr<InstanceLock> lock;
    std::unique_ptr<TfrmMain> window;
};

TessavornStart::TessavornStart(AppEnvironment env, SettingsStore& settings, Prompter& prompter)
    : env_(std::move(env)), settings_(settings), prompter_(prompter), held_(std::make_unique<Held>()) {}

TessavornStart::~TessavornStart() {
    // The store outlives this start; its handler must not call back into it.
    settings_.setWriteFailureHandler({});
}

TfrmMain* TessavornStart::start() {
    const CommandLine cl = parseCommandLine(env_.arguments);
    const Folders folders =
        resolveFolders(env_.programFolder, env_.programWritable, env_.userDataFolder, settings_, cl);
    if (!lockDataFolder(folders.data)) {
        return nullptr;
    }
    // What a killed restore staged never replaced anything; now that the folder is ours it can go.
    backup::removeStaleStaging(folders.data);
    watchSettingsWrites();
    // The engine keeps its working files in the temp folder.
    qputenv("SQLITE_TMPDIR", folders.temp.toLocal8Bit());
    registerMicrFont();
    TfrmMain::Context context{folders, &settings_, &prompter_, cl, env_.firstUserName};
    held_->window = std::make_unique<TfrmMain>(std::move(context));
    if (!held_->window->Load()) {
        held_->window.reset();
        return nullptr;
    }
    return held_->window.get();
}

bool TessavornStart::lockDataFolder(const QString& dataFolder) {
    // A command that writes (an import from cron) holds the folder for seconds: wait for it.
    constexpr int kCommandWaitMs = 10000;
    held_->lock = std::make_unique<InstanceLock>(dataFolder, QStringLiteral("tessavorn"));
    if (held_->lock->acquire()) {
        return true;
    }
    const auto holder = held_->lock->holder();
    if ((!holder || !holder->isWindow()) && held_->lock->acquire(kCommandWaitMs)) {
        return true;
    }
    prompter_.error(!holder || holder->isWindow() ? alreadyRunningText() : lockHeldText(holder));
    return false;
}

void TessavornStart::watchSettingsWrites() {
    settings_.makePrivate();
    settings_.setWriteFailureHandler([this] {
        prompter_.error(
            QCoreApplication::translate("TessavornStart",
                                        "The settings could not be saved to \"%1\": the disk may be full or "
                                        "the file cannot be written. Changed settings will not be kept.")
                .arg(QDir::toNativeSeparators(settings_.path())));
    });
}

} // namespace tv::ui
