#pragma once

#include "platform/report/Document.h"

#include <QWidget>
#include <functional>

class QPainter;

namespace tv::report::ui {

// Draws page `index` (from 0) of a prepared report at `scale` device pixels per point.
using PageRenderer = std::function<void(QPainter&, const Document&, int index, double scale)>;

// The one page on show. Only it is drawn, and only when it is painted, so a report of thousands
// of pages opens at once.
class PreviewPage final : public QWidget {
    Q_OBJECT
public:
    PreviewPage(PageRenderer render, QWidget* parent = nullptr);

    void showPage(const Document* doc, int index, int zoomPercent);
    // How many times the page was drawn; a report opens by drawing one page once.
    int drawCount() const { return drawCount_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double scale() const;

    PageRenderer render_;
    const Document* doc_ = nullptr;
    int index_ = -1;
    int zoom_ = 100;
    int drawCount_ = 0;
};

} // namespace tv::report::ui
