#pragma once

#include "interchange/ReaderSupport.h"
#include "interchange/StagedRow.h"

namespace tv {

// Quicken interchange text: bank, cash and credit card blocks, one line per field.
// With several blocks the user picks one, or reads them all.
StagedImport readQif(const QString& text, ReadContext& context);

} // namespace tv
