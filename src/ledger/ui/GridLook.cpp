/*
 * Shared styling for QTableView grids. setUpListGrid applies fonts and colours read from the
 * settings. centreCheckMarks installs a delegate that paints check-state cells with their mark
 * centred and toggles them on a click at that spot. paintSortArrow draws a sort triangle, and for
 * later keys its number, into a header section.
 */
#include "ledger/ui/GridLook.h"

#include "ledger/SettingsStore.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>

namespace tv::ui {

namespace {

// Cells without a check state are painted by the base delegate; the others get their background
// only, then the mark at markRect, the same rectangle editorEvent tests clicks against.
class CentredCheckDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariant check = index.data(Qt::CheckStateRole);
        if (!check.isValid()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        QStyle* style = styleOf(opt);
        const QRect box = markRect(option, index);
        // The indicator and text are cleared so that the style does not draw a second mark at its
        // usual left-hand place.
        opt.features &= ~QStyleOptionViewItem::HasCheckIndicator;
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        QStyleOptionViewItem mark = option;
        mark.rect = box;
        // Focus is dropped from the mark so that no focus frame is drawn around the small box.
        mark.state = mark.state & ~QStyle::State_HasFocus;
        // Only Qt::Checked draws as on; a partial state draws as off.
        mark.state |= check.toInt() == Qt::Checked ? QStyle::State_On : QStyle::State_Off;
        style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &mark, painter, opt.widget);
    }

    // A click takes the mark where it is drawn, in the middle of the cell.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override {
        const bool mouse = event->type() == QEvent::MouseButtonPress ||
                           event->type() == QEvent::MouseButtonRelease ||
                           event->type() == QEvent::MouseButtonDblClick;
        const Qt::ItemFlags flags = index.flags();
        // Keyboard events, and cells that are not checkable or enabled, keep the base delegate's
        // handling.
        if (!mouse || !index.data(Qt::CheckStateRole).isValid() || !flags.testFlag(Qt::ItemIsUserCheckable) ||
            !flags.testFlag(Qt::ItemIsEnabled)) {
            return QStyledItemDelegate::editorEvent(event, model, option, index);
        }
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() != Qt::LeftButton ||
            !markRect(option, index).contains(click->position().toPoint())) {
            // Returning false leaves the press to the view, so a click beside the mark still
            // selects the row.
            return false;
        }
        if (event->type() != QEvent::MouseButtonRelease) {
            return true; // the release ticks; a double click must not tick twice
        }
        const bool checked = index.data(Qt::CheckStateRole).toInt() == Qt::Checked;
        // The new state is the opposite of the current one, and the result is whatever the model's
        // setData returns.
        return model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }

private:
    static QStyle* styleOf(const QStyleOptionViewItem& opt) {
        return opt.widget ? opt.widget->style() : QApplication::style();
    }

    QRect markRect(const QStyleOptionViewItem& option, const QModelIndex& index) const {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // The mark's size is asked while the option still has a mark; without it the size is empty.
        const QRect box =
            styleOf(opt)->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, opt.widget);
        // For a 16 by 16 mark in a cell at (100,20) sized 80 by 24, the centre is (139,31) and the
        // mark spans x 132 to 147, y 24 to 39.
        QRect centred(QPoint(0, 0), box.size());
        centred.moveCenter(option.rect.center());
        return centred;
    }
};

} // namespace

void centreCheckMarks(QTableView* grid) {
    // The delegate is parented to the grid, so it is freed with it.
    grid->setItemDelegate(new CentredCheckDelegate(grid));
}

void setUpListGrid(QTableView* grid, const SettingsStore& settings) {
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->verticalHeader()->setVisible(false);
    // The stored fonts are read for the grid's vertical logical DPI.
    const int dpi = grid->logicalDpiY();
    grid->setFont(settings.read(keys::gridFont, dpi).toQFont());
    QFont title = settings.read(keys::gridTitleFont, dpi).toQFont();
    // The title font keeps its own family and style but takes the body's point size.
    title.setPointSize(grid->font().pointSize());
    grid->horizontalHeader()->setFont(title);
    // Rows are the font's line height plus 6 pixels.
    grid->verticalHeader()->setDefaultSectionSize(QFontMetrics(grid->font()).height() + 6);
    QPalette p = grid->palette();
    p.setColor(QPalette::Base, settings.read(keys::gridColor));
    p.setColor(QPalette::AlternateBase, settings.read(keys::alternateColor));
    p.setColor(QPalette::Highlight, settings.read(keys::focusColor));
    // Text stays black on every row, the selected one too, whatever the palette of the platform.
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::HighlightedText, Qt::black);
    grid->setPalette(p);
    grid->setAlternatingRowColors(true);
}

void paintSortArrow(QPainter& painter, const QRect& section, bool ascending, int level,
                    const QPalette& palette, const QFont& font) {
    // For a section 24 high: size 8; a first key centres the arrow 4 left of right, ascending with
    // tip 4 above centre and base 2 below; at level 2 the arrow shifts 8 further left and the
    // number fills the 8 pixels it left free.
    const int size = qMax(6, section.height() / 3);
    const int right = section.right() - 2;
    const QPoint c(right - size / 2 - (level > 1 ? size : 0), section.center().y());
    const int tip = ascending ? -size / 2 : size / 2;
    const int base = ascending ? size / 3 : -size / 3;
    const QPolygon triangle{QPoint(c.x() - size / 2, c.y() + base), QPoint(c.x() + size / 2, c.y() + base),
                            QPoint(c.x(), c.y() + tip)};
    painter.save();
    // The style leaves the painter clipped to nothing once it has drawn the title.
    painter.setClipRect(section);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette.color(QPalette::ButtonText));
    painter.drawPolygon(triangle);
    if (level > 1) {
        painter.setPen(palette.color(QPalette::ButtonText));
        QFont small = font;
        // The level number is drawn at 70% of the header font's size.
        small.setPointSizeF(small.pointSizeF() * 0.7);
        painter.setFont(small);
        painter.drawText(QRect(right - size, section.top(), size, section.height()), Qt::AlignCenter,
                         QString::number(level));
    }
    // Restoring undoes the clip, pen, brush, font and render hint set above.
    painter.restore();
}

} // namespace tv::ui
