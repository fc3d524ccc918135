/*
 * Serves the register's rows to a Qt table view: rows_ holds every row in view order, visible_
 * holds the indexes of the rows the current filter accepts, and each read goes through rowAt,
 * which maps a view row to a stored row. Each method that replaces the rows, the filter or the
 * source wraps its change in beginResetModel and endResetModel and calls rebuildVisible before the
 * end, so a view never sees visible_ out of step with rows_. Cell text comes from a table of
 * per-field getters that turn a row into a QVariant, which displayText then formats for the
 * locale.
 */
#include "register/RegisterModel.h"

#include "ledger/DateText.h"
#include "register/CellColors.h"
#include "register/RowSort.h"

#include <QHash>

namespace tv {

namespace {

using Getter = std::function<QVariant(const RegisterRow&)>;

// Money travels through the getter table as its raw integer; a missing value becomes a null
// QVariant, which displayText shows as an empty cell.
QVariant money(const std::optional<Money>& m) {
    return m ? QVariant::fromValue(m->raw()) : QVariant();
}

// Built once on first use and shared by every model; a field absent from this table shows an empty
// cell.
const QHash<QString, Getter>& getters() {
    static const QHash<QString, Getter> g{
        {QStringLiteral("TransDate"), [](const RegisterRow& r) { return QVariant(r.transDate); }},
        {QStringLiteral("TransTime"), [](const RegisterRow& r) { return QVariant(r.transTime); }},
        {QStringLiteral("PayType"), [](const RegisterRow& r) { return QVariant(r.payType()); }},
        {QStringLiteral("CheckNo"),
         [](const RegisterRow& r) { return r.checkNo ? QVariant(*r.checkNo) : QVariant(); }},
        {QStringLiteral("Payee"), [](const RegisterRow& r) { return QVariant(r.payee()); }},
        {QStringLiteral("Payee2"), [](const RegisterRow& r) { return QVariant(r.payee2()); }},
        {QStringLiteral("Payee3"), [](const RegisterRow& r) { return QVariant(r.payee3()); }},
        {QStringLiteral("Payee4"), [](const RegisterRow& r) { return QVariant(r.payee4()); }},
        {QStringLiteral("Memo"), [](const RegisterRow& r) { return QVariant(r.memo()); }},
        {QStringLiteral("Description1"), [](const RegisterRow& r) { return QVariant(r.description1()); }},
        {QStringLiteral("Description2"), [](const RegisterRow& r) { return QVariant(r.description2()); }},
        {QStringLiteral("Description3"), [](const RegisterRow& r) { return QVariant(r.description3()); }},
        {QStringLiteral("Note1"), [](const RegisterRow& r) { return QVariant(r.note1()); }},
        {QStringLiteral("Note2"), [](const RegisterRow& r) { return QVariant(r.note2()); }},
        {QStringLiteral("Note3"), [](const RegisterRow& r) { return QVariant(r.note3()); }},
        {QStringLiteral("Category"), [](const RegisterRow& r) { return QVariant(r.category()); }},
        {QStringLiteral("Subcategory"), [](const RegisterRow& r) { return QVariant(r.subcategory()); }},
        {QStringLiteral("CategoryID"), [](const RegisterRow& r) { return QVariant(r.categoryId()); }},
        {QStringLiteral("SubcategoryID"), [](const RegisterRow& r) { return QVariant(r.subcategoryId()); }},
        {QStringLiteral("Amount"), [](const RegisterRow& r) { return money(r.amount); }},
        {QStringLiteral("IncomeCalc"), [](const RegisterRow& r) { return money(r.incomeCalc); }},
        {QStringLiteral("ExpenseCalc"), [](const RegisterRow& r) { return money(r.expenseCalc); }},
        {QStringLiteral("Balance"), [](const RegisterRow& r) { return money(r.balance); }},
        {QStringLiteral("Bank"), [](const RegisterRow& r) { return money(r.bank); }},
        {QStringLiteral("ClearDate"), [](const RegisterRow& r) { return QVariant(r.clearDate); }},
        {QStringLiteral("ClearTime"), [](const RegisterRow& r) { return QVariant(r.clearTime); }},
        {QStringLiteral("Tag"), [](const RegisterRow& r) { return QVariant(r.tag); }},
        {QStringLiteral("Print"), [](const RegisterRow& r) { return QVariant(r.print); }},
        {QStringLiteral("Tax"), [](const RegisterRow& r) { return QVariant(r.tax); }},
    };
    return g;
}

} // namespace

// Example: "HH:mm:ss t" loses ":ss" to give "HH:mm t", then every 't' to give "HH:mm ", and
// trimming leaves "HH:mm".
QString timeFormatWithoutSeconds(const QLocale& locale) {
    QString f = locale.timeFormat(QLocale::LongFormat);
    f.remove(QStringLiteral(":ss"));
    f.remove(QLatin1Char('t')); // the time zone name has no place in a register
    return f.trimmed();
}

// locale_ is declared before dateFormat_ and timeFormat_, so it is built before their initializers
// read it; the formats are fixed here and not read again from the locale.
RegisterModel::RegisterModel(QObject* parent)
    : QAbstractTableModel(parent), columns_(builtInRegisterColumns()), colors_(GridColors::defaults()),
      dateFormat_(shortDateFormat(locale_)), timeFormat_(timeFormatWithoutSeconds(locale_)) {}

void RegisterModel::setColumns(std::vector<GridColumn> columns) {
    beginResetModel();
    columns_ = std::move(columns);
    endResetModel();
}

// Forgets source_ because these rows come with no record of how they were read, but keeps the
// current filter_ and applies it to them.
void RegisterModel::setRows(std::vector<RegisterRow> rows) {
    beginResetModel();
    rows_ = std::move(rows);
    source_ = {};
    rebuildVisible();
    endResetModel();
}

void RegisterModel::setRows(std::vector<RegisterRow> rows, RowFilter filter, RegisterSource source) {
    beginResetModel();
    rows_ = std::move(rows);
    filter_ = std::move(filter);
    source_ = std::move(source);
    rebuildVisible();
    endResetModel();
}

// The End guard's destructor rebuilds visible_ and ends the reset even when change throws, so
// every beginResetModel keeps its matching endResetModel.
void RegisterModel::updateRows(const std::function<void(std::vector<RegisterRow>&)>& change) {
    beginResetModel();
    struct End {
        RegisterModel& m;
        ~End() {
            m.rebuildVisible();
            m.endResetModel();
        }
    } end{*this};
    change(rows_);
}

// The moved-from vector is cleared so rows_ is plainly empty, and visible_ is cleared because its
// indexes would otherwise point past the end of rows_.
std::vector<RegisterRow> RegisterModel::takeRows() {
    source_ = {};
    beginResetModel();
    std::vector<RegisterRow> rows = std::move(rows_);
    rows_.clear();
    visible_.clear();
    endResetModel();
    return rows;
}

// The rows were not read with this filter, so source_ is forgotten; refilter keeps the source it
// is given instead.
void RegisterModel::setFilter(RowFilter filter) {
    beginResetModel();
    filter_ = std::move(filter);
    source_ = {};
    rebuildVisible();
    endResetModel();
}

void RegisterModel::refilter(RowFilter filter, RegisterSource source) {
    beginResetModel();
    filter_ = std::move(filter);
    source_ = std::move(source);
    rebuildVisible();
    endResetModel();
}

// Colors change only how cells paint, not the rows or columns, so a dataChanged over the whole
// grid is enough and no reset is needed.
void RegisterModel::setColors(const GridColors& colors) {
    colors_ = colors;
    if (!rows_.empty()) {
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }
}

// visible_ keeps the stored order: its indexes into rows_ only ascend. An empty filter accepts
// every row, and the filter is called once per row on each rebuild.
void RegisterModel::rebuildVisible() {
    visible_.clear();
    visible_.reserve(rows_.size());
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        if (!filter_ || filter_(rows_[i])) {
            visible_.push_back(i);
        }
    }
}

