/*
 * Reads Open Financial Exchange text in one pass over its tags and turns its bank and credit card
 * transactions into staged rows. OfxScan walks every tag and keeps the line number it stands on.
 * For each STMTTRN it collects the first date, amount, check number, name and memo, and for each
 * statement its ledger balance; elements inside an investment statement are passed over. readOfx
 * then converts each collected transaction, where a bad date or amount stops the import with its
 * line. It adds the closing balance only when exactly one statement gives one.
 */
#include "interchange/OfxReader.h"

#include "interchange/AmountText.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace tv {

namespace {

struct OfxTransaction {
    QString date, amount, checkNo, name, memo;
    qsizetype dateLine = 0, amountLine = 0; // where each value stands, from 1
    bool hasName = false;
};

QString decodeEntities(QString text) {
    if (!text.contains(QLatin1Char('&'))) {
        return text;
    }
    // Only the listed names and the numeric forms match; any other entity, such as &copy;, stays
    // as written.
    static const QRegularExpression entity(
        QStringLiteral("&(#x[0-9A-Fa-f]+|#[0-9]+|amp|lt|gt|quot|apos|nbsp);"));
    QString out;
    qsizetype from = 0;
    for (auto it = entity.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += QStringView(text).sliced(from, m.capturedStart() - from);
        const QString name = m.captured(1);
        if (name.startsWith(QLatin1Char('#'))) {
            const bool hex = name.startsWith(QStringLiteral("#x"));
            // Hex and decimal references both become one character: &#38; and &#x26; each give &.
            const uint code = name.mid(hex ? 2 : 1).toUInt(nullptr, hex ? 16 : 10);
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        } else {
            static const QHash<QString, QString> named{
                {QStringLiteral("amp"), QStringLiteral("&")},  {QStringLiteral("lt"), QStringLiteral("<")},
                {QStringLiteral("gt"), QStringLiteral(">")},   {QStringLiteral("quot"), QStringLiteral("\"")},
                {QStringLiteral("apos"), QStringLiteral("'")}, {QStringLiteral("nbsp"), QStringLiteral(" ")}};
            out += named.value(name);
        }
        from = m.capturedEnd();
    }
    // The text after the last entity is appended, so "AT&amp;T" gives "AT&T".
    return out + text.sliced(from);
}

// Walks the tags of the text. Elements of the SGML form need no closing tag: an element's value
// is the text up to the next tag, whatever the lines.
class OfxScan {
public:
    explicit OfxScan(const QString& text) : text_(text) {}

    void run() {
        qsizetype i = text_.indexOf(QLatin1Char('<'));
        while (i >= 0) {
            // A comment's content is not scanned for tags, and an unclosed comment ends the scan.
            if (text_.mid(i, 4) == QStringLiteral("<!--")) {
                const qsizetype end = text_.indexOf(QStringLiteral("-->"), i);
                i = end < 0 ? -1 : text_.indexOf(QLatin1Char('<'), end);
                continue;
            }
            const qsizetype close = text_.indexOf(QLatin1Char('>'), i);
            if (close < 0) {
                break;
            }
            countLinesTo(i);
            const QString tag = text_.sliced(i + 1, close - i - 1).trimmed();
            const qsizetype next = text_.indexOf(QLatin1Char('<'), close);
            // For an XML closing tag the value is the text after it, usually empty, and names such
            // as /NAME match nothing in the handlers below.
            const QString value =
                text_.sliced(close + 1, (next < 0 ? text_.size() : next) - close - 1).trimmed();
            onTag(tag, value);
            i = next;
        }
        // A transaction still open at the end of the text, as unclosed SGML leaves it, is kept
        // here.
        endTransaction();
    }

    std::vector<OfxTransaction> transactions;
    // Each statement's ledger balance, its date and the end of its transaction list, as written.
    struct Balance {
        QString amount, asOf, end;
        qsizetype line = 0;
    };
    std::vector<Balance> balances; // one per statement
    bool sawOfx = false;
    bool sawInvestment = false;

private:
    // Keeps line_ at the line of position `to`, counting only the text not counted before.
    void countLinesTo(qsizetype to) {
        // counted_ only moves forward, so each character is looked at once across all calls; a CR
        // followed by LF counts as one line, and a lone CR counts as one line too.
        for (; counted_ < to; ++counted_) {
            const QChar c = text_[counted_];
            if (c == u'\n' ||
                (c == u'\r' && (counted_ + 1 >= text_.size() || text_[counted_ + 1] != u'\n'))) {
                ++line_;
            }
        }
    }

