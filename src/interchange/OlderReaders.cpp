#include "interchange/OlderReaders.h"

#include "interchange/AmountText.h"
#include "interchange/Parser.h"
#include "interchange/QuillEncryption.h"
#include "ledger/DateText.h"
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

StagedRow tvkRow(const QStringList& fields, const ReadContext& context) {
    StagedRow row;
    const auto date = userDate(field(fields, 0), context);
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

template <class MakeRow>
StagedImport readRows(const QStringList& lines, qsizetype first, ImportFormat format, ReadContext& context,
                      MakeRow makeRow) {
    StagedImport out{StagingLayout::of(format), {}};
    PercentSteps steps(context.progress, QCoreApplication::translate("PercentSteps", "Reading"),
                       lines.size() - first);
    for (qsizetype i = first; i < lines.size(); ++i) {
        try {
            StagedRow row = makeRow(lines[i]);
            row.importId = qint64(out.rows.size()) + 1;
            out.rows.push_back(std::move(row));
        } catch (const DroppedLine&) {
        } catch (const TooLargeAmount& e) {
            throw ImportError(atLine(i + 1, amountFaultText(e.text, AmountReading::TooLarge)));
        }
        steps.step();
    }
    return out;
}

} // namespace

std::optional<StagedImport> readTvk(const QString& text, ReadContext& context) {
    const QStringList lines = splitLines(text);
    const QStringList header = fieldsOf(lines.value(0));
    const bool plain = header.value(5).trimmed() == QStringLiteral("Withdraw");
    // The layout without a header line starts with a transaction.
    const bool headerless = !plain && userDate(header.value(0), context).has_value();
    if (plain || headerless || lines.isEmpty()) {
        return readRows(lines, headerless ? 0 : 1, ImportFormat::Tvk, context,
                        [&](const QString& line) { return tvkRow(fieldsOf(line), context); });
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
    return readRows(lines, 1, ImportFormat::Tvk, context, [&](const QString& line) {
        return tvkRow(fieldsOf(decipherLine(line, *password)), context);
    });
}

StagedImport readTv3(const QString& text, ReadContext& context) {
    return readRows(splitLines(text), 1, ImportFormat::Tv3, context, [&](const QString& line) {
        const QStringList fields = fieldsOf(line);
        StagedRow row;
        const auto date = guessDate(field(fields, 0));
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
        setAmount(row, heldAmount(field(fields, 5), Money::fromText(field(fields, 5), context.locale)));
        if (const QString cleared = fields.value(7).trimmed(); !cleared.isEmpty()) {
            const auto clearDate = guessDate(cleared);
            if (!clearDate) {
                throw DroppedLine{};
            }
            row.clearDate = *clearDate;
        }
        return row;
    });
}

std::optional<QDate> guessDate(const QString& text) {
    qsizetype p1 = 0;
    qsizetype p2 = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isDigit()) {
            (p1 == 0 ? p1 : p2) = i + 1;
            if (p2 != 0) {
                break;
            }
        }
    }
    if (p1 == 0 || p2 == 0 || text[p1 - 1] != text[p2 - 1]) {
        return std::nullopt;
    }
    bool ok1 = false, ok2 = false, ok3 = false;
    const int a = text.left(p1 - 1).toInt(&ok1);
    const int b = text.mid(p1, p2 - p1 - 1).toInt(&ok2);
    const QString last = text.mid(p2);
    const int c = last.toInt(&ok3);
    if (!ok1 || !ok2 || !ok3) {
        return std::nullopt;
    }
    const qsizetype len = text.size();
    const int lead = a, middle = b;
    const int yy = last.size() == 2 ? windowedYear(c) : c;
    QDate d;
    // Month first unless the two digits that could be the month read above 12.
    auto monthFirst = [&](bool yes) { d = yes ? QDate(yy, a, b) : QDate(yy, b, a); };
    if (len == 6 && p1 == 2 && p2 == 4) {
        monthFirst(true);
    } else if (len == 7 && p1 == 3 && p2 == 5) {
        monthFirst(lead <= 12);
    } else if (len == 7 && p1 == 2 && p2 == 5) {
        monthFirst(middle > 12);
    } else if (len == 8 && p1 == 2 && p2 == 4) {
        monthFirst(true);
    } else if (len == 8 && p1 == 3 && p2 == 6) {
        monthFirst(lead <= 12);
    } else if (len == 9 && p1 == 3 && p2 == 5) {
        monthFirst(lead <= 12);
    } else if (len == 9 && p1 == 2 && p2 == 5) {
        monthFirst(middle > 12);
    } else if (len == 10 && p1 == 3 && p2 == 6) {
        monthFirst(lead <= 12);
    } else if (len == 10 && p1 == 5 && p2 == 8) {
        d = middle <= 12 ? QDate(a, b, c) : QDate(a, c, b);
    } else if (p1 == 5 && len >= 8 && len <= 9) {
        d = QDate(a, b, c);
    }
    if (!d.isValid()) {
        return std::nullopt;
    }
    return d;
}

} // namespace tv
