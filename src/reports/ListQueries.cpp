#include "reports/ListQueries.h"

#include "platform/db/Statement.h"

namespace tv::reports {

namespace {

// The balance engine's direction and void rule: a NULL direction is an income, and only an expense
// of pay type "Void" counts nowhere.
const QString kExpense = QStringLiteral("(ifnull(R.Expense, 0) <> 0)");
const QString kCounts = QStringLiteral("NOT (ifnull(R.Expense, 0) <> 0 AND ifnull(PT.PayType, '') = 'Void')");
const QString kDateLine = QStringLiteral("AND ( (R.TransDate >= :Begin) AND (R.TransDate <= :End) )");
const QString kUsersFiles =
    QStringLiteral("AND R.FileID IN (SELECT FileID FROM \"File\" WHERE UserID = :UserID)");
const QString kWithoutSplits =
    QStringLiteral("AND NOT EXISTS (SELECT 1 FROM Split X WHERE X.RegisterID = R.RegisterID)");

enum class Fragment { File, List, Cleared, Tax, IncomeOrExpense };

bool chosen(const QString& value) {
    return !value.isEmpty() && value != kAll;
}

// The list a kind reports on: its table, its identifier in the criteria and the parameter.
struct OwnList {
    QString table;
    QString criterion;
    const char* param;
};

OwnList ownList(const ReportCriteria& c) {
    switch (c.kind) {
    case ReportKind::Subcategory:
        return {QStringLiteral("Subcategory"), c.subcategoryId, ":SubcategoryID"};
    case ReportKind::Payee:
        return {QStringLiteral("Payee"), c.payeeId, ":PayeeID"};
    case ReportKind::Memo:
        return {QStringLiteral("Memo"), c.memoId, ":MemoID"};
    case ReportKind::Category:
    case ReportKind::CheckbookRegister:
        break;
    }
    return {QStringLiteral("Category"), c.categoryId, ":CategoryID"};
}

void addFragment(ReportQuery& q, Fragment f, const ReportCriteria& c, const QString& listColumn,
                 const QString& taxColumn) {
    const QString tax = QStringLiteral("ifnull(%1, 0)").arg(taxColumn);
    switch (f) {
    case Fragment::File:
        if (chosen(c.fileId)) {
            q.lines << QStringLiteral("AND (R.FileID = :FileID)");
            q.bind(":FileID", c.fileId);
        }
        return;
    case Fragment::List:
        if (const OwnList l = ownList(c); chosen(l.criterion)) {
            q.lines << QStringLiteral("AND (%1 = %2)").arg(listColumn, QLatin1String(l.param));
            q.bind(l.param, l.criterion);
        }
        return;
    case Fragment::Cleared:
        if (c.cleared == QLatin1String("1")) {
            q.lines << QStringLiteral("AND (R.ClearDate IS NOT NULL)");
        } else if (c.cleared == QLatin1String("2")) {
            q.lines << QStringLiteral("AND (R.ClearDate IS NULL)");
        }
        return;
    case Fragment::Tax:
        if (c.tax == QLatin1String("1")) {
            q.lines << QStringLiteral("AND (%1 <> 0)").arg(tax);
        } else if (c.tax == QLatin1String("2")) {
            q.lines << QStringLiteral("AND (%1 = 0)").arg(tax);
        }
        return;
    case Fragment::IncomeOrExpense:
        if (c.incomeOrExpense == QLatin1String("1")) {
            q.lines << QStringLiteral("AND (NOT %1)").arg(kExpense);
        } else if (c.incomeOrExpense == QLatin1String("2")) {
            q.lines << QStringLiteral("AND %1").arg(kExpense);
        }
        return;
    }
}

void addFragments(ReportQuery& q, std::initializer_list<Fragment> order, const ReportCriteria& c,
                  const QString& listColumn, const QString& taxColumn) {
    for (Fragment f : order) {
        addFragment(q, f, c, listColumn, taxColumn);
    }
}

void bindCommon(ReportQuery& q, const ReportCriteria& c, const QString& userId) {
    if (q.lines.contains(kDateLine)) {
        q.bind(":Begin", db::dateToSql(c.begin));
        q.bind(":End", db::dateToSql(c.end));
    }
    q.bind(":UserID", userId);
}

// Puts the list's table for %1 and the direction for %2.
void fillIn(ReportQuery& q, const QString& table) {
    for (QString& line : q.lines) {
        line.replace(QLatin1String("%1"), table).replace(QLatin1String("%2"), kExpense);
    }
}

// %1 below is the list's table: Category or Subcategory.
QStringList splitSelect(Information level) {
    switch (level) {
    case Information::Totals:
        return {QStringLiteral("SELECT C.%1ID AS %1ID, C.%1 AS %1, S.Amount AS Amount, S.Tax AS Tax, ") +
                kExpense + QStringLiteral(" AS Expense")};
    case Information::Summary:
        return {QStringLiteral("SELECT C.%1ID AS %1ID, C.%1 AS %1, S.Amount AS Amount, S.Tax AS Tax, ") +
                kExpense + QStringLiteral(" AS Expense, P.Payee AS Payee")};
    case Information::Detail:
        break;
    }
    return {QStringLiteral("SELECT"),
            kExpense + QStringLiteral(" AS Expense, R.TransDate AS TransDate, R.PayeeID AS PayeeID,"),
            QStringLiteral("C.%1ID AS %1ID, C.%1 AS %1,"),
            QStringLiteral("S.Amount AS Amount, S.Tax AS Tax,"), QStringLiteral("P.Payee AS Payee")};
}

// The chart's narrowing of a category query.
void addScope(ReportQuery& q, const QString& categoryColumn, const CategoryScope& scope) {
    if (const auto& within = scope.withinCategory) {
        if (within->isEmpty()) {
            // No category, or one the list lacks: both count as none.
            q.lines << QStringLiteral("AND NOT EXISTS (SELECT 1 FROM Category K WHERE K.CategoryID = %1)")
                           .arg(categoryColumn);
        } else {
            q.lines << QStringLiteral("AND (%1 = :WithinCategoryID)").arg(categoryColumn);
            q.bind(":WithinCategoryID", *within);
        }
    }
    if (!scope.onlyTransactionsIn.isEmpty()) {
        q.lines << QStringLiteral("AND R.RegisterID IN (SELECT RegisterID FROM %1)")
                       .arg(scope.onlyTransactionsIn);
    }
}

ReportQuery splitQuery(const ReportCriteria& c, const QString& table, const CategoryScope& scope) {
    const Information level = c.level();
    ReportQuery q;
    q.lines << splitSelect(level) << QStringLiteral("FROM Register R");
    if (level != Information::Totals) {
        q.lines << QStringLiteral("LEFT OUTER JOIN Payee P ON (R.PayeeID = P.PayeeID)");
    }
    q.lines << QStringLiteral("LEFT OUTER JOIN PayType PT ON (R.PayTypeID = PT.PayTypeID),");
    if (level == Information::Totals) {
        // A split without a category counts in the empty category, as a transaction without one.
        q.lines << QStringLiteral("Split S LEFT OUTER JOIN %1 C ON (C.%1ID = S.%1ID)")
                << QStringLiteral("WHERE ") + kCounts << QStringLiteral("AND (S.RegisterID = R.RegisterID)");
    } else {
        q.lines << QStringLiteral("Split S, %1 C") << QStringLiteral("WHERE ") + kCounts
                << QStringLiteral("AND (S.RegisterID = R.RegisterID)")
                << QStringLiteral("AND (C.%1ID = S.%1ID)");
    }
    q.lines << (scope.anyDate ? QString() : kDateLine) << kUsersFiles;
    addFragments(
        q, {Fragment::File, Fragment::List, Fragment::Cleared, Fragment::Tax, Fragment::IncomeOrExpense}, c,
        QStringLiteral("C.%1ID"), QStringLiteral("S.Tax"));
    addScope(q, QStringLiteral("S.CategoryID"), scope);
    if (!scope.unordered) {
        q.lines << (level == Information::Detail
                        ? QStringLiteral("ORDER BY %2, C.%1 COLLATE UNOCASE, R.TransDate")
                        : QStringLiteral("ORDER BY %2, C.%1ID, C.%1 COLLATE UNOCASE"));
    }
    fillIn(q, table);
    return q;
}

QStringList registerSelect(Information level) {
    switch (level) {
    case Information::Totals:
        return {QStringLiteral("SELECT R.RegisterID AS RegisterID, C.%1ID AS %1ID, C.%1 AS %1,"),
                QStringLiteral("SUM(R.Amount) AS Amount, R.Tax AS Tax, %2 AS Expense")};
    case Information::Summary:
        return {QStringLiteral("SELECT R.RegisterID AS RegisterID, C.%1ID AS %1ID, C.%1 AS %1,"),
                QStringLiteral("R.Tax AS Tax, %2 AS Expense, P.Payee AS Payee,"),
                QStringLiteral("SUM(R.Amount) AS Amount")};
    case Information::Detail:
        break;
    }
    return {QStringLiteral("SELECT"),
            QStringLiteral("R.RegisterID AS RegisterID, R.Amount AS Amount, R.Tax AS Tax, %2 AS Expense,"),
            QStringLiteral("R.PayeeID AS PayeeID, R.TransDate AS TransDate,"),
            QStringLiteral("C.%1ID AS %1ID, C.%1 AS %1,"), QStringLiteral("P.Payee AS Payee")};
}

QStringList registerTail(Information level, const QString& table) {
    switch (level) {
    case Information::Totals:
        // Subcategory totals group by the identifier, category totals by the name.
        return {table == QLatin1String("Subcategory") ? QStringLiteral("GROUP BY C.%1ID, %2")
                                                      : QStringLiteral("GROUP BY C.%1, %2"),
                QStringLiteral("ORDER BY %2, C.%1 COLLATE UNOCASE")};
    case Information::Summary:
        return {QStringLiteral("GROUP BY %2, C.%1ID, R.PayeeID"),
                QStringLiteral("ORDER BY %2, C.%1ID, C.%1 COLLATE UNOCASE, P.Payee COLLATE UNOCASE")};
    case Information::Detail:
        break;
    }
    // The date last, so that a payee's transactions read in order.
    return {QStringLiteral("ORDER BY %2, C.%1 COLLATE UNOCASE, P.Payee COLLATE UNOCASE, R.TransDate")};
}

ReportQuery registerQuery(const ReportCriteria& c, const QString& table, const CategoryScope& scope) {
    const Information level = c.level();
    ReportQuery q;
    q.lines << registerSelect(level) << QStringLiteral("FROM Register R")
            << QStringLiteral("LEFT OUTER JOIN PayType PT ON (R.PayTypeID = PT.PayTypeID)");
    if (level == Information::Totals) {
        // An outer join: transactions without a category make one group with an empty name.
        q.lines << QStringLiteral("LEFT OUTER JOIN %1 C ON (R.%1ID = C.%1ID)")
                << QStringLiteral("WHERE ") + kCounts;
    } else {
        q.lines << QStringLiteral("LEFT OUTER JOIN Payee P ON (R.PayeeID = P.PayeeID),")
                << QStringLiteral("%1 C") << QStringLiteral("WHERE ") + kCounts
                << QStringLiteral("AND (C.%1ID = R.%1ID)");
    }
    q.lines << kWithoutSplits << (scope.anyDate ? QString() : kDateLine) << kUsersFiles;
    addFragments(
        q, {Fragment::File, Fragment::List, Fragment::Cleared, Fragment::Tax, Fragment::IncomeOrExpense}, c,
        QStringLiteral("C.%1ID"), QStringLiteral("R.Tax"));
    addScope(q, QStringLiteral("R.CategoryID"), scope);
    QStringList tail = registerTail(level, table);
    if (scope.unordered) {
        tail.removeIf([](const QString& line) { return line.startsWith(QLatin1String("ORDER BY")); });
    }
    q.lines << tail;
    fillIn(q, table);
    return q;
}

} // namespace

db::Statement ReportQuery::prepare(db::Database& db) const {
    db::Statement st(db, lines.join(QLatin1Char('\n')));
    for (const auto& [name, value] : params) {
        st.bind(name.constData(), value);
    }
    return st;
}

SplitAndRegister categoryQueries(const ReportCriteria& criteria, const QString& userId,
                                 const CategoryScope& scope) {
    const QString table = ownList(criteria).table;
    SplitAndRegister out{splitQuery(criteria, table, scope), registerQuery(criteria, table, scope)};
    bindCommon(out.splits, criteria, userId);
    bindCommon(out.transactions, criteria, userId);
    return out;
}

ReportQuery payeeOrMemoQuery(const ReportCriteria& c, const QString& userId) {
    const bool payee = c.kind == ReportKind::Payee;
    const QString name = payee ? QStringLiteral("P.Payee") : QStringLiteral("M.Memo");
    const QString id = payee ? QStringLiteral("R.PayeeID") : QStringLiteral("R.MemoID");
    const QString join = payee ? QStringLiteral("LEFT OUTER JOIN Payee P ON (P.PayeeID = R.PayeeID)")
                               : QStringLiteral("LEFT OUTER JOIN Memo M ON (M.MemoID = R.MemoID)");
    const QString field = payee ? QStringLiteral("Payee") : QStringLiteral("Memo");
    ReportQuery q;
    if (c.level() == Information::Totals) {
        q.lines << QStringLiteral("SELECT %1 AS %2, %3 AS %2ID, R.Amount AS Amount, %4 AS Expense")
                       .arg(name, field, id, kExpense);
    } else {
        const QString lines =
            payee ? QStringLiteral("P.Payee2 AS Payee2, P.Payee3 AS Payee3, P.Payee4 AS Payee4")
                  : QStringLiteral("M.Description1 AS Description1, M.Description2 AS "
                                   "Description2, M.Description3 AS Description3");
        q.lines
            << QStringLiteral("SELECT %1 AS %2, %3,").arg(name, field, lines)
            << QStringLiteral("R.Note1 AS Note1, R.Note2 AS Note2, R.Note3 AS Note3,")
            << QStringLiteral("R.Amount AS Amount, %1 AS Expense, R.TransDate AS TransDate").arg(kExpense);
    }
    q.lines << QStringLiteral("FROM Register R ") + join
            << QStringLiteral("LEFT OUTER JOIN PayType PT ON (R.PayTypeID = PT.PayTypeID), \"File\" F")
            << QStringLiteral("WHERE ") + kCounts << QStringLiteral("AND R.FileID = F.FileID")
            << QStringLiteral("AND (F.UserID = :UserID)");
    addFragments(
        q, {Fragment::File, Fragment::List, Fragment::IncomeOrExpense, Fragment::Cleared, Fragment::Tax}, c,
        id, QStringLiteral("R.Tax"));
    q.lines << kDateLine;
    q.lines << (c.level() == Information::Totals
                    ? QStringLiteral("ORDER BY %1, %2 COLLATE UNOCASE").arg(kExpense, name)
                    : QStringLiteral("ORDER BY %1, %2 COLLATE UNOCASE, R.TransDate").arg(kExpense, name));
    bindCommon(q, c, userId);
    return q;
}

} // namespace tv::reports
