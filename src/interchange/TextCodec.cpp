/*
 * Converts between bytes and text for files that are imported and exported, and reads and writes
 * whole files. Windows-1252 is handled by hand: bytes below 0x80 and from 0xA0 map straight to the
 * same code point, and the 32 bytes between come from kHigh. decodeText chooses among UTF-8,
 * UTF-16 and Windows-1252 by the mark and then by whether the bytes are valid UTF-8. utf8Bytes
 * uses decodeText only when the bytes are not UTF-8 already.
 */
#include "interchange/TextCodec.h"

#include "ledger/Folders.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <array>
#include <stdexcept>

namespace tv {

namespace {

// 0x80..0x9F; 0 where the code page has no character (those bytes read as the C1 control of that value).
constexpr std::array<char16_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char encodeOne(char16_t c) {
    // In these ranges the code page and Unicode agree, so the code point is the byte.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return char(c);
    }
    for (std::size_t i = 0; i < kHigh.size(); ++i) {
        // A zero entry maps the C1 control of the same value back to its byte, so decoding and
        // then encoding gives the original bytes.
        if (kHigh[i] == c || (kHigh[i] == 0 && c == 0x80 + i)) {
            return char(0x80 + i);
        }
    }
    return '?';
}

} // namespace

QString decodeWindows1252(QByteArrayView bytes) {
    // One character per byte, so the string is sized to the byte count and filled in place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char b : bytes) {
        const auto u = static_cast<unsigned char>(b);
        const char16_t high = (u >= 0x80 && u < 0xA0) ? kHigh[u - 0x80] : 0;
        *out++ = QChar(high ? high : char16_t(u));
    }
    return text;
}

QByteArray encodeWindows1252(QStringView text) {
    // One byte per UTF-16 unit. A character outside the basic plane gives two "?", one for each
    // half of its surrogate pair.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        *out++ = encodeOne(c.unicode());
    }
    return bytes;
}

QString utf8Text(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

bool looksLikeUtf16WithoutMark(QByteArrayView bytes) {
    // A file with a UTF-16 mark is handled by the mark instead, and fewer than 4 bytes is too
    // little to judge.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.size() < 4) {
        return false;
    }
    // Looks at no more than the first 4096 bytes, rounded down to an even count so the counts
    // cover whole pairs.
    const qsizetype n = std::min<qsizetype>(bytes.size(), 4096) & ~qsizetype(1);
    qsizetype zeros[2] = {0, 0};
    for (qsizetype i = 0; i < n; ++i) {
        zeros[i % 2] += bytes[i] == 0 ? 1 : 0;
    }
    // Half the pairs with a zero on one side and hardly any on the other.
    const qsizetype pairs = n / 2;
    // For example, 100 bytes make 50 pairs. With 45 zeros at odd offsets (90 ≥ 50) and 2 at even
    // ones (20 < 50), the bytes count as UTF-16.
    return std::max(zeros[0], zeros[1]) * 2 >= pairs && std::min(zeros[0], zeros[1]) * 10 < pairs;
}

QString decodeText(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        // The mark is sliced off here because utf8Text would keep it as a character.
        return utf8Text(bytes.sliced(3));
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE
                                                            : QStringDecoder::Utf16BE);
        return decoder.decode(bytes.sliced(2));
    }
    // Plain ASCII passes this test, and for it UTF-8 and Windows-1252 give the same text.
    if (bytes.isValidUtf8()) {
        return utf8Text(bytes);
    }
    return decodeWindows1252(bytes);
}

QByteArray utf8Bytes(QByteArray bytes) {
    const qsizetype mark = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (QByteArrayView(bytes).sliced(mark).isValidUtf8()) {
        // The mark is dropped only when the rest is valid UTF-8. Otherwise decodeText deals with
        // the mark while choosing the encoding.
        return bytes.remove(0, mark);
    }
    return decodeText(bytes).toUtf8();
}

QByteArray readWholeFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error(QCoreApplication::translate("TextCodec", "Cannot open file \"%1\". %2")
                                     .arg(fileName, file.errorString())
                                     .toStdString());
    }
    return file.readAll();
}

void writeWholeFile(const QString& fileName, const QByteArray& bytes) {
    QSaveFile file(fileName);
    // QSaveFile writes aside and replaces the file only at commit(), so on failure the old file
    // stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw std::runtime_error(QCoreApplication::translate("TextCodec", "Cannot create file \"%1\". %2")
                                     .arg(fileName, file.errorString())
                                     .toStdString());
    }
    keepToOwner(fileName);
}

} // namespace tv
