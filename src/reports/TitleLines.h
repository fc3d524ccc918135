#pragma once

#include "reports/ReportCriteria.h"

#include <QLocale>
#include <QString>
#include <QStringList>

namespace tv::db {
class Database;
}

namespace tv::reports {

// The lines of a report's title band, by role, in the order they stack.
struct TitleLines {
    QString reportLine; // empty for the checkbook register, whose title stands there
    QString user;
    QString dateRange;
    QString file;
    // The kind's own list ("Category: ..."); the checkbook register's payee and then memo lines.
    QStringList criteria;
    QString cleared;
    QString tax;
};

// The report's title, as its preview and printout name it.
QString reportTitle(ReportKind kind, Information level);
// The report line: which report and which directions it covers.
QString reportLine(const ReportCriteria& criteria);
// Every line of the title band; names are read from the database.
TitleLines titleLines(db::Database& db, const ReportCriteria& criteria, const QString& userName,
                      const QLocale& locale);

// The text shown when no row meets the criteria.
QString noRecordsText();

} // namespace tv::reports
