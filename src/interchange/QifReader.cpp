/*
 * Reads Quicken interchange text into staged rows. cleanLines keeps the trimmed lines of money
 * blocks, refuseCutAmount rejects a file whose last line is an unclosed amount, and chosenLines
 * may narrow the lines to one account type. A first pass counts closing "^" lines and gathers
 * amount and date texts, so the decimal mark and the date order are decided once for the file. A
 * second pass feeds each line to QifRows, which builds one row at a time and stages it at "^", at
 * a second date, or at the end.
 */
#include "interchange/QifReader.h"

#include "interchange/AmountText.h"
#include "interchange/FileDates.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace tv {

namespace {

// The blocks whose lines are transactions of an account that holds money.
bool isCashBlock(const QString& header) {
    // Matches the whole trimmed header, ignoring case and allowing trailing spaces; any other
    // header ends the kept block until the next money header.
    static const QRegularExpression types(QStringLiteral("^!Type:(Bank|Cash|CCard|Oth A|Oth L)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return types.match(header).hasMatch();
}

bool isHeader(const QString& line) {
    return line.startsWith(QStringLiteral("!Type"), Qt::CaseInsensitive);
}

struct QifLine {
    QString text;
    qsizetype number; // in the file, from 1
};
using QifLines = std::vector<QifLine>;

// Trimmed lines from the first money block on, without blanks, account blocks or other lists.
QifLines cleanLines(const QStringList& raw) {
    QifLines lines;
    // started turns true at the first money header and stays so; keep follows the latest header;
    // inAccount is set by an !Account line and cleared by the next header or "^".
    bool started = false;
    bool keep = false;
    bool inAccount = false;
    for (qsizetype n = 0; n < raw.size(); ++n) {
        QString line = raw[n].trimmed();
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
        // The "^" that closes an account list clears inAccount before the keep test, so inside a
        // kept block it is kept and reaches QifRows like any other "^".
        if (inAccount && line == QStringLiteral("^")) {
            inAccount = false;
        }
        if (started && keep && !inAccount) {
            // Numbers count raw lines from 1, blanks included, so messages point at the file's own
            // lines.
            lines.push_back({std::move(line), n + 1});
        }
    }
    return lines;
}

// Removes the first 'L', the first '[' and the first ']' once each, wherever they stand, then
// trims: "L[Checking]" gives "Checking".
QString stripCategoryMarks(QString text) {
    for (const QChar c : {u'L', u'[', u']'}) {
        if (const qsizetype at = text.indexOf(c); at >= 0) {
            text.remove(at, 1);
        }
    }
    return text.trimmed();
}

// The blocks of one kind of account: its header, the first block's description, and where each of
// its blocks lies.
struct Account {
    QString type, description;
    std::vector<std::pair<std::size_t, std::size_t>> spans; // first line and one past the last
};

// Blocks of one type are asked about once, so a file that repeats its header asks at most once for
// each of the five types.
std::vector<Account> accountsOf(const QifLines& lines) {
    std::vector<Account> accounts;
    // known maps an upper-cased type to its index in accounts, so "!Type:Bank" and "!Type:BANK"
    // share one entry; last is the account whose newest span is still open.
    QHash<QString, std::size_t> known;
    std::optional<std::size_t> last;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!isHeader(lines[i].text)) {
            continue;
        }
        if (last) {
            // A header closes the previous block at its own index. With headers at 0 (Bank), 5
            // (Cash) and 9 (Bank) of 12 lines, Bank gets spans (0,5) and (9,12), and Cash gets
            // (5,9).
            accounts[*last].spans.back().second = i;
        }
        const QString type = QString(lines[i].text).remove(QStringLiteral("!Type:"), Qt::CaseInsensitive);
        auto at = known.constFind(type.toUpper());
        if (at == known.cend()) {
            at = known.insert(type.toUpper(), accounts.size());
            // The description is the line twelve past the type's first header, with marks
            // stripped, and is empty when the lines end sooner.
            const QString description =
                i + 12 < lines.size() ? stripCategoryMarks(lines[i + 12].text) : QString();
            accounts.push_back({type, description, {}});
        }
        last = *at;
        accounts[*last].spans.emplace_back(i, lines.size());
    }
    return accounts;
}

// With several accounts, the first one the user takes; all lines when none is taken.
QifLines chosenLines(QifLines lines, Prompter& prompter) {
    const std::vector<Account> accounts = accountsOf(lines);
    // A single account type asks nothing and keeps every line.
    if (accounts.size() < 2) {
        return lines;
    }
    // Types are offered in the order they first appear. The first yes moves that type's spans out
    // in file order, and later types go unasked. A no to every type keeps all lines, other blocks'
    // headers included.
    for (const Account& a : accounts) {
        if (prompter.askYesNo(
                QCoreApplication::translate("QifReader", "Do you want to use transactions for") +
                QStringLiteral("\r\n") + QCoreApplication::translate("QifReader", "Type: %1").arg(a.type) +
                QStringLiteral("\r\n") +
                QCoreApplication::translate("QifReader", "Description: %1").arg(a.description))) {
            QifLines kept;
            for (const auto& [first, end] : a.spans) {
                kept.insert(kept.end(), std::make_move_iterator(lines.begin() + qsizetype(first)),
                            std::make_move_iterator(lines.begin() + qsizetype(end)));
            }
            return kept;
        }
    }
    return lines;
}

bool isEightDigits(const QString& text) {
    // wholeNumber trims but the size test does not, and zero is refused, so "00000000" is left to
    // FileDates.
    const auto n = wholeNumber(text);
    return text.size() == 8 && n && *n != 0;
}

// Eight digits are MMDDYYYY whatever the order of the file's other dates.
QDate eightDigitDate(const QString& text) {
    // "12311999" gives 31 December 1999; a month or day out of range gives an invalid date, which
    // toDate refuses.
    return QDate(text.mid(4).toInt(), text.left(2).toInt(), text.mid(2, 2).toInt());
}

// Apostrophes and dashes separate like slashes, and a space stands for a leading zero ("6/ 1'94").
QString qifDateText(QString text) {
    return text.replace(QLatin1Char('\''), QLatin1Char('/'))
        .replace(QLatin1Char('-'), QLatin1Char('/'))
        .replace(QLatin1Char(' '), QLatin1Char('0'));
}

// Holds at most one transaction being built. Every field reaches the row through current(), which
// opens a fresh row at the first field after a save, so fields may come in any order before "^".
class QifRows {
public:
    QifRows(ReadContext& context, DecimalMark mark, FileDates& dates, StagedImport& out)
        : context_(context), mark_(mark), dates_(dates), out_(out) {}

