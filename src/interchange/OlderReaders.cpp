#include "interchange/OlderReaders.h"

#include "interchange/AmountText.h"
#include "interchange/FileDates.h"
#include "interchange/Parser.h"
#include "interchange/QuillEncryption.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>

namespace tv {

namespace {

const QString kBell(QChar(7));

QStringList fieldsOf(const QString& line) {
    TParser parser;
    parser.DividingString = kBell;
    parser.SetStringToParse(line);
    return parser.Strings();
}

// A row that cannot be read is left out; the other rows still come in.
struct DroppedLine {};

QString field(const QStringList& fields, qsizetype i) {
    if (i >= fields.size()) {
        throw DroppedLine{};
    }
    return fields[i].trimmed();
}

// An amount past the largest a user may type stops the reading: such rows would overflow the sums.
struct TooLargeAmount {
    QString text;
};

Money heldAmount(const QString& text, std::optional<Money> amount) {
    // Digits too many for the money type read as nothing, not as 0.
    if ((amount && !withinEnteredRange(*amount)) ||
        (!amount && readAmount(text, DecimalMark::Point).fault == AmountReading::TooLarge)) {
        throw TooLargeAmount{text};
    }
    return amount.value_or(Money());
}

// Older layouts write amounts with "." as the decimal point; "$" and group commas go first.
Money olderAmount(const QString& text) {
    const QString plain = text.trimmed().remove(QLatin1Char('$')).remove(QLatin1Char(','));
    return heldAmount(text, Money::fromText(plain, QLocale::c()));
}

Money magnitude(Money m) {
    return m.isNegative() ? -m : m;
}

void setAmount(StagedRow& row, Money amount) {
    if (row.payType.isEmpty()) {
        row.income = magnitude(amount);
    } else {
        row.expense = magnitude(amount);
    }
}

// Plain numbers as the export writes them have no group marks: their one "." or "," is the decimal
// mark, whatever the locale of the program that wrote them.
Money plainAmount(const QString& text) {
    QString plain = text.trimmed();
    if (plain.count(QLatin1Char(',')) == 1 && !plain.contains(QLatin1Char('.'))) {
        plain.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    return heldAmount(text, Money::fromText(plain, QLocale::c()));
}

StagedRow tvkRow(const QStringList& fields, FileDates& dates) {
    StagedRow row;
    const auto date = dates.read(field(fields, 0));
    if (!date) {
        throw DroppedLine{};
    }
    row.date = *date;
    row.payType = field(fields, 1);
    row.payee = field(fields, 2);
    row.memo = field(fields, 3);
    // A withdrawal written without a kind still reads as one.
    const bool withdrawal =
        !row.payType.isEmpty() || (field(fields, 4).isEmpty() && !fields.value(5).trimmed().isEmpty());
    const Money amount = olderAmount(field(fields, withdrawal ? 5 : 4));
    if (withdrawal) {
        row.expense = magnitude(amount);
    } else {
        row.income = magnitude(amount);
    }
    // The writer marks an open row "o" and a cleared one with its own mark.
    const QString mark = fields.value(7).trimmed();
    if (!mark.isEmpty() && mark != QStringLiteral("o")) {
        row.clearDate = row.date;
    }
    return row;
}

QString decipher(const QString& text, const QString& key) {
    TQuillEncryption quill;
    quill.Action = TQuillEncryption::atDecryption;
    quill.Key = key;
    quill.Input = text.trimmed();
    quill.Execute();
    return quill.Output;
}

QString decipherLine(const QString& line, const QString& key) {
    QString out;
    for (const QString& f : fieldsOf(line)) {
        out += decipher(f, key).trimmed() + kBell;
    }
    return out;
}

// Rows that cannot be read are left out and counted; a file none of whose lines reads is refused.
template <class MakeRow>
StagedImport readRows(const QStringList& lines, qsizetype first, ImportFormat format, ReadContext& context,
                      MakeRow makeRow) {
    StagedImport out{StagingLayout::of(format), {}};
    PercentSteps steps(context.progress, QCoreApplication::translate("PercentSteps", "Reading"),
                       lines.size() - first);
    for (qsizetype i = first; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty()) {
            continue;
        }
        try {
            stage(out, makeRow(lines[i]), context);
        } catch (const DroppedLine&) {
            out.dropped.add(i + 1, lines[i]);
        } catch (const TooLargeAmount& e) {
            throw ImportError(atLine(i + 1, amountFaultText(e.text, AmountReading::TooLarge)));
        }
        steps.step();
    }
    if (out.count == 0 && out.dropped.count > 0) {
        const auto& [line, text] = out.dropped.first.front();
        throw ImportError(QCoreApplication::translate("OlderReaders",
                                                      "No line of the file could be read; the first is line "
                                                      "%1: '%2'")
                              .arg(line)
                              .arg(quotedText(text)));
    }
    return out;
}

// The dates of the lines from `first` on, in the field at `index`, decided in one order.
FileDates datesOf(const QStringList& lines, qsizetype first, const std::vector<qsizetype>& indexes,
                  const ReadContext& context) {
    FileDates dates;
    for (qsizetype i = first; i < lines.size(); ++i) {
        const QStringList fields = fieldsOf(lines[i]);
        for (const qsizetype at : indexes) {
            dates.add(fields.value(at).trimmed(), i + 1);
        }
    }
    dates.decide(context);
    return dates;
}

StagedImport readTvkLines(const QStringList& lines, qsizetype first, ReadContext& context) {
    FileDates dates = datesOf(lines, first, {0}, context);
    StagedImport out = readRows(lines, first, ImportFormat::Tvk, context,
                                [&](const QString& line) { return tvkRow(fieldsOf(line), dates); });
    out.assumedDateOrder = dates.assumed();
    return out;
}

// The shapes older versions wrote dates in (m/d/yy ... yyyy/mm/dd, one separator throughout), or a
// month by its name; any other text fails its line.
bool hasOlderDateShape(const QString& text) {
    if (FileDates::namesItsMonth(text)) {
        return true;
    }
    qsizetype p1 = 0;
    qsizetype p2 = 0;
    for (qsizetype i = 0; i < text.size() && p2 == 0; ++i) {
        if (!text[i].isDigit()) {
            (p1 == 0 ? p1 : p2) = i + 1;
        }
    }
    if (p1 == 0 || p2 == 0 || text[p1 - 1] != text[p2 - 1] ||
        !std::all_of(text.begin() + p2, text.end(), [](QChar c) { return c.isDigit(); })) {
        return false;
    }
    static const std::array<std::array<qsizetype, 3>, 9> shapes{{{6, 2, 4},
                                                                 {7, 3, 5},
                                                                 {7, 2, 5},
                                                                 {8, 2, 4},
                                                                 {8, 3, 6},
                                                                 {9, 3, 5},
                                                                 {9, 2, 5},
                                                                 {10, 3, 6},
                                                                 {10, 5, 8}}};
    const std::array<qsizetype, 3> shape{text.size(), p1, p2};
    return std::find(shapes.begin(), shapes.end(), shape) != shapes.end() ||
           (p1 == 5 && text.size() >= 8 && text.size() <= 9);
}

std::optional<QDate> olderDate(const QString& text, FileDates& dates) {
    return hasOlderDateShape(text) ? dates.read(text) : std::nullopt;
}

} // namespace

std::optional<StagedImport> readTvk(const QString& text, ReadContext& context) {
    const QStringList lines = splitLines(text);
    const QStringList header = fieldsOf(lines.value(0));
    const bool plain = header.value(5).trimmed() == QStringLiteral("Withdraw");
    // The layout without a header line starts with a transaction.
    const bool headerless = !plain && FileDates::isDate(header.value(0).trimmed(), context.today);
    if (plain || headerless || lines.isEmpty()) {
        return readTvkLines(lines, headerless ? 0 : 1, context);
    }
    const auto password =
        context.prompter.password(QCoreApplication::translate("OlderReaders", "Enter Password"), QString());
    if (!password) {
        return std::nullopt;
    }
    if (decipher(header.value(5), *password) != QStringLiteral("Withdraw")) {
        context.prompter.error(
            QCoreApplication::translate("OlderReaders", "Incorrect Password.  Try again."));
        return std::nullopt;
    }
    QStringList deciphered{lines.front()};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        deciphered << decipherLine(lines[i], *password);
    }
    return readTvkLines(deciphered, 1, context);
}

