#pragma once

#include "register/RegisterRow.h"

#include <QStringList>
#include <bitset>
#include <optional>
#include <vector>

namespace tv::db {
class Database;
}

namespace tv {

// The query behind the register grid, one line per entry; its last line is the ORDER BY line.
QStringList registerViewSql();

// The SQL that runs for an ORDER BY line.
QString registerViewSqlText(const QString& orderByLine);

// The columns of the view, in the order of its SELECT list.
enum class ViewColumn {
    RegisterID,
    PayTypeID,
    FileID,
    TransDate,
    TransTime,
    PayType,
    MemoID,
    PayeeID,
    Tax,
    Note1,
    Note2,
    Note3,
    CheckNo,
    CategoryID,
    SubcategoryID,
    Amount,
    Expense,
    ClearDate,
    ClearTime,
    Tag,
    Print,
    IncomeCalc,
    ExpenseCalc,
    Payee,
    Payee2,
    Payee3,
    Payee4,
    Memo,
    Description1,
    Description2,
    Description3,
    Category,
    Subcategory,
    Balance,
    Bank,
    Count
};

// How a column's values are stored, which decides how the view orders them.
enum class ColumnKind { Text, Date, Time, Integer, Flag, Money, Derived };

// Where a column's value comes from when a lookup entry gives it: the entry's identifier
// (text -1) or one of its texts.
struct LookupPart {
    ListKind kind;
    int text;
};
std::optional<LookupPart> lookupPartOf(ViewColumn column);

// "Table.Field" as the SELECT list names the column.
QString viewColumnName(ViewColumn column);
ColumnKind viewColumnKind(ViewColumn column);
// The column a "Table.Field" of an ORDER BY line names (letter case aside), when the view selects it.
std::optional<ViewColumn> viewColumnOf(const QString& tableDotField);

// A set of the view's columns.
using ViewColumnSet = std::bitset<std::size_t(ViewColumn::Count)>;

// How rows are read from the view.
struct ViewReadOptions {
    // Columns whose stored form must order as their value here does (the order's columns); a
    // row where one does not is marked irregular.
    std::vector<ViewColumn> checked;
    // The stored IncomeCalc, ExpenseCalc, Balance and Bank; needed only when the balance engine
    // leaves some rows as they were read.
    bool storedDerived = true;
    // Columns whose stored form is checked without marking the row, so that another order can be
    // followed in memory later; those where some row's does not order as its value are added to
    // `*irregular`.
    ViewColumnSet surveyed;
    ViewColumnSet* irregular = nullptr;
};

// Runs the view with the given ORDER BY line for one checkbook file into `rows`, whose storage is
// reused: a large register reloads without fresh memory.
void loadRegisterView(db::Database& db, const QString& fileId, const QString& orderByLine,
                      std::vector<RegisterRow>& rows, const ViewReadOptions& options = {});

// The view of the transactions dated from `begin` to `end`, both included.
void loadRegisterViewBetween(db::Database& db, const QString& fileId, const QString& orderByLine,
                             const QDate& begin, const QDate& end, std::vector<RegisterRow>& rows,
                             const ViewReadOptions& options = {});

// The same view restricted to the given transactions of the file, appended to `rows` in no
// particular order; a transaction that is gone or in another file gives no row.
void loadRegisterRows(db::Database& db, const QString& fileId, const QStringList& registerIds,
                      std::vector<RegisterRow>& rows, const ViewReadOptions& options = {});

// The ORDER BY line for a "Sort" text. Items that do not name a column of the view with ASC or DESC
// are left out, so the setting cannot change what the query does.
QString BuildRegisterOrderBy(const QString& sortText);

inline const QString kNaturalSort = QStringLiteral("Register.RegisterID= ASC");
inline const QString kNaturalOrderBy =
    QStringLiteral("ORDER BY Register.FileID ASC, Register.RegisterID ASC");

// Move Up and Move Down work only in the natural order.
bool moveCommandsEnabled(const QString& sortText);

// Stores the file's final balance; any error is swallowed and the old value stays.
void UpdateFileBalance(db::Database& db, const QString& fileId, Money balance) noexcept;

} // namespace tv
