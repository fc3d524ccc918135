/*
 * Applies the rules of the five list windows to the database. add refuses a duplicate name, and
 * update rewrites one row with only the columns its kind has. remove and removeUnused delete only
 * entries that are neither a fixed pay type nor in use. Messages come from per-kind sentence
 * tables indexed by ListKind, so the enum order and the table order must match. add calls update
 * before its own commit, and changes to pay types call makeOnlyDefault or ensureADefault so the
 * list keeps a default.
 */
#include "entry/ListRules.h"

#include "ledger/RecordId.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>

namespace tv {

namespace {

QString field(const char* name) {
    return QString::fromLatin1(name);
}

// Whole sentences for each list, in ListKind order: a name put into a sentence cannot agree with the
// words around it in every language.
const char* const kAlreadyExists[] = {
    QT_TRANSLATE_NOOP("ListRules", "Pay Type already exists.  Try again."),
    QT_TRANSLATE_NOOP("ListRules", "Payee already exists.  Try again."),
    QT_TRANSLATE_NOOP("ListRules", "Memo already exists.  Try again."),
    QT_TRANSLATE_NOOP("ListRules", "Category already exists.  Try again."),
    QT_TRANSLATE_NOOP("ListRules", "Subcategory already exists.  Try again.")};
// %1 is one of kUses.
const char* const kAssigned[] = {
    QT_TRANSLATE_NOOP("ListRules", "Cannot delete Pay Type.  Pay Type is already assigned to %1."),
    QT_TRANSLATE_NOOP("ListRules", "Cannot delete Payee.  Payee is already assigned to %1."),
    QT_TRANSLATE_NOOP("ListRules", "Cannot delete Memo.  Memo is already assigned to %1."),
    QT_TRANSLATE_NOOP("ListRules", "Cannot delete Category.  Category is already assigned to %1."),
    QT_TRANSLATE_NOOP("ListRules", "Cannot delete Subcategory.  Subcategory is already assigned to %1.")};
const char* const kDeleteSelected[] = {
    QT_TRANSLATE_NOOP("ListRules", "Are you sure you want to Delete the selected Pay Type?"),
    QT_TRANSLATE_NOOP("ListRules", "Are you sure you want to Delete the selected Payee?"),
    QT_TRANSLATE_NOOP("ListRules", "Are you sure you want to Delete the selected Memo?"),
    QT_TRANSLATE_NOOP("ListRules", "Are you sure you want to Delete the selected Category?"),
    QT_TRANSLATE_NOOP("ListRules", "Are you sure you want to Delete the selected Subcategory?")};
const char* const kDeleteUnused[] = {
    QT_TRANSLATE_NOOP("ListRules", "Are you sure you want to Delete All Unused Pay Types?"),
    QT_TRANSLATE_NOOP("ListRules", "Are you sure you want to Delete All Unused Payees?"),
    QT_TRANSLATE_NOOP("ListRules", "Are you sure you want to Delete All Unused Memos?"),
    QT_TRANSLATE_NOOP("ListRules", "Are you sure you want to Delete All Unused Categories?"),
    QT_TRANSLATE_NOOP("ListRules", "Are you sure you want to Delete All Unused Subcategories?")};

// Each table holds one sentence per ListKind, in enum order. QT_TRANSLATE_NOOP only marks a text
// for translation, so the translation is made here, at call time, in the ListRules context.
QString sentence(const char* const (&texts)[5], ListKind kind) {
    return QCoreApplication::translate("ListRules", texts[static_cast<int>(kind)]);
}

} // namespace

QString ListRules::listCaption() const {
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("ListRules", "Pay Types"), QT_TRANSLATE_NOOP("ListRules", "Payees"),
        QT_TRANSLATE_NOOP("ListRules", "Memos"), QT_TRANSLATE_NOOP("ListRules", "Categories"),
        QT_TRANSLATE_NOOP("ListRules", "Subcategories")};
    return QCoreApplication::translate("ListRules", captions[static_cast<int>(kind_)]);
}

QString ListRules::entryCaption() const {
    static const char* const nouns[] = {
        QT_TRANSLATE_NOOP("ListRules", "Pay Type"), QT_TRANSLATE_NOOP("ListRules", "Payee"),
        QT_TRANSLATE_NOOP("ListRules", "Memo"), QT_TRANSLATE_NOOP("ListRules", "Category"),
        QT_TRANSLATE_NOOP("ListRules", "Subcategory")};
    return QCoreApplication::translate("ListRules", nouns[static_cast<int>(kind_)]);
}

