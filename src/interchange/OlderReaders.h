#pragma once

#include "interchange/ReaderSupport.h"
#include "interchange/StagedRow.h"

#include <optional>

namespace tv {

// The ".tvk" layout of older versions: character-7-separated, a header line, and fields that may
// be enciphered with a password. Nothing when the user gives no password or a wrong one.
std::optional<StagedImport> readTvk(const QString& text, ReadContext& context);

// The ".tv3" export of older versions, whose dates must have one of the shapes those versions wrote.
StagedImport readTv3(const QString& text, ReadContext& context);

} // namespace tv
