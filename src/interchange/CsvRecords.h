#pragma once

#include "interchange/CsvScan.h"

#include <QByteArrayView>
#include <QString>
#include <vector>

namespace tv {

// The records of a delimited text one at a time, each with the line of the file it starts on, so
// that reading a statement holds one record's fields and never a table of the whole text. The text is
// UTF-8, as the file holds it most often: a download is never held decoded, at twice its size.
class CsvRecords {
public:
    // The text must outlive the records.
    CsvRecords(QByteArrayView utf8, QChar separator);

    // The next record's field values; false at the end of the text. Throws ImportError on a
    // malformed quoted field, with its line and column.
    bool next(std::vector<QString>& fields);
    // The line (from 1) where the record last read starts.
    qsizetype line() const { return line_; }
    // How far into the text reading has come.
    qsizetype position() const { return pos_; }

private:
    void countLinesTo(qsizetype to);

    QByteArrayView text_;
    csv::Scanner<char> scanner_;
    std::vector<csv::FieldSpan> spans_;
    qsizetype pos_ = 0;
    qsizetype counted_ = 0;
    qsizetype breaks_ = 0;
    qsizetype line_ = 0;
};

// The header line's separator: the comma, the semicolon or the tab, whichever splits it into the
// most column names the reader knows. Throws ImportError naming the separator when none does.
QChar csvSeparator(QByteArrayView utf8);

} // namespace tv
