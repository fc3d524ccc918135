#pragma once

#include "entry/TransactionEditor.h"
#include "schedule/Reoccur.h"

#include <QString>
#include <optional>

namespace tv::db {
class Database;
}

namespace tv {

class Prompter;

// The prompt switches of the template editor: it asks before adding a payee or a memo unless told
// otherwise, and adds the other three without asking.
EntrySettings reoccurPromptDefaults(EntrySettings settings);

// Every rule of the template editor, without a widget: the defaults of a new template, the
// Expense/Income choice, the not-in-list entry, payee autofill and the checks of Ok.
class ReoccurEditor {
public:
    enum class Mode { Add, Edit };

    // A new template of the user: dated today, the default pay type, monthly, an expense.
    static ReoccurEditor beginAdd(db::Database& db, const QString& userId, const QDate& today,
                                  EntrySettings settings);
    // A stored template; an income one shows the default pay type, disabled. Nothing when it is gone.
    static std::optional<ReoccurEditor> beginEdit(db::Database& db, const QString& userId,
                                                  const QString& reoccurId, EntrySettings settings);

    Mode mode() const { return mode_; }
    ReoccurRecord& row() { return row_; }
    const ReoccurRecord& row() const { return row_; }
    EntrySettings& settings() { return settings_; }
    const EntrySettings& settings() const { return settings_; }

    bool expenseChosen() const { return expense_; }
    void setExpense(bool expense) { expense_ = expense; }
    bool payTypeEnabled() const { return expense_; }

    // takeTypedName with the list's prompt switch, as in the transaction dialog.
    std::optional<QString> notInList(ListKind kind, const QString& typed, Prompter& prompter);
    // Leaving the payee box: the payee memory replaces memo and amount, whatever the template holds.
    void payeeLeft(const QString& payeeText);

    // Ok: the checks in order (a failed one is shown and returns false); then the payee memory and
    // the template are stored together. `nextDateShown` is the date in the box, invalid when empty.
    bool accept(Prompter& prompter, const QDate& nextDateShown, const QDate& today);

private:
    ReoccurEditor(db::Database& db, Mode mode, ReoccurRecord row, EntrySettings settings);
    bool check(Prompter& prompter, const QDate& nextDateShown, const QDate& today);
    void store();

    db::Database& db_;
    Mode mode_;
    ReoccurRecord row_;
    EntrySettings settings_;
    bool expense_ = true;
};

} // namespace tv
