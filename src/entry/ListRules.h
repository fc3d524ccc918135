#pragma once

#include "entry/LookupLists.h"

#include <QString>
#include <optional>

namespace tv::db {
class Database;
}

namespace tv {

class Prompter;

// The rules of the five list windows: duplicate names, the pay-type default, the fixed pay types,
// the in-use tests before a delete and the clean-up of unused entries. Every change that touches
// several rows is one database transaction.
class ListRules {
public:
    ListRules(db::Database& db, ListKind kind) : db_(db), kind_(kind) {}

    // The caption of the list window and of its edit dialog.
    QString listCaption() const;
    QString entryCaption() const;

    // Adds an entry typed in the edit dialog; refuses (with the list's message) a name that is
    // already there, without regard to case and, for payees and memos, within the kind shown.
    std::optional<QString> add(const ListItem& entry, bool expenseShown, Prompter& prompter);
    // Stores an edited entry; the fixed pay types keep their names and the default keeps its mark.
    void update(const ListItem& entry);
    // Deletes after the checks and the question; true when it was deleted.
    bool remove(const QString& id, Prompter& prompter);
    // Deletes every entry nothing uses, after the question; returns how many.
    int removeUnused(Prompter& prompter);

    bool isFixedPayType(const QString& id) const;

private:
    std::optional<QString> usedBy(const QString& id) const;
    void makeOnlyDefault(const QString& id);
    void ensureADefault();
    void forgetFirstMemory(const QString& column, const QString& id);

    db::Database& db_;
    ListKind kind_;
};

} // namespace tv
