/*
 * Formats command results for the terminal either as text for people (padded tables, CSV,
 * tab-separated lines, sentences) or as indented JSON for programs. Amounts pass through moneyText
 * in both forms, so both show the same digits. ImportReport holds state across calls. For a JSON
 * dry run, its constructor opens an object, row() streams each staged row into it, and finish()
 * must be called once at the end to close the array and the object, or the output is left
 * unterminated.
 */
#include "cli/Output.h"

#include "interchange/Readers.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace tv::cli {

namespace {

QString say(const char* text) {
    return QCoreApplication::translate("Cli", text);
}

// An absent amount becomes JSON null rather than an empty string.
QJsonValue optionalMoney(const std::optional<Money>& m) {
    return m ? QJsonValue(moneyText(*m)) : QJsonValue();
}

// An invalid or null date becomes an empty string in both CSV and JSON.
QString dateText(const QDate& d) {
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

// A value that is neither array nor object is written as an empty object, because toObject() gives
// {} for it.
void writeJson(QTextStream& out, const QJsonValue& value) {
    out << (value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject()))
               .toJson(QJsonDocument::Indented);
}

} // namespace

// Quotes CSV fields by doubling inner quotes. For example, 5" pipe becomes "5"" pipe". Text
// without a comma, quote, CR or LF is returned unchanged, spaces included.
QString csvField(const QString& text) {
    static const QRegularExpression special(QStringLiteral("[,\"\r\n]"));
    if (!text.contains(special)) {
        return text;
    }
    return QLatin1Char('"') + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

// The backslash is escaped too, so a real tab (written \t) stays distinct from the two characters
// backslash and t (written \\t), and the line can be split on tabs unambiguously.
QString tabField(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            escaped += QLatin1String("\\\\");
            break;
        case '\t':
            escaped += QLatin1String("\\t");
            break;
        case '\n':
            escaped += QLatin1String("\\n");
            break;
        case '\r':
            escaped += QLatin1String("\\r");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Only exactly 1 is singular; 0 gives "0 transactions".
QString transactions(int n) {
    return n == 1 ? say("1 transaction") : say("%1 transactions").arg(n);
}

QString pages(int n) {
    return n == 1 ? say("1 page") : say("%1 pages").arg(n);
}

// A raw value divisible by 100 means the last two of the four stored decimals are zero. This holds
// for negative amounts too, since the remainder is then 0.
QString moneyText(Money m) {
    return m.raw() % 100 == 0 ? m.toPlainString(2) : m.toPlainString(4);
}

// In JSON, keys pair with cells by position, titles are unused, and a row shorter than keys gets
// "" from value(). In text, widths span the title columns and are the widest of the title and
// every row. For example, "File"/"Balance" over "Checking"/"12.00" gives widths 8 and 7, with
// "12.00" right-aligned under "Balance".
void Table::write(QTextStream& out, bool json, const QStringList& keys) const {
    if (json) {
        QJsonArray all;
        for (const QStringList& row : rows_) {
            QJsonObject o;
            for (qsizetype c = 0; c < keys.size(); ++c) {
                o.insert(keys[c], row.value(c));
            }
            all.append(o);
        }
        writeJson(out, all);
        return;
    }
    std::vector<qsizetype> widths;
    for (qsizetype c = 0; c < titles_.size(); ++c) {
        qsizetype w = titles_[c].size();
        for (const QStringList& row : rows_) {
            w = std::max(w, row.value(c).size());
        }
        widths.push_back(w);
    }
    const auto line = [&](const QStringList& cells) {
        QStringList padded;
        for (qsizetype c = 0; c < cells.size(); ++c) {
            // Names to the left, amounts to the right.
            padded << (c == 0 ? cells[c].leftJustified(widths[std::size_t(c)])
                              : cells[c].rightJustified(widths[std::size_t(c)]));
        }
        // Two spaces separate the columns; trimmed() removes the padding left at the line's end.
        out << padded.join(QStringLiteral("  ")).trimmed() << '\n';
    };
    line(titles_);
    for (const QStringList& row : rows_) {
        line(row);
    }
}

// Text mode prints only the sentence and JSON only the fields. A key given twice keeps its later
// value.
void report(QTextStream& out, bool json, const QString& sentence,
            const std::vector<std::pair<QString, QJsonValue>>& fields) {
    if (!json) {
        out << sentence << '\n';
        return;
    }
    QJsonObject o;
    for (const auto& [key, value] : fields) {
        o.insert(key, value);
    }
    writeJson(out, o);
}

// JSON carries one signed amount, with expenses negated. CSV instead puts the unsigned amount in
// either the Deposit or the Withdrawal column. JSON's "cleared" is null unless isCleared(), while
// CSV writes clearDate's text whenever it is valid.
void writeRegister(const std::vector<const RegisterRow*>& rows, bool json, QTextStream& out) {
    if (json) {
        QJsonArray all;
        for (const RegisterRow* r : rows) {
            QJsonObject o{
                {QStringLiteral("id"), r->registerId},
                {QStringLiteral("date"), dateText(r->transDate)},
                {QStringLiteral("number"), r->checkNo ? QJsonValue(qint64(*r->checkNo)) : QJsonValue()},
                {QStringLiteral("payType"), r->payType()},
                {QStringLiteral("payee"), r->payee()},
                {QStringLiteral("memo"), r->memo()},
                {QStringLiteral("amount"), moneyText(r->expense ? -r->amount : r->amount)},
                {QStringLiteral("cleared"),
                 r->isCleared() ? QJsonValue(dateText(r->clearDate)) : QJsonValue()},
                {QStringLiteral("balance"), optionalMoney(r->balance)},
                {QStringLiteral("bank"), optionalMoney(r->bank)}};
            all.append(o);
        }
        writeJson(out, all);
        return;
    }
    // The header's column order must match the order of the cells built below.
    out << "Date,Number,Pay Type,Payee,Memo,Deposit,Withdrawal,Cleared,Balance,Bank\n";
    for (const RegisterRow* r : rows) {
        const QString amount = moneyText(r->amount);
        const QStringList cells{dateText(r->transDate),
                                r->checkNo ? QString::number(*r->checkNo) : QString(),
                                r->payType(),
                                r->payee(),
                                r->memo(),
                                r->expense ? QString() : amount,
                                r->expense ? amount : QString(),
                                dateText(r->clearDate),
                                r->balance ? moneyText(*r->balance) : QString(),
                                r->bank ? moneyText(*r->bank) : QString()};
        QStringList quoted;
        for (const QString& c : cells) {
            quoted << csvField(c);
        }
        out << quoted.join(QLatin1Char(',')) << '\n';
    }
}

namespace {

// An income is positive and an expense is negated; if both are set, the income wins, and with
// neither the amount is empty.
QString importAmount(const StagedRow& r) {
    return r.income ? moneyText(*r.income) : r.expense ? moneyText(-*r.expense) : QString();
}

} // namespace

// The opening is written at once so that rows can stream into the "wouldAdd" array; finishJson
// writes the matching close.
ImportReport::ImportReport(QTextStream& out, bool json, bool dryRun)
    : out_(out), json_(json), dryRun_(dryRun) {
    if (json_ && dryRun_) {
        out_ << "{\n    \"wouldAdd\": [";
    }
}

// rows_ serves two ends: it puts a comma before every JSON row but the first, and it is the "would
// add" count that finish() reports for a dry run.
void ImportReport::row(const StagedRow& r) {
    if (!json_) {
        out_ << dateText(r.date) << '\t' << importAmount(r) << '\t' << tabField(r.payee) << '\n';
    } else {
        const QJsonObject o{{QStringLiteral("date"), dateText(r.date)},
                            {QStringLiteral("payee"), r.payee},
                            {QStringLiteral("amount"), importAmount(r)}};
        out_ << (rows_ == 0 ? "\n        " : ",\n        ")
             << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
    }
    ++rows_;
}

// Any note on dropped lines comes before the sentence. For example, a dry run that streamed 3 rows
// prints: Would add 3 transactions to Checking; 0 already in the register.
void ImportReport::finish(int added, int repeats, const QString& file, const DroppedLines& dropped) {
    if (json_) {
        finishJson(added, repeats, dropped);
        return;
    }
    if (dropped.count > 0) {
        out_ << droppedLinesText(dropped) << '\n';
    }
    const QString sentence = dryRun_ ? say("Would add %1 to %2; %3 already in the register.")
                                     : say("Added %1 to %2; %3 already in the register.");
    out_ << sentence.arg(transactions(dryRun_ ? rows_ : added), file, QString::number(repeats)) << '\n';
}

// A dry run reports "added" as 0. Outside a dry run no opening was written, so the whole object
// goes out in one piece.
void ImportReport::finishJson(int added, int repeats, const DroppedLines& dropped) {
    QJsonArray first;
    for (const auto& [line, text] : dropped.first) {
        first.append(QJsonObject{{QStringLiteral("line"), line}, {QStringLiteral("text"), text}});
    }
    const QJsonObject o{{QStringLiteral("added"), dryRun_ ? 0 : added},
                        {QStringLiteral("duplicates"), repeats},
                        {QStringLiteral("dryRun"), dryRun_},
                        {QStringLiteral("droppedLines"), dropped.count},
                        {QStringLiteral("firstDropped"), first}};
    if (!dryRun_) {
        writeJson(out_, o);
        return;
    }
    // The rows went out as they came; the counts follow them inside the same object.
    out_ << (rows_ == 0 ? "]" : "\n    ]");
    // Each value is wrapped in a one-element array, written compact and stripped of its brackets,
    // giving the value's JSON text with strings quoted and escaped. For example, 3 becomes "[3]"
    // and then "3". Fields follow QJsonObject's own key order.
    for (auto it = o.begin(); it != o.end(); ++it) {
        out_ << ",\n    \"" << it.key() << "\": "
             << QString::fromUtf8(QJsonDocument(QJsonArray{it.value()}).toJson(QJsonDocument::Compact))
                    .chopped(1)
                    .mid(1);
    }
    out_ << "\n}\n";
}

// "sound" is true only when problems is empty. Text mode prints one problem per line, or the
// single sentence when there are none.
void writeCheck(const QStringList& problems, bool json, QTextStream& out) {
    if (json) {
        writeJson(out, QJsonObject{{QStringLiteral("sound"), problems.isEmpty()},
                                   {QStringLiteral("problems"), QJsonArray::fromStringList(problems)}});
        return;
    }
    for (const QString& p : problems) {
        out << p << '\n';
    }
    if (problems.isEmpty()) {
        out << say("The database is sound.") << '\n';
    }
}

} // namespace tv::cli
