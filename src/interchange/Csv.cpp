/*
 * Loads CSV text into TCsv and writes it back, keeping each line as UTF-8 text plus a field count.
 * Loading runs a two-pass scan: the first pass only validates and counts, and a fault becomes an
 * ECsvError with line and column. The second pass stores each line, rebuilding any line not in
 * normal form. For reading and editing, one line at a time is unpacked into the shared field
 * buffer. It is packed back when another line is touched, lines are inserted or deleted, the
 * quoting changes or output is written. Changing the separator or enclosing character re-encodes
 * every stored line.
 */
#include "interchange/Csv.h"

#include "interchange/CsvScan.h"
#include "interchange/TextCodec.h"

#include <QCoreApplication>

#include <QStringView>
#include <string_view>

namespace tv {

namespace {

QString errorAt(qsizetype line, qsizetype column, const QString& reason) {
    return QCoreApplication::translate("TCsv", "Error at %1, %2: %3").arg(line).arg(column).arg(reason);
}

QString reasonText(csv::ScanFault::Reason reason, QChar q) {
    if (reason == csv::ScanFault::TerminatingMissing) {
        return QCoreApplication::translate("TCsv", "Terminating '%1' missing").arg(q);
    }
    return QCoreApplication::translate("TCsv", "Unexpected character after terminating '%1'").arg(q);
}

// Continuation bytes of UTF-8 and the second half of a surrogate pair take no column of their own.
template <class Ch> bool startsCharacter(Ch c) {
    // A UTF-8 byte of the form 10xxxxxx continues the character before it.
    if constexpr (sizeof(Ch) == 1) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    } else {
        return !QChar::isLowSurrogate(c);
    }
}

// The line (from 1) and column of a fault: the column after the offending character, tabs
// advancing to the next stop of eight.
template <class Ch> ECsvError faultError(const Ch* s, qsizetype n, const csv::ScanFault& fault, QChar q) {
    // Every line break before the fault counts once, CR LF together as one break, to give a line
    // number starting at 1.
    qsizetype line = 1;
    qsizetype lineStart = 0;
    for (qsizetype k = 0; k < fault.position; ++k) {
        if (s[k] == '\r' || s[k] == '\n') {
            if (s[k] == '\r' && k + 1 < n && s[k + 1] == '\n') {
                ++k;
            }
            ++line;
            lineStart = k + 1;
        }
    }
    qsizetype column = 1;
    // The count runs through the fault position itself, so the column is one past the offending
    // character: a fault at the third character of a line gives column 4.
    for (qsizetype k = lineStart; k <= fault.position && k < n; ++k) {
        if (s[k] == '\t') {
            // Tab stops fall at columns 9, 17, 25 and so on: column 1 or 5 moves to 9, column 9 to
            // 17.
            column = ((column - 1) / 8 + 1) * 8 + 1;
        } else if (startsCharacter(s[k])) {
            ++column;
        }
    }
    return ECsvError(errorAt(line, column, reasonText(fault.reason, q)));
}

QByteArray toUtf8(const char* s, qsizetype n) {
    return QByteArray(s, n);
}
QByteArray toUtf8(const char16_t* s, qsizetype n) {
    return QStringView(s, n).toUtf8();
}

// A line that is not in normal form, rebuilt field by field.
template <class Ch> QByteArray rebuild(const Ch* s, const std::vector<csv::FieldSpan>& spans, Ch sep, Ch q) {
    std::basic_string<Ch> out;
    for (std::size_t f = 0; f < spans.size(); ++f) {
        const csv::FieldSpan& span = spans[f];
        if (f > 0) {
            out += sep;
        }
        const std::basic_string_view<Ch> raw(s + span.begin, std::size_t(span.end - span.begin));
        // In normal form a field is enclosed exactly when the scanner says it needs to be. Such
        // fields are copied as they stand; an enclosure that is not needed is dropped; a needed
        // one is added with each quote inside doubled.
        if (span.enclosed == span.needsEnclosing) {
            if (span.enclosed) {
                out += q;
            }
            out += raw;
            if (span.enclosed) {
                out += q;
            }
        } else if (span.enclosed) {
            out += raw; // holds no quote, or it would need enclosing
        } else {
            out += q;
            for (const Ch c : raw) {
                out += c;
                if (c == q) {
                    out += q;
                }
            }
            out += q;
        }
    }
    return toUtf8(out.data(), qsizetype(out.size()));
}

// Both passes: the first counts and validates, the second stores each line in normal form.
template <class Ch> TCsvLines parse(const Ch* s, qsizetype n, char16_t sep, char16_t q, bool spaces) {
    // The first pass stores nothing, so a fault anywhere leaves the TCsv unchanged, and the second
    // pass can reserve the exact number of lines.
    const csv::Scanner<Ch> scanner(s, n, sep, q, spaces);
    qsizetype count = 0;
    try {
        for (qsizetype i = 0; i < n; ++count) {
            i = scanner.line(i, nullptr).next;
        }
    } catch (const csv::ScanFault& fault) {
        // The scanner reports only a position; it is turned into line and column here, in the same
        // units as the text that was scanned.
        throw faultError(s, n, fault, QChar(q));
    }
    TCsvLines lines;
    lines.reserve(std::size_t(count));
    std::vector<csv::FieldSpan> spans;
    for (qsizetype i = 0; i < n;) {
        spans.clear();
        const csv::LineScan scan = scanner.line(i, &spans);
        TCsvLine& line = lines.emplace_back();
        line.FieldCount = qint32(spans.size());
        // A line already in normal form is copied as it stands, converted to UTF-8 when the input
        // was UTF-16.
        if (scan.normal) {
            line.Line = toUtf8(s + i, scan.end - i);
        } else {
            line.Line = rebuild(s, spans, Ch(sep), Ch(q));
        }
        i = scan.next;
    }
    return lines;
}

// UTF-8 length of a run of UTF-16 text, as QString::toUtf8 writes it (a lone surrogate as U+FFFD).
qsizetype utf8Length(QStringView v) {
    qsizetype len = 0;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const char16_t c = v[i].unicode();
        if (c < 0x80) {
            len += 1;
        } else if (c < 0x800) {
            len += 2;
        } else if (QChar::isHighSurrogate(c) && i + 1 < v.size() && v[i + 1].isLowSurrogate()) {
            len += 4;
            ++i;
        } else {
            len += 3;
        }
    }
    return len;
}

