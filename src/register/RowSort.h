#pragma once

#include "register/RegisterOrder.h"

#include <vector>

namespace tv {

// Puts the rows in the order of a placeable `order`, as the view's query orders them. Each row's
// keys are packed into integers once, so a million rows sort in a fraction of a second; an order
// whose keys cannot be packed is followed by comparing rows.
void sortRows(std::vector<RegisterRow>& rows, const RegisterOrder& order);

// Moves the rows so that position p holds the row that was at `from[p]`, without a second copy of
// the rows.
void permuteRows(std::vector<RegisterRow>& rows, std::vector<quint32>& from);

} // namespace tv