// Scans in view order and returns the first visible match; a transaction whose rows are all hidden
// gives -1.
int RegisterModel::visibleRowOf(const QString& registerId) const {
    const SameTransaction same(registerId);
    for (std::size_t v = 0; v < visible_.size(); ++v) {
        if (same(rows_[visible_[v]])) {
            return int(v);
        }
    }
    return -1;
}

// The first column showing the field, or -1 when no column does.
int RegisterModel::columnOf(const QString& field) const {
    for (std::size_t c = 0; c < columns_.size(); ++c) {
        if (columns_[c].field == field) {
            return int(c);
        }
    }
    return -1;
}

// A flat table: any valid parent has no child rows.
int RegisterModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(visible_.size());
}

int RegisterModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(columns_.size());
}

// The fields whose getters give a raw money integer rather than a value QVariant can format by
// itself.
bool RegisterModel::isMoneyField(const QString& field) {
    return field == QLatin1String("Amount") || field == QLatin1String("IncomeCalc") ||
           field == QLatin1String("ExpenseCalc") || field == QLatin1String("Balance") ||
           field == QLatin1String("Bank");
}

// The cells where the amount itself would show.
bool RegisterModel::showsUnreadableAmount(const RegisterRow& row, const QString& field) {
    return field == QLatin1String("Amount") || (field == QLatin1String("IncomeCalc") && !row.expense) ||
           (field == QLatin1String("ExpenseCalc") && row.expense);
}

