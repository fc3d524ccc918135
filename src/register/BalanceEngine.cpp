/*
 * Fills the income, expense, balance and bank columns of register rows by walking running totals
 * over them. Passes holds both totals, each starting at the beginning balance. It runs one walk
 * per column, either in view order (restricted to takesPart, top down or bottom up) or sorted by
 * transaction or cleared date over every row. When both columns use the same view order, they
 * share one walk. Void expenses fill their Expense cell but move no total, the bank total moves
 * only on cleared rows, and an overflowing total throws MoneyOverflow naming the column.
 */
#include "register/BalanceEngine.h"

#include "platform/db/RecordIdOrder.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace tv {

namespace {

const QString kVoid = QStringLiteral("Void");

// Only an expense with pay type Void is skipped; an income marked Void still counts.
bool isVoidExpense(const RegisterRow& r) {
    return r.expense && r.payType() == kVoid;
}

// Exactly one of the two calculated cells holds the amount and the other is emptied, so a row that
// changed side loses its old value.
void setIncomeExpense(RegisterRow& r) {
    if (r.expense) {
        r.expenseCalc = r.amount;
        r.incomeCalc.reset();
    } else {
        r.incomeCalc = r.amount;
        r.expenseCalc.reset();
    }
}

// Moves a running total by the row; a total the money type cannot hold is an error that names it.
void balanceStep(const RegisterRow& r, Money& running, bool bank) {
    if (isVoidExpense(r)) {
        return;
    }
    // The assignment happens only when the arithmetic succeeds, so running keeps its last value
    // when the rethrow leaves.
    try {
        running = r.expense ? running - r.amount : running + r.amount;
    } catch (const MoneyOverflow&) {
        throw MoneyOverflow(
            bank ? QCoreApplication::translate(
                       "BalanceEngine", "The bank balance cannot be held: it passes the largest amount.")
                 : QCoreApplication::translate("BalanceEngine",
                                               "The balance cannot be held: it passes the largest amount."));
    }
}

void balanceStep(const RegisterRow& r, Money& running) {
    balanceStep(r, running, false);
}

void bankStep(const RegisterRow& r, Money& running) {
    if (r.isCleared()) {
        balanceStep(r, running, true);
    }
}

// Uncleared for the bank column: a non-void expense or an income without a cleared date.
bool countsAsUncleared(const RegisterRow& r) {
    return !isVoidExpense(r) && !r.isCleared();
}

// The visiting order of a view-order pass: the rows that take part, from the top or the bottom.
std::vector<std::size_t> viewOrder(std::size_t n, const std::vector<bool>& takesPart, bool bottomUp) {
    // E.g. n = 4 with takesPart {true, false, true, true} and bottomUp gives 3, 2, 0. An empty
    // takesPart takes every index.
    std::vector<std::size_t> order;
    order.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (takesPart.empty() || takesPart[i]) {
            order.push_back(i);
        }
    }
    if (bottomUp) {
        std::reverse(order.begin(), order.end());
    }
    return order;
}

// Every row ordered as the date queries order them: date, time, then identifier; empty first.
template <class Key> std::vector<std::size_t> dateOrder(const std::vector<RegisterRow>& rows, Key key) {
    struct Entry {
        qint64 date;
        int time;
        quint64 id; // the row's identifier key; 0 when the text must decide
        std::size_t row;
    };
    std::vector<Entry> entries;
    entries.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto [d, t] = key(rows[i]);
        // Missing dates sort before any real date, and a missing time (-1) sorts before midnight
        // (0 ms).
        entries.push_back({d.isValid() ? d.toJulianDay() : std::numeric_limits<qint64>::min(),
                           t.isValid() ? t.msecsSinceStartOfDay() : -1, rows[i].idKey, i});
    }
    std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
        if (a.date != b.date) {
            return a.date < b.date;
        }
        if (a.time != b.time) {
            return a.time < b.time;
        }
        // The numeric id decides only when both rows have one; otherwise their register id texts
        // are compared through recordIdLess.
        if (a.id != 0 && b.id != 0) {
            return a.id < b.id;
        }
        return db::recordIdLess(rows[a.row].registerId, rows[b.row].registerId);
    });
    std::vector<std::size_t> order;
    order.reserve(entries.size());
    for (const Entry& e : entries) {
        order.push_back(e.row);
    }
    return order;
}

