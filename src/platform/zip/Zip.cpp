#include "platform/zip/Zip.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Reads the entry into a new file beside its place; false when the entry cannot be read whole.
bool readEntry(zip_t* za, zip_uint64_t index, const QString& part, zip_uint64_t& done, zip_uint64_t total,
               Progress& progress) {
    zip_stat_t stat;
    zip_file_t* entry = zip_stat_index(za, index, 0, &stat) == 0 ? zip_fopen_index(za, index, 0) : nullptr;
    QFile out(part);
    if (!entry || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (entry) {
            zip_fclose(entry);
        }
        return false;
    }
    out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    char buffer[1 << 16];
    zip_int64_t n = 0;
    zip_uint64_t written = 0;
    while ((n = zip_fread(entry, buffer, sizeof buffer)) > 0) {
        if (out.write(buffer, n) != n) {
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
    const bool whole = n == 0 && zip_fclose(entry) == 0 && written == stat.size && out.flush();
    if (n != 0) {
        zip_fclose(entry);
    }
    return whole && !progress.stopped;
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

QStringList extractArchive(const QString& archive, const QString& folder, const ZipProgress& progress) {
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
        total += zip_stat_index(za.get(), i, 0, &stat) == 0 ? stat.size : 0;
        entries.emplace_back(i, name);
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
        if (!readEntry(za.get(), index, parts.last(), done, total, p)) {
            removeParts();
            if (p.stopped) {
                throw ZipCancelled{};
            }
            throw ZipError(
                message(QT_TRANSLATE_NOOP(
                            "tv::zip::Zip",
                            "The entry \"%1\" of the archive cannot be read whole (the archive is damaged); "
                            "nothing was restored."))
                    .arg(name));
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
