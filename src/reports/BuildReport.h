#pragma once

#include "register/BalanceEngine.h"
#include "register/RefreshRegister.h"
#include "reports/ReportCriteria.h"
#include "reports/ReportTable.h"
#include "reports/TitleLines.h"

#include <QLocale>
#include <optional>

namespace tv::db {
class Database;
}

namespace tv::reports {

// Who asks and how the main window reads its register.
struct ReportSession {
    QString userId;
    QString userName;
    QString currentFileId;
    // The saved filter takes no part: the report has its own criteria.
    RefreshSettings registerSettings;
    QLocale locale;
};

// What the checkbook register report prints beyond its rows.
struct RegisterSummary {
    Totals totals;
    // The three values in the currency format: beginning balance, final balance, final bank balance.
    QString beginning, actual, bank;
    // The note column: its heading and the field it shows ("Note1" or "Category").
    QString noteHeading;
    QString noteField;
};

// Everything a layout needs: its title, the title band and the rows.
struct ReportData {
    QString title;
    TitleLines lines;
    ReportTable table;
    std::optional<RegisterSummary> registerSummary;
};

// The report, or the message to show instead ("No records to preview.").
struct ReportResult {
    std::optional<ReportData> report;
    QString message;
};

// Runs the builder of the criteria's kind and level. Engine errors reach the caller.
ReportResult buildReport(db::Database& db, const ReportCriteria& criteria, const ReportSession& session);

} // namespace tv::reports
