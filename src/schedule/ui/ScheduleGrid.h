#pragma once

class QTableView;

namespace tv {
class ScheduleGridModel;
class SettingsStore;
} // namespace tv

namespace tv::ui {

// A schedule grid with the register's look: its fonts, background and alternate row colour, with
// expense and income lines in the register's text colours. Columns fit their titles and values.
void setUpScheduleGrid(QTableView* grid, ScheduleGridModel* model, const SettingsStore& settings);

} // namespace tv::ui
