#include "platform/zip/Zip.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <limits>
#include <memory>
#include <zip.h>

namespace tv::zip {

namespace {

QString message(const char* text) {
    return QCoreApplication::translate("tv::zip::Zip", text);
}

struct Closer {
    void operator()(zip_t* za) const { zip_discard(za); }
};
using Archive = std::unique_ptr<zip_t, Closer>;

QString openError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

Archive open(const QString& path, int flags) {
    int code = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), flags, &code);
    if (!za) {
        throw ZipError(message(QT_TRANSLATE_NOOP("tv::zip::Zip", "The archive %1 cannot be opened: %2"))
                           .arg(QDir::toNativeSeparators(path), openError(code)));
    }
    return Archive(za);
}

struct Progress {
    const ZipProgress& tell;
    bool stopped = false;
};

void onProgress(zip_t*, double done, void* data) {
    auto* p = static_cast<Progress*>(data);
    if (p->tell && !p->stopped && !p->tell(done)) {
        p->stopped = true;
    }
}

int onCancel(zip_t*, void* data) {
    return static_cast<Progress*>(data)->stopped ? 1 : 0;
}

void addFile(zip_t* za, const QString& file) {
    const QString name = QFileInfo(file).fileName();
    zip_source_t* source = zip_source_file(za, QFile::encodeName(file).constData(), 0, -1);
    const zip_int64_t index =
        source ? zip_file_add(za, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
               : -1;
    if (index < 0) {
        zip_source_free(source);
        throw ZipError(message(QT_TRANSLATE_NOOP("tv::zip::Zip", "%1 cannot be added to the archive: %2"))
                           .arg(QDir::toNativeSeparators(file), QString::fromUtf8(zip_strerror(za))));
    }
    zip_set_file_compression(za, zip_uint64_t(index), ZIP_CM_DEFLATE, 1);
}

enum class EntryRead { Whole, Damaged, DiskFull, Inflated, Stopped };

// Small entries compress unevenly; the ratio is judged past this size only.
constexpr zip_uint64_t kRatioFloor = 1 << 20;

zip_uint64_t inflationLimit(const zip_stat_t& stat, int ratio) {
    return std::max<zip_uint64_t>(stat.comp_size * zip_uint64_t(ratio), kRatioFloor);
}

struct EntryTarget {
    zip_uint64_t index;
    QString part;
    int ratio;
};

// Reads the entry into a new file beside its place, stopping at once when it grows past its
// declared size or the ratio.
EntryRead readEntry(zip_t* za, const EntryTarget& target, zip_uint64_t& done, zip_uint64_t total,
                    Progress& progress) {
    zip_stat_t stat;
    zip_file_t* entry =
        zip_stat_index(za, target.index, 0, &stat) == 0 ? zip_fopen_index(za, target.index, 0) : nullptr;
    QFile out(target.part);
    if (!entry || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (entry) {
            zip_fclose(entry);
        }
        return entry ? EntryRead::DiskFull : EntryRead::Damaged;
    }
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const zip_uint64_t limit = std::min(stat.size, inflationLimit(stat, target.ratio));
    char buffer[1 << 16];
    zip_int64_t n = 0;
    zip_uint64_t written = 0;
    EntryRead failure = EntryRead::Damaged;
    while ((n = zip_fread(entry, buffer, sizeof buffer)) > 0) {
        if (written + zip_uint64_t(n) > limit) {
            failure = EntryRead::Inflated;
            n = -1;
            break;
        }
        if (out.write(buffer, n) != n || !out.flush()) {
            failure = EntryRead::DiskFull;
            n = -1;
            break;
        }
        written += zip_uint64_t(n);
        done += zip_uint64_t(n);
        onProgress(za, total ? double(done) / double(total) : 1.0, &progress);
        if (progress.stopped) {
            break;
        }
    }
    // A checksum that does not match shows only as a failed read.
    const bool whole = n == 0 && zip_fclose(entry) == 0 && written == stat.size;
    if (n != 0) {
        zip_fclose(entry);
    }
    if (progress.stopped) {
        return EntryRead::Stopped;
    }
    return whole ? EntryRead::Whole : failure;
}

ZipError entryError(EntryRead read, const QString& name) {
    if (read == EntryRead::DiskFull) {
        return ZipError(message(QT_TRANSLATE_NOOP("tv::zip::Zip",
                                                  "The disk of the data folder is full: the entry \"%1\" of "
                                                  "the archive cannot be written; nothing was restored."))
                            .arg(name));
    }
    if (read == EntryRead::Inflated) {
        return ZipError(message(QT_TRANSLATE_NOOP("tv::zip::Zip",
                                                  "The entry \"%1\" of the archive grows far beyond its size "
                                                  "(it is no backup); nothing was restored."))
                            .arg(name));
    }
    return ZipError(
        message(QT_TRANSLATE_NOOP("tv::zip::Zip", "The entry \"%1\" of the archive cannot be read whole (the "
                                                  "archive is damaged); nothing was restored."))
            .arg(name));
}

qint64 freeSpace(const QString& folder, const ExtractLimits& limits) {
    if (limits.freeBytes >= 0) {
        return limits.freeBytes;
    }
    const QStorageInfo storage(folder);
    return storage.isValid() ? storage.bytesAvailable() : std::numeric_limits<qint64>::max();
}

QString megabytes(zip_uint64_t bytes) {
    return QString::number(double(bytes) / (1 << 20), 'f', 1);
}

} // namespace

