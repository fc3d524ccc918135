/*
 * Reads and adds entries of the five lookup lists, each described by a ListMeta row in ListKind
 * order. selectColumns gives every kind the same eight result columns, filling in what a table
 * lacks, so readItem can read any kind by position. listItems and listItem build their queries
 * from it. addListItem inserts a row with the columns its kind has, and addTypedEntry adds a name
 * typed in a field, after an optional yes/no question.
 */
#include "entry/LookupLists.h"

#include "ledger/RecordId.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>

namespace tv {

namespace {

// The columns are, in order, id, name, three extra texts, expense, default and cleared. readItem
// reads them by position, so the two must change together. Kinds without an Expense column report
// 1, so their items read as expense.
QString selectColumns(ListKind kind) {
    switch (kind) {
    case ListKind::PayType:
        return QStringLiteral("PaytypeID, Paytype, NULL, NULL, NULL, 1, \"Default\", Cleared FROM paytype");
    case ListKind::Payee:
        return QStringLiteral("PayeeID, Payee, Payee2, Payee3, Payee4, Expense, 0, 0 FROM payee");
    case ListKind::Memo:
        return QStringLiteral(
            "MemoID, Memo, Description1, Description2, Description3, Expense, 0, 0 FROM memo");
    case ListKind::Category:
        return QStringLiteral("CategoryID, Category, NULL, NULL, NULL, 1, 0, 0 FROM category");
    case ListKind::Subcategory:
        return QStringLiteral("SubcategoryID, Subcategory, NULL, NULL, NULL, 1, 0, 0 FROM subcategory");
    }
    return {};
}

// A NULL boolean reads as false, so a payee whose Expense is NULL counts as not expense.
ListItem readItem(const db::Statement& st) {
    ListItem item;
    item.id = st.text(0);
    item.name = st.text(1);
    item.extra1 = st.text(2);
    item.extra2 = st.text(3);
    item.extra3 = st.text(4);
    item.expense = st.boolean(5).value_or(false);
    item.isDefault = st.boolean(6).value_or(false);
    item.cleared = st.boolean(7).value_or(false);
    return item;
}

} // namespace

const ListMeta& listMeta(ListKind kind) {
    // Indexed by the enum value, so the rows must stay in ListKind order. The first three fields
    // are the table name, the key column and the name column, followed by the not-in-list sentence
    // and whether the table has an Expense column.
    static const ListMeta metas[] = {
        {"paytype", "PaytypeID", "Paytype",
         QT_TRANSLATE_NOOP("LookupLists", "%1: Is not in your Pay Type List,"), false,
         QT_TRANSLATE_NOOP("LookupLists", "Pay Type"), &keys::newEntryPrompt[0],
         QT_TRANSLATE_NOOP("LookupLists", "New Pay Type Prompt"), Qt::Key_F5},
        {"payee", "PayeeID", "Payee", QT_TRANSLATE_NOOP("LookupLists", "%1: Is not in your Payee List,"),
         true, QT_TRANSLATE_NOOP("LookupLists", "Payee"), &keys::newEntryPrompt[1],
         QT_TRANSLATE_NOOP("LookupLists", "New Payee Prompt"), Qt::Key_F6},
        {"memo", "MemoID", "Memo", QT_TRANSLATE_NOOP("LookupLists", "%1: Is not in your Memo List,"), true,
         QT_TRANSLATE_NOOP("LookupLists", "Memo"), &keys::newEntryPrompt[2],
         QT_TRANSLATE_NOOP("LookupLists", "New Memo Prompt"), Qt::Key_F7},
        {"category", "CategoryID", "Category",
         QT_TRANSLATE_NOOP("LookupLists", "%1: Is not in your Category List,"), false,
         QT_TRANSLATE_NOOP("LookupLists", "Category"), &keys::newEntryPrompt[3],
         QT_TRANSLATE_NOOP("LookupLists", "New Category Prompt"), Qt::Key_F9},
        {"subcategory", "SubcategoryID", "Subcategory",
         QT_TRANSLATE_NOOP("LookupLists", "%1: Is not in your Subcategory List,"), false,
         QT_TRANSLATE_NOOP("LookupLists", "Subcategory"), &keys::newEntryPrompt[4],
         QT_TRANSLATE_NOOP("LookupLists", "New Subcategory Prompt"), Qt::Key_F10},
    };
    return metas[static_cast<int>(kind)];
}

std::vector<ListItem> listItems(db::Database& db, ListKind kind, std::optional<bool> expense) {
    const ListMeta& m = listMeta(kind);
    QString sql = QStringLiteral("SELECT ") + selectColumns(kind);
    // The expense filter applies only to kinds with an Expense column, where NULL counts as 0; for
    // other kinds it is ignored.
    if (expense && m.hasExpense) {
        sql += QStringLiteral(" WHERE ifnull(Expense, 0) = :expense");
    }
    // Rows are sorted by name under UNOCASE, then by key, so equal names always come back in the
    // same order.
    sql +=
        QStringLiteral(" ORDER BY %1 COLLATE UNOCASE, %2").arg(QLatin1String(m.name), QLatin1String(m.key));
    db::Statement st(db, sql);
    if (expense && m.hasExpense) {
        st.bind(":expense", *expense);
    }
    std::vector<ListItem> items;
    while (st.step()) {
        items.push_back(readItem(st));
    }
    return items;
}

std::optional<ListItem> listItem(db::Database& db, ListKind kind, const QString& id) {
    // An empty id returns nullopt without running a query.
    if (id.isEmpty()) {
        return std::nullopt;
    }
    db::Statement st(db, QStringLiteral("SELECT %1 WHERE %2 = :id")
                             .arg(selectColumns(kind), QLatin1String(listMeta(kind).key)));
    st.bind(":id", id);
    if (!st.step()) {
        return std::nullopt;
    }
    return readItem(st);
}

QString addListItem(db::Database& db, ListKind kind, const QString& name, bool expense,
                    const QString& given) {
    const ListMeta& m = listMeta(kind);
    // A given id is used as it stands; otherwise a new record id is made.
    const QString id = given.isEmpty() ? NewRecordID() : given;
    QString sql = QStringLiteral("INSERT INTO \"%1\" (%2, %3")
                      .arg(QLatin1String(m.table), QLatin1String(m.key), QLatin1String(m.name));
    if (m.hasExpense) {
        sql += QStringLiteral(", Expense) VALUES (:id, :name, :expense)");
    } else if (kind == ListKind::PayType) {
        sql += QStringLiteral(", \"Default\", Cleared) VALUES (:id, :name, 0, 0)");
    } else {
        sql += QStringLiteral(") VALUES (:id, :name)");
    }
    db::Statement st(db, sql);
    st.bind(":id", id);
    st.bind(":name", name);
    if (m.hasExpense) {
        st.bind(":expense", expense);
    }
    st.run();
    return id;
}

std::optional<QString> addTypedEntry(db::Database& db, ListKind kind, const QString& typed,
                                     Prompter& prompter, bool prompt, bool expense) {
    // Text that is empty or only whitespace adds nothing. The name is otherwise stored as typed,
    // without trimming, and no duplicate test is made here.
    if (typed.trimmed().isEmpty()) {
        return std::nullopt;
    }
    // With prompt set, the user sees the list's not-in-list sentence with the typed text, and a no
    // adds nothing. Without prompt, the entry is added at once.
    if (prompt &&
        !prompter.askYesNo(QCoreApplication::translate("LookupLists", listMeta(kind).notInList).arg(typed) +
                           QStringLiteral("\r\n") +
                           QCoreApplication::translate("LookupLists", "Click Yes if you want to use it."))) {
        return std::nullopt;
    }
    return addListItem(db, kind, typed, expense);
}

} // namespace tv
