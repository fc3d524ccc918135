#include "reports/ListReports.h"

#include "ledger/Money.h"
#include "platform/db/Statement.h"
#include "reports/ListQueries.h"

namespace tv::reports {

namespace {

using F = FieldType;

struct Member {
    std::vector<ReportField> fields;
    QStringList index;
};

ReportField f(const char* name, FieldType type) {
    return {QString::fromLatin1(name), type};
}

// %1 stands for the list's name: Category, Subcategory, Payee or Memo.
QString named(const char* pattern, const QString& list) {
    return QString::fromLatin1(pattern).arg(list);
}

Member categoryMember(Information level, const QString& list) {
    Member m;
    m.fields = {f("ReportID", F::Integer), {list, F::Text},        {named("%1ID", list), F::Text},
                f("Amount", F::Money),     f("Tax", F::Flag),      f("Expense", F::Flag),
                f("User", F::Text),        f("FileName", F::Text), f("RegisterID", F::Text)};
    switch (level) {
    case Information::Totals:
        m.index = {QStringLiteral("Expense"), list};
        break;
    case Information::Summary:
        m.fields.push_back(f("Payee", F::Text));
        m.index = {QStringLiteral("Expense"), named("%1ID", list), list, QStringLiteral("Payee")};
        break;
    case Information::Detail:
        m.fields.insert(m.fields.end(),
                        {f("Payee", F::Text), f("TransDate", F::Date), f("PayeeID", F::Text)});
        m.index = {QStringLiteral("Expense"), list, QStringLiteral("Payee")};
        break;
    }
    return m;
}

Member payeeOrMemoMember(Information level, bool payee) {
    const QString list = payee ? QStringLiteral("Payee") : QStringLiteral("Memo");
    Member m;
    m.index = {QStringLiteral("Expense"), list};
    if (level == Information::Totals) {
        m.fields = {f("ReportID", F::Integer), {list, F::Text},       {named("%1ID", list), F::Text},
                    f("Amount", F::Money),     f("Tax", F::Flag),     f("Expense", F::Flag),
                    f("User", F::Text),        f("FileName", F::Text)};
        return m;
    }
    m.fields = {f("ReportID", F::Integer), {list, F::Text}};
    static const char* const payeeLines[] = {"Payee2", "Payee3", "Payee4"};
    static const char* const memoLines[] = {"Description1", "Description2", "Description3"};
    for (const char* line : payee ? payeeLines : memoLines) {
        m.fields.push_back(f(line, F::Text));
    }
    m.fields.insert(m.fields.end(), {f("Note1", F::Text), f("Note2", F::Text), f("Note3", F::Text),
                                     f("Amount", F::Money), f("Tax", F::Flag), f("Expense", F::Flag),
                                     f("User", F::Text), f("FileName", F::Text), f("TransDate", F::Date)});
    return m;
}

QVariant readValue(const db::Statement& st, int column, FieldType type) {
    if (st.isNull(column)) {
        return {};
    }
    switch (type) {
    case F::Text:
        return st.text(column);
    case F::Flag:
        return st.int64(column) != 0;
    case F::Date:
        return st.date(column);
    case F::Integer:
    case F::Money:
        break;
    }
    return st.int64(column);
}

// Copies every row of the query into the table: the fields the query names, the others empty.
void copyRows(db::Database& db, const ReportQuery& query, ReportTable& table) {
    db::Statement st = query.prepare(db);
    const auto& fields = table.fields();
    std::vector<int> source(fields.size(), -1);
    for (int c = 0; c < st.columnCount(); ++c) {
        if (const int i = table.fieldIndex(st.columnName(c)); i >= 0) {
            source[std::size_t(i)] = c;
        }
    }
    while (st.step()) {
        std::vector<QVariant> row(fields.size());
        row[0] = qint64(table.rowCount() + 1);
        for (std::size_t i = 1; i < fields.size(); ++i) {
            if (source[i] >= 0) {
                row[i] = readValue(st, source[i], fields[i].type);
            }
        }
        table.appendRow(std::move(row));
    }
}

} // namespace

ReportTable buildListTable(db::Database& db, const ReportCriteria& criteria, const QString& userId) {
    const Information level = criteria.level();
    Member m;
    if (criteria.kind == ReportKind::Category || criteria.kind == ReportKind::Subcategory) {
        const QString list = criteria.kind == ReportKind::Category ? QStringLiteral("Category")
                                                                   : QStringLiteral("Subcategory");
        m = categoryMember(level, list);
        ReportTable table(m.fields);
        const SplitAndRegister q = categoryQueries(criteria, userId);
        copyRows(db, q.splits, table);
        copyRows(db, q.transactions, table);
        table.sortBy(m.index);
        return table;
    }
    m = payeeOrMemoMember(level, criteria.kind == ReportKind::Payee);
    ReportTable table(m.fields);
    copyRows(db, payeeOrMemoQuery(criteria, userId), table);
    table.sortBy(m.index);
    return table;
}

} // namespace tv::reports
