#pragma once

#include "interchange/ReaderSupport.h"
#include "interchange/StagedRow.h"

namespace tv {

// Open Financial Exchange and its relatives (QFX, QBO, OFC): SGML with unclosed elements or XML,
// bank and credit card statements, several in one file. An investment statement is refused.
StagedImport readOfx(const QString& text, ReadContext& context);

} // namespace tv
