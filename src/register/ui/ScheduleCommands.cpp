// The main window's side of scheduled transactions: the posting pass on the timer, the list of
// reoccurring transactions and the due window.
#include "ledger/Clock.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/ErrorLog.h"
#include "platform/ui/TfrmProgress.h"
#include "register/ui/TfrmMain.h"
#include "schedule/DueReview.h"
#include "schedule/PostingPass.h"
#include "schedule/ui/TfrmDue.h"
#include "schedule/ui/TfrmReoccurList.h"

#include <QApplication>
#include <QCoreApplication>

namespace tv::ui {

namespace {

PostingScope scopeOf(const Session& session) {
    return {session.user.userId, session.file.fileId};
}

} // namespace

void TfrmMain::wireScheduleCommands() {
    connect(&postingTimer_, &QTimer::timeout, this, &TfrmMain::postingTick);
    actions_->wire(Cmd::Reoccur, [this] { openReoccurList(); });
    actions_->setHint(Cmd::Due, QCoreApplication::translate("ScheduleCommands", "View Due Transactions"));
    actions_->wire(Cmd::Due, [this] {
        if (session_.db) {
            runner_.run([this] { return reviewDue(false); });
        }
    });
}

void TfrmMain::postingTick() {
    // A tick already queued when a command stopped the timer must not meet its dialog.
    if (!session_.db || session_.file.fileId.isEmpty() || posting_ || QApplication::activeModalWidget() ||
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
        LateProgress progress(this,
                              QCoreApplication::translate("ScheduleCommands", "Reoccurring Transactions"));
        runPostingPass(*session_.db, scopeOf(session_), appClock().today(), progress);
        due = hasUnreviewedDue(*session_.db, scopeOf(session_));
    } catch (const std::exception& e) {
        // The pass shows no messages; each template it could not post is tried again at the next tick.
        logError("posting pass passed over:", e);
        return;
    }
    if (due) {
        runner_.run([this] { return reviewDue(true); });
    }
}

CommandOutcome TfrmMain::reviewDue(bool fromPass) {
    const bool checkNoDate =
        context_.settings->ReadSettingBool(QStringLiteral("General"), QStringLiteral("CheckNoDate"), false);
    QStringList entered;
    if (fromPass && context_.settings->ReadSettingBool(QStringLiteral("General"),
                                                       QStringLiteral("No Due Prompt"), false)) {
        entered = enterAllDue(*session_.db, scopeOf(session_), appClock().today(), checkNoDate);
    } else {
        TfrmDue window(*session_.db, {scopeOf(session_), session_.file.fileName, checkNoDate},
                       *context_.prompter, *context_.settings, appClock(), this);
        window.exec();
        entered = window.entered();
    }
    if (entered.isEmpty()) {
        return CommandOutcome{};
    }
    return CommandOutcome{true, entered.last(), RowChanges::wrote(entered, entered.last())};
}

void TfrmMain::openReoccurList() {
    if (!session_.db) {
        return;
    }
    runner_.run([this] {
        TfrmReoccurList window(*session_.db, session_.user.userId, session_.user.name, *context_.prompter,
                               *context_.settings, appClock(), entrySettings(), this);
        window.exec();
        // A list window opened from the editor may have renamed what the register shows.
        if (window.listsOpened()) {
            return CommandOutcome{true, selectedRegisterId(), RowChanges::everything()};
        }
        return CommandOutcome{};
    });
}

} // namespace tv::ui
