#pragma once

#include "ledger/SettingKeys.h"

#include <QString>
#include <Qt>
#include <optional>
#include <vector>

namespace tv::db {
class Database;
}

namespace tv {

class Prompter;

// The five lookup lists that name the parts of a transaction.
enum class ListKind { PayType, Payee, Memo, Category, Subcategory };
inline constexpr ListKind kListKinds[] = {ListKind::PayType, ListKind::Payee, ListKind::Memo,
                                          ListKind::Category, ListKind::Subcategory};

// Texts marked for translation are untranslated here, in the context "LookupLists".
struct ListMeta {
    const char* table;
    const char* key;
    const char* name;
    const char* notInList;          // the first line of the not-in-list question; %1 is the name typed
    bool hasExpense;                // payees and memos belong to expenses or to incomes
    const char* caption;            // the label of its box, also the box's object name
    const keys::BoolKey* promptKey; // asks before a typed name is added
    const char* promptItem;
    Qt::Key editKey; // opens the list from the transaction dialog and the template editor
};

const ListMeta& listMeta(ListKind kind);

struct ListItem {
    QString id;
    QString name;
    QString extra1, extra2, extra3; // Payee2..4 or Description1..3
    bool expense = true;
    bool isDefault = false; // pay types
    bool cleared = false;   // pay types
};

// The list in name order without regard to case; payees and memos of one kind when `expense` is given.
std::vector<ListItem> listItems(db::Database& db, ListKind kind, std::optional<bool> expense = std::nullopt);
std::optional<ListItem> listItem(db::Database& db, ListKind kind, const QString& id);
// Inserts an entry with the name exactly as given and returns its identifier: `id` when given (one
// of a batch), else a new one.
QString addListItem(db::Database& db, ListKind kind, const QString& name, bool expense = true,
                    const QString& id = {});

// A name typed into a box that is not in its list: nothing when blank; with the list's prompt on,
// asks first; then adds it as typed. Returns the new identifier, or nothing when refused.
std::optional<QString> addTypedEntry(db::Database& db, ListKind kind, const QString& typed,
                                     Prompter& prompter, bool prompt, bool expense);

// The field of a transaction or template row that holds its entry of `kind`.
template <class Row> QString& lookupId(Row& row, ListKind kind) {
    switch (kind) {
    case ListKind::PayType:
        return row.payTypeId;
    case ListKind::Payee:
        return row.payeeId;
    case ListKind::Memo:
        return row.memoId;
    case ListKind::Category:
        return row.categoryId;
    case ListKind::Subcategory:
        break;
    }
    return row.subcategoryId;
}

} // namespace tv
