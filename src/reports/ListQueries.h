#pragma once

#include "platform/db/Statement.h"
#include "reports/ReportCriteria.h"

#include <QByteArray>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

namespace tv::reports {

// A query as lines of text and the values bound to its parameters.
struct ReportQuery {
    QStringList lines;
    std::vector<std::pair<QByteArray, db::SqlValue>> params;

    void bind(const char* name, db::SqlValue value) { params.emplace_back(name, std::move(value)); }
    // Prepared with its values bound.
    db::Statement prepare(db::Database& db) const;
};

// The category and subcategory reports read the splits of split transactions and, apart, the
// transactions that carry their own category. Each amount counts once: a transaction with splits
// counts only through them.
struct SplitAndRegister {
    ReportQuery splits, transactions;
};
// What a chart narrows them to: the amounts of one category alone ("" for those without one), which
// the subcategory kind splits by subcategory; and only the transactions that a table of our own
// names by RegisterID (the rows a filter shows).
// A chart also takes the rows in any order, and of any date when its range is open: sorting them and
// walking the date index cost a third of its wait.
struct CategoryScope {
    std::optional<QString> withinCategory;
    QString onlyTransactionsIn; // a table name; empty for every transaction
    bool unordered = false;
    bool anyDate = false;
};
SplitAndRegister categoryQueries(const ReportCriteria& criteria, const QString& userId,
                                 const CategoryScope& scope = {});

// The payee and memo reports' one query.
ReportQuery payeeOrMemoQuery(const ReportCriteria& criteria, const QString& userId);

} // namespace tv::reports
