#include "platform/report/ui/PreviewPage.h"

#include <QPainter>

namespace tv::report::ui {

PreviewPage::PreviewPage(PageRenderer render, QWidget* parent) : QWidget(parent), render_(std::move(render)) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

double PreviewPage::scale() const {
    return zoom_ / 100.0 * logicalDpiX() / 72.0;
}

void PreviewPage::showPage(const Document* doc, int index, int zoomPercent) {
    doc_ = doc;
    index_ = index;
    zoom_ = zoomPercent;
    const QSizeF size = doc ? doc->pageSize * scale() : QSizeF(0, 0);
    setFixedSize(size.toSize());
    update();
}

void PreviewPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (!doc_ || index_ < 0) {
        painter.fillRect(rect(), palette().window());
        return;
    }
    ++drawCount_;
    // The page is paper: white whatever the renderer draws on it.
    painter.fillRect(rect(), Qt::white);
    render_(painter, *doc_, index_, scale());
}

} // namespace tv::report::ui