    void onTag(QString tag, const QString& value) {
        if (tag.startsWith(QLatin1Char('?')) || tag.startsWith(QLatin1Char('!'))) {
            return; // processing instructions and declarations
        }
        if (tag.endsWith(QLatin1Char('/'))) {
            tag.chop(1);
        }
        // The name is the part before the first space, upper-cased, so <stmttrn> and <STMTTRN
        // x="1"> match alike.
        const QString name = tag.section(QLatin1Char(' '), 0, 0).toUpper();
        if (name == QStringLiteral("OFX") || name == QStringLiteral("OFC")) {
            sawOfx = true;
        } else if (name == QStringLiteral("INVSTMTRS")) {
            sawInvestment = true;
            inInvestment_ = true;
        } else if (name == QStringLiteral("/INVSTMTRS")) {
            inInvestment_ = false;
        } else if (name == QStringLiteral("STMTTRN")) {
            endTransaction();
            // A transaction inside an investment statement is not opened, so its elements go to
            // statementElement, which ignores them.
            open_ = !inInvestment_;
            current_ = {};
            current_.dateLine = current_.amountLine = line_; // a missing value is refused here
        } else if (name == QStringLiteral("/STMTTRN") || name == QStringLiteral("/BANKTRANLIST")) {
            endTransaction();
        } else if (open_) {
            element(name, decodeEntities(value));
        } else {
            statementElement(name, value);
        }
    }

    // The parts of a statement around its transactions that say where it ends.
    void statementElement(const QString& name, const QString& value) {
        if (inInvestment_) {
            return;
        }
        if (name == QStringLiteral("STMTRS") || name == QStringLiteral("CCSTMTRS")) {
            balances.push_back({});
        } else if (balances.empty()) {
            return;
        } else if (name == QStringLiteral("LEDGERBAL")) {
            inLedger_ = true;
        } else if (name == QStringLiteral("/LEDGERBAL") || name == QStringLiteral("AVAILBAL")) {
            inLedger_ = false;
        } else if (name == QStringLiteral("DTEND") && balances.back().end.isEmpty()) {
            balances.back().end = value;
        } else if (inLedger_ && name == QStringLiteral("BALAMT")) {
            balances.back().amount = value;
            balances.back().line = line_;
        } else if (inLedger_ && name == QStringLiteral("DTASOF")) {
            balances.back().asOf = value;
        }
    }

    // The first value of each element counts.
    void element(const QString& name, const QString& value) {
        auto first = [&](QString& field) {
            if (field.isEmpty()) {
                field = value;
            }
        };
        if (name == QStringLiteral("DTPOSTED")) {
            // The line is taken only for the first DTPOSTED, so an error points at the value
            // actually used.
            current_.dateLine = current_.date.isEmpty() ? line_ : current_.dateLine;
            first(current_.date);
        } else if (name == QStringLiteral("TRNAMT")) {
            current_.amountLine = current_.amount.isEmpty() ? line_ : current_.amountLine;
            first(current_.amount);
        } else if (name == QStringLiteral("CHECKNUM") || name == QStringLiteral("CHKNUM")) {
            first(current_.checkNo);
        } else if (name == QStringLiteral("NAME")) {
            first(current_.name);
            // hasName is set even for an empty NAME, so the payee then stays empty rather than
            // taking the memo.
            current_.hasName = true;
        } else if (name == QStringLiteral("MEMO")) {
            first(current_.memo);
        }
    }

    void endTransaction() {
        if (open_) {
            transactions.push_back(current_);
            open_ = false;
        }
    }

