/*
 * Wires the main window's transaction commands to actions. Commands on one row go through
 * onSelected, which takes the selected id and runs the work through c_.runner. Adding runs one
 * runner pass per transaction for as long as repeat stays ticked. A fresh RegisterCommands is
 * built for each call from the session's database, file, user, clock and the checkNoDate setting.
 * listsOpened_ is reset before each transaction dialog and set by its list openers, so that
 * afterDialog refreshes every row.
 */
#include "register/ui/RegisterController.h"

#include "entry/ui/Openers.h"
#include "entry/ui/TfrmSplit.h"
#include "entry/ui/TfrmTransaction.h"
#include "ledger/Clock.h"
#include "ledger/SettingsStore.h"
#include "ledger/Startup.h"
#include "platform/prompt/Prompter.h"
#include "register/MainSettings.h"
#include "register/RefreshRegister.h"
#include "register/RegisterModel.h"
#include "register/ui/RegisterGrid.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>

namespace tv::ui {

// Copies only the two autofill flags; the other EntrySettings fields keep their defaults.
EntrySettings entrySettings(const MainSettings& settings) {
    EntrySettings s;
    s.autofillMemo = settings.autofillMemo;
    s.autofillAmount = settings.autofillAmount;
    return s;
}

RegisterController::RegisterController(FeatureContext& context) : FeatureController(context) {
    // Each transaction of a repeated add is a command of its own.
    c_.actions.wire(Cmd::Add, [this] { addTransactions(false); });
    c_.actions.wire(Cmd::AddUsingDate, [this] { addTransactions(true); });
    c_.actions.wire(Cmd::Edit, [this] { editTransaction(); });
    c_.actions.wire(Cmd::Delete, [this] { deleteTransaction(); });
    // Selects the row the copy reports as its focus.
    c_.actions.wire(Cmd::Copy, [this] {
        onSelected([this](const QString& id) {
            const RowChanges changes = commands().copy(id);
            return CommandOutcome{true, changes.focus, changes};
        });
    });
    wireSimpleCommands();
    const std::pair<Cmd, ListKind> lists[] = {{Cmd::PayTypes, ListKind::PayType},
                                              {Cmd::Payees, ListKind::Payee},
                                              {Cmd::Memos, ListKind::Memo},
                                              {Cmd::Categories, ListKind::Category},
                                              {Cmd::Subcategories, ListKind::Subcategory}};
    for (const auto& [cmd, kind] : lists) {
        // The structured binding is copied into the lambda as kind = kind, which lets each command
        // keep its own list kind.
        command(cmd, Needs::Database, [this, kind = kind] {
            openListFromRegister(kind);
            // Every row is refreshed, because a list window may rename or remove names that rows
            // show.
            return CommandOutcome{true, c_.host.selectedRegisterId(), RowChanges::everything()};
        });
    }
    c_.actions.wire(Cmd::MoveUp, [this] { moveTransaction(-1); });
    c_.actions.wire(Cmd::MoveDown, [this] { moveTransaction(1); });
}

// Built anew on each call, so a changed checkNoDate setting applies to the next command.
RegisterCommands RegisterController::commands() const {
    return RegisterCommands({*c_.session.db, c_.session.file.fileId, c_.session.user.userId, appClock(),
                             c_.store.read(keys::checkNoDate)});
}

CommandOutcome RegisterController::afterDialog(const QString& select, const RowChanges& changes) const {
    // A list window may have renamed or removed names that other transactions show.
    return CommandOutcome{true, select, listsOpened_ ? RowChanges::everything() : changes};
}

void RegisterController::onSelected(const std::function<CommandOutcome(const QString&)>& work) {
    const QString id = c_.host.selectedRegisterId();
    // Does nothing when there is no selected row or holds(Needs::Database) fails.
    if (id.isEmpty() || !holds(Needs::Database)) {
        return;
    }
    c_.runner.run([&] { return work(id); });
}

bool RegisterController::runTransactionDialog(TransactionEditor& editor, bool* repeat) {
    auto& db = *c_.session.db;
    TfrmTransaction dialog(db, editor, c_.prompter, c_.store, appClock(), &c_.window);
    dialog.setOpeners(
        [this, &db, &dialog](ListKind kind, const QString& id, bool expense) {
            listsOpened_ = true;
            openLookupList(db, kind, c_.prompter, c_.store, &dialog, id, expense);
        },
        [this, &db, &dialog, &editor](const QStringList& header) {
            // Posts the pending transaction before the split window opens, so that
            // editor.row().registerId is set for the splits.
            editor.postPending();
            TfrmSplit splits(db, editor.row().registerId, header, c_.prompter, c_.store, &dialog);
            splits.openList = [this, &db, &splits](ListKind kind) {
                listsOpened_ = true;
                openLookupList(db, kind, c_.prompter, c_.store, &splits);
            };
            splits.exec();
        });
    // Edit passes null for repeat, so the dialog's repeat state is set and read back only when
    // adding.
    if (repeat) {
        dialog.setRepeat(*repeat);
    }
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok && repeat) {
        *repeat = dialog.repeatTicked();
    }
    return ok;
}

