#pragma once

#include <QList>

class QTableView;

namespace tv {
class ScheduleGridModel;
class SettingsStore;
} // namespace tv

namespace tv::ui {

// A schedule grid with the register's look: its fonts, background and alternate row colour, with
// expense and income lines in the register's text colours. The named columns share the room that the
// others, fitted to their contents, leave.
void setUpScheduleGrid(QTableView* grid, ScheduleGridModel* model, const SettingsStore& settings,
                       const QList<int>& stretched);

} // namespace tv::ui
