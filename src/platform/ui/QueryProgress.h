#pragma once

#include "platform/db/QueryWatch.h"

#include <QPointer>
#include <QProgressDialog>

class QWidget;

namespace tv::ui {

// The watch of a query that a window waits for: once it has run for half a second a progress window
// with Cancel comes up over `parent`, counting the seconds against the time limit, and Cancel stops
// the query at once. The window goes with the watch.
class QueryProgress final : public db::QueryWatch {
public:
    static constexpr int kShowAfterMs = 500;

    QueryProgress(QWidget* parent, int limitSeconds);
    ~QueryProgress() override;

    QProgressDialog* window() const { return window_; }

protected:
    bool cancelled(qint64 elapsedMs) override;

private:
    void show();

    QWidget* parent_;
    QPointer<QProgressDialog> window_;
    qint64 lastLookMs_ = 0;
};

} // namespace tv::ui
