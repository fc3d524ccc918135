#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

// The reader of the older ".001" backup archives: a header, then entries of blocks (zlib streams or
// stored bytes), possibly spread over several volume files "name.001", "name.002", ...
namespace tv::backup {

enum class Archive001Failure {
    CannotReadArchive,  // the layout is broken: a bad header, a length out of bounds, a cut-off file
    InvalidArchiveType, // a block-list marker that is not this layout's
    CannotReadFile,     // a restored file could not be created or written, or has no usable name
    CompressionError,   // zlib refused a block
    Cancelled,          // the user cancelled at the request for the next volume
    OlderTables,        // the archive holds the older table engine's files
};

// Why the archive was not read whole. Its message is the one the user is shown.
class Archive001Error : public std::runtime_error {
public:
    Archive001Error(Archive001Failure failure, const QString& message)
        : std::runtime_error(message.toStdString()), failure_(failure) {}
    Archive001Failure failure() const { return failure_; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    Archive001Failure failure_;
};

// Asked when the archive continues in volume `number` (2, 3, ...), before looking for its file; true
// when the user says it is there, false to cancel.
using VolumeRequest = std::function<bool(int number)>;

// The name a stored entry is written under: the last component of the stored bytes read one 8-bit
// character per byte, with folder parts of either separator and a drive dropped. Empty for a name
// that must not be written (empty, "." or "..", a bare root or drive, control characters).
QString entryFileName(const QByteArray& stored);

// Reads the archive whole and writes its files into `folder` (which the caller owns: a staging
// folder, never the data folder), each dated as stored. Returns the names written. Throws
// Archive001Error; what it wrote before is then left for the caller to remove.
QStringList readArchive001(const QString& archive, const QString& folder, const VolumeRequest& nextVolume,
                           const std::function<void(int percent)>& progress = {});

} // namespace tv::backup
