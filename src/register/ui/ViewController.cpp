/*
 * Carries out how the main window views its register: the sort order, find, and creating, loading,
 * deleting or cancelling saved filters, all working on the shared state in c_. The constructor
 * registers each command with what it needs and routes clicks on the grid's column titles to
 * titleClicked. A filter or sort change sets a field of c_.settings and then asks the host to
 * RefreshRegister, which reads that field. useFilter and applySort put the field back when the
 * refresh reports a problem or throws, so the settings name only what the register shows.
 */
#include "register/ui/ViewController.h"

#include "ledger/Clock.h"
#include "ledger/Folders.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/Prompter.h"
#include "register/FilterFile.h"
#include "register/FindQuery.h"
#include "register/MainSettings.h"
#include "register/RefreshRegister.h"
#include "register/RegisterModel.h"
#include "register/TitleSort.h"
#include "register/ui/RegisterGrid.h"
#include "register/ui/TfrmFilter.h"
#include "register/ui/TfrmFind.h"
#include "register/ui/TfrmSort.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMainWindow>

namespace tv::ui {

// Each command is tied to its Cmd and to what it needs; only Find is marked as needing a database.
ViewController::ViewController(FeatureContext& context) : FeatureController(context) {
    command(Cmd::Sort, Needs::Nothing, [this] { return sortRegister(); });
    command(Cmd::Find, Needs::Database, [this] { return findTransaction(); });
    command(Cmd::CreateFilter, Needs::Nothing, [this] { return createFilter(); });
    command(Cmd::LoadFilter, Needs::Nothing, [this] { return loadSavedFilter(); });
    command(Cmd::CancelFilter, Needs::Nothing, [this] { return useFilter({}); });
    // The window is the context object of this connection, so the connection ends when the window
    // is destroyed.
    QObject::connect(c_.grid.header(), &QHeaderView::sectionClicked, &c_.window,
                     [this](int column) { titleClicked(column); });
}

// A new active filter (or none), applied to the rows in memory; the cursor goes to the last row.
CommandOutcome ViewController::useFilter(const QString& name) {
    // Set before the refresh because the refresh reads the filter from the settings.
    c_.settings.filter = name;
    c_.host.RefreshRegister({}, RowChanges::none());
    // A filter the file could not apply leaves its problem here. The filter is then dropped and
    // the register shown again unfiltered, so the settings never keep a filter that failed.
    const QString problem = c_.filterFile.takeProblem();
    if (!problem.isEmpty()) {
        c_.prompter.error(problem);
        c_.settings.filter.clear();
        c_.host.RefreshRegister({}, RowChanges::none());
    }
    // With no rows this asks for row -1.
    c_.grid.selectVisibleRow(c_.model.rowCount() - 1);
    return {};
}

CommandOutcome ViewController::createFilter() {
    const QString& inForce = c_.settings.filter;
    // A name not found in the file still opens the window, on an empty filter carrying that name.
    const RegisterFilter current = c_.filterFile.filter(inForce).value_or(RegisterFilter{inForce, true, {}});
    TfrmFilter dialog(current, c_.prompter, &c_.window);
    QString saved;
    // The keeper may run more than once while the window is open. saved carries the name from its
    // last call and is read only after exec returns.
    dialog.setKeeper([&](const RegisterFilter& typed) { return keepFilter(typed, saved); });
    if (dialog.exec() != QDialog::Accepted) {
        // Cancel reapplies the filter in force, which checks it again and moves to the last row.
        return useFilter(c_.settings.filter);
    }
    // An empty saved (no name given, or the filter not found again after saving) leaves the
    // register unfiltered.
    return useFilter(saved);
}

// Example: saved empty, "Rent" in force, so the prompt proposes "Rent". The user types " Bills ",
// which becomes "Bills". If the save fails, saved stays "Bills" and false keeps the window open.
bool ViewController::keepFilter(RegisterFilter typed, QString& savedName) {
    // After a failed save the name typed then is proposed again.
    const QString proposal = savedName.isEmpty() ? c_.settings.filter : savedName;
    // An empty filter skips the name prompt and counts as no name.
    const auto name =
        typed.isEmpty()
            ? std::nullopt
            : c_.prompter.textInput(QCoreApplication::translate("ViewCommands", "Filter Name"),
                                    QCoreApplication::translate("ViewCommands", "Name of Filter?"), proposal);
    // Cleared before the checks, so a cancelled prompt or a blank name leaves saved empty.
    savedName.clear();
    if (!name || name->trimmed().isEmpty()) {
        return true; // no name: the window closes on no filter
    }
    typed.name = name->trimmed();
    savedName = typed.name;
    // What was typed stays in the window, and the filter in force stays, until it can be saved.
    if (!c_.filterFile.save(typed)) {
        c_.prompter.error(QCoreApplication::translate("ViewCommands", "The filter could not be saved in %1.")
                              .arg(c_.folders.filterFile));
        return false;
    }
    // The name is kept only when the file gives the filter back under it.
    savedName = c_.filterFile.filter(typed.name) ? typed.name : QString();
    return true;
}

CommandOutcome ViewController::loadSavedFilter() {
    const QStringList names = c_.filterFile.names();
    if (names.isEmpty()) {
        c_.prompter.information(
            QCoreApplication::translate("ViewCommands", "You do not have any saved filters."));
        return CommandOutcome{};
    }
    TfrmSelectFilter dialog(names, c_.prompter, &c_.window);
    // Copied before exec, so the choice below is judged against the filter active when the window
    // opened.
    const QString inForce = c_.settings.filter;
    if (dialog.exec() != QDialog::Accepted) {
        return useFilter(inForce);
    }
    const QStringList gone = dialog.removedNames();
    // A failed deletion is reported, but the choice is still applied.
    if (!gone.isEmpty() && !c_.filterFile.remove(gone)) {
        c_.prompter.error(
            QCoreApplication::translate("ViewCommands", "The saved filters could not be changed in %1.")
                .arg(c_.folders.filterFile));
    }
    const QString chosen = dialog.chosenName();
    // Example: nothing chosen and "Rent" in force: if "Rent" was deleted the register goes
    // unfiltered, else "Rent" stays. A chosen name always wins.
    return useFilter(chosen.isEmpty() ? (gone.contains(inForce) ? QString() : inForce) : chosen);
}

CommandOutcome ViewController::sortRegister() {
    TfrmSort dialog(c_.settings.sort, &c_.window);
    // A cancelled sort window neither refreshes nor stores anything.
    if (dialog.exec() == QDialog::Accepted) {
        applySort(dialog.sortText());
    }
    return CommandOutcome{};
}

void ViewController::titleClicked(int column) {
    const RegisterModel& model = c_.model;
    // Title sorting can be switched off in the settings. Clicks on an empty register or on a
    // column outside the model do nothing.
    if (!c_.settings.titleSort || model.rowCount() == 0 || column < 0 || column >= model.columnCount()) {
        return;
    }
    c_.runner.run([&] {
        // The new order comes from the clicked field and the order line of the last refresh. No
        // value means the click changes nothing.
        if (const auto sort = sortAfterTitleClick(model.fieldAt(column), c_.lastRefresh.orderByLine)) {
            applySort(*sort);
        }
        return CommandOutcome{};
    });
}

void ViewController::applySort(const QString& sort) {
    // A reference into the settings, so the refresh below reads the new order.
    QString& inForce = c_.settings.sort;
    const QString before = inForce;
    inForce = sort;
    try {
        // The rows in memory are put in the new order when they can be; else the register is read.
        c_.host.RefreshRegister(c_.host.selectedRegisterId(), RowChanges::none());
    } catch (...) {
        // Only an order the register shows is kept and stored.
        inForce = before;
        // Rethrown after the old order is restored, so the caller still sees the failure.
        throw;
    }
    // Stored only when the order really changed.
    if (inForce != before) {
        c_.store.write(keys::sort, inForce);
    }
}

CommandOutcome ViewController::findTransaction() {
    // The query is built from every row in the model. When visibleRowOf gives a negative row, the
    // cursor stays where it is.
    const FindQuery query(c_.model.allRows());
    TfrmFind dialog(query, c_.prompter, c_.store, appClock().today(), &c_.window);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenId().isEmpty()) {
        return CommandOutcome{};
    }
    const int row = c_.model.visibleRowOf(dialog.chosenId());
    if (row >= 0) {
        c_.grid.selectVisibleRow(row);
    }
    return CommandOutcome{};
}

} // namespace tv::ui
