/*
 * Picks one cell's background and text colours by overwriting them in rule order, so the last
 * matching rule wins. E.g. a tagged, selected row gets the focus background but the tag text
 * colour.
 */
#include "register/CellColors.h"

namespace tv {

namespace {

bool isNegative(const std::optional<Money>& m) {
    return m && m->isNegative();
}

} // namespace

CellPaint registerCellPaint(const RegisterRow& row, const QString& field, int rowIndex, bool selected,
                            const GridColors& colors) {
    CellPaint p;
    // Odd rows (1, 3, ...) take the alternate colour.
    p.background = rowIndex % 2 == 1 ? colors.alternate : colors.color;
    if (!row.isCleared()) {
        p.background = colors.uncleared;
    }
    if (row.tag) {
        p.background = colors.tag;
    }
    if (selected) {
        p.background = colors.focus;
    }
    p.text = row.expense ? colors.expense : colors.income;
    if ((field == QLatin1String("Balance") && isNegative(row.balance)) ||
        (field == QLatin1String("Bank") && isNegative(row.bank))) {
        p.text = colors.negative;
    }
    if (row.tag) {
        p.text = colors.tagText;
    }
    return p;
}

} // namespace tv
