#include "interchange/QifReader.h"

#include "platform/prompt/Prompter.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace tv {

namespace {

// The blocks whose lines are transactions of an account that holds money.
bool isCashBlock(const QString& header) {
    static const QRegularExpression types(QStringLiteral("^!Type:(Bank|Cash|CCard|Oth A|Oth L)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return types.match(header).hasMatch();
}

bool isHeader(const QString& line) {
    return line.startsWith(QStringLiteral("!Type"), Qt::CaseInsensitive);
}

// Trimmed lines from the first money block on, without blanks, account blocks or other lists.
QStringList cleanLines(const QStringList& raw) {
    QStringList lines;
    bool started = false;
    bool keep = false;
    bool inAccount = false;
    for (const QString& rawLine : raw) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty()) {
            continue;
        }
        if (isHeader(line)) {
            keep = isCashBlock(line);
            started = started || keep;
            inAccount = false;
        } else if (line.startsWith(QStringLiteral("!Account"), Qt::CaseInsensitive)) {
            inAccount = true;
            continue;
        } else if (line.startsWith(QLatin1Char('!'))) {
            continue; // options such as !Option:AutoSwitch
        }
        if (inAccount && line == QStringLiteral("^")) {
            inAccount = false;
        }
        if (started && keep && !inAccount) {
            lines << line;
        }
    }
    return lines;
}

struct Block {
    qsizetype start, end; // header line and last line
    QString header, description;
};

QString stripCategoryMarks(QString text) {
    for (const QChar c : {u'L', u'[', u']'}) {
        if (const qsizetype at = text.indexOf(c); at >= 0) {
            text.remove(at, 1);
        }
    }
    return text.trimmed();
}

std::vector<Block> blocksOf(const QStringList& lines) {
    std::vector<Block> blocks;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!isHeader(lines[i])) {
            continue;
        }
        if (!blocks.empty()) {
            blocks.back().end = i - 1;
        }
        const QString description = i + 12 < lines.size() ? stripCategoryMarks(lines[i + 12]) : QString();
        blocks.push_back({i, lines.size() - 1, lines[i], description});
    }
    return blocks;
}

// With several blocks, the first one the user takes; all lines when none is taken.
QStringList chosenLines(const QStringList& lines, Prompter& prompter) {
    const std::vector<Block> blocks = blocksOf(lines);
    if (blocks.size() < 2) {
        return lines;
    }
    for (const Block& b : blocks) {
        const QString type = QString(b.header).remove(QStringLiteral("!Type:"), Qt::CaseInsensitive);
        if (prompter.askYesNo(
                QCoreApplication::translate("QifReader", "Do you want to use transactions for") +
                QStringLiteral("\r\n") + QCoreApplication::translate("QifReader", "Type: %1").arg(type) +
                QStringLiteral("\r\n") +
                QCoreApplication::translate("QifReader", "Description: %1").arg(b.description))) {
            return lines.mid(b.start, b.end - b.start + 1);
        }
    }
    return lines;
}

class QifRows {
public:
    QifRows(ReadContext& context, StagedImport& out) : context_(context), out_(out) {}

    void line(const QString& line) {
        if (line == QStringLiteral("^")) {
            save();
            return;
        }
        const QString rest = line.mid(1);
        switch (line[0].unicode()) {
        case 'D':
            date(rest);
            break;
        case 'T':
            amount(rest);
            break;
        case 'C':
            current();
            cleared_ = !rest.isEmpty(); // "C*" and "CX" mark a cleared row, "C" alone an open one
            break;
        case 'N':
            number(rest);
            break;
        case 'P':
            current().payee = rest;
            break;
        case 'M':
            current().memo = rest;
            break;
        case 'L':
            current().category = stripCategoryMarks(line);
            break;
        default:
            break;
        }
    }

    void save() {
        if (open_) {
            row_.clearDate = cleared_ ? row_.date : QDate();
            out_.rows.push_back(std::move(row_));
            open_ = false;
        }
    }

private:
    StagedRow& current() {
        if (!open_) {
            row_ = StagedRow{};
            row_.importId = qint64(out_.rows.size()) + 1;
            open_ = true;
            cleared_ = false;
        }
        return row_;
    }

    bool payTypeIsCheck() const {
        const auto n = wholeNumber(row_.payType);
        return n && *n != 0;
    }

