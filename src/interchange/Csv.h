#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>
#include <stdexcept>
#include <vector>

namespace tv {

// Every failure of TCsv: a malformed text with its position, or an index out of range.
class ECsvError : public std::runtime_error {
public:
    explicit ECsvError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

namespace csv {
struct ScanFault;
}
// The message of a parse fault in a text: "Error at <line>, <column>: <reason>".
QString csvFaultText(QStringView text, const csv::ScanFault& fault, QChar enclosing);
QString csvFaultText(QByteArrayView utf8, const csv::ScanFault& fault, QChar enclosing);

enum class TCsvEndOfLine { ceCr, ceLf, ceCrLf };

// One line as stored: UTF-8 text in normal form (fields quoted only where they must be), no line break.
struct TCsvLine {
    QByteArray Line;
    qint32 FieldCount = 0;
};
using TCsvLines = std::vector<TCsvLine>;
using TCsvFields = std::vector<QString>;

// A delimited text held as compact lines, with one line at a time unpacked into separate fields.
// Parsing is strict: a malformed quoted field fails with its line and column, and a failed load
// adds no line.
class TCsv {
public:
    explicit TCsv(QChar fieldSeparator = u',', bool enclosing = true, QChar enclosingChar = u'"');

    void LoadString(const QString& text);
    void LoadWideString(const QString& text) { LoadString(text); }
    // 8-bit text in Windows-1252.
    void LoadAnsiString(const QByteArray& text);
    void LoadAnsiFile(const QString& fileName);
    // UTF-8; a leading byte-order mark is skipped.
    void LoadUtf8(const QByteArray& text);
    void LoadUtf8File(const QString& fileName);

    qint32 LineCount() const { return qint32(FLines.size()); }
    void SetLineCount(qint32 count);
    qint32 FieldCount(qint32 lineIndex) const;
    void SetFieldCount(qint32 lineIndex, qint32 count);
    QString GetField(qint32 lineIndex, qint32 fieldIndex);
    void SetField(qint32 lineIndex, qint32 fieldIndex, const QString& value);

    void InsertLine(qint32 lineIndex);
    void DeleteLine(qint32 lineIndex);
    void InsertField(qint32 lineIndex, qint32 fieldIndex);
    void DeleteField(qint32 lineIndex, qint32 fieldIndex);

    QChar FieldSeparator() const { return FFieldSeparator; }
    void SetFieldSeparator(QChar separator);
    bool Enclosing() const { return FEnclosing; }
    void SetEnclosing(bool enclosing);
    QChar EnclosingChar() const { return FEnclosingChar; }
    void SetEnclosingChar(QChar enclosingChar);

    QByteArray ToUtf8(TCsvEndOfLine endOfLine);
    QString ToString(TCsvEndOfLine endOfLine);
    void ToUtf8File(const QString& fileName, TCsvEndOfLine endOfLine);

private:
    struct Quoting {
        char16_t separator;
        char16_t enclosing;
        bool spaces; // a space or a tab must be enclosed too
    };
    Quoting quoting() const { return {FFieldSeparator.unicode(), FEnclosingChar.unicode(), FEnclosing}; }
    void checkLine(qint32 lineIndex) const;
    void checkField(qint32 lineIndex, qint32 fieldIndex) const;
    void unpack(qint32 lineIndex);
    void pack();
    void requote(Quoting from, Quoting to);
    void appendParsed(TCsvLines&& lines);

    static void unpackInto(const TCsvLine& line, Quoting q, TCsvFields& fields);
    static QByteArray packFields(const TCsvFields& fields, qint32 count, Quoting q);

    TCsvLines FLines;
    qint32 FCurrentLine = -1;
    TCsvFields FCurrentFields;
    bool FEnclosing;
    QChar FEnclosingChar;
    QChar FFieldSeparator;
};

} // namespace tv
