#pragma once

#include "register/MainSettings.h"
#include "register/RegisterRow.h"

#include <QColor>

namespace tv {

struct CellPaint {
    QColor background;
    QColor text;
};

// The colour rules of one register cell, later rules over earlier ones: uncleared background,
// tag background, selected row, income or expense text, negative Balance/Bank text, tag text.
// Rows no background rule touches take the grid colour, every other one the alternate colour.
CellPaint registerCellPaint(const RegisterRow& row, const QString& field, int rowIndex, bool selected,
                            const GridColors& colors);

} // namespace tv
