#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>
#include <vector>

// Standard zip archives over libzip, for backups: files go in under their bare names, the fastest
// compression, and come out by bare name only.
namespace tv::zip {

// An archive that could not be written or read; its text says which and why.
class ZipError : public std::runtime_error {
public:
    explicit ZipError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// The work stopped by the user; nothing was written.
struct ZipCancelled {};

// Told the share of the whole work done, from 0 to 1; false stops it.
using ZipProgress = std::function<bool(double done)>;

// Writes an archive of the files, each under its bare file name, replacing `archive` whole or not at
// all. Throws ZipError, or ZipCancelled when `progress` stopped it.
void writeArchive(const QString& archive, const QStringList& files, const ZipProgress& progress = {});

// The entries' names as the archive stores them.
QStringList entryNames(const QString& archive);

// The name an entry is extracted under: its last component ("data/tessavorn.db" gives
// "tessavorn.db"). Empty for a name that must not be extracted: absolute, with "..", or a folder.
QString bareName(const QString& stored);

// What an extraction may take. No real backup inflates beyond `maxRatio` times its compressed size.
struct ExtractLimits {
    qint64 freeBytes = -1; // -1: what the folder's file system has free
    int maxRatio = 200;
};

// Extracts every entry into `folder` under its bare name, replacing files of that name. The whole
// archive is checked first (names, declared sizes against the free space, and every entry read in
// full with its checksum), so a refused or damaged archive writes nothing. An entry is stopped the
// moment it inflates past its declared size or the ratio. Returns the names written. Throws ZipError
// or ZipCancelled.
QStringList extractArchive(const QString& archive, const QString& folder, const ZipProgress& progress = {},
                           const ExtractLimits& limits = {});

} // namespace tv::zip
