/*
 * Restores files from a possibly multi-volume backup archive into a folder. readArchive001 runs a
 * Reader, which reads a header and then entries. Each named entry starts an output file and
 * carries a time stamp and a marker, then blocks, each deflated or stored raw, end at a zero
 * length. A NEXT:DISK entry carries the current file's blocks on into the next volume file. Every
 * failure throws Archive001Error with a translated message; on success the restored file names
 * come back in first-seen order.
 */
#include "backup/Archive001.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <algorithm>
#include <memory>
#include <zlib.h>

namespace tv::backup {

namespace {

// Bounds that no archive of this layout passes, so a damaged length cannot ask for a huge buffer.
constexpr qint32 kMaxNameLength = 4096;
// Upper bound on one block's inflated bytes, checked after inflate returns.
constexpr qint64 kMaxInflated = 16384;
// Largest stored length of one block, deflated or raw, that readBlocks accepts.
constexpr qint64 kMaxBlock = 1 << 20;
// Volume suffixes are three digits, so no NEXT:DISK entry may name a number above this.
constexpr int kLastVolume = 999;

// An entry name starting with this text continues the current block list in another volume; the
// three digits after it give the volume number.
const QByteArray kNextDisk = QByteArrayLiteral("NEXT:DISK");
// The entry with exactly this name is the archive's own list of files; its blocks are read and
// dropped.
const QByteArray kFileList = QByteArrayLiteral("FILE:LIST");
// The layout's block-list marker is the text "EC2" as the older program wrote it: three characters
// and the zero byte that ended them. It is compared byte for byte, never read as text.
const QByteArray kMarker = QByteArray("EC2\0", 4);

// OlderTables leaves the switch and gets the last message.
QString failureText(Archive001Failure failure) {
    switch (failure) {
    case Archive001Failure::CannotReadArchive:
        return QCoreApplication::translate("tv::backup::Archive001", "Cannot read archive");
    case Archive001Failure::InvalidArchiveType:
        return QCoreApplication::translate("tv::backup::Archive001", "Invalid archive type");
    case Archive001Failure::CannotReadFile:
        return QCoreApplication::translate("tv::backup::Archive001", "Cannot read file");
    case Archive001Failure::CompressionError:
        return QCoreApplication::translate("tv::backup::Archive001", "Compression error");
    case Archive001Failure::Cancelled:
        return QCoreApplication::translate("tv::backup::Archive001",
                                           "The restore was cancelled. Nothing was restored.");
    case Archive001Failure::OlderTables:
        break;
    }
    return QCoreApplication::translate("tv::backup::Archive001",
                                       "The backup holds data files of an older version (.dat, .idx, .blb), "
                                       "which Tessavorn cannot read. Nothing was restored.");
}

// Every read or write error leaves the Reader through this exception, so no step checks a return
// value.
[[noreturn]] void fail(Archive001Failure failure) {
    throw Archive001Error(failure, failureText(failure));
}

// The suffix is compared in lower case, so a name ending in .DAT matches as well.
bool isOlderTable(const QString& name) {
    const QString suffix = QFileInfo(name).suffix().toLower();
    return suffix == u"dat" || suffix == u"idx" || suffix == u"blb";
}

// The packed file-system form: the date in the high half, the time (seconds halved) in the low.
QDateTime stampTime(quint32 stamp) {
    // For the time half, 25546 gives hour 25546>>11 = 12, minute (25546>>5)&63 = 30 and seconds
    // (25546&31)*2 = 20. A zero day or month makes the date invalid, and finishFile then leaves
    // the file's time alone.
    const quint32 date = stamp >> 16;
    const quint32 time = stamp & 0xFFFF;
    const QDate day(int(1980 + ((date >> 9) & 127)), int((date >> 5) & 15), int(date & 31));
    const QTime clock(int((time >> 11) & 31), int((time >> 5) & 63), int((time & 31) * 2));
    return QDateTime(day, clock);
}

// The first volume's number is the archive's numeric suffix, so set.003 starts at 3; a suffix that
// is not a number counts as 1.
int volumeNumberOf(const QString& archive) {
    bool ok = false;
    const int number = QFileInfo(archive).suffix().toInt(&ok);
    return ok ? number : 1;
}

class Reader {
public:
    Reader(const QString& archive, const QString& folder, const VolumeRequest& nextVolume,
           const std::function<void(int)>& progress)
        : archive_(archive), folder_(folder), nextVolume_(nextVolume), progress_(progress),
          volumeNumber_(volumeNumberOf(archive)) {}

