#include "register/ui/RegisterGrid.h"

#include "ledger/DateText.h"
#include "ledger/ui/GridLook.h"
#include "register/CellColors.h"
#include "register/RegisterModel.h"
#include "register/TitleSort.h"

#include <QPainter>
#include <QResizeEvent>
#include <numeric>

namespace tv::ui {

void RegisterDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    const auto* model = qobject_cast<const RegisterModel*>(index.model());
    if (!model || !(option->state & QStyle::State_Selected)) {
        return;
    }
    const CellPaint p = registerCellPaint(model->rowAt(index.row()), model->fieldAt(index.column()),
                                          index.row(), true, model->colors());
    option->palette.setColor(QPalette::Highlight, p.background);
    option->palette.setColor(QPalette::HighlightedText, p.text);
}

RegisterHeader::RegisterHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(true);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void RegisterHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    QHeaderView::paintSection(painter, rect, logicalIndex);
    const int arrow = arrowOf_ ? arrowOf_(logicalIndex) : kNoSortArrow;
    if (arrow < 0 || arrow >= kNoSortArrow) {
        return;
    }
    paintSortArrow(*painter, rect, arrow % 2 == 0, arrow / 2 + 1, palette(), font());
}

RegisterGrid::RegisterGrid(RegisterModel* model, QWidget* parent)
    : QTableView(parent), model_(model), header_(new RegisterHeader(this)) {
    setObjectName(QStringLiteral("gridRegister"));
    setHorizontalHeader(header_);
    setModel(model);
    setItemDelegate(new RegisterDelegate(this));
    // The row frame spans cells that a cell-by-cell repaint would leave behind.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, viewport(),
            qOverload<>(&QWidget::update));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setAlternatingRowColors(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setVisible(false);
    header_->setSectionResizeMode(QHeaderView::Interactive);
    header_->setStretchLastSection(false);
    connect(header_, &QHeaderView::sectionResized, this, [this](int logical, int, int newSize) {
        if (!laying_ && logical >= 0 && std::size_t(logical) < charWidths_.size()) {
            const double scale = proportional_
                                     ? double(std::accumulate(charWidths_.begin(), charWidths_.end(), 0)) *
                                           charWidth() / qMax(1, viewport()->width())
                                     : 1.0;
            charWidths_[std::size_t(logical)] = qMax(1, int(newSize * scale / charWidth() + 0.5));
        }
    });
}

int RegisterGrid::charWidth() const {
    return qMax(1, fontMetrics().averageCharWidth() + 1);
}

void RegisterGrid::applyColumns(const std::vector<GridColumn>& columns) {
    charWidths_.clear();
    for (const auto& c : columns) {
        charWidths_.push_back(c.width);
    }
    layoutColumns();
}

std::vector<GridColumn> RegisterGrid::currentColumns() const {
    std::vector<GridColumn> out;
    for (int visual = 0; visual < header_->count(); ++visual) {
        const int logical = header_->logicalIndex(visual);
        GridColumn c = model_->columns()[std::size_t(logical)];
        c.width = charWidths_[std::size_t(logical)];
        out.push_back(c);
    }
    return out;
}

void RegisterGrid::setProportional(bool on) {
    proportional_ = on;
    // Shared widths fit the grid; widths of their own may not.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layoutColumns();
}

void RegisterGrid::setIndicator(bool on) {
    verticalHeader()->setVisible(on);
    layoutColumns();
}

void RegisterGrid::setFonts(const QFont& cells, const QFont& titles) {
    setFont(cells);
    header_->setFont(titles);
    verticalHeader()->setDefaultSectionSize(QFontMetrics(cells).height() + 6);
    layoutColumns();
}