// The test uses the stored name, not a typed one, so editing the name in the dialog cannot free a
// fixed pay type. Only pay types named exactly Check or Void, with case counting, are fixed.
bool ListRules::isFixedPayType(const QString& id) const {
    if (kind_ != ListKind::PayType) {
        return false;
    }
    const auto item = listItem(db_, kind_, id);
    return item && (item->name == QLatin1String("Check") || item->name == QLatin1String("Void"));
}

// For kinds with an Expense column, the duplicate test looks only at entries of the shown kind, so
// a payee may exist once as income and once as expense. Names are compared without regard to case,
// so "rent" is a duplicate of "Rent".
std::optional<QString> ListRules::add(const ListItem& entry, bool expenseShown, Prompter& prompter) {
    const ListMeta& m = listMeta(kind_);
    for (const ListItem& existing :
         listItems(db_, kind_, m.hasExpense ? std::optional<bool>(expenseShown) : std::nullopt)) {
        if (existing.name.compare(entry.name, Qt::CaseInsensitive) == 0) {
            prompter.error(sentence(kAlreadyExists, kind_));
            return std::nullopt;
        }
    }
    // The insert stores only the name and, where the kind has it, the expense flag. update then
    // writes the dialog's extra texts, Cleared and the default mark to the new id, all before this
    // transaction commits.
    db::Transaction tx(db_);
    const QString id = addListItem(db_, kind_, entry.name, expenseShown);
    ListItem stored = entry;
    stored.id = id;
    update(stored);
    tx.commit();
    return id;
}

void ListRules::update(const ListItem& entry) {
    const ListMeta& m = listMeta(kind_);
    const auto before = listItem(db_, kind_, entry.id);
    // An id that no longer has a row is ignored without an error.
    if (!before) {
        return;
    }
    const QString name = isFixedPayType(entry.id) ? before->name : entry.name;
    // Table and column names come from ListMeta and go into the SQL text, while values are bound.
    // Payees and memos add their three extra texts, and pay types add Cleared.
    QString sql = QStringLiteral("UPDATE \"%1\" SET %2 = :name").arg(field(m.table), field(m.name));
    if (kind_ == ListKind::Payee) {
        sql += QStringLiteral(", Payee2 = :e1, Payee3 = :e2, Payee4 = :e3");
    } else if (kind_ == ListKind::Memo) {
        sql += QStringLiteral(", Description1 = :e1, Description2 = :e2, Description3 = :e3");
    } else if (kind_ == ListKind::PayType) {
        sql += QStringLiteral(", Cleared = :cleared");
    }
    sql += QStringLiteral(" WHERE %1 = :id").arg(field(m.key));
    db::Transaction tx(db_);
    db::Statement st(db_, sql);
    st.bind(":name", name);
    st.bind(":id", entry.id);
    if (kind_ == ListKind::Payee || kind_ == ListKind::Memo) {
        st.bind(":e1", entry.extra1);
        st.bind(":e2", entry.extra2);
        st.bind(":e3", entry.extra3);
    } else if (kind_ == ListKind::PayType) {
        st.bind(":cleared", entry.cleared);
    }
    st.run();
    // The entry is made the only default when the edit marks it or when it was the default before.
    // Clearing the box on the default entry therefore leaves it the default rather than leaving
    // the list without one.
    if (kind_ == ListKind::PayType && (entry.isDefault || before->isDefault)) {
        makeOnlyDefault(entry.id);
    }
    tx.commit();
}

// Clears the mark on every pay type, then sets it on id alone; both statements run inside the
// caller's transaction.
void ListRules::makeOnlyDefault(const QString& id) {
    db_.exec(QStringLiteral("UPDATE paytype SET \"Default\" = 0"));
    db::Statement st(db_, QStringLiteral("UPDATE paytype SET \"Default\" = 1 WHERE PaytypeID = :id"));
    st.bind(":id", id);
    st.run();
}

// Does nothing when some pay type is already marked. Otherwise it marks the first pay type in
// Paytype order under the UNOCASE collation, and on an empty table the update changes nothing.
void ListRules::ensureADefault() {
    db::Statement any(db_, QStringLiteral("SELECT 1 FROM paytype WHERE \"Default\" = 1"));
    if (any.step()) {
        return;
    }
    db_.exec(QStringLiteral("UPDATE paytype SET \"Default\" = 1 WHERE PaytypeID = "
                            "(SELECT PaytypeID FROM paytype ORDER BY Paytype COLLATE UNOCASE LIMIT 1)"));
}

