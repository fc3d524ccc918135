#pragma once

#include "register/ColumnList.h"
#include "register/MainSettings.h"

#include <QString>
#include <utility>
#include <vector>

namespace tv {

// Everything the settings dialog shows and changes, apart from its windows.
struct SettingsChoices {
    GridColors colors;
    std::vector<std::pair<QString, bool>> columns; // stored titles in list order, ticked or not
    bool indicator = false;
    bool automaticBackup = false, automaticBackupPrompt = false, noDuePrompt = false;
    std::array<bool, 5> newEntryPrompts{}; // pay type, payee, memo, category, subcategory
    QString printer;                       // empty: the default printer
    bool autofillMemo = true, autofillAmount = true;
    int wordAmountChar = 0; // 0 asterisks, 1 nothing
    bool checkNoDate = false;
    bool titleSort = false;
    int calculateBalance = 0, calculateBank = 0;
    bool noBankRunClearedEmpty = false, calculatedOnlyUnhidden = false, proportional = true, noTheme = false;
    friend bool operator==(const SettingsChoices&, const SettingsChoices&) = default;
};

// What closing the settings window changes besides the columns, so that only that is done again.
struct SettingsEffect {
    bool store = false;    // a value differs from what the window opened with
    bool look = false;     // colours, indicator or shared widths: the grid is repainted
    bool balances = false; // a calculation setting: the balances are computed again
};
SettingsEffect settingsEffect(const SettingsChoices& opened, const SettingsChoices& chosen);

// The column list as the dialog opens it: the visible columns' titles ticked, in their order, then
// unticked the titles of the fixed set that are not listed yet.
std::vector<std::pair<QString, bool>> columnChoices(const std::vector<GridColumn>& visible);
// The register columns of the ticked titles: a visible column keeps its item and width, any other
// title gets its built-in item; nothing ticked gives the built-in list.
std::vector<GridColumn> rebuildColumns(const std::vector<std::pair<QString, bool>>& choices,
                                       const std::vector<GridColumn>& visible);

SettingsChoices readSettingsChoices(const MainSettings& main, const SettingsStore& store,
                                    const std::vector<GridColumn>& visible);
// Takes over every value but the columns into the main window's settings and stores them (writing
// only those the store does not hold yet). Colours that name no colour become the ones the grid can
// show.
void storeSettingsChoices(SettingsChoices choices, MainSettings& main, SettingsStore& store);

// The colours the "Default" item sets (Tag Text keeps its colour).
GridColors defaultGridColors(const GridColors& current);

} // namespace tv