void writeArchive(const QString& archive, const QStringList& files, const ZipProgress& progress) {
    Archive za = open(archive, ZIP_CREATE | ZIP_TRUNCATE);
    for (const QString& file : files) {
        addFile(za.get(), file);
    }
    Progress p{progress};
    zip_register_progress_callback_with_state(za.get(), 0.01, onProgress, nullptr, &p);
    zip_register_cancel_callback_with_state(za.get(), onCancel, nullptr, &p);
    // libzip writes a temporary file beside the archive and renames it into place only when whole.
    if (zip_close(za.get()) != 0) {
        if (p.stopped) {
            throw ZipCancelled{};
        }
        throw ZipError(
            message(QT_TRANSLATE_NOOP("tv::zip::Zip", "The archive %1 cannot be written: %2"))
                .arg(QDir::toNativeSeparators(archive), QString::fromUtf8(zip_strerror(za.get()))));
    }
    za.release();
    QFile::setPermissions(archive, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

QStringList entryNames(const QString& archive) {
    Archive za = open(archive, ZIP_RDONLY);
    QStringList names;
    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        names << QString::fromUtf8(zip_get_name(za.get(), zip_uint64_t(i), ZIP_FL_ENC_GUESS));
    }
    return names;
}

QString bareName(const QString& stored) {
    const QString name = QString(stored).replace(u'\\', u'/');
    const QStringList parts = name.split(u'/');
    if (name.startsWith(u'/') || (name.size() > 1 && name[1] == u':') ||
        parts.contains(QStringLiteral("..")) || parts.last().isEmpty() || parts.last() == u".") {
        return {};
    }
    return parts.last();
}

QStringList extractArchive(const QString& archive, const QString& folder, const ZipProgress& progress,
                           const ExtractLimits& limits) {
    Archive za = open(archive, ZIP_RDONLY | ZIP_CHECKCONS);
    const auto count = zip_uint64_t(std::max<zip_int64_t>(0, zip_get_num_entries(za.get(), 0)));
    std::vector<std::pair<zip_uint64_t, QString>> entries;
    zip_uint64_t total = 0;
    for (zip_uint64_t i = 0; i < count; ++i) {
        const QString stored = QString::fromUtf8(zip_get_name(za.get(), i, ZIP_FL_ENC_GUESS));
        if (stored.endsWith(u'/')) {
            continue; // a folder entry holds nothing to restore
        }
        const QString name = bareName(stored);
        if (name.isEmpty()) {
            throw ZipError(
                message(QT_TRANSLATE_NOOP(
                            "tv::zip::Zip",
                            "The archive holds an entry named \"%1\", which is not a plain file name; "
                            "nothing was restored."))
                    .arg(stored));
        }
        zip_stat_t stat;
        if (zip_stat_index(za.get(), i, 0, &stat) == 0) {
            if (stat.size > inflationLimit(stat, limits.maxRatio)) {
                throw entryError(EntryRead::Inflated, name);
            }
            total += stat.size;
        }
        entries.emplace_back(i, name);
    }
    if (const qint64 free = freeSpace(folder, limits); total > zip_uint64_t(free)) {
        throw ZipError(message(QT_TRANSLATE_NOOP("tv::zip::Zip",
                                                 "The archive's files need %1 MB, but the disk of the data "
                                                 "folder has %2 MB free; nothing was restored."))
                           .arg(megabytes(total), megabytes(zip_uint64_t(free))));
    }
    Progress p{progress};
    QStringList parts, names;
    const auto removeParts = [&parts] {
        for (const QString& part : parts) {
            QFile::remove(part);
        }
    };
    zip_uint64_t done = 0;
    for (const auto& [index, name] : entries) {
        parts << QDir(folder).filePath(QStringLiteral(".%1.part").arg(name));
        const EntryRead read = readEntry(za.get(), {index, parts.last(), limits.maxRatio}, done, total, p);
        if (read != EntryRead::Whole) {
            removeParts();
            if (read == EntryRead::Stopped) {
                throw ZipCancelled{};
            }
            throw entryError(read, name);
        }
        names << name;
    }
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QString target = QDir(folder).filePath(names[i]);
        QFile::remove(target);
        if (!QFile::rename(parts[i], target)) {
            removeParts();
            throw ZipError(message(QT_TRANSLATE_NOOP("tv::zip::Zip", "%1 cannot be written."))
                               .arg(QDir::toNativeSeparators(target)));
        }
    }
    return names;
}

} // namespace tv::zip
