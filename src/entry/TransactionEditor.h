#pragma once

#include "entry/LookupLists.h"
#include "entry/Transaction.h"

#include <QString>
#include <optional>

namespace tv::db {
class Database;
}

namespace tv {

class Clock;
class Prompter;

// The prompt switches and autofill settings the dialog works with.
struct EntrySettings {
    bool autofillMemo = true;
    bool autofillAmount = true;
    bool promptPayType = false, promptPayee = false, promptMemo = false, promptCategory = false,
         promptSubcategory = false;
    bool prompt(ListKind kind) const;
    void setPrompt(ListKind kind, bool on);
};

// A typed name that is not in its list, in the transaction dialog and the template editor: asks when
// `prompt` is on, then adds it and puts its identifier into the row. Nothing when refused. "Check"
// typed as a pay type adds nothing: it chooses the Check pay type and returns that.
template <class Row>
std::optional<QString> takeTypedName(db::Database& db, Row& row, ListKind kind, const QString& typed,
                                     Prompter& prompter, bool prompt, bool expense) {
    std::optional<QString> id;
    if (kind == ListKind::PayType && typed.trimmed().toUpper() == QLatin1String("CHECK")) {
        if (const QString check = checkPayTypeId(db); !check.isEmpty()) {
            id = check;
        }
    } else {
        id = addTypedEntry(db, kind, typed, prompter, prompt, expense);
    }
    if (id) {
        lookupId(row, kind) = *id;
    }
    return id;
}

// Every rule of the transaction dialog, without a widget: the expense/income and pay-type rules,
// the not-in-list entry, payee autofill, the Ok checks with the payee memory, and the completion
// of the row that the opening command does after Ok.
class TransactionEditor {
public:
    enum class Mode { Add, Edit };

    TransactionEditor(db::Database& db, Mode mode, TransactionRecord row, QString userId,
                      EntrySettings settings);

    Mode mode() const { return mode_; }
    TransactionRecord& row() { return row_; }
    const TransactionRecord& row() const { return row_; }
    const EntrySettings& settings() const { return settings_; }
    EntrySettings& settings() { return settings_; }

    // The Expense/Income choice and what it enables.
    bool expenseChosen() const { return expense_; }
    void setExpense(bool expense) { expense_ = expense; }
    bool payTypeEnabled() const { return expense_; }
    bool checkNoEnabled() const;
    QString payTypeText() const;
    // Leaving the pay-type box: a pay type marked Cleared clears the transaction today.
    void payTypeLeft(const Clock& clock);

    // The cleared date box with its tick and the cleared time box.
    bool clearedTicked = false;
    QDate clearedDate;
    QTime clearedTime;

    // takeTypedName with the list's prompt switch.
    std::optional<QString> notInList(ListKind kind, const QString& typed, Prompter& prompter);

    // Leaving the payee box: the payee memory fills memo and amount of an untouched row.
    void payeeLeft(const QString& payeeText);

    // The sum of the splits, which replaces the amount; nothing when there are none.
    std::optional<Money> refreshSplitTotal();
    std::optional<Money> splitTotalShown() const { return splitTotal_; }

    // Ok: the checks in order (a failed one is shown and returns false) and the payee memory.
    bool accept(Prompter& prompter);
    // What the opening command does after Ok: check number, income and cleared fields.
    void complete();

    // Stores the row as it stands so that split rows can refer to it: inserted the first time when
    // added, updated otherwise.
    void postPending();
    // After the split window: the split total replaces the amount and the categories, and is stored
    // at once, so that cancelling the dialog still leaves the stored row agreeing with its splits.
    void splitsClosed();

    // The row is in the table: always when editing; when adding, once the split window posted it.
    bool posted = false;

private:
    void storePayeeMemory();

    db::Database& db_;
    Mode mode_;
    TransactionRecord row_;
    QString userId_;
    EntrySettings settings_;
    bool expense_ = true;
    std::optional<Money> splitTotal_;
};

} // namespace tv