void RegisterController::addTransactions(bool usingDate) {
    // Each pass is its own runner.run, and the loop goes on only while repeat is ticked on Ok.
    bool again = holds(Needs::Database);
    while (again) {
        again = false;
        c_.runner.run([&] {
            const int row = c_.grid.currentVisibleRow();
            // Only AddUsingDate with a valid current row passes that row to beginAdd; otherwise
            // nullptr is passed.
            const bool hasRow = usingDate && row >= 0 && row < c_.model.rowCount();
            TransactionEditor editor =
                commands().beginAdd(entrySettings(c_.settings), hasRow ? &c_.model.rowAt(row) : nullptr);
            bool repeat = c_.settings.repeat;
            listsOpened_ = false;
            if (!runTransactionDialog(editor, &repeat)) {
                // On Cancel, a transaction that was already posted, e.g. by opening splits, is
                // still selected and refreshed.
                const QString posted = editor.posted ? editor.row().registerId : QString();
                return afterDialog(posted,
                                   posted.isEmpty() ? RowChanges::none() : RowChanges::wrote({posted}));
            }
            // The repeat tick is saved to the settings only on Ok.
            c_.settings.repeat = repeat;
            again = repeat;
            const RowChanges saved = commands().save(editor);
            return afterDialog(saved.focus, saved);
        });
    }
}

void RegisterController::editTransaction() {
    onSelected([this](const QString& id) {
        auto editor = commands().beginEdit(entrySettings(c_.settings), id);
        listsOpened_ = false;
        if (!editor || !runTransactionDialog(*editor, nullptr)) {
            // A cancelled edit still refreshes the row when something was posted or a list window
            // was opened.
            if (editor && (editor->posted || listsOpened_)) {
                return afterDialog(id, RowChanges::wrote({id}));
            }
            return CommandOutcome{};
        }
        const RowChanges saved = commands().save(*editor);
        return afterDialog(saved.focus, saved);
    });
}

void RegisterController::moveTransaction(int step) {
    // Does nothing when the last refresh turned moving off.
    if (!c_.lastRefresh.moveEnabled) {
        return;
    }
    onSelected([this, step](const QString& id) {
        const int row = c_.model.visibleRowOf(id) + step;
        // Past either end the neighbour is the row itself, e.g. moving row 0 up gives -1, so id is
        // exchanged with itself and the first field is false.
        const QString neighbour = row >= 0 && row < c_.model.rowCount() ? c_.model.rowAt(row).registerId : id;
        const RowChanges changes = commands().exchange(id, neighbour);
        return CommandOutcome{neighbour != id, changes.focus, changes};
    });
}

void RegisterController::openListFromRegister(ListKind kind) {
    const int row = c_.grid.currentVisibleRow();
    QString position;
    if (row >= 0 && row < c_.model.rowCount()) {
        const RegisterRow& r = c_.model.rowAt(row);
        // Categories and subcategories open with no position.
        position = kind == ListKind::PayType ? r.payTypeId()
                   : kind == ListKind::Payee ? r.payeeId()
                   : kind == ListKind::Memo  ? r.memoId()
                                             : QString();
    }
    openLookupList(*c_.session.db, kind, c_.prompter, c_.store, &c_.window, position, true);
}

void RegisterController::deleteTransaction() {
    onSelected([this](const QString& id) {
        if (!c_.prompter.confirm(QCoreApplication::translate(
                "MainCommands", "Are you sure you want to delete selected transaction?"))) {
            return CommandOutcome{};
        }
        // The next row comes from the positions before removal: deleting row 2 of 5 selects row 3,
        // while deleting the last row or the only row selects nothing.
        const int row = c_.model.visibleRowOf(id);
        const RowChanges changes = commands().remove(id);
        const int next = qMin(row + 1, c_.model.rowCount() - 1);
        return CommandOutcome{true, next >= 0 && next != row ? c_.model.rowAt(next).registerId : QString(),
                              changes};
    });
}

void RegisterController::wireSimpleCommands() {
    using Simple = std::function<RowChanges(const RegisterCommands&, const QString&)>;
    // Wraps a call that takes the commands and an id into an action on the selected row, which
    // stays selected afterwards.
    const auto simple = [this](Cmd cmd, Simple f) {
        c_.actions.wire(cmd, [this, f] {
            onSelected([&](const QString& id) { return CommandOutcome{true, id, f(commands(), id)}; });
        });
    };
    simple(Cmd::Cleared, [](const RegisterCommands& c, const QString& id) { return c.toggleCleared(id); });
    simple(Cmd::Tag, [](const RegisterCommands& c, const QString& id) { return c.toggleTag(id); });
    // TagAll and UntagAll ignore the id, yet still need a selected row because they go through
    // onSelected.
    simple(Cmd::TagAll, [](const RegisterCommands& c, const QString&) { return c.setTagAll(true); });
    simple(Cmd::UntagAll, [](const RegisterCommands& c, const QString&) { return c.setTagAll(false); });
    simple(Cmd::ClearDatePlus,
           [](const RegisterCommands& c, const QString& id) { return c.shiftClearDate(id, 1); });
    simple(Cmd::ClearDateMinus,
           [](const RegisterCommands& c, const QString& id) { return c.shiftClearDate(id, -1); });
    simple(Cmd::TimePlus,
           [](const RegisterCommands& c, const QString& id) { return c.shiftTime(id, 1, false); });
    simple(Cmd::TimeMinus,
           [](const RegisterCommands& c, const QString& id) { return c.shiftTime(id, -1, false); });
    simple(Cmd::ClearTimePlus,
           [](const RegisterCommands& c, const QString& id) { return c.shiftTime(id, 1, true); });
    simple(Cmd::ClearTimeMinus,
           [](const RegisterCommands& c, const QString& id) { return c.shiftTime(id, -1, true); });
}

} // namespace tv::ui