    // An empty name ends the archive. A file entry first finishes the previous file, then reads
    // its stamp and marker. A volume change keeps the current file open, so its blocks go on into
    // the new volume.
    QStringList run() {
        openVolume(archive_);
        readHeader();
        for (QByteArray name = readName(); !name.isEmpty(); name = readName()) {
            if (name.startsWith(kNextDisk)) {
                changeVolume(name);
            } else {
                finishFile();
                const auto stamp = quint32(readInt());
                readMarker();
                beginFile(name, stamp);
            }
            readBlocks();
        }
        finishFile();
        return names_;
    }

private:
    // A short read, end of file included, counts as an unreadable archive, so later steps always
    // get full-size data.
    QByteArray readBytes(qint64 size) {
        QByteArray bytes = volume_.read(size);
        if (bytes.size() != size) {
            fail(Archive001Failure::CannotReadArchive);
        }
        return bytes;
    }
    // Every length, stamp and count is a four-byte little-endian signed integer.
    qint32 readInt() { return qFromLittleEndian<qint32>(readBytes(4).constData()); }

    void readHeader() {
        const qint32 titleLength = readInt();
        if (titleLength < 0 || titleLength > kMaxNameLength) {
            fail(Archive001Failure::CannotReadArchive);
        }
        readBytes(titleLength); // the title says nothing the restore needs
        // total_ is the byte total that progress percentages are measured against; the count is
        // only checked for sign.
        total_ = readInt();
        const qint32 count = readInt();
        if (total_ < 0 || count < 0) {
            fail(Archive001Failure::CannotReadArchive);
        }
    }

    QByteArray readName() {
        const qint32 length = readInt();
        // A negative or oversized length fails before any buffer is allocated.
        if (length < 0 || length > kMaxNameLength) {
            fail(Archive001Failure::CannotReadArchive);
        }
        return readBytes(length);
    }

    void readMarker() {
        // Any other four bytes here mean the file is not this archive type.
        if (readBytes(kMarker.size()) != kMarker) {
            fail(Archive001Failure::InvalidArchiveType);
        }
    }

    void openVolume(const QString& path) {
        volume_.close();
        volume_.setFileName(path);
        if (!volume_.open(QIODevice::ReadOnly)) {
            fail(Archive001Failure::CannotReadArchive);
        }
    }

    // The interrupted file's blocks go on in the next volume file, after a marker of their own.
    void changeVolume(const QByteArray& name) {
        // Exactly three decimal digits must follow. For archive set.001 and entry NEXT:DISK002,
        // the path is set.002 in the archive's folder.
        const QByteArray digits = name.mid(kNextDisk.size());
        bool ok = digits.size() == 3 &&
                  std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
        const int number = digits.toInt();
        // Volumes only go forward, so an archive cannot lead the reader round in a circle.
        if (!ok || !open_ || number <= volumeNumber_ || number > kLastVolume) {
            // A change is also refused outside a file's block list, since open_ is false there.
            fail(Archive001Failure::CannotReadArchive);
        }
        const QFileInfo current(archive_);
        const QString path =
            current.dir().filePath(current.completeBaseName() + u'.' + QLatin1String(digits));
        // The current volume is closed before the caller is asked for the next one.
        volume_.close();
        do {
            // The callback is asked again until the expected file exists; a false answer cancels
            // the restore.
            if (!nextVolume_(number)) {
                fail(Archive001Failure::Cancelled);
            }
        } while (!QFileInfo::exists(path));
        openVolume(path);
        volumeNumber_ = number;
        // The new volume opens with its own marker before the remaining blocks.
        readMarker();
    }

    void beginFile(const QByteArray& name, quint32 stamp) {
        open_ = true;
        // The file list entry is read like a file, but nothing is written for it.
        skipping_ = name == kFileList;
        if (skipping_) {
            return;
        }
        // entryFileName strips any folder or drive part, so output lands directly in folder_; a
        // name it rejects fails the restore.
        const QString file = entryFileName(name);
        if (file.isEmpty()) {
            fail(Archive001Failure::CannotReadFile);
        }
        // The restore stops at the first older-format table it meets.
        if (isOlderTable(file)) {
            fail(Archive001Failure::OlderTables);
        }
        out_ = std::make_unique<QFile>(folder_.filePath(file));
        // Truncate replaces any existing file of that name.
        if (!out_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            fail(Archive001Failure::CannotReadFile);
        }
        stamp_ = stamp;
        // A name met twice is written again from the start but listed once.
        if (!names_.contains(file)) {
            names_ << file;
        }
    }

