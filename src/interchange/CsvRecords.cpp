/*
 * Reads a UTF-8 delimited text one record at a time and picks its separator. CsvRecords wraps a
 * byte Scanner whose enclosing character is the double quote. It turns each scanned line's spans
 * into decoded field strings and tracks the physical line each record starts on. csvSeparator
 * tries comma, semicolon and tab on the header line, counting names found in a fixed list of
 * titles the reader takes. When none matches, it throws an ImportError, naming the character that
 * seems to separate the columns when it can.
 */
#include "interchange/CsvRecords.h"

#include "interchange/Csv.h"
#include "interchange/ReaderSupport.h"

#include <QCoreApplication>
#include <QHash>

namespace tv {

namespace {

constexpr char16_t kQuote = u'"';

QString fieldValue(const char* s, const csv::FieldSpan& span) {
    // An enclosed span excludes the outer quotes, and only doubled quotes inside collapse: the
    // bytes a""b give a"b. Bare fields are left as they are.
    QString value = QString::fromUtf8(s + span.begin, span.end - span.begin);
    if (span.enclosed && value.contains(QChar(kQuote))) {
        value.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    return value;
}

// The names a header may hold that the reader takes, in lower case.
bool isKnownColumn(const QString& name) {
    static const QStringList known = {QStringLiteral("date"),
                                      QStringLiteral("payee"),
                                      QStringLiteral("memo"),
                                      QStringLiteral("amount"),
                                      QStringLiteral("expense"),
                                      QStringLiteral("income"),
                                      QStringLiteral("cleared"),
                                      QStringLiteral("pay type"),
                                      QStringLiteral("check no."),
                                      QStringLiteral("payee 2"),
                                      QStringLiteral("payee 3"),
                                      QStringLiteral("payee 4"),
                                      QStringLiteral("description"),
                                      QStringLiteral("description 1"),
                                      QStringLiteral("description 2"),
                                      QStringLiteral("description 3"),
                                      QStringLiteral("note 1"),
                                      QStringLiteral("note 2"),
                                      QStringLiteral("note 3"),
                                      QStringLiteral("amount debit"),
                                      QStringLiteral("amount credit"),
                                      QStringLiteral("check number"),
                                      QStringLiteral("transaction number"),
                                      QStringLiteral("running bal."),
                                      QStringLiteral("status")};
    // The name is trimmed and lowered first, so " Date " matches.
    return known.contains(name.trimmed().toLower());
}

// How many known names the header line gives with this separator; -1 when it does not parse.
int knownColumns(QByteArrayView text, QChar separator) {
    // A malformed quoted field in the header counts as no match for this separator instead of
    // failing detection.
    try {
        CsvRecords records(text, separator);
        std::vector<QString> names;
        if (!records.next(names)) {
            return -1;
        }
        return int(std::count_if(names.begin(), names.end(), isKnownColumn));
    } catch (const ImportError&) {
        return -1;
    }
}

// The character outside letters, digits, spaces and quotes that the first line holds most often.
std::optional<QChar> likelySeparator(QByteArrayView text) {
    qsizetype end = 0;
    // Only the first line is examined, up to its first CR or LF.
    while (end < text.size() && text[end] != '\r' && text[end] != '\n') {
        ++end;
    }
    QHash<char16_t, int> counts;
    for (const QChar c : QString::fromUtf8(text.first(end))) {
        // isSpace also rejects the tab, so a tab is never reported here.
        if (!c.isLetterOrNumber() && !c.isSpace() && c != QChar(kQuote)) {
            ++counts[c.unicode()];
        }
    }
    std::optional<QChar> best;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // Strictly greater, so among equal counts the first in QHash's iteration order stays. The
        // result is nullopt when the line holds only letters, digits, spaces and quotes.
        if (!best || it.value() > counts.value(best->unicode())) {
            best = QChar(it.key());
        }
    }
    return best;
}

} // namespace

CsvRecords::CsvRecords(QByteArrayView utf8, QChar separator)
    : text_(utf8), scanner_(utf8.data(), utf8.size(), separator.unicode(), kQuote, true) {}

bool CsvRecords::next(std::vector<QString>& fields) {
    if (pos_ >= text_.size()) {
        return false;
    }
    // Line breaks are counted incrementally, so each byte is examined once across all calls.
    // Breaks inside a quoted field count as well, which keeps line numbers physical.
    countLinesTo(pos_);
    line_ = breaks_ + 1;
    spans_.clear();
    try {
        // next points past the line break, with CR LF taken as a single break.
        pos_ = scanner_.line(pos_, &spans_).next;
    } catch (const csv::ScanFault& fault) {
        throw ImportError(csvFaultText(text_, fault, QChar(kQuote)));
    }
    // A blank line still gives one empty field.
    fields.resize(spans_.size());
    for (std::size_t f = 0; f < spans_.size(); ++f) {
        fields[f] = fieldValue(text_.data(), spans_[f]);
    }
    return true;
}

void CsvRecords::countLinesTo(qsizetype to) {
    const char* s = text_.data();
    const qsizetype n = text_.size();
    for (; counted_ < to; ++counted_) {
        // A lone CR or a lone LF is one break, and CR LF is counted once, at its LF. Example: for
        // "a\r\nb" the second record starts at 3; bytes 0 to 2 give one break, so line() is 2.
        if (s[counted_] == '\n' || (s[counted_] == '\r' && (counted_ + 1 >= n || s[counted_ + 1] != '\n'))) {
            ++breaks_;
        }
    }
}

QChar csvSeparator(QByteArrayView text) {
    QChar best = u',';
    int bestCount = 0;
    // Strictly greater, so on a tie the earlier of comma, semicolon and tab wins.
    for (const QChar separator : {QChar(u','), QChar(u';'), QChar(u'\t')}) {
        if (const int count = knownColumns(text, separator); count > bestCount) {
            best = separator;
            bestCount = count;
        }
    }
    if (bestCount > 0) {
        return best;
    }
    const auto likely = likelySeparator(text);
    // A comma or semicolon here means the header split but named no known column, which gets the
    // second message.
    if (likely && *likely != u',' && *likely != u';') {
        throw ImportError(
            atLine(1, QCoreApplication::translate("CsvReader", "the columns seem to be separated by '%1'. "
                                                               "Only a comma, a semicolon or a tab can "
                                                               "separate them.")
                          .arg(quotedText(QString(*likely)))));
    }
    throw ImportError(
        atLine(1, QCoreApplication::translate("CsvReader", "the header names no column that can be imported, "
                                                           "such as Date, Payee or Amount.")));
}

} // namespace tv
