#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringList>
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
// and today's date.
struct ReadContext {
    Prompter& prompter;
    Progress& progress;
    QLocale locale;
    QDate today;
};

// Shows "<verb> N%" as work goes through `total` steps, only when the whole percent changes.
class PercentSteps {
public:
    PercentSteps(Progress& progress, QString verb, qint64 total);
    void step();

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
// A date typed in the user's short date format (two- or four-digit year) or as yyyy-MM-dd.
std::optional<QDate> userDate(const QString& text, const ReadContext& context);
// The conversion failures of the readers.
QString notDateText(const QString& text);
QString notAmountText(const QString& text);

} // namespace tv
