#pragma once

#include "ledger/Money.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace tv {
class RegisterModel;
struct GridColors;
struct RegisterRow;
} // namespace tv
namespace tv::db {
class Database;
}

// The data of the charts, computed exactly in Money; the windows turn it into drawing values.
namespace tv::charts {

enum class ChartKind { Balance, Spending, IncomeExpense, Payees };

// Both ends included; a null end leaves that side open.
struct DateRange {
    QDate begin, end;
    bool contains(const QDate& date) const {
        return date.isValid() && (!begin.isValid() || date >= begin) && (!end.isValid() || date <= end);
    }
};

// A line over dates: one point for each day that moved it, holding the value at that day's end.
struct DatedSeries {
    std::vector<QDate> dates;
    std::vector<Money> values;
};

// The running balance by transaction date and the bank balance by cleared date.
struct BalanceChart {
    DatedSeries balance, bank;
};

// One bar or slice; `id` is empty for the amounts without a category (or subcategory).
struct CategoryAmount {
    QString id;
    QString name;
    Money amount;
};

// Expenses by category, or by subcategory within one category; largest first.
struct SpendingChart {
    std::vector<CategoryAmount> items;
    Money total;
};

// Income and expense of each month from the first to the last month that has either.
struct MonthChart {
    std::vector<QDate> months; // the first day of each
    std::vector<Money> income, expense;
};

// Payees by amount, largest first; past the top ones, the rest summed as "Other" (last).
struct PayeeChart {
    std::vector<QString> labels;
    std::vector<Money> amounts;
    bool hasOther = false;
};

// The rows a chart counts: those the register shows, as the active filter leaves them.
using ShownRows = std::vector<const RegisterRow*>;
ShownRows shownRows(const RegisterModel& model);

// The balance engine's rule: a "Void" expense counts nowhere.
bool countsInCharts(const RegisterRow& row);

// Balance from `beginning` and bank from `beginning` over the cleared rows. Rows before the range
// (or without a date) are carried in; a range puts a point at each of its ends.
BalanceChart balanceChart(const ShownRows& rows, Money beginning, const DateRange& range);
MonthChart monthChart(const ShownRows& rows, const DateRange& range);
PayeeChart payeeChart(const ShownRows& rows, const DateRange& range, bool income, int top);
// Read from the database, as the category report counts: a transaction with splits counts through
// its splits only. `withinCategory` ("" for none) gives that category's subcategories instead;
// `only`, when given, names the transactions that count (those a filter shows).
SpendingChart spendingChart(db::Database& db, const QString& userId, const QString& fileId,
                            const DateRange& range, const std::optional<QString>& withinCategory,
                            const ShownRows* only = nullptr);

// The dates of the rows shown, first and last; null when none has a date.
DateRange shownSpan(const ShownRows& rows);

// Where each chart's data comes from, so that a window can ask again for another range.
class ChartSource {
public:
    virtual ~ChartSource() = default;
    virtual BalanceChart balance(const DateRange& range) = 0;
    virtual SpendingChart spending(const DateRange& range, const std::optional<QString>& withinCategory) = 0;
    virtual MonthChart months(const DateRange& range) = 0;
    virtual PayeeChart payees(const DateRange& range, bool income, int top) = 0;
    virtual DateRange span() = 0;
};

// The main window's file: its database and the register's rows as shown.
class RegisterChartSource final : public ChartSource {
public:
    RegisterChartSource(db::Database& db, QString userId, QString fileId, const RegisterModel& model,
                        Money beginning);
    BalanceChart balance(const DateRange& range) override;
    SpendingChart spending(const DateRange& range, const std::optional<QString>& withinCategory) override;
    MonthChart months(const DateRange& range) override;
    PayeeChart payees(const DateRange& range, bool income, int top) override;
    DateRange span() override;

private:
    db::Database& db_;
    QString userId_, fileId_;
    const RegisterModel& model_;
    Money beginning_;
};

// The register's income and expense text colours; when both are the same, expenses take the
// negative balance colour so the two stay apart.
struct ChartColors {
    QColor income, expense;
};
ChartColors chartColors(const GridColors& colors);

} // namespace tv::charts
