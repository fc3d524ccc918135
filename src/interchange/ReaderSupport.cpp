/*
 * Shared parts of the readers: numbering staged rows, percent progress, line splitting, number
 * parsing, and the wording of refusals with their place in the file.
 */
#include "interchange/ReaderSupport.h"

#include "platform/prompt/Prompter.h"

#include <QCoreApplication>

namespace tv {

void stage(StagedImport& out, StagedRow&& row, const ReadContext& context) {
    // The count rises before use, so ids run 1, 2, 3 whether rows are kept or passed to the sink.
    row.importId = ++out.count;
    if (context.sink) {
        context.sink(row);
    } else {
        out.rows.push_back(std::move(row));
    }
}

PercentSteps::PercentSteps(Progress& progress, QString verb, qint64 total)
    : progress_(progress), verb_(std::move(verb)), total_(total) {
    // shown_ starts at -1, so this first 0% is always shown.
    show(0);
}

void PercentSteps::step() {
    ++done_;
    if (total_ > 0) {
        // Uses integer division: with a total of 3 the steps show 33, 66 and 100; a total of 0 or
        // less shows only the starting 0%.
        show(int(done_ * 100 / total_));
    }
}

void PercentSteps::stepTo(qint64 done) {
    // Set one below, so that step() lands exactly on done.
    done_ = done - 1;
    step();
}

void PercentSteps::show(int percent) {
    if (percent != shown_) {
        shown_ = percent;
        progress_.setPercent(percent);
        progress_.setStatus(verb_ + QLatin1Char(' ') + QString::number(percent) + QLatin1Char('%'));
    }
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines << text.sliced(start, i - start);
            // CR LF counts as one break: "a\r\nb\n" gives "a" and "b", while "\n\n" gives two
            // empty lines.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    if (start < n) {
        lines << text.sliced(start);
    }
    return lines;
}

std::optional<qint64> wholeNumber(const QString& text) {
    bool ok = false;
    const qint64 n = text.trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

QString quotedText(QStringView text) {
    constexpr qsizetype kLongest = 60;
    QString out;
    for (const QChar c : text.first(std::min(text.size(), kLongest))) {
        const char16_t u = c.unicode();
        // Control characters map to their pictures from U+2400, and DEL maps to U+2421; past 60
        // characters an ellipsis is added.
        out += u < 0x20 ? QChar(char16_t(0x2400 + u)) : u == 0x7F ? QChar(char16_t(0x2421)) : c;
    }
    return text.size() > kLongest ? out + QChar(0x2026) : out;
}

QString notDateText(const QString& text) {
    return QCoreApplication::translate("ReaderSupport", "'%1' is not a valid date").arg(quotedText(text));
}

QString notAmountText(const QString& text) {
    return QCoreApplication::translate("ReaderSupport", "'%1' is not a valid amount").arg(quotedText(text));
}

QString atLine(qsizetype line, const QString& what) {
    return QCoreApplication::translate("ReaderSupport", "Line %1: %2").arg(line).arg(what);
}

QString atCell(qsizetype line, qsizetype column, const QString& name, const QString& what) {
    return QCoreApplication::translate("ReaderSupport", "Line %1, column %2 (%3): %4")
        .arg(line)
        .arg(column)
        .arg(quotedText(name), what);
}

} // namespace tv
