#include "platform/ui/QueryProgress.h"

#include <QCoreApplication>

namespace tv::ui {

namespace {

// How often the window repaints and hears its button while the query runs.
constexpr qint64 kLookEveryMs = 30;

QString runningText(qint64 elapsedMs, int limitSeconds) {
    return QCoreApplication::translate("tv::ui::QueryProgress",
                                       "Running the check template's query... %1 of at most %2 seconds")
        .arg(elapsedMs / 1000)
        .arg(limitSeconds);
}

} // namespace

QueryProgress::QueryProgress(QWidget* parent, int limitSeconds) : QueryWatch(limitSeconds), parent_(parent) {}

QueryProgress::~QueryProgress() {
    delete window_.data();
}

void QueryProgress::show() {
    window_ =
        new QProgressDialog(runningText(0, limitSeconds()),
                            QCoreApplication::translate("tv::ui::QueryProgress", "Cancel"), 0, 0, parent_);
    window_->setWindowTitle(QCoreApplication::translate("tv::ui::QueryProgress", "Check Template Query"));
    // Nothing else may touch the database while the query stands between two steps.
    window_->setWindowModality(Qt::ApplicationModal);
    window_->setMinimumDuration(0);
    window_->setAutoReset(false);
    window_->setAutoClose(false);
    window_->show();
}

bool QueryProgress::cancelled(qint64 elapsedMs) {
    if (elapsedMs < kShowAfterMs || elapsedMs - lastLookMs_ < kLookEveryMs) {
        return false;
    }
    lastLookMs_ = elapsedMs;
    if (!window_) {
        show();
    }
    window_->setLabelText(runningText(elapsedMs, limitSeconds()));
    QCoreApplication::processEvents();
    return window_ && window_->wasCanceled();
}

} // namespace tv::ui
