#pragma once

#include "entry/LookupLists.h"
#include "register/RegisterCommands.h"
#include "register/ui/FeatureController.h"

namespace tv {
class TransactionEditor;
struct EntrySettings;
} // namespace tv

namespace tv::ui {

// The commands on transactions: add, edit, delete, copy, clear, tag, move, and the lookup lists.
class RegisterController final : public FeatureController {
public:
    explicit RegisterController(FeatureContext& context);

private:
    RegisterCommands commands() const;
    // Runs a command on the selected transaction; nothing happens on an empty register.
    void onSelected(const std::function<CommandOutcome(const QString& registerId)>& work);
    void addTransactions(bool usingDate);
    void editTransaction();
    void deleteTransaction();
    void moveTransaction(int step);
    void openListFromRegister(ListKind kind);
    void wireSimpleCommands();
    // Shows the transaction dialog; true on Ok.
    bool runTransactionDialog(TransactionEditor& editor, bool* repeat);
    // The outcome of a transaction dialog's command, which wrote `changes` unless lists were edited.
    CommandOutcome afterDialog(const QString& select, const RowChanges& changes) const;

    // A lookup list window was opened from the transaction dialog now running.
    bool listsOpened_ = false;
};

// The autofill choices of the main window's settings.
EntrySettings entrySettings(const MainSettings& settings);

} // namespace tv::ui
