/*
 * Builds the spending chart from the database using the category report's queries, one over splits
 * and one over whole transactions. Both are summed into a single list keyed by category or
 * subcategory id. When only the shown rows count, their identifiers are first written to a table
 * in the in-memory database; the queries are scoped to that table, and it is dropped when the
 * chart has its data. Items that sum to zero are removed, unnamed items get a placeholder name,
 * and the rest are ordered largest first beside their total.
 */
#include "charts/Charts.h"

#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "register/RegisterRow.h"
#include "reports/ListQueries.h"

#include <QCoreApplication>
#include <QHash>
#include <algorithm>

namespace tv::charts {

namespace {

// Adds each row of a category query to the totals by the list's identifier.
void addRows(db::Database& db, const reports::ReportQuery& query, const QString& list,
             std::vector<CategoryAmount>& items, QHash<QString, std::size_t>& byId) {
    db::Statement st = query.prepare(db);
    // Columns are found by name: the list's name followed by "ID", the list's name itself, and
    // "Amount".
    int idColumn = -1, nameColumn = -1, amountColumn = -1;
    for (int c = 0; c < st.columnCount(); ++c) {
        const QString name = st.columnName(c);
        if (name == list + QLatin1String("ID")) {
            idColumn = c;
        } else if (name == list) {
            nameColumn = c;
        } else if (name == QLatin1String("Amount")) {
            amountColumn = c;
        }
    }
    while (st.step()) {
        // A null id is read as the empty id, so every uncategorised row falls into one item.
        const QString id = st.isNull(idColumn) ? QString() : st.text(idColumn);
        auto it = byId.constFind(id);
        if (it == byId.cend()) {
            it = byId.insert(id, items.size());
            // The item's name comes from the first row seen for its id.
            items.push_back({id, st.isNull(nameColumn) ? QString() : st.text(nameColumn), Money()});
        }
        // The column holds Money's raw integer value, so it is summed without rounding.
        items[*it].amount += Money::fromRaw(st.int64(amountColumn));
    }
}

// The identifiers of the transactions that count, in a table of the in-memory database for the
// queries to read; dropped again when the chart has its data.
class OnlyTable {
public:
    // The same name is used to create the table and is handed to the queries as their scope.
    static inline const QString kName = QStringLiteral("Memory.chartrows");

    OnlyTable(db::Database& db, const ShownRows& rows) : db_(db) {
        // Dropping first clears any table left over from an earlier chart.
        db_.exec(QStringLiteral("DROP TABLE IF EXISTS Memory.chartrows"));
        db_.exec(QStringLiteral("CREATE TABLE Memory.chartrows (RegisterID TEXT PRIMARY KEY)"));
        // All the inserts go through one transaction and commit together.
        db::Transaction tx(db_);
        db::Statement insert(
            db_, QStringLiteral("INSERT OR IGNORE INTO Memory.chartrows (RegisterID) VALUES (:id)"));
        for (const RegisterRow* r : rows) {
            // The statement is reset before each row so it can be bound and run again.
            insert.reset();
            insert.bind(":id", r->registerId);
            insert.run();
        }
        tx.commit();
    }
    // The table is dropped when the optional holding this object is destroyed at the end of
    // spendingChart, also when a query throws.
    ~OnlyTable() { db_.tryExec(QStringLiteral("DROP TABLE IF EXISTS Memory.chartrows")); }
    // Copies are forbidden, so exactly one object drops the table.
    OnlyTable(const OnlyTable&) = delete;
    OnlyTable& operator=(const OnlyTable&) = delete;

private:
    db::Database& db_;
};

} // namespace

SpendingChart spendingChart(db::Database& db, const QString& userId, const QString& fileId,
                            const DateRange& range, const std::optional<QString>& withinCategory,
                            const ShownRows* only) {
    reports::ReportCriteria c;
    // Any value, the empty one included, selects subcategories.
    c.kind = withinCategory ? reports::ReportKind::Subcategory : reports::ReportKind::Category;
    // Open ends become fixed earliest and latest dates, so the criteria always have both.
    c.begin = range.begin.isValid() ? range.begin : QDate(1, 1, 1);
    c.end = range.end.isValid() ? range.end : QDate(9999, 12, 31);
    c.fileId = fileId;
    c.incomeOrExpense = QStringLiteral("2");
    c.information = QStringLiteral("0"); // totals
    const QString list = withinCategory ? QStringLiteral("Subcategory") : QStringLiteral("Category");
    // Emplaced only when a row list is given; it lives until the function returns, after both
    // queries have run.
    std::optional<OnlyTable> onlyTable;
    reports::CategoryScope scope{withinCategory, QString(), true,
                                 !range.begin.isValid() && !range.end.isValid()};
    if (only) {
        onlyTable.emplace(db, *only);
        scope.onlyTransactionsIn = OnlyTable::kName;
    }
    const reports::SplitAndRegister q = reports::categoryQueries(c, userId, scope);
    SpendingChart out;
    QHash<QString, std::size_t> byId;
    // Splits and whole transactions share byId, so a category found in both appears once with the
    // two amounts summed.
    addRows(db, q.splits, list, out.items, byId);
    addRows(db, q.transactions, list, out.items, byId);
    // Zero totals, such as refunds that cancel out, are removed before the total is taken, so they
    // draw no bar or slice.
    std::erase_if(out.items, [](const CategoryAmount& i) { return i.amount == Money(); });
    for (CategoryAmount& i : out.items) {
        if (i.name.isEmpty()) {
            i.name = withinCategory ? QCoreApplication::translate("Charts", "(No Subcategory)")
                                    : QCoreApplication::translate("Charts", "(No Category)");
        }
        out.total += i.amount;
    }
    // Equal amounts are ordered by name, ignoring case, so redraws keep the same order.
    std::sort(out.items.begin(), out.items.end(), [](const CategoryAmount& a, const CategoryAmount& b) {
        if (a.amount != b.amount) {
            return a.amount > b.amount;
        }
        return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
    });
    return out;
}

} // namespace tv::charts
