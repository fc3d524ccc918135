#pragma once

#include <QString>
#include <vector>

namespace tv {

// One visible column of a grid: the field, its width in characters and its title.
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

// Reads the stored column-list text: quoted items of field TAB width TAB title TAB F, each
// followed by a comma. Empty text, text without a TAB, or a list that names an unknown field
// or a bad width gives the built-in list. The old field name "Select" reads as "Tag".
std::vector<GridColumn> parseRegisterColumns(const QString& stored);
QString formatColumnList(const std::vector<GridColumn>& columns);

} // namespace tv
