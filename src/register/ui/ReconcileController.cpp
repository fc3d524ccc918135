/*
 * Registers the Reconcile and Reconciliations commands, both of which need an open database.
 * Reconcile builds a Place from the session, loads a Reconciler with the proposed statement and
 * runs TfrmReconcile modally. Both commands return only the ids they wrote, so only those rows
 * refresh while the register's selection is kept.
 */
#include "register/ui/ReconcileController.h"

#include "ledger/Clock.h"
#include "ledger/Startup.h"
#include "reconcile/Reconciler.h"
#include "reconcile/ui/TfrmAdjustment.h"
#include "reconcile/ui/TfrmReconcile.h"
#include "reconcile/ui/TfrmReconciliations.h"

#include <QMainWindow>

namespace tv::ui {

ReconcileController::ReconcileController(FeatureContext& context) : FeatureController(context) {
    command(Cmd::Reconcile, Needs::Database, [this] { return reconcile(); });
    command(Cmd::Reconciliations, Needs::Database, [this] { return reconciliations(); });
}

CommandOutcome ReconcileController::reconcile() {
    Session& s = c_.session;
    const reconcile::Place place{*s.db, s.file.fileId, s.user.userId, s.user.name, appClock()};
    reconcile::Reconciler reconciler(place);
    reconciler.load(reconcile::proposedStatement(place));
    reconcile::ui::TfrmReconcile window(reconciler, c_.prompter, c_.store, &c_.window);
    // The callback reads *s.db when it is called, not when it is set.
    window.setAskAdjustment([&s](Money difference, QWidget* parent) {
        return reconcile::ui::askAdjustment(*s.db, difference, parent);
    });
    window.exec();
    QStringList written = window.clearedIds();
    // The adjustment is added only when it is not already cleared, e.g. cleared {A,B} and
    // adjustment C give {A,B,C}.
    if (!window.adjustmentId().isEmpty() && !written.contains(window.adjustmentId())) {
        written << window.adjustmentId();
    }
    // A window closed without writing anything returns an empty outcome.
    if (written.isEmpty()) {
        return CommandOutcome{};
    }
    return CommandOutcome{true, c_.host.selectedRegisterId(), RowChanges::wrote(written)};
}

CommandOutcome ReconcileController::reconciliations() {
    Session& s = c_.session;
    reconcile::ui::TfrmReconciliations window(*s.db, s.file.fileId, c_.prompter, c_.store, &c_.window);
    window.exec();
    if (window.unclearedIds().isEmpty()) {
        return CommandOutcome{};
    }
    return CommandOutcome{true, c_.host.selectedRegisterId(), RowChanges::wrote(window.unclearedIds())};
}

} // namespace tv::ui
