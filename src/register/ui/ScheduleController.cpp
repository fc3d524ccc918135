#include "register/ui/ScheduleController.h"

#include "ledger/Clock.h"
#include "ledger/SettingsStore.h"
#include "ledger/Startup.h"
#include "platform/prompt/ErrorLog.h"
#include "platform/ui/TfrmProgress.h"
#include "register/MainSettings.h"
#include "register/ui/RegisterController.h"
#include "schedule/DueReview.h"
#include "schedule/PostingPass.h"
#include "schedule/ui/TfrmDue.h"
#include "schedule/ui/TfrmReoccurList.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QTimer>

namespace tv::ui {

namespace {

PostingScope scopeOf(const Session& session) {
    return {session.user.userId, session.file.fileId};
}

} // namespace

ScheduleController::ScheduleController(FeatureContext& context, QTimer& postingTimer)
    : FeatureController(context) {
    QObject::connect(&postingTimer, &QTimer::timeout, &c_.window, [this] { postingTick(); });
    command(Cmd::Reoccur, Needs::Database, [this] { return openReoccurList(); });
    c_.actions.setHint(Cmd::Due, QCoreApplication::translate("ScheduleCommands", "View Due Transactions"));
    command(Cmd::Due, Needs::Database, [this] { return reviewDue(false); });
}

void ScheduleController::postingTick() {
    const Session& session = c_.session;
    // A tick already queued when a command stopped the timer must not meet its dialog.
    if (!session.db || session.file.fileId.isEmpty() || posting_ || QApplication::activeModalWidget() ||
        QApplication::activePopupWidget()) {
        return;
    }
    posting_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{posting_};
    bool due = false;
    try {
        LateProgress progress(&c_.window,
                              QCoreApplication::translate("ScheduleCommands", "Reoccurring Transactions"));
        runPostingPass(*session.db, scopeOf(session), appClock().today(), progress);
        due = hasUnreviewedDue(*session.db, scopeOf(session));
    } catch (const std::exception& e) {
        // The pass shows no messages; each template it could not post is tried again at the next tick.
        logError("posting pass passed over:", e);
        return;
    }
    if (due) {
        c_.runner.run([this] { return reviewDue(true); });
    }
}

CommandOutcome ScheduleController::reviewDue(bool fromPass) {
    const Session& session = c_.session;
    const bool checkNoDate = c_.store.read(keys::checkNoDate);
    QStringList entered;
    if (fromPass && c_.store.read(keys::noDuePrompt)) {
        entered = enterAllDue(*session.db, scopeOf(session), appClock().today(), checkNoDate);
    } else {
        TfrmDue window(*session.db, {scopeOf(session), session.file.fileName, checkNoDate}, c_.prompter,
                       c_.store, appClock(), &c_.window);
        window.exec();
        entered = window.entered();
    }
    if (entered.isEmpty()) {
        return CommandOutcome{};
    }
    return CommandOutcome{true, entered.last(), RowChanges::wrote(entered, entered.last())};
}

CommandOutcome ScheduleController::openReoccurList() {
    const Session& session = c_.session;
    TfrmReoccurList window(*session.db, session.user.userId, session.user.name, c_.prompter, c_.store,
                           appClock(), entrySettings(c_.settings), &c_.window);
    window.exec();
    // A list window opened from the editor may have renamed what the register shows.
    if (window.listsOpened()) {
        return CommandOutcome{true, c_.host.selectedRegisterId(), RowChanges::everything()};
    }
    return CommandOutcome{};
}

} // namespace tv::ui
