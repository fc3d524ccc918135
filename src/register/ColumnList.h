#pragma once

#include <QString>
#include <vector>

namespace tv {

// One visible column of a grid: the field, its width in characters and its title. The title is stored
// in the settings and keys the settings dialog's column list, so it stays English; windows show it
// through shownColumnTitle().
struct GridColumn {
    QString field;
    int width = 10;
    QString title;
    friend bool operator==(const GridColumn&, const GridColumn&) = default;
};

// The register grid's built-in columns.
const std::vector<GridColumn>& builtInRegisterColumns();

// Every field of the register view that may be shown, with its title.
QString registerFieldTitle(const QString& field);
bool isShowableRegisterField(const QString& field);
// A column title as windows show it: a built-in title in the user's language, any other as stored.
QString shownColumnTitle(const QString& title);

// Reads the stored column-list text: quoted items of field TAB width TAB title TAB F, each
// followed by a comma. Empty text, text without a TAB, or a list that names an unknown field
// or a bad width gives the built-in list. The old field name "Select" reads as "Tag".
std::vector<GridColumn> parseRegisterColumns(const QString& stored);
QString formatColumnList(const std::vector<GridColumn>& columns);

} // namespace tv
