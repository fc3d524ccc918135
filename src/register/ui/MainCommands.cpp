// The main window's commands on transactions: each runs through the command runner.
#include "entry/ui/Openers.h"
#include "entry/ui/TfrmSplit.h"
#include "entry/ui/TfrmTransaction.h"
#include "ledger/Clock.h"
#include "platform/prompt/Prompter.h"
#include "register/ui/RegisterGrid.h"
#include "register/ui/TfrmMain.h"

#include <QAction>

namespace tv::ui {

RegisterCommands TfrmMain::commands() const {
    return RegisterCommands({*session_.db, session_.file.fileId, session_.user.userId, appClock(),
                             context_.settings->ReadSettingBool(QStringLiteral("General"),
                                                                QStringLiteral("CheckNoDate"), false)});
}

EntrySettings TfrmMain::entrySettings() const {
    EntrySettings s;
    s.autofillMemo = settings_.autofillMemo;
    s.autofillAmount = settings_.autofillAmount;
    return s;
}

void TfrmMain::onSelected(const std::function<CommandOutcome(const QString&)>& work) {
    const QString id = selectedRegisterId();
    if (id.isEmpty() || !session_.db) {
        return;
    }
    runner_.run([&] { return work(id); });
}

bool TfrmMain::runTransactionDialog(TransactionEditor& editor, bool* repeat) {
    TfrmTransaction dialog(*session_.db, editor, *context_.prompter, *context_.settings, appClock(), this);
    dialog.setOpeners(
        [this, &dialog](ListKind kind, const QString& id, bool expense) {
            openLookupList(*session_.db, kind, *context_.prompter, *context_.settings, &dialog, id, expense);
        },
        [this, &dialog, &editor](const QStringList& header) {
            editor.postPending();
            TfrmSplit splits(*session_.db, editor.row().registerId, header, *context_.prompter,
                             *context_.settings, &dialog);
            splits.openList = [this, &splits](ListKind kind) {
                openLookupList(*session_.db, kind, *context_.prompter, *context_.settings, &splits);
            };
            splits.exec();
        });
    if (repeat) {
        dialog.setRepeat(*repeat);
    }
    const bool ok = dialog.exec() == QDialog::Accepted;
    if (ok && repeat) {
        *repeat = dialog.repeatTicked();
    }
    return ok;
}

void TfrmMain::addTransactions(bool usingDate) {
    if (!session_.db) {
        return;
    }
    bool again = true;
    while (again) {
        again = false;
        runner_.run([&] {
            const int row = grid_->currentVisibleRow();
            const bool hasRow = usingDate && row >= 0 && row < model_.rowCount();
            TransactionEditor editor =
                commands().beginAdd(entrySettings(), hasRow ? &model_.rowAt(row) : nullptr);
            bool repeat = settings_.repeat;
            if (!runTransactionDialog(editor, &repeat)) {
                return CommandOutcome{true, editor.posted ? editor.row().registerId : QString()};
            }
            settings_.repeat = repeat;
            again = repeat;
            return CommandOutcome{true, commands().save(editor)};
        });
    }
}

void TfrmMain::editTransaction() {
    onSelected([this](const QString& id) {
        auto editor = commands().beginEdit(entrySettings(), id);
        if (!editor || !runTransactionDialog(*editor, nullptr)) {
            return CommandOutcome{editor && editor->posted, id};
        }
        return CommandOutcome{true, commands().save(*editor)};
    });
}

void TfrmMain::moveTransaction(int step) {
    if (!lastRefresh_.moveEnabled) {
        return;
    }
    onSelected([this, step](const QString& id) {
        const int row = model_.visibleRowOf(id) + step;
        const QString neighbour = row >= 0 && row < model_.rowCount() ? model_.rowAt(row).registerId : id;
        return CommandOutcome{neighbour != id, commands().exchange(id, neighbour)};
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
            position = kind == ListKind::PayType ? r.payTypeId
                       : kind == ListKind::Payee ? r.payeeId
                       : kind == ListKind::Memo  ? r.memoId
                                                 : QString();
        }
        openLookupList(*session_.db, kind, *context_.prompter, *context_.settings, this, position, true);
        return CommandOutcome{true, selectedRegisterId()};
    });
}

void TfrmMain::wireTransactionCommands() {
    actions_->wire(Cmd::Add, [this] { addTransactions(false); });
    actions_->wire(Cmd::AddUsingDate, [this] { addTransactions(true); });
    actions_->wire(Cmd::Edit, [this] { editTransaction(); });
    actions_->wire(Cmd::Delete, [this] {
        onSelected([this](const QString& id) {
            if (!context_.prompter->confirm(
                    QStringLiteral("Are you sure you want to delete selected transaction?"))) {
                return CommandOutcome{};
            }
            const int row = model_.visibleRowOf(id);
            commands().remove(id);
            const int next = qMin(row + 1, model_.rowCount() - 1);
            return CommandOutcome{true, next >= 0 && next != row ? model_.rowAt(next).registerId : QString()};
        });
    });
    actions_->wire(Cmd::Copy, [this] {
        onSelected([this](const QString& id) { return CommandOutcome{true, commands().copy(id)}; });
    });
    const auto simple = [this](Cmd cmd, std::function<void(const RegisterCommands&, const QString&)> f) {
        actions_->wire(cmd, [this, f] {
            onSelected([&](const QString& id) {
                f(commands(), id);
                return CommandOutcome{true, id};
            });
        });
    };
    simple(Cmd::Cleared, [](const RegisterCommands& c, const QString& id) { c.toggleCleared(id); });
    simple(Cmd::Tag, [](const RegisterCommands& c, const QString& id) { c.toggleTag(id); });
    simple(Cmd::TagAll, [](const RegisterCommands& c, const QString&) { c.setTagAll(true); });
    simple(Cmd::UntagAll, [](const RegisterCommands& c, const QString&) { c.setTagAll(false); });
    simple(Cmd::ClearDatePlus, [](const RegisterCommands& c, const QString& id) { c.shiftClearDate(id, 1); });
    simple(Cmd::ClearDateMinus,
           [](const RegisterCommands& c, const QString& id) { c.shiftClearDate(id, -1); });
    simple(Cmd::TimePlus, [](const RegisterCommands& c, const QString& id) { c.shiftTime(id, 1, false); });
    simple(Cmd::TimeMinus, [](const RegisterCommands& c, const QString& id) { c.shiftTime(id, -1, false); });
    simple(Cmd::ClearTimePlus,
           [](const RegisterCommands& c, const QString& id) { c.shiftTime(id, 1, true); });
    simple(Cmd::ClearTimeMinus,
           [](const RegisterCommands& c, const QString& id) { c.shiftTime(id, -1, true); });
    const std::pair<Cmd, ListKind> lists[] = {{Cmd::PayTypes, ListKind::PayType},
                                              {Cmd::Payees, ListKind::Payee},
                                              {Cmd::Memos, ListKind::Memo},
                                              {Cmd::Categories, ListKind::Category},
                                              {Cmd::Subcategories, ListKind::Subcategory}};
    for (const auto& [cmd, kind] : lists) {
        actions_->wire(cmd, [this, kind = kind] { openListFromRegister(kind); });
    }
    actions_->wire(Cmd::MoveUp, [this] { moveTransaction(-1); });
    actions_->wire(Cmd::MoveDown, [this] { moveTransaction(1); });
}

} // namespace tv::ui
