#pragma once

#include "interchange/StagedRow.h"
#include "ledger/DateText.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <stdexcept>

namespace tv {

class Prompter;
class Progress;

// A file that cannot be read: the reader stops, nothing is staged, and the message is shown.
class ImportError : public std::runtime_error {
public:
    explicit ImportError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// What every reader works with: the user's questions, the progress window, the user's formats
// and today's date; and the order of day, month and year to read dates in when the user gave one.
struct ReadContext {
    Prompter& prompter;
    Progress& progress;
    QLocale locale;
    QDate today;
    std::optional<DateOrder> dateOrder = std::nullopt;
    // Takes each row as it is read, so that a large file is never held whole; without it the rows
    // are kept in the import.
    std::function<void(StagedRow&)> sink = {};
};

// Numbers a row in reading order and hands it to the context's sink, or keeps it in the import.
void stage(StagedImport& out, StagedRow&& row, const ReadContext& context);

// Shows "<verb> N%" as work goes through `total` steps, only when the whole percent changes.
class PercentSteps {
public:
    PercentSteps(Progress& progress, QString verb, qint64 total);
    void step();
    // Moves to `done` of the total steps at once.
    void stepTo(qint64 done);

private:
    void show(int percent);

    Progress& progress_;
    QString verb_;
    qint64 total_;
    qint64 done_ = 0;
    int shown_ = -1;
};

// Lines split at CR LF, CR and LF; a break at the very end starts no further line.
QStringList splitLines(const QString& text);
// A trimmed optional sign and digits that fit in 64 bits.
std::optional<qint64> wholeNumber(const QString& text);
// A text of the file as a message quotes it: control characters (a NUL among them) as their
// pictures, and a long text cut short.
QString quotedText(QStringView text);
// The conversion failures of the readers, quoting the text as it stands in the file.
QString notDateText(const QString& text);
QString notAmountText(const QString& text);
// A refusal with its place: "Line 4: ..." and "Line 4, column 2 (Amount): ...", lines counted from 1.
QString atLine(qsizetype line, const QString& what);
QString atCell(qsizetype line, qsizetype column, const QString& name, const QString& what);

} // namespace tv