    const QString& text_;
    OfxTransaction current_;
    bool open_ = false;
    bool inInvestment_ = false;
    bool inLedger_ = false;
    qsizetype counted_ = 0;
    qsizetype line_ = 1;
};

QDate ofxDate(const QString& text, qsizetype line) {
    // Only the leading yyyymmdd counts; any time or zone written after it is ignored.
    static const QRegularExpression digits(QStringLiteral("^(\\d{4})(\\d{2})(\\d{2})"));
    const auto m = digits.match(text);
    const QDate d =
        m.hasMatch() ? QDate(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()) : QDate();
    // No match, or an impossible day such as month 13, gives an invalid QDate, and the import
    // stops at that line.
    if (!d.isValid()) {
        throw ImportError(atLine(line, notDateText(text)));
    }
    return d;
}

// OFX amounts have no group separators, so "." and "," can only be the decimal point.
Money ofxAmount(const QString& text, qsizetype line) {
    // Accepts an optional sign and one decimal mark: 12, -12.50, 12. and ,50 pass, while 1,234.50
    // fails and stops the import.
    static const QRegularExpression shape(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    QString plain = text.trimmed();
    if (!shape.match(plain).hasMatch()) {
        throw ImportError(atLine(line, notAmountText(text)));
    }
    plain.replace(QLatin1Char(','), QLatin1Char('.'));
    const auto m = Money::fromText(plain, QLocale::c());
    // Text that passes the shape but gives no Money, or fails withinEnteredRange, is reported as
    // too large.
    if (!m || !withinEnteredRange(*m)) {
        throw ImportError(atLine(line, amountFaultText(text, AmountReading::TooLarge)));
    }
    return *m;
}

// The closing balance when the file holds one statement that says it: dated the end of its
// transaction list, else the day the balance was struck. An unreadable one is no balance: the
// transactions still import.
std::optional<StatementBalance> statementBalance(const OfxScan& scan) {
    // Several statements, or one without a ledger BALAMT, give no balance.
    if (scan.balances.size() != 1 || scan.balances.front().amount.isEmpty()) {
        return std::nullopt;
    }
    const auto& b = scan.balances.front();
    try {
        // With neither DTEND nor DTASOF the empty date fails ofxDate, and the balance is dropped
        // by the catch below.
        const QString& day = b.end.isEmpty() ? b.asOf : b.end;
        return StatementBalance{ofxDate(day, b.line), ofxAmount(b.amount, b.line), {}};
    } catch (const ImportError&) {
        return std::nullopt;
    }
}

StagedRow stagedRow(const OfxTransaction& t) {
    StagedRow row;
    row.date = ofxDate(t.date, t.dateLine);
    row.clearDate = row.date; // a statement lists what the bank has posted
    const Money amount = ofxAmount(t.amount, t.amountLine);
    // A negative amount becomes a positive expense, so -25.00 gives expense 25.00 and pay type
    // Import; zero or more is income.
    if (amount.isNegative()) {
        row.expense = -amount;
        row.payType = QStringLiteral("Import");
    } else {
        row.income = amount;
    }
    // Without a name the memo serves as payee.
    row.payee = t.hasName ? t.name : t.memo;
    row.memo = t.hasName ? t.memo : QString();
    // A check number makes a check of a withdrawal; on a deposit it is the deposit's reference.
    if (const auto n = wholeNumber(t.checkNo); n && *n != 0) {
        row.payType = t.checkNo.trimmed();
    }
    return row;
}

} // namespace

StagedImport readOfx(const QString& text, ReadContext& context) {
    context.progress.setStatus(QCoreApplication::translate("OfxReader", "Reading file.  Please wait."));
    OfxScan scan(text);
    scan.run();
    // The investment message is used only when nothing bankable was found, so a file holding both
    // kinds still imports its bank rows.
    if (scan.transactions.empty() && scan.sawInvestment) {
        throw ImportError(QCoreApplication::translate("OfxReader",
                                                      "This file holds an investment statement. Only bank "
                                                      "and credit card statements can be imported."));
    }
    if (!scan.sawOfx) {
        throw ImportError(QCoreApplication::translate(
            "OfxReader", "This file holds no Open Financial Exchange statement."));
    }
    StagedImport out{StagingLayout::of(ImportFormat::Ofx), {}};
    PercentSteps steps(context.progress, QCoreApplication::translate("PercentSteps", "Reading"),
                       qint64(scan.transactions.size()));
    if (!context.sink) {
        out.rows.reserve(scan.transactions.size());
    }
    for (const OfxTransaction& t : scan.transactions) {
        stage(out, stagedRow(t), context);
        steps.step();
    }
    // The balance is worked out after all rows are staged, and its failure never stops the import.
    out.statement = statementBalance(scan);
    return out;
}

} // namespace tv
