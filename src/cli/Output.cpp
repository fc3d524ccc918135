#include "cli/Output.h"

#include "interchange/Readers.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace tv::cli {

namespace {

QString say(const char* text) {
    return QCoreApplication::translate("Cli", text);
}

QString csvField(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n'))) {
        return text;
    }
    return QLatin1Char('"') + QString(text).replace(QStringLiteral("\""), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

QJsonValue optionalMoney(const std::optional<Money>& m) {
    return m ? QJsonValue(moneyText(*m)) : QJsonValue();
}

QString dateText(const QDate& d) {
    return d.isValid() ? d.toString(Qt::ISODate) : QString();
}

void writeJson(QTextStream& out, const QJsonValue& value) {
    out << (value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject()))
               .toJson(QJsonDocument::Indented);
}

} // namespace

QString transactions(int n) {
    return n == 1 ? say("1 transaction") : say("%1 transactions").arg(n);
}

QString pages(int n) {
    return n == 1 ? say("1 page") : say("%1 pages").arg(n);
}

QString moneyText(Money m) {
    return m.raw() % 100 == 0 ? m.toPlainString(2) : m.toPlainString(4);
}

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
        out << padded.join(QStringLiteral("  ")).trimmed() << '\n';
    };
    line(titles_);
    for (const QStringList& row : rows_) {
        line(row);
    }
}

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

void writeImport(const std::vector<StagedRow>& rows, bool dryRun, int added, int repeats, const QString& file,
                 const DroppedLines& dropped, bool json, QTextStream& out) {
    const auto amount = [](const StagedRow& r) {
        return r.income ? moneyText(*r.income) : r.expense ? moneyText(-*r.expense) : QString();
    };
    if (json) {
        QJsonObject o{{QStringLiteral("added"), dryRun ? 0 : added},
                      {QStringLiteral("duplicates"), repeats},
                      {QStringLiteral("dryRun"), dryRun},
                      {QStringLiteral("droppedLines"), dropped.count}};
        QJsonArray first;
        for (const auto& [line, text] : dropped.first) {
            first.append(QJsonObject{{QStringLiteral("line"), line}, {QStringLiteral("text"), text}});
        }
        o.insert(QStringLiteral("firstDropped"), first);
        if (dryRun) {
            QJsonArray list;
            for (const StagedRow& r : rows) {
                list.append(QJsonObject{{QStringLiteral("date"), dateText(r.date)},
                                        {QStringLiteral("payee"), r.payee},
                                        {QStringLiteral("amount"), amount(r)}});
            }
            o.insert(QStringLiteral("wouldAdd"), list);
        }
        writeJson(out, o);
        return;
    }
    if (dryRun) {
        for (const StagedRow& r : rows) {
            out << dateText(r.date) << '\t' << amount(r) << '\t' << r.payee << '\n';
        }
    }
    if (dropped.count > 0) {
        out << droppedLinesText(dropped) << '\n';
    }
    if (dryRun) {
        out << say("Would add %1 to %2; %3 already in the register.")
                   .arg(transactions(int(rows.size())), file, QString::number(repeats))
            << '\n';
        return;
    }
    out << say("Added %1 to %2; %3 already in the register.")
               .arg(transactions(added), file, QString::number(repeats))
        << '\n';
}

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
