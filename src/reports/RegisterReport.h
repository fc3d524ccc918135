#pragma once

#include "register/BalanceEngine.h"
#include "register/RefreshRegister.h"
#include "reports/ReportCriteria.h"
#include "reports/ReportTable.h"

namespace tv::db {
class Database;
}

namespace tv::reports {

struct RegisterReport {
    // Fields: RegisterID, TransDate, PayType, CheckNo, Payee, Memo, Note1, Category, IncomeCalc,
    // ExpenseCalc, Balance, Bank, ClearDate, Tax; in the register's sort order.
    ReportTable table;
    // The beginning balance and the final running and bank balances of the calculation.
    Totals totals;
};

// The file's register as the main window reads and calculates it, less the rows that fail the
// criteria; the remaining rows keep balances that count the removed ones. With "Calculated Only
// Unhidden" only the transactions of the date range take part, except in a pass by date, which
// counts the whole file.
RegisterReport buildRegisterReport(db::Database& db, const ReportCriteria& criteria, const QString& fileId,
                                   const RefreshSettings& settings);

} // namespace tv::reports
