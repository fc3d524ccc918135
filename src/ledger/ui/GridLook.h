#pragma once

class QFont;
class QPainter;
class QPalette;
class QRect;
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
// The sort arrow at the right end of a column title, pointing up for ascending; a later sort key
// (`level` above 1) shows its number beside the arrow.
void paintSortArrow(QPainter& painter, const QRect& section, bool ascending, int level,
                    const QPalette& palette, const QFont& font);

} // namespace tv::ui
