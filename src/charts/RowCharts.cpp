/*
 * Computes the balance, month, payee and span data from register rows in exact Money; the drawing
 * side turns it into floating values. Each chart skips the rows countsInCharts rejects, so a
 * voided expense moves no line or bar. The balance chart also counts undated rows, while the month
 * and payee charts keep only dated rows inside the range. runningByDay turns the dated moves into
 * one point per day and carries into the start whatever came before the range.
 */
#include "charts/Charts.h"

#include "register/MainSettings.h"
#include "register/RegisterModel.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>
#include <limits>

namespace tv::charts {

namespace {

// Compared exactly against the row's pay type, case included.
const QString kVoid = QStringLiteral("Void");

// Expenses subtract from a running balance and everything else adds to it.
Money signedAmount(const RegisterRow& r) {
    return r.expense ? -r.amount : r.amount;
}

struct Move {
    qint64 day;
    Money amount;
};

// Moves before the range are carried into `running`; then one point per day within it.
DatedSeries runningByDay(std::vector<Move>& moves, Money running, const DateRange& range) {
    // Sorting brings each day's moves together, which the per-day loop below relies on. Order
    // within a day does not matter, because those moves are summed.
    std::sort(moves.begin(), moves.end(), [](const Move& a, const Move& b) { return a.day < b.day; });
    // An open begin becomes the smallest day, so nothing is carried in. An open end becomes the
    // largest day, so nothing is cut off.
    const qint64 first =
        range.begin.isValid() ? range.begin.toJulianDay() : std::numeric_limits<qint64>::min();
    const qint64 last = range.end.isValid() ? range.end.toJulianDay() : std::numeric_limits<qint64>::max();
    DatedSeries out;
    auto add = [&out](qint64 day, Money value) {
        out.dates.push_back(QDate::fromJulianDay(day));
        out.values.push_back(value);
    };
    std::size_t i = 0;
    for (; i < moves.size() && moves[i].day < first; ++i) {
        running += moves[i].amount;
    }
    // Example: start 100, moves of +10 on 20 Feb and −3 on 5 Mar, range 1 Mar to 31 Mar. The first
    // move is carried in, giving 110, so the points are 1 Mar 110, 5 Mar 107 and 31 Mar 107.
    if (range.begin.isValid() && (i == moves.size() || moves[i].day > first)) {
        add(first, running);
    }
    while (i < moves.size() && moves[i].day <= last) {
        const qint64 day = moves[i].day;
        for (; i < moves.size() && moves[i].day == day; ++i) {
            running += moves[i].amount;
        }
        add(day, running);
    }
    // The closing point carries the last value out to the range's end. It is skipped when no point
    // exists at all, which happens when there is no begin and no move up to the end.
    if (range.end.isValid() && !out.dates.empty() && out.dates.back() < range.end) {
        add(last, running);
    }
    return out;
}

// Turns a month into a single running count, e.g. March 2000 is 24002. monthStart reverses it:
// 24002 / 12 = 2000 and 24002 % 12 + 1 = 3.
int monthIndex(const QDate& d) {
    return d.year() * 12 + d.month() - 1;
}

QDate monthStart(int index) {
    // Years before 1 do not occur in a register.
    return QDate(index / 12, index % 12 + 1, 1);
}

QString payeeLabel(const RegisterRow& r) {
    if (!r.payee().isEmpty()) {
        return r.payee();
    }
    return r.payeeId().isEmpty() ? QCoreApplication::translate("Charts", "(No Payee)") : r.payeeId();
}

} // namespace

// The pointers refer to the model's own rows, which is why each chart request builds this list
// afresh instead of keeping it.
ShownRows shownRows(const RegisterModel& model) {
    ShownRows rows;
    const int n = model.rowCount();
    rows.reserve(std::size_t(n));
    for (int i = 0; i < n; ++i) {
        rows.push_back(&model.rowAt(i));
    }
    return rows;
}

bool countsInCharts(const RegisterRow& row) {
    return !(row.expense && row.payType() == kVoid);
}

BalanceChart balanceChart(const ShownRows& rows, Money beginning, const DateRange& range) {
    std::vector<Move> byDate, byClearDate;
    byDate.reserve(rows.size());
    byClearDate.reserve(rows.size());
    // Undated rows are folded into the balance's starting value, not into the bank's.
    Money undated = beginning;
    for (const RegisterRow* r : rows) {
        if (!countsInCharts(*r)) {
            continue;
        }
        const Money amount = signedAmount(*r);
        // A row without a date sorts first in the balance engine, so it counts from the start.
        if (r->transDate.isValid()) {
            byDate.push_back({r->transDate.toJulianDay(), amount});
        } else {
            undated += amount;
        }
        // The bank line follows the clear date, whether or not the row has a transaction date.
        if (r->isCleared()) {
            byClearDate.push_back({r->clearDate.toJulianDay(), amount});
        }
    }
    // The bank line starts from beginning alone; an undated row reaches it only when cleared,
    // through its clear date.
    return {runningByDay(byDate, undated, range), runningByDay(byClearDate, beginning, range)};
}

MonthChart monthChart(const ShownRows& rows, const DateRange& range) {
    struct Entry {
        int month;
        bool expense;
        Money amount;
    };
    std::vector<Entry> entries;
    // Extreme starting values that the first counted row replaces.
    int first = std::numeric_limits<int>::max();
    int last = std::numeric_limits<int>::min();
    for (const RegisterRow* r : rows) {
        if (countsInCharts(*r) && range.contains(r->transDate)) {
            const int m = monthIndex(r->transDate);
            first = std::min(first, m);
            last = std::max(last, m);
            entries.push_back({m, r->expense, r->amount});
        }
    }
    MonthChart out;
    if (entries.empty()) {
        return out;
    }
    // Months with nothing in them get zero bars, so the bars stay evenly spaced. Entries in
    // January and April give four months.
    const std::size_t count = std::size_t(last - first + 1);
    out.income.assign(count, Money());
    out.expense.assign(count, Money());
    for (const Entry& e : entries) {
        // Amounts are added unsigned; the expense flag only picks which bar they go to.
        Money& sum = (e.expense ? out.expense : out.income)[std::size_t(e.month - first)];
        sum += e.amount;
    }
    for (int m = first; m <= last; ++m) {
        out.months.push_back(monthStart(m));
    }
    return out;
}

PayeeChart payeeChart(const ShownRows& rows, const DateRange& range, bool income, int top) {
    struct Total {
        QString label;
        Money amount;
    };
    std::vector<Total> totals;
    QHash<QString, std::size_t> byId;
    for (const RegisterRow* r : rows) {
        // income true keeps only the rows that are not expenses, and income false keeps only
        // expenses.
        if (r->expense == income || !countsInCharts(*r) || !range.contains(r->transDate)) {
            continue;
        }
        // Totals are keyed by payee id and take their label from the first row seen. All rows with
        // an empty payee id share one total.
        auto it = byId.constFind(r->payeeId());
        if (it == byId.cend()) {
            it = byId.insert(r->payeeId(), totals.size());
            totals.push_back({payeeLabel(*r), Money()});
        }
        totals[*it].amount += r->amount;
    }
    // Equal amounts are ordered by label, ignoring case, so the order stays the same from one
    // redraw to the next.
    std::sort(totals.begin(), totals.end(), [](const Total& a, const Total& b) {
        if (a.amount != b.amount) {
            return a.amount > b.amount;
        }
        return a.label.compare(b.label, Qt::CaseInsensitive) < 0;
    });
    PayeeChart out;
    // A top below 1 still shows one payee. Example: 20 payees with top 15 give 15 bars plus
    // "Other", which sums the remaining 5.
    const std::size_t shown = std::min(totals.size(), std::size_t(std::max(top, 1)));
    for (std::size_t i = 0; i < shown; ++i) {
        out.labels.push_back(totals[i].label);
        out.amounts.push_back(totals[i].amount);
    }
    if (shown < totals.size()) {
        Money rest;
        for (std::size_t i = shown; i < totals.size(); ++i) {
            rest += totals[i].amount;
        }
        out.labels.push_back(QCoreApplication::translate("Charts", "Other"));
        out.amounts.push_back(rest);
        out.hasOther = true;
    }
    return out;
}

// Rows without a date are ignored. With none dated, both ends stay null.
DateRange shownSpan(const ShownRows& rows) {
    DateRange span;
    for (const RegisterRow* r : rows) {
        const QDate& d = r->transDate;
        if (d.isValid()) {
            if (!span.begin.isValid() || d < span.begin) {
                span.begin = d;
            }
            if (!span.end.isValid() || d > span.end) {
                span.end = d;
            }
        }
    }
    return span;
}

ChartColors chartColors(const GridColors& colors) {
    return {colors.income, colors.income == colors.expense ? colors.negative : colors.expense};
}

} // namespace tv::charts