    // The date is set once the last part is written, as writing would move it again.
    void finishFile() {
        // With no output file, as for the file list, only open_ is cleared.
        if (out_) {
            const QDateTime when = stampTime(stamp_);
            if (!out_->flush() ||
                (when.isValid() && !out_->setFileTime(when, QFileDevice::FileModificationTime))) {
                fail(Archive001Failure::CannotReadFile);
            }
            out_->close();
            out_.reset();
        }
        open_ = false;
    }

    void readBlocks() {
        for (;;) {
            const qint32 length = readInt();
            if (length == 0) {
                return;
            }
            // A positive length marks a deflated block, and a negative one a raw block of the same
            // absolute size; -300 means 300 raw bytes.
            const qint64 size = length > 0 ? qint64(length) : -qint64(length);
            if (size > kMaxBlock) {
                fail(Archive001Failure::CannotReadArchive);
            }
            const QByteArray block = readBytes(size);
            // Skipped blocks are still read, so the position stays on the next length.
            if (skipping_) {
                continue;
            }
            if (length > 0) {
                inflateBlock(block);
            } else {
                write(block.constData(), block.size());
            }
        }
    }

    // Each block is a complete zlib stream of its own, inflated in one call into the member
    // buffer.
    void inflateBlock(const QByteArray& block) {
        z_stream zs{};
        if (inflateInit(&zs) != Z_OK) {
            fail(Archive001Failure::CompressionError);
        }
        zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.constData()));
        zs.avail_in = uInt(block.size());
        // One byte more than a block may hold tells an oversized block from a full one.
        zs.next_out = reinterpret_cast<Bytef*>(inflated_);
        zs.avail_out = sizeof inflated_;
        const int rc = inflate(&zs, Z_FINISH);
        const qint64 produced = qint64(zs.total_out);
        inflateEnd(&zs);
        // Size is checked first, so a block that reaches the extra byte counts as a damaged
        // archive whatever inflate returned.
        if (produced > kMaxInflated) {
            fail(Archive001Failure::CannotReadArchive);
        }
        // Anything short of a finished stream, such as truncated or corrupt data, is a compression
        // error.
        if (rc != Z_STREAM_END) {
            fail(Archive001Failure::CompressionError);
        }
        write(inflated_, produced);
    }

    // Progress is reported only when the whole percentage changes. With total_ 2000, 500 bytes
    // written reports 25, and the value is capped at 100 when more is written than the header
    // said.
    void write(const char* data, qint64 size) {
        if (out_->write(data, size) != size) {
            fail(Archive001Failure::CannotReadFile);
        }
        written_ += size;
        if (progress_ && total_ > 0) {
            const int percent = int(std::min<qint64>(100, written_ * 100 / total_));
            if (percent != percent_) {
                percent_ = percent;
                progress_(percent);
            }
        }
    }

    const QString archive_;
    const QDir folder_;
    // These refer to the caller's objects; the Reader exists only inside the readArchive001 call
    // that receives them.
    const VolumeRequest& nextVolume_;
    const std::function<void(int)>& progress_;
    QFile volume_;
    int volumeNumber_;
    bool open_ = false;     // a block list is under way: it may go on in the next volume
    bool skipping_ = false; // the list of files, which is not restored
    std::unique_ptr<QFile> out_;
    quint32 stamp_ = 0;
    qint64 total_ = 0;
    qint64 written_ = 0;
    // Starting at -1 makes the first write report even 0.
    int percent_ = -1;
    QStringList names_;
    char inflated_[kMaxInflated + 1];
};

} // namespace

// Names are decoded as Latin-1, one character per byte. Any control character rejects the name;
// otherwise only the part after the last slash or backslash is kept, so C:\dir\a.txt and
// ..\..\a.txt both give a.txt.
QString entryFileName(const QByteArray& stored) {
    const QString name = QString::fromLatin1(stored);
    if (std::any_of(name.begin(), name.end(), [](QChar c) { return c.category() == QChar::Other_Control; })) {
        return {};
    }
    QString last = name.mid(std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1);
    if (last.size() >= 2 && last[1] == u':' && last[0].isLetter()) {
        last = last.mid(2); // "C:name" names a file in the current folder of drive C
    }
    // An empty, . or .. name names no file inside the folder, so it is refused.
    if (last.isEmpty() || last == u"." || last == u"..") {
        return {};
    }
    return last;
}

// Returns the restored names; throws Archive001Error on any failure, cancel included.
QStringList readArchive001(const QString& archive, const QString& folder, const VolumeRequest& nextVolume,
                           const std::function<void(int percent)>& progress) {
    return Reader(archive, folder, nextVolume, progress).run();
}

} // namespace tv::backup
