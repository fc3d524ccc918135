/*
 * Builds the data a report layout needs from the report criteria. The checkbook register kind is
 * built from the session's current file and gets a summary of formatted totals. Every other kind
 * becomes a list table for the session's user. An empty table gives no report, only the no-records
 * message; otherwise the title and title lines are added.
 */
#include "reports/BuildReport.h"

#include "reports/ListReports.h"
#include "reports/RegisterReport.h"

#include <QCoreApplication>

namespace tv::reports {

namespace {

// Formats the three totals in the session's locale and picks the note column. When show is
// kShowCategory it is the Category field under "Category"; otherwise it is Note1 under "Note".
RegisterSummary registerSummary(const Totals& totals, const QString& show, const QLocale& locale) {
    RegisterSummary s;
    s.totals = totals;
    s.beginning = totals.beginning.toCurrency(locale);
    s.actual = totals.actual.toCurrency(locale);
    s.bank = totals.bank.toCurrency(locale);
    const bool category = show == kShowCategory;
    s.noteHeading = category ? QCoreApplication::translate("Reports", "Category")
                             : QCoreApplication::translate("Reports", "Note");
    s.noteField = category ? QStringLiteral("Category") : QStringLiteral("Note1");
    return s;
}

} // namespace

ReportResult buildReport(db::Database& db, const ReportCriteria& criteria, const ReportSession& session) {
    // A copy, because the register kind replaces fileId with the session's current file, whatever
    // the criteria held.
    ReportCriteria c = criteria;
    ReportData data;
    if (c.kind == ReportKind::CheckbookRegister) {
        c.fileId = session.currentFileId;
        RegisterReport r = buildRegisterReport(db, c, c.fileId, session.registerSettings);
        data.table = std::move(r.table);
        data.registerSummary = registerSummary(r.totals, c.show, session.locale);
    } else {
        data.table = buildListTable(db, c, session.userId);
    }
    // Checked first, so no title lines are read from the database for a report with no rows.
    if (data.table.isEmpty()) {
        return {std::nullopt, noRecordsText()};
    }
    data.title = reportTitle(c.kind, c.level());
    data.lines = titleLines(db, c, session.userName, session.locale);
    return {std::move(data), {}};
}

} // namespace tv::reports
