#include "schedule/ui/SortHeader.h"

#include <QPainter>

namespace tv::ui {

SortHeader::SortHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void SortHeader::setArrow(int column, bool ascending) {
    column_ = column;
    ascending_ = ascending;
    viewport()->update();
}

void SortHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    if (logicalIndex != column_) {
        return;
    }
    const int size = qMax(6, rect.height() / 3);
    const QPoint c(rect.right() - 2 - size / 2, rect.center().y());
    const int tip = ascending_ ? -size / 2 : size / 2;
    const int base = ascending_ ? size / 3 : -size / 3;
    const QPolygon triangle{QPoint(c.x() - size / 2, c.y() + base), QPoint(c.x() + size / 2, c.y() + base),
                            QPoint(c.x(), c.y() + tip)};
    painter->save();
    // The style leaves the painter clipped to nothing once it has drawn the title.
    painter->setClipRect(rect);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().color(QPalette::ButtonText));
    painter->drawPolygon(triangle);
    painter->restore();
}

} // namespace tv::ui
