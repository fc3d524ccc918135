#pragma once

#include "ledger/Money.h"
#include "register/RegisterRow.h"

#include <vector>

namespace tv {

// Running-balance orders: 0 view order top to bottom, 1 bottom to top, 2 by transaction date and
// time (balance) or by cleared date and time (bank). Other values run no pass of that kind.
struct CalcSettings {
    int balanceMode = 0;
    int bankMode = 0;
    bool noBankRunClearedEmpty = false;
};

struct Totals {
    Money beginning, actual, bank;
    friend bool operator==(const Totals&, const Totals&) = default;
};

// Fills IncomeCalc, ExpenseCalc, Balance and Bank of the rows, which are in view order.
// `takesPart` (empty: every row) names the rows that the view-order passes visit, as when only
// unhidden rows are calculated; the date-ordered passes always use every row. A running total
// that money cannot hold throws MoneyOverflow naming it ("The balance cannot be held: ...").
Totals calculateBalances(std::vector<RegisterRow>& rows, Money beginBal, const CalcSettings& settings,
                         const std::vector<bool>& takesPart = {});

} // namespace tv
