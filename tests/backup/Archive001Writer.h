#pragma once

// Writes older ".001" backup archives for the tests, from the layout: a header (title, total size,
// file count), then per file its name, packed date and time, the block-list marker and its blocks
// (zlib streams of up to 16384 bytes, or stored bytes under a negative length) ended by a zero
// length; a name length of zero ends the archive. A volume change is the entry "NEXT:DISK" + three
// digits; the next volume file starts with a marker and the rest of the interrupted file's blocks.

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtEndian>
#include <functional>
#include <vector>
#include <zlib.h>

namespace tv::test {

inline const QByteArray kMarker001 = QByteArray("EC2\0", 4);

// The packed file-system form of a local date and time (seconds halved).
inline quint32 packedStamp(const QDateTime& when) {
    const QDate d = when.date();
    const QTime t = when.time();
    const quint32 date = quint32((d.year() - 1980) << 9 | d.month() << 5 | d.day());
    const quint32 time = quint32(t.hour() << 11 | t.minute() << 5 | t.second() / 2);
    return date << 16 | time;
}

// The bytes of one volume, written piece by piece; the tests build damaged archives with it too.
class Bytes001 {
public:
    Bytes001& int32(qint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        bytes.append(b, 4);
        return *this;
    }
    Bytes001& name(const QByteArray& n) {
        int32(qint32(n.size()));
        bytes += n;
        return *this;
    }
    Bytes001& header(const QByteArray& title, qint32 total, qint32 count) {
        name(title);
        return int32(total).int32(count);
    }
    Bytes001& fileStart(const QByteArray& n, quint32 stamp, const QByteArray& marker = kMarker001) {
        name(n).int32(qint32(stamp));
        bytes += marker;
        return *this;
    }
    Bytes001& compressed(const QByteArray& data) { return raw(compressedBlock(data)); }
    Bytes001& stored(const QByteArray& data) {
        int32(-qint32(data.size()));
        bytes += data;
        return *this;
    }
    Bytes001& raw(const QByteArray& b) {
        bytes += b;
        return *this;
    }
    Bytes001& end() { return int32(0); }

    static QByteArray compressedBlock(const QByteArray& data) {
        uLongf size = compressBound(uLong(data.size()));
        QByteArray z(int(size), '\0');
        compress2(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(data.constData()),
                  uLong(data.size()), Z_BEST_SPEED);
        z.truncate(int(size));
        Bytes001 b;
        return b.int32(qint32(size)).raw(z).bytes;
    }

    QByteArray bytes;
};

struct File001 {
    QByteArray name;
    QByteArray data;
    quint32 stamp = 0;
};

struct Layout001 {
    int blockSize = 16384;
    // Whether the block at this place in the whole archive (counted from 0) is stored as it is.
    std::function<bool(int block)> stored = [](int block) { return block % 3 == 2; };
    bool fileList = true;
    // A volume ends after the first block that takes it to this many bytes or more (0: one volume).
    qint64 volumeSize = 0;
};

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Writes `path` (ending in ".001") and its further volumes; returns every volume's path.
inline QStringList writeArchive001(const QString& path, const std::vector<File001>& files,
                                   const Layout001& layout = {}) {
    const QFileInfo info(path);
    QStringList volumes{path};
    std::vector<Bytes001> parts(1);
    qint64 total = 0;
    QByteArray list;
    for (const File001& f : files) {
        total += f.data.size();
        list += f.name + "\r\n";
    }
    parts.back().header("Tessavorn backup", qint32(total), qint32(files.size()));
    if (layout.fileList) {
        parts.back().fileStart("FILE:LIST", 0).compressed(list).end();
    }
    int block = 0;
    for (const File001& f : files) {
        parts.back().fileStart(f.name, f.stamp);
        for (qsizetype at = 0; at < f.data.size(); at += layout.blockSize) {
            const QByteArray piece = f.data.mid(at, layout.blockSize);
            layout.stored(block++) ? parts.back().stored(piece) : parts.back().compressed(piece);
            if (layout.volumeSize > 0 && parts.back().bytes.size() >= layout.volumeSize) {
                const QByteArray digits = QByteArray::number(int(parts.size()) + 1).rightJustified(3, '0');
                parts.back().end().name("NEXT:DISK" + digits);
                volumes << info.dir().filePath(info.completeBaseName() + u'.' + QLatin1String(digits));
                parts.emplace_back().raw(kMarker001);
            }
        }
        parts.back().end();
    }
    parts.back().int32(0);
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!writeBytes(volumes[qsizetype(i)], parts[i].bytes)) {
            return {};
        }
    }
    return volumes;
}

} // namespace tv::test