    void line(const QifLine& numbered) {
        const QString& line = numbered.text;
        number_ = numbered.number;
        if (line == QStringLiteral("^")) {
            save();
            return;
        }
        const QString rest = line.mid(1);
        // The first character names the field; header lines and any other code fall to default and
        // are ignored.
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
            // The whole line is passed because stripCategoryMarks removes the leading 'L':
            // "L[Savings]" gives "Savings".
            current().category = stripCategoryMarks(line);
            break;
        default:
            break;
        }
    }

    void save() {
        // With no open row, a "^" stages nothing, so stray or repeated "^" lines add no empty
        // rows; a cleared row takes its own date as its clear date.
        if (open_) {
            row_.clearDate = cleared_ ? row_.date : QDate();
            stage(out_, std::move(row_), context_);
            open_ = false;
        }
    }

private:
    StagedRow& current() {
        if (!open_) {
            row_ = StagedRow{};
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
        // A second date in an open row stages the first transaction and starts another, so
        // transactions still split when "^" is missing.
        if (open_ && row_.date.isValid()) {
            save(); // a new date starts a new transaction even without "^"
        }
        current().date = toDate(text);
    }

    QDate toDate(const QString& original) const {
        if (original.isEmpty()) {
            return context_.today;
        }
        // Eight-digit dates skip FileDates, which never saw them in the first pass; other texts
        // use the order decided there, and a failure stops the import at this line.
        const QDate date = isEightDigits(original) ? eightDigitDate(original)
                                                   : dates_.read(qifDateText(original)).value_or(QDate());
        if (!date.isValid()) {
            throw ImportError(atLine(number_, notDateText(original)));
        }
        return date;
    }

    void amount(const QString& text) {
        StagedRow& row = current();
        if (text.trimmed().isEmpty()) {
            row.income = Money();
            return;
        }
        const AmountReading read = readAmount(text, mark_, 2);
        if (!read.value) {
            throw ImportError(atLine(number_, amountFaultText(text, read.fault)));
        }
        // A negative amount is stored positive as the expense: "T-98.75" gives 98.75. It gets
        // "Import" unless an earlier N line set a nonzero check number or the row already has
        // income.
        if (read.value->isNegative()) {
            row.expense = -*read.value;
            if (!payTypeIsCheck() && !row.income) {
                row.payType = QStringLiteral("Import");
            }
        } else {
            row.income = *read.value;
        }
    }

    void number(const QString& v) {
        StagedRow& row = current();
        const QString upper = v.trimmed().toUpper();
        // N and T lines may come in either order, so each branch tests what an amount line has
        // already set.
        const auto importUnlessIncome = [&] {
            if (!row.income) {
                row.payType = QStringLiteral("Import");
            }
        };
        // "N1042" keeps "1042"; "NDEBIT", "N0" or "NATM" give "Import" unless the row has income;
        // "NDEPOSIT" or "NINT" clear the pay type; an empty N gives "Import" only after an
        // expense.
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
    DecimalMark mark_;
    FileDates& dates_;
    StagedImport& out_;
    // number_ is the file line being handled, for messages; open_ tells whether row_ holds an
    // unstaged transaction, and cleared_ belongs to that row.
    qsizetype number_ = 0;
    StagedRow row_;
    bool open_ = false;
    bool cleared_ = false;
};

// A file that ends on an amount line, without the "^" that closes its transaction, may have been cut
// inside that amount: "T-98" may have been "T-98.75".
void refuseCutAmount(const QStringList& raw) {
    // Only the last non-blank raw line counts, before any block is chosen: one starting with 'T'
    // is refused, and anything else ends the check.
    for (qsizetype n = raw.size() - 1; n >= 0; --n) {
        const QString line = raw[n].trimmed();
        if (line.isEmpty()) {
            continue;
        }
        if (line.startsWith(QLatin1Char('T'))) {
            throw ImportError(atLine(n + 1, QCoreApplication::translate(
                                                "QifReader", "the file ends inside the amount '%1' of a "
                                                             "transaction that has no closing '^'; it seems "
                                                             "to have been cut off")
                                                .arg(quotedText(line))));
        }
        return;
    }
}

} // namespace

StagedImport readQif(const QString& text, ReadContext& context) {
    const QStringList raw = splitLines(text);
    QifLines all = cleanLines(raw);
    // Emptiness is tested first, so a file with no money block gets this message rather than the
    // cut-off one.
    if (all.empty()) {
        throw ImportError(QCoreApplication::translate(
            "QifReader", "The file holds no bank, cash or credit card transactions."));
    }
    refuseCutAmount(raw);
    // lines[0] is a money header, because cleanLines starts at one and every chosen span begins at
    // one; both loops therefore start at 1.
    const QifLines lines = chosenLines(std::move(all), context.prompter);
    StagedImport out{StagingLayout::of(ImportFormat::Qif), {}};
    std::size_t ends = 0;
    DecimalMarkVotes votes;
    FileDates dates;
    // Amount texts vote on the decimal mark, and dates that are not eight digits are gathered with
    // their line numbers, so one day, month and year order serves the whole file.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const QifLine& l = lines[i];
        ends += l.text == QStringLiteral("^") ? 1 : 0;
        if (l.text.startsWith(QLatin1Char('T'))) {
            votes.add(QStringView(l.text).sliced(1));
        } else if (l.text.startsWith(QLatin1Char('D')) && !isEightDigits(l.text.mid(1))) {
            dates.add(qifDateText(l.text.mid(1)), l.number);
        }
    }
    dates.decide(context);
    out.assumedDateOrder = dates.assumed();
    if (!context.sink) {
        // Reserves one row per "^" plus one for a last transaction left open; a sink keeps no
        // rows, so nothing is reserved then.
        out.rows.reserve(ends + 1);
    }
    QifRows rows(context, votes.decide(context.prompter), dates, out);
    PercentSteps steps(context.progress, QCoreApplication::translate("PercentSteps", "Reading"),
                       qint64(lines.size()) - 1);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        rows.line(lines[i]);
        steps.step();
    }
    // Stages the last transaction when the file ends without "^".
    rows.save();
    return out;
}

} // namespace tv
