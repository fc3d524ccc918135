#pragma once

class QTableView;

namespace tv {
class SettingsStore;
}

namespace tv::ui {

// A read-only list grid with whole-row selection and the look of the main register grid: its fonts,
// background, alternating row colour and selected-row colour, with black text.
void setUpListGrid(QTableView* grid, const SettingsStore& settings);
// Draws the check marks of flag columns in the middle of their cells.
void centreCheckMarks(QTableView* grid);

} // namespace tv::ui
