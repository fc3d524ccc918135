#pragma once

class QTableView;

namespace tv {
class SettingsStore;
}

namespace tv::ui {

// The look of the main register grid, shared by the smaller grids: its fonts, background,
// alternating row colour and selected-row colour, with black text.
void applyMainGridLook(QTableView* grid, const SettingsStore& settings);

} // namespace tv::ui
