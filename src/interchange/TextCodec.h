#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace tv {

// Windows-1252, the 8-bit code page that files of older versions and many bank downloads use.
QString decodeWindows1252(QByteArrayView bytes);
// Characters the code page lacks become "?".
QByteArray encodeWindows1252(QStringView text);

// UTF-8 as it stands: unlike QString::fromUtf8, a leading U+FEFF is kept as a character.
QString utf8Text(QByteArrayView bytes);

// Text in UTF-16 that carries no byte-order mark: most characters of such text are ASCII, so every
// other byte is zero, which no text in an 8-bit code page or UTF-8 shows.
bool looksLikeUtf16WithoutMark(QByteArrayView bytes);

// A file's text: by its byte-order mark (UTF-8, UTF-16 either way), else as UTF-8 when it is valid
// UTF-8, else as Windows-1252. The mark is not part of the text.
QString decodeText(QByteArrayView bytes);
// The same text as UTF-8 without a byte-order mark: the bytes themselves when they already are.
QByteArray utf8Bytes(QByteArray bytes);

// The whole file as bytes; throws std::runtime_error with the system's reason when it cannot be read.
QByteArray readWholeFile(const QString& fileName);
// Replaces the file with the bytes; throws std::runtime_error with the reason when it cannot.
void writeWholeFile(const QString& fileName, const QByteArray& bytes);

} // namespace tv
