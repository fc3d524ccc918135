// The main window's commands on transactions: each runs through the command runner.
#include "entry/ui/Openers.h"
#include "entry/ui/TfrmSplit.h"
#include "entry/ui/TfrmTransaction.h"
#include "ledger/Clock.h"
#include "platform/prompt/Prompter.h"
#include "register/ui/RegisterGrid.h"
#include "register/ui/TfrmMain.h"

#include <QAction>
#include <QCoreApplication>

namespace tv::ui {

// A new RegisterCommands is built on every call from the session's database, file, user, clock and
// the General/CheckNoDate setting (false when unset), so callers must already have an open
// database.
RegisterCommands TfrmMain::commands() const {
    return RegisterCommands({*session_.db, session_.file.fileId, session_.user.userId, appClock(),
                             context_.settings->ReadSettingBool(QStringLiteral("General"),
                                                                QStringLiteral("CheckNoDate"), false)});
}

// Only the two autofill flags are taken from the window's settings; every other entry setting
// keeps its default.
EntrySettings TfrmMain::entrySettings() const {
    EntrySettings s;
    s.autofillMemo = settings_.autofillMemo;
    s.autofillAmount = settings_.autofillAmount;
    return s;
}

CommandOutcome TfrmMain::afterDialog(const QString& select, const RowChanges& changes) const {
    // A list window may have renamed or removed names that other transactions show.
    return CommandOutcome{true, select, listsOpened_ ? RowChanges::everything() : changes};
}

// Does nothing when no row is selected or no database is open; otherwise passes the selected id to
// the work.
void TfrmMain::onSelected(const std::function<CommandOutcome(const QString&)>& work) {
    const QString id = selectedRegisterId();
    if (id.isEmpty() || !session_.db) {
        return;
    }
    runner_.run([&] { return work(id); });
}

bool TfrmMain::runTransactionDialog(TransactionEditor& editor, bool* repeat) {
    TfrmTransaction dialog(*session_.db, editor, *context_.prompter, *context_.settings, appClock(), this);
    // Both openers set listsOpened_, so that closing the dialog reloads every row when a list may
    // have changed names.
    dialog.setOpeners(
        [this, &dialog](ListKind kind, const QString& id, bool expense) {
            listsOpened_ = true;
            openLookupList(*session_.db, kind, *context_.prompter, *context_.settings, &dialog, id, expense);
        },
        [this, &dialog, &editor](const QStringList& header) {
            // The editor's pending row is posted before the split window opens on that row's
            // registerId.
            editor.postPending();
            TfrmSplit splits(*session_.db, editor.row().registerId, header, *context_.prompter,
                             *context_.settings, &dialog);
            splits.openList = [this, &splits](ListKind kind) {
                listsOpened_ = true;
                openLookupList(*session_.db, kind, *context_.prompter, *context_.settings, &splits);
            };
            splits.exec();
        });
    // Only Add passes a repeat flag; it is put into the dialog and read back only when the dialog
    // is accepted.
    if (repeat) {
        dialog.setRepeat(*repeat);
    }
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok && repeat) {
        *repeat = dialog.repeatTicked();
    }
    return ok;
}

// Opens Add dialogs one after another while each is accepted with Repeat ticked. Using date, the
// current visible row, when valid, is handed to beginAdd.
void TfrmMain::addTransactions(bool usingDate) {
    if (!session_.db) {
        return;
    }
    bool again = true;
    while (again) {
        // Reset on each pass, so a cancel or an unticked Repeat ends the loop.
        again = false;
        runner_.run([&] {
            const int row = grid_->currentVisibleRow();
            const bool hasRow = usingDate && row >= 0 && row < model_.rowCount();
            TransactionEditor editor =
                commands().beginAdd(entrySettings(), hasRow ? &model_.rowAt(row) : nullptr);
            bool repeat = settings_.repeat;
            listsOpened_ = false;
            if (!runTransactionDialog(editor, &repeat)) {
                // A cancelled dialog can still have posted its row, for example before opening
                // splits; that row is then selected and reported as written.
                const QString posted = editor.posted ? editor.row().registerId : QString();
                return afterDialog(posted,
                                   posted.isEmpty() ? RowChanges::none() : RowChanges::wrote({posted}));
            }
            // Remembered so the next Add starts with the same Repeat state.
            settings_.repeat = repeat;
            again = repeat;
            const RowChanges saved = commands().save(editor);
            return afterDialog(saved.focus, saved);
        });
    }
}