class Passes {
public:
    Passes(std::vector<RegisterRow>& rows, Money begin, const CalcSettings& s,
           const std::vector<bool>& takesPart)
        : rows_(rows), settings_(s), takesPart_(takesPart), balance_(begin), bank_(begin) {}

    void combined(bool bottomUp) {
        for (std::size_t i : viewOrder(rows_.size(), takesPart_, bottomUp)) {
            balanceRow(rows_[i]);
            bankRow(rows_[i]);
        }
    }

    void balanceByView(bool bottomUp) {
        for (std::size_t i : viewOrder(rows_.size(), takesPart_, bottomUp)) {
            balanceRow(rows_[i]);
        }
    }

    void bankByView(bool bottomUp) {
        for (std::size_t i : viewOrder(rows_.size(), takesPart_, bottomUp)) {
            bankRow(rows_[i]);
        }
    }

    // Sorting ignores takesPart, so hidden rows still move the total.
    void balanceByDate() {
        for (std::size_t i :
             dateOrder(rows_, [](const RegisterRow& r) { return std::pair(r.transDate, r.transTime); })) {
            setIncomeExpense(rows_[i]);
            balanceStep(rows_[i], balance_);
            rows_[i].balance = balance_;
        }
    }

    void bankByClearDate() {
        for (std::size_t i :
             dateOrder(rows_, [](const RegisterRow& r) { return std::pair(r.clearDate, r.clearTime); })) {
            RegisterRow& r = rows_[i];
            setIncomeExpense(r);
            bankStep(r, bank_);
            // Here any uncleared row, void expense included, gets an empty Bank cell when the
            // setting is on.
            if (settings_.noBankRunClearedEmpty && !r.isCleared()) {
                r.bank.reset();
            } else {
                r.bank = bank_;
            }
        }
    }

    Money balance() const { return balance_; }
    Money bank() const { return bank_; }

private:
    void balanceRow(RegisterRow& r) {
        setIncomeExpense(r);
        balanceStep(r, balance_);
        r.balance = balance_;
    }

    void bankRow(RegisterRow& r) {
        setIncomeExpense(r);
        bankStep(r, bank_);
        // Void expenses keep their Bank cell even when uncleared, because countsAsUncleared
        // excludes them.
        if (countsAsUncleared(r) && settings_.noBankRunClearedEmpty) {
            r.bank.reset();
        } else {
            r.bank = bank_;
        }
    }

    std::vector<RegisterRow>& rows_;
    const CalcSettings& settings_;
    const std::vector<bool>& takesPart_;
    Money balance_;
    Money bank_;
};

} // namespace

Totals calculateBalances(std::vector<RegisterRow>& rows, Money beginBal, const CalcSettings& s,
                         const std::vector<bool>& takesPart) {
    Passes passes(rows, beginBal, s, takesPart);
    const int b = s.balanceMode;
    const int k = s.bankMode;
    // When both columns use mode 0, or both use mode 1, they share one walk. E.g. balance mode 0
    // with bank mode 2 runs balanceByView(false) and then bankByClearDate. A mode outside 0 to 2
    // runs no pass, so that total comes back as beginBal.
    if (b == k && (b == 0 || b == 1)) {
        passes.combined(b == 1);
    } else {
        if (b == 0 || b == 1) {
            passes.balanceByView(b == 1);
        } else if (b == 2) {
            passes.balanceByDate();
        }
        if (k == 0 || k == 1) {
            passes.bankByView(k == 1);
        } else if (k == 2) {
            passes.bankByClearDate();
        }
    }
    return {beginBal, passes.balance(), passes.bank()};
}

} // namespace tv
