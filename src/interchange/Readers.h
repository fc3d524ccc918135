#pragma once

#include "interchange/ReaderSupport.h"
#include "interchange/StagedRow.h"

#include <optional>

namespace tv {

// The reader a file's extension selects; nothing for an extension no reader takes.
std::optional<ImportFormat> formatOfPath(const QString& path);

// Reads a file into staged rows. Throws ImportError with the message to show when the file cannot
// be read (an unsupported extension gives "File Not Supported"); nothing when the user stopped it.
// Texts are cut to their field widths and a withdrawal always carries a pay type.
std::optional<StagedImport> readImportFile(const QString& path, ReadContext& context);

// The same for a text already in memory.
std::optional<StagedImport> readImportText(ImportFormat format, const QString& text, ReadContext& context);

// What a reading says beside its rows: how many lines were left out, quoting the first few; nothing
// when none was.
QString droppedLinesText(const DroppedLines& dropped);
// The order dates were read in because every date of the file read more than one way.
QString assumedDateOrderText(DateOrder order);

} // namespace tv
