#pragma once

#include <QString>
#include <functional>

class QIODevice;

namespace tv::cli {

// "-": the command's file goes to the standard output.
bool isStandardOutput(const QString& path);

// Refuses (kRefused) a file that cannot be written because its folder is not there or it is a folder;
// checked before the work, so that nothing is done for an output that cannot be.
void checkOutputPath(const QString& path);

// Writes a command's file. A regular file (or a new one) is replaced whole and left to its owner alone;
// a device, FIFO or the terminal is written in place, never replaced; "-" is the standard output.
// A folder that does not exist and a write that fails are refused (kRefused).
void writeOutput(const QString& path, const std::function<void(QIODevice&)>& write);

// The same for makers that can only write to a file name (a zip archive): anything but a regular file
// gets a copy of a private temporary file.
void writeOutputByName(const QString& path, const std::function<void(const QString& file)>& make);

// A file a command reads: refused (kRefused) when it is missing or is not a plain file (a folder, a
// FIFO, a device).
void requirePlainFile(const QString& path);

// A reason to put inside a sentence ("%1 could not be read: %2."): without its own full stop.
QString bareReason(const QString& reason);

} // namespace tv::cli
