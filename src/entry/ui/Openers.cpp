/*
 * Runs the list window modally on the stack. The direction is set before positioning, because
 * checking the radio button reloads the rows.
 */
#include "entry/ui/Openers.h"

#include "entry/ui/TfrmLookupList.h"

namespace tv::ui {

void openLookupList(db::Database& db, ListKind kind, Prompter& prompter, SettingsStore& settings,
                    QWidget* parent, const QString& positionId, bool expense) {
    TfrmLookupList window(db, kind, prompter, settings, parent);
    window.setExpense(expense);
    window.position(positionId);
    window.exec();
}

} // namespace tv::ui
