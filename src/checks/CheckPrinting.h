#pragma once

#include "checks/CheckTemplate.h"
#include "ledger/Money.h"
#include "platform/report/DataTable.h"

#include <QDate>
#include <QLocale>
#include <QStringList>
#include <optional>
#include <vector>

namespace tv {
class SettingsStore;
}
namespace tv::db {
class Database;
class QueryWatch;
} // namespace tv::db

namespace tv::checks {

// A row of the Print Checks list.
struct CheckListRow {
    QString registerId;
    QString fileId;
    QString payType;
    std::optional<qint64> checkNo;
    QString payee;
    Money amount;
    bool printed = false;
    QDate transDate;
    bool selected = false; // the user's tick; false as the list is read
};

// The file's transactions of pay type "Check" that have a check number, one row each, in check
// number order.
std::vector<CheckListRow> loadCheckList(db::Database& db, const QString& fileId);

// Sets or clears the printed mark of the transactions, all in one transaction.
void markPrinted(db::Database& db, const QStringList& registerIds, bool printed);

// The tables a template's query may read.
const QStringList& templateTables();

// A template query with the row filter of the checks to print: "WHERE ((Register.RegisterID = ..." as
// its sixth line, "OR (Register.RegisterID = ...)" as the seventh for each further check (so later
// checks stand above earlier ones) and ")" before its last two lines. The identifiers are bound
// parameters, never spliced into the text.
struct FilteredQuery {
    QString sql;
    std::vector<std::pair<QByteArray, QString>> values; // parameter name, RegisterID
};
FilteredQuery insertRowFilter(const QString& sql, const QStringList& registerIds);

// The query "Start Query" writes over `table`, every column on one line. For "Data" it is the layout
// the row filter needs: the select list and FROM Register with its four lookup joins on five lines,
// then a GROUP BY and an ORDER BY line; it selects the register's columns, the lookups' names and,
// for a lookup table, its other columns too. Other datasets select the table alone. Throws
// TemplateError for "Data" over a table that does not join a register row (due, reoccur).
QString startingQuery(const QString& dataset, const QString& table);
// What the query of "Data" must look like, in the user's words.
QString dataLayoutText();

struct WordsSettings {
    int wordAmountChar = 0; // 0: the words are followed by the asterisk fill
    QLocale locale;         // the amount in words and in currency follow it
};

// The locale a check's amounts are written in: the given one, except that the C locale (a program started
// with no LANG, as cron starts it) names no language or currency, and checks then read as in the
// United States.
QLocale checkLocale(const QLocale& locale);

// How long a template's query may run, in seconds (the setting).
int queryTimeLimit(const SettingsStore& settings);

// The fields a template query yields, as the designer offers them: the query is prepared read-only
// and not run. Throws db::QueryRefused for a query that may not run, db::DbError for one that cannot
// be prepared.
QStringList queryFields(db::Database& db, const QString& sql, db::QueryWatch& watch);

// The asterisks after the amount in words: 54, single spaces between them.
QString wordsFill();

// The rows of the template's "Data" dataset for the checks, in its query's order: the query's own
// fields (a column named as a money field of the ledger holds ten-thousandths) and the calculated
// fields, "AmountInWords" and "AmountInCurrency" filled from `Amount`, and the bank details of the
// checks' file (HolderName, HolderAddress1, HolderAddress2, BankName, RoutingNumber, AccountNumber,
// RoutingFraction). The query runs read-only, under the watch. Throws TemplateError for a template
// without "Data" or `Amount`, db::QueryRefused for a query that may not run, db::QueryStopped for one
// the watch stopped, db::DbError for one that cannot run, NumWordsError for an amount the words cannot
// say.
report::DataTable checkRows(db::Database& db, const CheckTemplate& tmpl, const QStringList& registerIds,
                            const WordsSettings& words, db::QueryWatch& watch);

} // namespace tv::checks