StagedImport readTv3(const QString& text, ReadContext& context) {
    const QStringList lines = splitLines(text);
    FileDates dates = datesOf(lines, 1, {0, 7}, context);
    StagedImport out = readRows(lines, 1, ImportFormat::Tv3, context, [&](const QString& line) {
        const QStringList fields = fieldsOf(line);
        StagedRow row;
        const auto date = olderDate(field(fields, 0), dates);
        if (!date) {
            throw DroppedLine{};
        }
        row.date = *date;
        const QString kind = field(fields, 1);
        const QString number = field(fields, 2);
        if (kind == QStringLiteral("Check")) {
            row.payType = number.isEmpty() ? kind : number;
        } else if (kind == QStringLiteral("Void") && wholeNumber(number)) {
            row.payType = kind + QLatin1Char(' ') + number; // keeps the voided check's number
        } else {
            row.payType = kind;
        }
        row.payee = field(fields, 3);
        row.memo = field(fields, 4);
        setAmount(row, plainAmount(field(fields, 5)));
        if (const QString cleared = fields.value(7).trimmed(); !cleared.isEmpty()) {
            const auto clearDate = olderDate(cleared, dates);
            if (!clearDate) {
                throw DroppedLine{};
            }
            row.clearDate = *clearDate;
        }
        return row;
    });
    out.assumedDateOrder = dates.assumed();
    return out;
}

} // namespace tv