// Returns the refusal sentence for the first table that still refers to id, checked in the order
// register, split, reoccur, due, and nullopt when none does.
std::optional<QString> ListRules::usedBy(const QString& id) const {
    const ListMeta& m = listMeta(kind_);
    // Categories and subcategories of register rows count too: a delete would strip them silently.
    const bool splitToo = kind_ == ListKind::Category || kind_ == ListKind::Subcategory;
    // In the tables that use them, pay types are looked up under PayTypeID, while other kinds use
    // their own key column.
    const QString column = kind_ == ListKind::PayType ? QStringLiteral("PayTypeID") : field(m.key);
    struct Use {
        const char* table;
        const char* what;
    };
    // The use texts are only marked here; they are translated when the sentence is built.
    const char* const transaction = QT_TRANSLATE_NOOP("ListRules", "a Transaction");
    std::vector<Use> uses{{"register", transaction}};
    if (splitToo) {
        uses.push_back({"split", transaction});
    }
    uses.push_back({"reoccur", QT_TRANSLATE_NOOP("ListRules", "a Reoccurring Transaction")});
    uses.push_back({"due", QT_TRANSLATE_NOOP("ListRules", "a Due Transaction")});
    for (const Use& use : uses) {
        db::Statement st(
            db_, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = :id LIMIT 1").arg(field(use.table), column));
        st.bind(":id", id);
        if (st.step()) {
            return sentence(kAssigned, kind_).arg(QCoreApplication::translate("ListRules", use.what));
        }
    }
    return std::nullopt;
}

// Deletes a single lookup row, the one with the lowest LookupID that points at id in the given
// column. Other lookup rows for the same id stay.
void ListRules::forgetFirstMemory(const QString& column, const QString& id) {
    db::Statement st(db_,
                     QStringLiteral("DELETE FROM lookup WHERE LookupID = "
                                    "(SELECT LookupID FROM lookup WHERE %1 = :id ORDER BY LookupID LIMIT 1)")
                         .arg(column));
    st.bind(":id", id);
    st.run();
}

// The checks run in this order: missing entry, fixed pay type, in use, then the question. Each
// refusal returns false without touching the database.
bool ListRules::remove(const QString& id, Prompter& prompter) {
    const auto item = listItem(db_, kind_, id);
    if (!item) {
        return false;
    }
    if (isFixedPayType(id)) {
        prompter.information(
            QCoreApplication::translate("ListRules", "'%1' Pay Type cannot be deleted.").arg(item->name));
        return false;
    }
    if (const auto used = usedBy(id)) {
        prompter.error(*used);
        return false;
    }
    if (!prompter.confirm(sentence(kDeleteSelected, kind_))) {
        return false;
    }
    const ListMeta& m = listMeta(kind_);
    db::Transaction tx(db_);
    db::Statement st(db_,
                     QStringLiteral("DELETE FROM \"%1\" WHERE %2 = :id").arg(field(m.table), field(m.key)));
    st.bind(":id", id);
    st.run();
    // Only a payee also loses its first lookup row here.
    if (kind_ == ListKind::Payee) {
        forgetFirstMemory(QStringLiteral("PayeeID"), id);
    }
    if (kind_ == ListKind::PayType) {
        // Deleting the default pay type would leave none marked, so another pay type is marked
        // before the commit.
        ensureADefault();
    }
    tx.commit();
    return true;
}

int ListRules::removeUnused(Prompter& prompter) {
    // One question covers the whole clean-up, and a no returns 0 without any change.
    if (!prompter.confirm(sentence(kDeleteUnused, kind_))) {
        return 0;
    }
    const ListMeta& m = listMeta(kind_);
    db::Transaction tx(db_);
    int removed = 0;
    // Every entry is tested, whatever its Expense value. Fixed pay types and entries that usedBy
    // finds in use are kept and not counted.
    for (const ListItem& item : listItems(db_, kind_)) {
        if (isFixedPayType(item.id) || usedBy(item.id)) {
            continue;
        }
        if (kind_ == ListKind::Payee || kind_ == ListKind::Memo) {
            // Payees and memos first lose their first lookup row, then the entry itself is
            // deleted.
            forgetFirstMemory(kind_ == ListKind::Payee ? QStringLiteral("PayeeID") : QStringLiteral("MemoID"),
                              item.id);
        }
        db::Statement st(
            db_, QStringLiteral("DELETE FROM \"%1\" WHERE %2 = :id").arg(field(m.table), field(m.key)));
        st.bind(":id", item.id);
        st.run();
        ++removed;
    }
    if (kind_ == ListKind::PayType) {
        ensureADefault();
    }
    tx.commit();
    return removed;
}

} // namespace tv