int RegisterGrid::contentWidth(int logical) const {
    if (std::size_t(logical) >= model_->columns().size()) {
        return 16;
    }
    // Room for the title and for the widest text a date or money column shows: a date with its
    // year, a large balance.
    const QString field = model_->fieldAt(logical);
    const QLocale locale;
    QString sample = QString(8, QLatin1Char('x')); // text columns keep a few characters in view
    if (field == QLatin1String("TransDate") || field == QLatin1String("ClearDate")) {
        sample = locale.toString(QDate(2026, 12, 31), shortDateFormat(locale));
    } else if (RegisterModel::isMoneyField(field)) {
        sample = Money::fromCents(9'999'999'999LL).toCurrency(locale);
    }
    const int padding = 2 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 12;
    // The title whole as the style draws it (its margins included), with room for the sort arrow
    // and its level number, which paintSortArrow sizes by the title's height.
    const int arrowRoom = 2 * qMax(6, header_->sizeHint().height() / 3) + 4;
    const int title = header_->sectionSizeHint(logical) + arrowRoom;
    return qMax(fontMetrics().horizontalAdvance(sample) + padding, title);
}

void RegisterGrid::layoutColumns() {
    laying_ = true;
    const std::vector<int> widths = columnPixels();
    for (std::size_t i = 0; i < widths.size(); ++i) {
        setColumnWidth(int(i), widths[i]);
    }
    laying_ = false;
}

namespace {

// Takes `take` pixels off the widths in proportion to each one's `room`, to the last pixel: shares
// rounded down one by one would leave the sum wider than the grid, which would then scroll.
void shareOut(std::vector<int>& px, const std::vector<int>& room, qint64 take) {
    const qint64 total = std::accumulate(room.begin(), room.end(), qint64(0));
    take = qMin(take, total);
    if (take <= 0) {
        return;
    }
    qint64 sofar = 0;
    for (std::size_t i = 0; i < px.size(); ++i) {
        const qint64 before = sofar * take / total;
        sofar += room[i];
        px[i] -= int(sofar * take / total - before);
    }
}

} // namespace

std::vector<int> RegisterGrid::columnPixels() const {
    const int total = std::accumulate(charWidths_.begin(), charWidths_.end(), 0);
    const int available = viewport()->width();
    const bool shared = proportional_ && total > 0 && available > 0;
    std::vector<int> px(charWidths_.size());
    std::vector<int> least(charWidths_.size());
    for (std::size_t i = 0; i < px.size(); ++i) {
        least[i] = contentWidth(int(i));
        px[i] = shared ? available * charWidths_[i] / total : charWidths_[i] * charWidth();
    }
    if (!shared) {
        for (std::size_t i = 0; i < px.size(); ++i) {
            px[i] = qMax(px[i], least[i]);
        }
        return px;
    }
    // Shared widths always fit the grid: a grid narrower than every column's least width shrinks
    // them all alike; otherwise what the narrow columns need comes from the others' room.
    const int leastSum = std::accumulate(least.begin(), least.end(), 0);
    if (leastSum >= available) {
        px = least;
        shareOut(px, least, leastSum - available);
        return px;
    }
    std::vector<int> room(px.size());
    int deficit = 0;
    for (std::size_t i = 0; i < px.size(); ++i) {
        deficit += qMax(0, least[i] - px[i]);
        px[i] = qMax(px[i], least[i]);
        room[i] = px[i] - least[i];
    }
    shareOut(px, room, deficit);
    return px;
}

void RegisterGrid::paintEvent(QPaintEvent* event) {
    QTableView::paintEvent(event);
    // The Focus colour may match the rows around it; a frame in the highlight colour marks the whole
    // selected row plainly.
    const int row = currentVisibleRow();
    if (row < 0 || model_->columnCount() == 0) {
        return;
    }
    const QRect first = visualRect(model_->index(row, horizontalHeader()->logicalIndex(0)));
    const QRect last =
        visualRect(model_->index(row, horizontalHeader()->logicalIndex(model_->columnCount() - 1)));
    if (!first.isValid() && !last.isValid()) {
        return;
    }
    QPainter painter(viewport());
    QPen pen(palette().color(QPalette::Highlight));
    pen.setWidth(2);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRect frame(first.topLeft(), QPoint(last.right(), first.bottom()));
    painter.drawRect(frame.adjusted(1, 1, -1, -1));
}

void RegisterGrid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // Titles in another language need other least widths.
    if (event->type() == QEvent::LanguageChange) {
        layoutColumns();
    }
}

void RegisterGrid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    if (proportional_) {
        layoutColumns();
    }
}

int RegisterGrid::currentVisibleRow() const {
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() : -1;
}

void RegisterGrid::selectVisibleRow(int row) {
    if (row < 0 || row >= model_->rowCount()) {
        return;
    }
    const QModelIndex i = model_->index(row, qMax(0, currentIndex().column()));
    setCurrentIndex(i);
    selectRow(row);
    scrollTo(i);
}

} // namespace tv::ui
