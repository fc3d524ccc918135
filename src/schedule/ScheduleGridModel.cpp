/*
 * Turns reoccur and due rows into lines of ready-made cell texts and serves them through a flat,
 * read-only table model. The titles given at construction fix the column count. setLines swaps
 * every line inside a model reset, and setColors recolours the text of the lines already shown.
 * data answers only from the stored texts: it picks the colour from each line's expense flag and
 * the check mark from its tick.
 */
#include "schedule/ScheduleGridModel.h"

#include "ledger/DateText.h"
#include "schedule/RepeatRule.h"

#include <QCoreApplication>

namespace tv {

namespace {

// An invalid date, such as an unset next date, shows as an empty cell.
QString dateText(const QDate& date, const QLocale& locale) {
    return date.isValid() ? locale.toString(date, shortDateFormat(locale)) : QString();
}

QString moneyText(const std::optional<Money>& amount, const QLocale& locale) {
    return amount ? amount->toCurrency(locale) : QString();
}

} // namespace

ScheduleGridModel::ScheduleGridModel(QStringList titles, QSet<int> rightAligned, QObject* parent)
    : QAbstractTableModel(parent), titles_(std::move(titles)), rightAligned_(std::move(rightAligned)) {}

void ScheduleGridModel::setColors(const QColor& income, const QColor& expense) {
    income_ = income;
    expense_ = expense;
    // With no lines, index(rowCount() - 1, ...) would be invalid, so the signal is skipped; lines
    // set later read the colours when they are drawn.
    if (!lines_.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
    }
}

void ScheduleGridModel::setLines(std::vector<GridLine> lines) {
    beginResetModel();
    lines_ = std::move(lines);
    endResetModel();
}

// Linear scan that returns the first line with this key.
int ScheduleGridModel::rowOf(const QString& id) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].id == id) {
            return int(i);
        }
    }
    return -1;
}

int ScheduleGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(lines_.size());
}

int ScheduleGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(titles_.size());
}

QVariant ScheduleGridModel::data(const QModelIndex& index, int role) const {
    // An out-of-range index gets an empty value instead of reading past the end of lines_.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const GridLine& line = lines_[std::size_t(index.row())];
    switch (role) {
    case Qt::DisplayRole:
        // value returns an empty string when a line has fewer cells than there are titles.
        return line.cells.value(index.column());
    case Qt::CheckStateRole:
        // Only column 0 of a line with a tick gets a check box; reoccur lines carry no tick and so
        // show none.
        if (index.column() == 0 && line.tick) {
            return *line.tick ? Qt::Checked : Qt::Unchecked;
        }
        return {};
    case Qt::ForegroundRole:
        return line.expense ? expense_ : income_;
    case Qt::TextAlignmentRole:
        return rightAligned_.contains(index.column()) ? int(Qt::AlignRight | Qt::AlignVCenter)
                                                      : int(Qt::AlignLeft | Qt::AlignVCenter);
    default:
        return {};
    }
}

QVariant ScheduleGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < titles_.size()) {
        return titles_[section];
    }
    // Vertical headers and other roles fall back to the base class.
    return QAbstractTableModel::headerData(section, orientation, role);
}

std::vector<GridLine> reoccurLines(const std::vector<ReoccurListRow>& rows, const QLocale& locale) {
    std::vector<GridLine> lines;
    lines.reserve(rows.size());
    for (const ReoccurListRow& r : rows) {
        // An absent days-before value shows as an empty cell, not as 0.
        const QString days = r.daysBefore ? locale.toString(*r.daysBefore) : QString();
        lines.push_back({r.reoccurId,
                         {dateText(r.nextDate, locale), repeatTitle(r.repeat), days, r.fileName, r.payType,
                          r.payee, r.memo, r.category, r.subcategory, moneyText(r.amount, locale)},
                         r.expense,
                         std::nullopt});
    }
    return lines;
}

std::vector<GridLine> dueLines(const std::vector<DueRow>& rows, const QLocale& locale) {
    std::vector<GridLine> lines;
    lines.reserve(rows.size());
    for (const DueRow& r : rows) {
        // The first cell stays empty because column 0 shows only the tick. The amount lands at
        // index 7, the column TfrmDue aligns right.
        lines.push_back({r.dueId,
                         {QString(), dateText(r.dueDate, locale), r.payType, r.payee, r.memo, r.category,
                          r.subcategory, moneyText(r.amount, locale)},
                         r.expense,
                         r.selected});
    }
    return lines;
}

QStringList dueTitles() {
    return {QCoreApplication::translate("ScheduleGridModel", "Select"),
            QCoreApplication::translate("ScheduleGridModel", "Date"),
            QCoreApplication::translate("ScheduleGridModel", "Pay Type"),
            QCoreApplication::translate("ScheduleGridModel", "Payee"),
            QCoreApplication::translate("ScheduleGridModel", "Memo"),
            QCoreApplication::translate("ScheduleGridModel", "Category"),
            QCoreApplication::translate("ScheduleGridModel", "Subcategory"),
            QCoreApplication::translate("ScheduleGridModel", "Amount")};
}

} // namespace tv