void TfrmMain::editTransaction() {
    onSelected([this](const QString& id) {
        auto editor = commands().beginEdit(entrySettings(), id);
        listsOpened_ = false;
        // No editor for the id means nothing to edit; a cancel after posting or after opening a
        // list still refreshes that one row.
        if (!editor || !runTransactionDialog(*editor, nullptr)) {
            if (editor && (editor->posted || listsOpened_)) {
                return afterDialog(id, RowChanges::wrote({id}));
            }
            return CommandOutcome{};
        }
        const RowChanges saved = commands().save(*editor);
        return afterDialog(saved.focus, saved);
    });
}

void TfrmMain::moveTransaction(int step) {
    if (!lastRefresh_.moveEnabled) {
        return;
    }
    onSelected([this, step](const QString& id) {
        // The neighbour is the row one step away in the visible order; past either end it is the
        // row itself. For the top row with step -1, row becomes -1, the neighbour is id, and the
        // outcome is marked unchanged.
        const int row = model_.visibleRowOf(id) + step;
        const QString neighbour = row >= 0 && row < model_.rowCount() ? model_.rowAt(row).registerId : id;
        const RowChanges changes = commands().exchange(id, neighbour);
        return CommandOutcome{neighbour != id, changes.focus, changes};
    });
}

void TfrmMain::openListFromRegister(ListKind kind) {
    if (!session_.db) {
        return;
    }
    runner_.run([&] {
        const int row = grid_->currentVisibleRow();
        QString position;
        if (row >= 0 && row < model_.rowCount()) {
            const RegisterRow& r = model_.rowAt(row);
            // Pay type, payee and memo lists open on the current row's entry; category and
            // subcategory lists open with no position.
            position = kind == ListKind::PayType ? r.payTypeId()
                       : kind == ListKind::Payee ? r.payeeId()
                       : kind == ListKind::Memo  ? r.memoId()
                                                 : QString();
        }
        openLookupList(*session_.db, kind, *context_.prompter, *context_.settings, this, position, true);
        // Every row is reloaded, since the list may have renamed or removed entries that rows
        // show.
        return CommandOutcome{true, selectedRegisterId(), RowChanges::everything()};
    });
}

void TfrmMain::wireTransactionCommands() {
    actions_->wire(Cmd::Add, [this] { addTransactions(false); });
    actions_->wire(Cmd::AddUsingDate, [this] { addTransactions(true); });
    actions_->wire(Cmd::Edit, [this] { editTransaction(); });
    actions_->wire(Cmd::Delete, [this] {
        onSelected([this](const QString& id) {
            if (!context_.prompter->confirm(QCoreApplication::translate(
                    "MainCommands", "Are you sure you want to delete selected transaction?"))) {
                return CommandOutcome{};
            }
            const int row = model_.visibleRowOf(id);
            const RowChanges changes = commands().remove(id);
            // Picks the row after the deleted one from the model's current rows: with 5 rows,
            // deleting index 2 selects index 3; deleting index 4 gives next 4, equal to row, so no
            // row is selected.
            const int next = qMin(row + 1, model_.rowCount() - 1);
            return CommandOutcome{true, next >= 0 && next != row ? model_.rowAt(next).registerId : QString(),
                                  changes};
        });
    });
    actions_->wire(Cmd::Copy, [this] {
        onSelected([this](const QString& id) {
            const RowChanges changes = commands().copy(id);
            return CommandOutcome{true, changes.focus, changes};
        });
    });
    using Simple = std::function<RowChanges(const RegisterCommands&, const QString&)>;
    // Wires a command that runs one RegisterCommands call on the selected row and keeps that row
    // selected. Tag all and untag all ignore the id, but still need a selected row to run.
    const auto simple = [this](Cmd cmd, Simple f) {
        actions_->wire(cmd, [this, f] {
            onSelected([&](const QString& id) { return CommandOutcome{true, id, f(commands(), id)}; });
        });
    };
    simple(Cmd::Cleared, [](const RegisterCommands& c, const QString& id) { return c.toggleCleared(id); });
    simple(Cmd::Tag, [](const RegisterCommands& c, const QString& id) { return c.toggleTag(id); });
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
    const std::pair<Cmd, ListKind> lists[] = {{Cmd::PayTypes, ListKind::PayType},
                                              {Cmd::Payees, ListKind::Payee},
                                              {Cmd::Memos, ListKind::Memo},
                                              {Cmd::Categories, ListKind::Category},
                                              {Cmd::Subcategories, ListKind::Subcategory}};
    for (const auto& [cmd, kind] : lists) {
        // A structured binding cannot be captured in C++17, so kind is copied into an
        // init-capture.
        actions_->wire(cmd, [this, kind = kind] { openListFromRegister(kind); });
    }
    // -1 is one visible row up and 1 one row down.
    actions_->wire(Cmd::MoveUp, [this] { moveTransaction(-1); });
    actions_->wire(Cmd::MoveDown, [this] { moveTransaction(1); });
}

} // namespace tv::ui