// Writes without bounds checks and returns the new end; the caller must have sized the buffer with
// utf8Length.
char* putUtf8(char* out, QStringView v) {
    for (qsizetype i = 0; i < v.size(); ++i) {
        char32_t c = v[i].unicode();
        if (QChar::isSurrogate(c)) {
            if (QChar::isHighSurrogate(c) && i + 1 < v.size() && v[i + 1].isLowSurrogate()) {
                c = QChar::surrogateToUcs4(char16_t(c), v[++i].unicode());
            } else {
                c = 0xFFFD;
            }
        }
        if (c < 0x80) {
            *out++ = char(c);
        } else if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
            *out++ = char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        } else {
            *out++ = char(0xF0 | (c >> 18));
            *out++ = char(0x80 | ((c >> 12) & 0x3F));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
            *out++ = char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool isAscii(QChar c) {
    return c.unicode() < 0x80;
}

} // namespace

// Formats a fault from a scan made elsewhere, giving the same line and column that a load of the
// same text would give.
QString csvFaultText(QStringView text, const csv::ScanFault& fault, QChar enclosing) {
    return faultError(text.utf16(), text.size(), fault, enclosing).message();
}

QString csvFaultText(QByteArrayView utf8, const csv::ScanFault& fault, QChar enclosing) {
    return faultError(utf8.data(), utf8.size(), fault, enclosing).message();
}

TCsv::TCsv(QChar fieldSeparator, bool enclosing, QChar enclosingChar)
    : FEnclosing(enclosing), FEnclosingChar(enclosingChar), FFieldSeparator(fieldSeparator) {}

// Each load appends to the lines already held instead of replacing them.
void TCsv::appendParsed(TCsvLines&& lines) {
    FLines.reserve(FLines.size() + lines.size());
    for (TCsvLine& line : lines) {
        FLines.push_back(std::move(line));
    }
}

void TCsv::LoadString(const QString& text) {
    const Quoting q = quoting();
    appendParsed(parse(reinterpret_cast<const char16_t*>(text.utf16()), text.size(), q.separator, q.enclosing,
                       q.spaces));
}

void TCsv::LoadAnsiString(const QByteArray& text) {
    LoadString(decodeWindows1252(text));
}

namespace {

QByteArray readForCsv(const QString& fileName) {
    try {
        return readWholeFile(fileName);
    } catch (const std::runtime_error& e) {
        throw ECsvError(QString::fromUtf8(e.what()));
    }
}

} // namespace

void TCsv::LoadAnsiFile(const QString& fileName) {
    LoadAnsiString(readForCsv(fileName));
}

void TCsv::LoadUtf8(const QByteArray& text) {
    // A UTF-8 byte order mark is dropped. The bytes are scanned directly only when the separator
    // and enclosing character are ASCII, since any other character takes several UTF-8 bytes;
    // otherwise the text is decoded and scanned as UTF-16.
    const QByteArrayView bytes = text.startsWith("\xEF\xBB\xBF") ? QByteArrayView(text).sliced(3) : text;
    if (!isAscii(FFieldSeparator) || !isAscii(FEnclosingChar)) {
        LoadString(utf8Text(bytes));
        return;
    }
    const Quoting q = quoting();
    appendParsed(parse(bytes.data(), bytes.size(), q.separator, q.enclosing, q.spaces));
}

void TCsv::LoadUtf8File(const QString& fileName) {
    LoadUtf8(readForCsv(fileName));
}

void TCsv::checkLine(qint32 lineIndex) const {
    if (lineIndex < 0 || lineIndex >= LineCount()) {
        throw ECsvError(QCoreApplication::translate("TCsv", "Incorrect line index"));
    }
}

void TCsv::checkField(qint32 lineIndex, qint32 fieldIndex) const {
    checkLine(lineIndex);
    if (fieldIndex < 0 || fieldIndex >= FLines[std::size_t(lineIndex)].FieldCount) {
        throw ECsvError(QCoreApplication::translate("TCsv", "Incorrect field index"));
    }
}

void TCsv::SetLineCount(qint32 count) {
    if (count < 0) {
        throw ECsvError(QCoreApplication::translate("TCsv", "Value cannot be negative"));
    }
    // If the unpacked line is cut off, its buffered fields go with it.
    if (FCurrentLine >= count) {
        FCurrentLine = -1;
    }
    FLines.resize(std::size_t(count));
}

qint32 TCsv::FieldCount(qint32 lineIndex) const {
    checkLine(lineIndex);
    return FLines[std::size_t(lineIndex)].FieldCount;
}

void TCsv::SetFieldCount(qint32 lineIndex, qint32 count) {
    checkLine(lineIndex);
    if (count < 0) {
        throw ECsvError(QCoreApplication::translate("TCsv", "Value cannot be negative"));
    }
    qint32& present = FLines[std::size_t(lineIndex)].FieldCount;
    if (count == present) {
        return;
    }
    unpack(lineIndex);
    // The field buffer is shared by whichever line is unpacked and may hold stale values beyond
    // this line's count, so each newly added field is cleared. Shrinking only lowers the count;
    // pack ignores the rest of the buffer.
    if (FCurrentFields.size() < std::size_t(count)) {
        FCurrentFields.resize(std::size_t(count));
    }
    for (qint32 f = present; f < count; ++f) {
        FCurrentFields[std::size_t(f)].clear();
    }
    present = count;
}

QString TCsv::GetField(qint32 lineIndex, qint32 fieldIndex) {
    checkField(lineIndex, fieldIndex);
    // Only one line is unpacked at a time: reading a field of another line first packs the current
    // one back.
    unpack(lineIndex);
    return FCurrentFields[std::size_t(fieldIndex)];
}

void TCsv::SetField(qint32 lineIndex, qint32 fieldIndex, const QString& value) {
    checkField(lineIndex, fieldIndex);
    unpack(lineIndex);
    FCurrentFields[std::size_t(fieldIndex)] = value;
}

void TCsv::InsertLine(qint32 lineIndex) {
    if (lineIndex < 0) {
        throw ECsvError(QCoreApplication::translate("TCsv", "Incorrect line index"));
    }
    // Packing first stops FCurrentLine from pointing at a line that has moved. An index past the
    // end pads the table with default lines.
    pack();
    if (lineIndex >= LineCount()) {
        FLines.resize(std::size_t(lineIndex) + 1);
    } else {
        FLines.insert(FLines.begin() + lineIndex, TCsvLine{});
    }
}

void TCsv::DeleteLine(qint32 lineIndex) {
    checkLine(lineIndex);
    pack();
    FLines.erase(FLines.begin() + lineIndex);
}

void TCsv::InsertField(qint32 lineIndex, qint32 fieldIndex) {
    checkLine(lineIndex);
    if (fieldIndex < 0) {
        throw ECsvError(QCoreApplication::translate("TCsv", "Incorrect field index"));
    }
    unpack(lineIndex);
    qint32& count = FLines[std::size_t(lineIndex)].FieldCount;
    // With 3 fields, inserting at 1 gives 4, with an empty field 1 and the old fields 1 and 2
    // moved to 2 and 3; inserting at 5 gives 6, with fields 3 to 5 empty.
    const qint32 newCount = std::max(count + 1, fieldIndex + 1);
    FCurrentFields.resize(std::max(FCurrentFields.size(), std::size_t(newCount)));
    if (fieldIndex < count) {
        FCurrentFields.insert(FCurrentFields.begin() + fieldIndex, QString());
    } else {
        for (qint32 f = count; f < newCount; ++f) {
            FCurrentFields[std::size_t(f)].clear();
        }
    }
    count = newCount;
}

void TCsv::DeleteField(qint32 lineIndex, qint32 fieldIndex) {
    checkField(lineIndex, fieldIndex);
    unpack(lineIndex);
    FCurrentFields.erase(FCurrentFields.begin() + fieldIndex);
    --FLines[std::size_t(lineIndex)].FieldCount;
}

void TCsv::SetFieldSeparator(QChar separator) {
    if (separator != FFieldSeparator) {
        // The old quoting is taken before the member changes, since requote must decode the stored
        // lines with it.
        const Quoting from = quoting();
        FFieldSeparator = separator;
        requote(from, quoting());
    }
}

void TCsv::SetEnclosing(bool enclosing) {
    if (enclosing != FEnclosing) {
        const Quoting from = quoting();
        FEnclosing = enclosing;
        requote(from, quoting());
    }
}

void TCsv::SetEnclosingChar(QChar enclosingChar) {
    if (enclosingChar != FEnclosingChar) {
        const Quoting from = quoting();
        FEnclosingChar = enclosingChar;
        requote(from, quoting());
    }
}

void TCsv::requote(Quoting from, Quoting to) {
    // The unpacked line still holds its values; only the stored lines carry the old quoting.
    const qint32 unpacked = FCurrentLine;
    TCsvFields fields;
    // Each stored line is decoded with the old quoting and encoded with the new one. The unpacked
    // line, whose text unpack emptied, is skipped here and written by the final pack, which
    // already uses the new quoting.
    for (qint32 i = LineCount() - 1; i >= 0; --i) {
        if (i == unpacked) {
            continue;
        }
        TCsvLine& line = FLines[std::size_t(i)];
        unpackInto(line, from, fields);
        line.Line = packFields(fields, line.FieldCount, to);
    }
    pack();
}

void TCsv::unpack(qint32 lineIndex) {
    if (FCurrentLine == lineIndex) {
        return;
    }
    pack();
    TCsvLine& line = FLines[std::size_t(lineIndex)];
    unpackInto(line, quoting(), FCurrentFields);
    // Emptying the text leaves the buffered fields as the line's only copy until pack writes them
    // back.
    line.Line = QByteArray();
    FCurrentLine = lineIndex;
}

void TCsv::pack() {
    if (FCurrentLine < 0) {
        return;
    }
    TCsvLine& line = FLines[std::size_t(FCurrentLine)];
    line.Line = packFields(FCurrentFields, line.FieldCount, quoting());
    FCurrentLine = -1;
}

// Reads exactly FieldCount fields from text in normal form; if the text runs out, the remaining
// fields are empty. Inside an enclosed field, a quote followed by another quote is kept as one:
// `"a""b",c` reads as `a"b` and `c`.
void TCsv::unpackInto(const TCsvLine& line, Quoting q, TCsvFields& fields) {
    if (fields.size() < std::size_t(line.FieldCount)) {
        fields.resize(std::size_t(line.FieldCount));
    }
    const QString text = utf8Text(line.Line);
    const QChar sep(q.separator);
    const QChar quote(q.enclosing);
    qsizetype i = 0;
    const qsizetype n = text.size();
    for (qint32 f = 0; f < line.FieldCount; ++f) {
        QString& out = fields[std::size_t(f)];
        out.clear();
        if (i < n && text[i] == quote) {
            ++i;
            for (;;) {
                const qsizetype close = text.indexOf(quote, i);
                const qsizetype stop = close < 0 ? n : close;
                out += QStringView(text).sliced(i, stop - i);
                i = stop + 1;
                if (close < 0 || i >= n || text[i] != quote) {
                    break;
                }
                out += quote; // a doubled quote stands for one
                ++i;
            }
        } else {
            qsizetype stop = text.indexOf(sep, i);
            stop = stop < 0 ? n : stop;
            out = text.sliced(i, stop - i);
            i = stop;
        }
        if (i < n && text[i] == sep) {
            ++i;
        }
    }
}

// Works in two passes: the first adds up the exact UTF-8 length, and the second writes into a
// buffer of that size left uninitialised. Example with ',' and '"': the field `a"b` takes 3 bytes
// plus (2 + 1) quotes, so it is written as the 6 bytes `"a""b"`.
QByteArray TCsv::packFields(const TCsvFields& fields, qint32 count, Quoting q) {
    const QString quoteText(QChar(q.enclosing));
    const QString sepText(QChar(q.separator));
    const qsizetype quoteLen = utf8Length(quoteText);
    const qsizetype sepLen = utf8Length(sepText);
    auto mustEnclose = [&](QStringView v) {
        for (const QChar c : v) {
            const char16_t u = c.unicode();
            // A field is enclosed when it holds the enclosing character, the separator or a line
            // break, and also when it holds a space or tab if spaces are significant to the
            // quoting.
            if (u == q.enclosing || u == q.separator || u == '\r' || u == '\n' ||
                (q.spaces && (u == ' ' || u == '\t'))) {
                return true;
            }
        }
        return false;
    };
    qsizetype total = count > 0 ? (count - 1) * sepLen : 0;
    for (qint32 f = 0; f < count; ++f) {
        const QString& v = fields[std::size_t(f)];
        total += utf8Length(v);
        if (mustEnclose(v)) {
            total += (2 + v.count(QChar(q.enclosing))) * quoteLen;
        }
    }
    QByteArray line(total, Qt::Uninitialized);
    char* out = line.data();
    for (qint32 f = 0; f < count; ++f) {
        const QString& v = fields[std::size_t(f)];
        if (f > 0) {
            out = putUtf8(out, sepText);
        }
        if (!mustEnclose(v)) {
            out = putUtf8(out, v);
            continue;
        }
        out = putUtf8(out, quoteText);
        qsizetype from = 0;
        // Each quote is written with the text before it and then written once more, which doubles
        // it.
        for (qsizetype at = v.indexOf(quoteText); at >= 0; at = v.indexOf(quoteText, from)) {
            out = putUtf8(out, QStringView(v).sliced(from, at + 1 - from));
            out = putUtf8(out, quoteText);
            from = at + 1;
        }
        out = putUtf8(out, QStringView(v).sliced(from));
        out = putUtf8(out, quoteText);
    }
    return line;
}

QByteArray TCsv::ToUtf8(TCsvEndOfLine endOfLine) {
    // Packing first brings the edits of the unpacked line into the output.
    pack();
    const char* eol = endOfLine == TCsvEndOfLine::ceCr   ? "\r"
                      : endOfLine == TCsvEndOfLine::ceLf ? "\n"
                                                         : "\r\n";
    const QByteArray emptyField = QString(2, FEnclosingChar).toUtf8();
    QByteArray out;
    qsizetype total = 0;
    for (const TCsvLine& line : FLines) {
        // Two bytes cover the longest line end, and the empty-field size covers the replacement
        // below, so the reserve is never too small.
        total += line.Line.size() + 2 + emptyField.size();
    }
    out.reserve(total);
    for (std::size_t i = 0; i < FLines.size(); ++i) {
        if (i > 0) {
            // Line ends go only between lines; the last line has none.
            out += eol;
        }
        const TCsvLine& line = FLines[i];
        // A line holding one empty field would otherwise be written as nothing, the same as a line
        // with no fields; two enclosing characters keep it a single field.
        out += (line.Line.isEmpty() && line.FieldCount == 1) ? emptyField : line.Line;
    }
    return out;
}

QString TCsv::ToString(TCsvEndOfLine endOfLine) {
    // Decodes the UTF-8 output, so the text matches what ToUtf8 writes.
    return utf8Text(ToUtf8(endOfLine));
}

void TCsv::ToUtf8File(const QString& fileName, TCsvEndOfLine endOfLine) {
    const QByteArray bytes = ToUtf8(endOfLine);
    try {
        writeWholeFile(fileName, bytes);
    } catch (const std::runtime_error& e) {
        // File errors reach the caller as ECsvError, as they do when loading a file.
        throw ECsvError(QString::fromUtf8(e.what()));
    }
}

} // namespace tv