// Order of checks: an unknown field gives empty text; an unreadable amount shows "unreadable" only
// in the cells that showsUnreadableAmount picks, before the getter runs; then a null value gives
// empty text.
QString RegisterModel::displayText(const RegisterRow& row, const QString& field) const {
    const auto getter = getters().constFind(field);
    if (getter == getters().constEnd()) {
        return {};
    }
    if (row.isNull(RegisterRow::AmountUnreadable) && showsUnreadableAmount(row, field)) {
        return tr("unreadable");
    }
    const QVariant v = (*getter)(row);
    if (v.isNull()) {
        return {};
    }
    // Checked before the type switch, because the raw integer would otherwise print as a plain
    // number.
    if (isMoneyField(field)) {
        return Money::fromRaw(v.toLongLong()).toCurrency(locale_);
    }
    switch (v.typeId()) {
    case QMetaType::QDate:
        return locale_.toString(v.toDate(), dateFormat_);
    case QMetaType::QTime:
        return locale_.toString(v.toTime(), timeFormat_);
    case QMetaType::Bool:
        // A true flag shows a check mark and a false one shows nothing.
        return v.toBool() ? QStringLiteral("\u2713") : QString();
    default:
        return v.toString();
    }
}

QVariant RegisterModel::data(const QModelIndex& index, int role) const {
    // rowAt does no bounds check, so indexes past the visible rows or the columns are turned away
    // here first.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) {
        return {};
    }
    const RegisterRow& row = rowAt(index.row());
    const QString& field = columns_[std::size_t(index.column())].field;
    switch (role) {
    case Qt::DisplayRole:
        return displayText(row, field);
    case Qt::TextAlignmentRole:
        if (isMoneyField(field) || field == QLatin1String("CheckNo")) {
            return int(Qt::AlignRight | Qt::AlignVCenter);
        }
        if (field == QLatin1String("Tag") || field == QLatin1String("Print") ||
            field == QLatin1String("Tax")) {
            return int(Qt::AlignCenter);
        }
        return int(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::BackgroundRole:
        // The row passed to registerCellPaint is the view row, not the row's place in rows_.
        return registerCellPaint(row, field, index.row(), false, colors_).background;
    case Qt::ForegroundRole:
        return registerCellPaint(row, field, index.row(), false, colors_).text;
    default:
        return {};
    }
}

QVariant RegisterModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) {
        // Vertical headers and sections out of range take the base class's answer.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    if (role == Qt::DisplayRole) {
        return shownColumnTitle(columns_[std::size_t(section)].title);
    }
    return {};
}

} // namespace tv
