#pragma once

#include "interchange/Export.h"
#include "register/RegisterRow.h"

#include <vector>

namespace tv {

class RegisterModel;

// A register row as the exports and Save Transactions As write it.
ExportRow exportRow(const RegisterRow& r);
// The rows the register shows: those that pass the filter, in the present order.
std::vector<ExportRow> shownRows(const RegisterModel& model);

} // namespace tv
