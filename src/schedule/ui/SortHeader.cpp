/*
 * Paints each title as QHeaderView does, then adds the sort arrow on the one column that setArrow
 * recorded. setArrow only stores the column and direction and repaints; it sorts nothing, and -1
 * shows no arrow.
 */
#include "schedule/ui/SortHeader.h"

#include "ledger/ui/GridLook.h"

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
    paintSortArrow(*painter, rect, ascending_, 1, palette(), font());
}

} // namespace tv::ui
