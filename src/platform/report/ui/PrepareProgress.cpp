#include "platform/report/ui/PrepareProgress.h"

#include <QCoreApplication>
#include <QProgressDialog>

namespace tv::report::ui {

bool prepareWithProgress(Preparation& preparation, QWidget* parent, const std::function<bool()>& enough) {
    const qint64 total = preparation.rowCount();
    QProgressDialog progress(
        QCoreApplication::translate("tv::report::ui::TfrmPreview", "Preparing the report..."),
        QCoreApplication::translate("tv::report::ui::TfrmPreview", "Cancel"), 0,
        total > 0 ? int(std::min<qint64>(total, INT_MAX)) : 0, parent);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(500);
    progress.setAutoReset(false);
    while (!(enough && enough()) && !preparation.advance(kPrepareSlice)) {
        if (total > 0) {
            progress.setValue(int(std::min(preparation.rowsDone(), qint64(progress.maximum()))));
        } else {
            progress.setValue(0);
        }
        if (progress.wasCanceled()) {
            return false;
        }
    }
    return true;
}

} // namespace tv::report::ui
