// The main window's sort and filter commands: the sort order, creating, loading or deleting saved
// filters, cancelling the active one.
#include "ledger/Clock.h"
#include "platform/prompt/Prompter.h"
#include "register/FilterFile.h"
#include "register/FindQuery.h"
#include "register/ui/RegisterGrid.h"
#include "register/ui/TfrmFilter.h"
#include "register/ui/TfrmFind.h"
#include "register/ui/TfrmMain.h"
#include "register/ui/TfrmSort.h"

#include <QCoreApplication>

namespace tv::ui {

// A new active filter (or none), applied to the rows in memory; the cursor goes to the last row.
CommandOutcome TfrmMain::useFilter(const QString& name) {
    settings_.filter = name;
    RefreshRegister({}, RowChanges::none());
    const QString problem = filterFile_->takeProblem();
    if (!problem.isEmpty()) {
        context_.prompter->error(problem);
        settings_.filter.clear();
        RefreshRegister({}, RowChanges::none());
    }
    grid_->selectVisibleRow(model_.rowCount() - 1);
    return {};
}

void TfrmMain::createFilter() {
    runner_.run([this] {
        const RegisterFilter current =
            filterFile_->filter(settings_.filter).value_or(RegisterFilter{settings_.filter, true, {}});
        TfrmFilter dialog(current, *context_.prompter, this);
        QString saved;
        dialog.setKeeper([&](const RegisterFilter& typed) { return keepFilter(typed, saved); });
        if (dialog.exec() != QDialog::Accepted) {
            return useFilter(settings_.filter);
        }
        return useFilter(saved);
    });
}

bool TfrmMain::keepFilter(RegisterFilter typed, QString& savedName) {
    // After a failed save the name typed then is proposed again.
    const QString proposal = savedName.isEmpty() ? settings_.filter : savedName;
    const auto name = typed.isEmpty()
                          ? std::nullopt
                          : context_.prompter->textInput(
                                QCoreApplication::translate("ViewCommands", "Filter Name"),
                                QCoreApplication::translate("ViewCommands", "Name of Filter?"), proposal);
    savedName.clear();
    if (!name || name->trimmed().isEmpty()) {
        return true; // no name: the window closes on no filter
    }
    typed.name = name->trimmed();
    savedName = typed.name;
    // What was typed stays in the window, and the filter in force stays, until it can be saved.
    if (!filterFile_->save(typed)) {
        context_.prompter->error(
            QCoreApplication::translate("ViewCommands", "The filter could not be saved in %1.")
                .arg(context_.folders.filterFile));
        return false;
    }
    savedName = filterFile_->filter(typed.name) ? typed.name : QString();
    return true;
}

void TfrmMain::loadSavedFilter() {
    runner_.run([this] {
        const QStringList names = filterFile_->names();
        if (names.isEmpty()) {
            context_.prompter->information(
                QCoreApplication::translate("ViewCommands", "You do not have any saved filters."));
            return CommandOutcome{};
        }
        TfrmSelectFilter dialog(names, *context_.prompter, this);
        if (dialog.exec() != QDialog::Accepted) {
            return useFilter(settings_.filter);
        }
        const QStringList gone = dialog.removedNames();
        if (!gone.isEmpty() && !filterFile_->remove(gone)) {
            context_.prompter->error(
                QCoreApplication::translate("ViewCommands", "The saved filters could not be changed in %1.")
                    .arg(context_.folders.filterFile));
        }
        const QString chosen = dialog.chosenName();
        return useFilter(chosen.isEmpty() ? (gone.contains(settings_.filter) ? QString() : settings_.filter)
                                          : chosen);
    });
}

void TfrmMain::sortRegister() {
    runner_.run([this] {
        TfrmSort dialog(settings_.sort, this);
        if (dialog.exec() != QDialog::Accepted) {
            return CommandOutcome{};
        }
        applySort(dialog.sortText());
        return CommandOutcome{};
    });
}

void TfrmMain::applySort(const QString& sort) {
    const QString before = settings_.sort;
    settings_.sort = sort;
    try {
        // The rows in memory are put in the new order when they can be; else the register is read.
        RefreshRegister(selectedRegisterId(), RowChanges::none());
    } catch (...) {
        // Only an order the register shows is kept and stored.
        settings_.sort = before;
        throw;
    }
    if (settings_.sort != before) {
        context_.settings->WriteSettingString(QStringLiteral("General"), QStringLiteral("Sort"),
                                              settings_.sort);
    }
}

void TfrmMain::findTransaction() {
    runner_.run([this] {
        const FindQuery query(model_.allRows());
        TfrmFind dialog(query, *context_.prompter, *context_.settings, appClock().today(), this);
        if (dialog.exec() != QDialog::Accepted || dialog.chosenId().isEmpty()) {
            return CommandOutcome{};
        }
        const int row = model_.visibleRowOf(dialog.chosenId());
        if (row >= 0) {
            grid_->selectVisibleRow(row);
        }
        return CommandOutcome{};
    });
}

void TfrmMain::wireFilterCommands() {
    actions_->wire(Cmd::Sort, [this] { sortRegister(); });
    actions_->wire(Cmd::Find, [this] {
        if (session_.db) {
            findTransaction();
        }
    });
    filterFile_ = std::make_unique<FilterFile>(context_.folders.filterFile);
    actions_->wire(Cmd::CreateFilter, [this] { createFilter(); });
    actions_->wire(Cmd::LoadFilter, [this] { loadSavedFilter(); });
    actions_->wire(Cmd::CancelFilter, [this] { runner_.run([this] { return useFilter({}); }); });
}

} // namespace tv::ui