    void date(const QString& text) {
        if (open_ && row_.date.isValid()) {
            save(); // a new date starts a new transaction even without "^"
        }
        // Statements list many rows of each day: each date text is converted once.
        auto known = dates_.constFind(text);
        if (known == dates_.cend()) {
            known = dates_.insert(text, toDate(text));
        }
        current().date = *known;
    }

    QDate toDate(QString text) const {
        if (text.isEmpty()) {
            return context_.today;
        }
        QDate date;
        static const QRegularExpression iso(QStringLiteral("^(\\d{4})[-/'](\\d{1,2})[-/'](\\d{1,2})$"));
        if (const auto m = iso.match(text); m.hasMatch()) {
            date = QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        } else {
            const auto n = wholeNumber(text);
            if (text.size() == 8 && n && *n != 0) {
                text = text.left(2) + QLatin1Char('/') + text.mid(2, 2) + QLatin1Char('/') + text.mid(4);
            }
            text.replace(QLatin1Char('\''), QLatin1Char('/'))
                .replace(QLatin1Char('-'), QLatin1Char('/'))
                .replace(QLatin1Char(' '), QLatin1Char('0'));
            date = userDate(text, context_).value_or(QDate());
        }
        if (!date.isValid()) {
            throw ImportError(notDateText(text));
        }
        return date;
    }

    void amount(QString text) {
        StagedRow& row = current();
        text.remove(QLatin1Char(' ')).remove(QLatin1Char(',')).remove(QLatin1Char('$'));
        if (text.endsWith(QLatin1Char('-'))) {
            text.remove(text.indexOf(QLatin1Char('-')), 1);
            text.prepend(QLatin1Char('-'));
        }
        if (text.startsWith(QLatin1Char('-'))) {
            if (text.mid(1, 1) == QStringLiteral(".")) {
                text.insert(1, QLatin1Char('0'));
            }
            row.expense = toMoney(text.mid(1));
            if (!payTypeIsCheck() && !row.income) {
                row.payType = QStringLiteral("Import");
            }
            return;
        }
        if (text.startsWith(QLatin1Char('.'))) {
            text.prepend(QLatin1Char('0'));
        }
        text.remove(QLatin1Char('-'));
        row.income = text.isEmpty() ? Money() : toMoney(text);
    }

    // QIF amounts carry "." as their decimal point once the group commas are gone.
    static Money toMoney(const QString& text) {
        const auto m = Money::fromText(text, QLocale::c());
        if (!m) {
            throw ImportError(notAmountText(text));
        }
        return m->rounded(2);
    }

    void number(const QString& v) {
        StagedRow& row = current();
        const QString upper = v.trimmed().toUpper();
        const auto importUnlessIncome = [&] {
            if (!row.income) {
                row.payType = QStringLiteral("Import");
            }
        };
        if (upper.isEmpty()) {
            row.payType = row.expense ? QStringLiteral("Import") : QString();
        } else if (upper == QStringLiteral("0") ||
                   startsWithAny(upper, {"WITHDRAWAL", "DEBIT", "FEE", "-", "EFT"})) {
            importUnlessIncome();
        } else if (startsWithAny(upper, {"DEPOSIT", "INTEREST", "CREDIT", "INT"})) {
            row.payType.clear();
        } else if (const auto n = wholeNumber(upper); n && *n != 0) {
            row.payType = v.trimmed();
        } else {
            importUnlessIncome();
        }
    }

    static bool startsWithAny(const QString& text, std::initializer_list<const char*> prefixes) {
        for (const char* p : prefixes) {
            if (text.startsWith(QLatin1String(p))) {
                return true;
            }
        }
        return false;
    }

    ReadContext& context_;
    StagedImport& out_;
    StagedRow row_;
    bool open_ = false;
    bool cleared_ = false;
    QHash<QString, QDate> dates_;
};

} // namespace

StagedImport readQif(const QString& text, ReadContext& context) {
    const QStringList all = cleanLines(splitLines(text));
    if (all.isEmpty()) {
        throw ImportError(QCoreApplication::translate(
            "QifReader", "The file holds no bank, cash or credit card transactions."));
    }
    const QStringList lines = chosenLines(all, context.prompter);
    StagedImport out{StagingLayout::of(ImportFormat::Qif), {}};
    out.rows.reserve(std::size_t(lines.count(QStringLiteral("^"))) + 1);
    QifRows rows(context, out);
    PercentSteps steps(context.progress, QCoreApplication::translate("PercentSteps", "Reading"),
                       lines.size() - 1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        rows.line(lines[i]);
        steps.step();
    }
    rows.save();
    return out;
}

} // namespace tv
