/*
 * Turns a delimited statement into staged rows with two passes over the same UTF-8 text.
 * readCsvUtf8 picks the separator and reads the header into a Header. That step renames some bank
 * column titles and, for three bank layouts, swaps the names for fixed positional lists. firstPass
 * then walks every record to vote on the decimal mark, gather date samples into FileDates and
 * count records. Once the date order is decided, a second walk builds one CsvRow per non-blank
 * record; its read() maps each header column onto the row's fields, and the row goes to stage.
 * Progress is reported across both passes as one range.
 */
#include "interchange/CsvReader.h"

#include "interchange/AmountText.h"
#include "interchange/CsvRecords.h"
#include "interchange/FileDates.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>

namespace tv {

namespace {

using C = StagedColumn;

QString name(const char* text) {
    return QString::fromLatin1(text);
}

// Compares without case and searches from the end, so when a name is repeated the rightmost column
// wins; returns -1 when the name is absent.
qsizetype lastIndexOf(const QStringList& header, const QString& wanted) {
    for (qsizetype i = header.size() - 1; i >= 0; --i) {
        if (header[i].compare(wanted, Qt::CaseInsensitive) == 0) {
            return i;
        }
    }
    return -1;
}

struct Header {
    QStringList names;
    QStringList inFile; // as the file names them, for messages
    QStringList lower;  // the names compared, in lower case
    bool bank = false;
    bool status = false;
};

// The optional payee, description and note columns are hidden in the layout unless the header
// names them. This check runs before the renames below, so it sees the file's own titles.
Header readHeader(const std::vector<QString>& fields, StagingLayout& layout) {
    Header h;
    for (const QString& f : fields) {
        h.names << f.trimmed();
    }
    h.inFile = h.names;
    for (const C c : {C::Payee2, C::Payee3, C::Payee4, C::Description1, C::Description2, C::Description3,
                      C::Note1, C::Note2, C::Note3}) {
        if (lastIndexOf(h.names, layout.title(c)) < 0) {
            layout.hidden.insert(c);
        }
    }
    // Each rename touches only the rightmost column of that name, the one lastIndexOf finds.
    const std::pair<const char*, const char*> renames[] = {{"Description", "Payee"},
                                                           {"Amount Debit", "Expense"},
                                                           {"Amount Credit", "Income"},
                                                           {"Check Number", "Check No."}};
    for (const auto& [from, to] : renames) {
        if (const qsizetype at = lastIndexOf(h.names, name(from)); at >= 0) {
            h.names[at] = name(to);
        }
    }
    const auto contains = [&](const char* n) { return lastIndexOf(h.names, name(n)) >= 0; };
    // The layouts are checked in this order, so a header holding both "Transaction Number" and
    // "Status" takes the first. Each list assigns names by column position, whatever the file's
    // own titles are.
    if (contains("Transaction Number")) {
        h.names = QStringList{name("Transaction Number"),
                              name("Date"),
                              name("Payee"),
                              name("Memo"),
                              name("Expense"),
                              name("Income"),
                              name("Balance"),
                              name("Check No."),
                              name("Fees")};
        h.bank = true;
    } else if (contains("Running Bal.")) {
        h.names = QStringList{name("Date"), name("Payee"), name("Amount"), name("Balance")};
        h.bank = true;
    } else if (contains("Status")) {
        h.names = QStringList{name("Account Number"), name("Date"),   name("Check No."), name("Payee"),
                              name("Expense"),        name("Income"), name("Status"),    name("Balance")};
        // The Status layout is a bank layout as well. Its status flag changes how income and check
        // numbers set the pay type.
        h.bank = h.status = true;
    }
    for (const QString& n : h.names) {
        h.lower << n.toLower();
    }
    return h;
}

// True only for a whole number other than zero, so "0" or a blank cell is not a check.
bool isCheckNumber(const QString& text) {
    const auto n = wholeNumber(text);
    return n && *n != 0;
}

// Applies one line's values, column by column from the left; a later column overrides an earlier one.
class CsvRow {
public:
    CsvRow(const std::vector<QString>& fields, qsizetype line, const Header& header, DecimalMark mark,
           FileDates& dates)
        : fields_(fields), line_(line), header_(header), mark_(mark), dates_(dates) {}

    // Columns apply left to right. A "cleared" column can therefore use the row's date only when
    // the date column comes before it.
    StagedRow read() {
        row_.select = false; // the date ticks a row
        for (qsizetype i = 0; i < header_.names.size(); ++i) {
            column(header_.lower[i], qint32(i));
        }
        return row_;
    }

private:
    // Column numbers in the message count from 1. inFile.value falls back to the positional name
    // when a bank layout lists more columns than the file's header had.
    [[noreturn]] void refuse(qint32 i, const QString& what) const {
        const QString name = header_.inFile.value(i, header_.names.value(i));
        throw ImportError(atCell(line_, i + 1, name, what));
    }

    // A record shorter than the header fails at the first missing column instead of reading that
    // cell as blank.
    const QString& value(qint32 i) const {
        if (std::size_t(i) >= fields_.size()) {
            refuse(i, QCoreApplication::translate("CsvReader", "the line ends before this column"));
        }
        return fields_[std::size_t(i)];
    }

    // A blank amount reads as zero.
    Money money(qint32 i) const {
        const QString& text = value(i);
        if (text.trimmed().isEmpty()) {
            return Money();
        }
        // mark_ is the decimal mark that the first pass decided from every amount in the file.
        const AmountReading read = readAmount(text, mark_);
        if (!read.value) {
            refuse(i, amountFaultText(text, read.fault));
        }
        return *read.value;
    }
    // Signs are dropped, so "-12.50" in an expense or income column reads as 12.50.
    static Money magnitude(Money m) { return m.isNegative() ? -m : m; }

    QDate date(qint32 i) const {
        const auto d = dates_.read(value(i));
        if (!d) {
            refuse(i, notDateText(value(i)));
        }
        return *d;
    }

    void column(const QString& n, qint32 i) {
        if (n == u"date") {
            row_.date = date(i);
            // Bank rows count as cleared on their own date; general rows keep whatever a cleared
            // column sets.
            row_.clearDate = header_.bank ? row_.date : row_.clearDate;
            row_.select = true;
        } else if (texts(n, i)) {
        } else if (header_.bank) {
            bankColumn(n, i);
        } else {
            generalColumn(n, i);
        }
    }

    bool texts(const QString& n, qint32 i) {
        using T = StagedText;
        const std::pair<const char*, T> fields[] = {{"payee", T::Payee},
                                                    {"memo", T::Memo},
                                                    {"payee 2", T::Payee2},
                                                    {"payee 3", T::Payee3},
                                                    {"payee 4", T::Payee4},
                                                    {"description 1", T::Description1},
                                                    {"description 2", T::Description2},
                                                    {"description 3", T::Description3},
                                                    {"note 1", T::Note1},
                                                    {"note 2", T::Note2},
                                                    {"note 3", T::Note3}};
        for (const auto& [key, which] : fields) {
            if (n == QLatin1String(key)) {
                // Bank layouts keep payee and memo as written.
                const bool keep = header_.bank && (which == T::Payee || which == T::Memo);
                row_.setText(which, keep ? value(i) : value(i).trimmed());
                return true;
            }
        }
        return false;
    }

    void generalColumn(const QString& n, qint32 i) {
        if (n == u"cleared") {
            const QString v = value(i).trimmed();
            // A "c" copies the row's date only when a date column to the left has already set it.
            // Any other value is read as a date, and one that cannot be read leaves the cleared
            // date invalid.
            if (v.compare(u"c", Qt::CaseInsensitive) == 0 && row_.date.isValid()) {
                row_.clearDate = row_.date;
            } else {
                row_.clearDate = dates_.read(v).value_or(QDate());
            }
        } else if (n == u"pay type") {
            // A nonzero number is kept as typed, minus surrounding spaces. Anything else becomes a
            // withdrawal.
            row_.payType = isCheckNumber(value(i)) ? value(i).trimmed() : withdrawal();
        } else if (n == u"check no.") {
            const auto number = wholeNumber(value(i));
            // The check number is written back from its parsed value with QString::number, not
            // kept as typed.
            row_.payType = number && *number != 0 ? QString::number(*number) : withdrawal();
        } else if (n == u"amount") {
            const Money m = money(i);
            // Zero counts as income, so a blank amount gives an income of zero and clears a pay
            // type that is not a number.
            if (m.isNegative()) {
                row_.expense = -m;
            } else {
                row_.income = m;
                keepOnlyReference();
            }
        } else if (n == u"expense") {
            expense(i);
        } else if (n == u"income") {
            income(i, true);
        }
    }

    void bankColumn(const QString& n, qint32 i) {
        if (n == u"amount") {
            if (value(i).trimmed().isEmpty()) {
                // A blank amount takes its income from the next column. When that column lies past
                // the record's end, value() fails. amountColumns lists the same column so that it
                // votes on the decimal mark.
                row_.income = money(i + 1);
                row_.expense.reset();
                keepOnlyReference();
            } else if (const Money m = money(i); m.isNegative()) {
                row_.expense = -m;
                row_.income.reset();
                // A negative bank amount always becomes a withdrawal and replaces any check number
                // set by an earlier column.
                row_.payType = QStringLiteral("Import");
            } else {
                row_.income = m;
                row_.expense.reset();
                keepOnlyReference();
            }
        } else if (n == u"expense") {
            expense(i);
        } else if (n == u"income") {
            // Only the Status layout drops a non-numeric pay type when an income is set.
            income(i, header_.status);
        } else if (n == u"check no.") {
            checkNo(value(i).trimmed());
        }
    }

    // A deposit keeps a number as its reference, never a pay type.
    void keepOnlyReference() {
        // A pay type that is a nonzero whole number survives; "Import" or any other text is
        // cleared.
        if (!isCheckNumber(row_.payType)) {
            row_.payType.clear();
        }
    }

    // A column that names no check makes a withdrawal, unless an earlier column found an income.
    QString withdrawal() const { return row_.income ? row_.payType : QStringLiteral("Import"); }

    // A blank cell is ignored, so an empty expense column does not wipe an income another column
    // set. A value clears the income, so the expense wins whichever column comes first.
    void expense(qint32 i) {
        if (!value(i).trimmed().isEmpty()) {
            row_.expense = magnitude(money(i));
            row_.income.reset();
        }
    }

    void income(qint32 i, bool clearPayType) {
        // An income is skipped once an expense is set. Example: expense "12.50" and income "3"
        // give expense 12.50 and no income, in either column order.
        if (!value(i).trimmed().isEmpty() && !row_.expense) {
            row_.income = magnitude(money(i));
            row_.expense.reset();
            if (clearPayType) {
                keepOnlyReference();
            }
        }
    }

    void checkNo(const QString& v) {
        // In the Status layout, a non-numeric check cell clears the pay type and a blank one
        // leaves it as it is.
        if (header_.status) {
            if (!v.isEmpty()) {
                row_.payType = isCheckNumber(v) ? v : QString();
            }
        } else if (!v.isEmpty()) {
            row_.payType = isCheckNumber(v) ? v : QStringLiteral("Import");
        } else if (row_.expense) {
            row_.payType = QStringLiteral("Import");
        }
    }

    // The row holds references, so it must not outlive the record, header or dates it reads. In
    // readCsvUtf8 it lives for one statement only.
    const std::vector<QString>& fields_;
    qsizetype line_;
    const Header& header_;
    DecimalMark mark_;
    FileDates& dates_;
    StagedRow row_;
};

// A blank line scans as a single empty field, so it counts as blank; an empty vector counts as
// blank too.
bool isBlank(const std::vector<QString>& fields) {
    return std::all_of(fields.begin(), fields.end(), [](const QString& f) { return f.trimmed().isEmpty(); });
}

// The columns whose values are dates: the date, and in the general layout the cleared date.
std::vector<std::size_t> dateColumns(const Header& header) {
    std::vector<std::size_t> out;
    for (qsizetype i = 0; i < header.lower.size(); ++i) {
        // This matches generalColumn, which reads "cleared" only outside the bank layouts.
        if (header.lower[i] == u"date" || (!header.bank && header.lower[i] == u"cleared")) {
            out.push_back(std::size_t(i));
        }
    }
    return out;
}

// The columns whose values are amounts: those a header names so, and the one a blank bank amount
// takes its value from.
std::vector<std::size_t> amountColumns(const Header& header) {
    std::vector<std::size_t> out;
    for (qsizetype i = 0; i < header.names.size(); ++i) {
        const QString n = header.names[i].toLower();
        if (n == u"amount" || n == u"expense" || n == u"income") {
            out.push_back(std::size_t(i));
            if (header.bank && n == u"amount") {
                // The column after a bank amount feeds a blank amount, so its values vote too. It
                // may lie past a record's end, which firstPass checks before reading it.
                out.push_back(std::size_t(i) + 1);
            }
        }
    }
    return out;
}

struct FirstPass {
    DecimalMark mark;
    std::size_t records; // after the header
};

// The decimal mark, from every amount of the file, its dates, and the number of records to make room
// for.
FirstPass firstPass(QByteArrayView text, QChar separator, const Header& header, PercentSteps& steps,
                    Prompter& prompter, FileDates& dates) {
    const std::vector<std::size_t> columns = amountColumns(header);
    const std::vector<std::size_t> dated = dateColumns(header);
    DecimalMarkVotes votes;
    CsvRecords records(text, separator);
    std::vector<QString> fields;
    // Skips the header, which readCsvUtf8 has already read through another CsvRecords over the
    // same text.
    records.next(fields);
    std::size_t count = 0;
    while (records.next(fields)) {
        // The count includes blank records, which the second pass skips, so it is an upper bound
        // for the reserve.
        ++count;
        for (const std::size_t c : columns) {
            if (c < fields.size()) {
                votes.add(fields[c]);
            }
        }
        for (const std::size_t c : dated) {
            if (c < fields.size()) {
                dates.add(fields[c], records.line());
            }
        }
        // Positions here run from 0 to the text size, the first half of the doubled progress
        // range.
        steps.stepTo(records.position());
    }
    // decide may ask the user through the prompter.
    return {votes.decide(prompter), count};
}

} // namespace

StagedImport readCsv(const QString& text, ReadContext& context) {
    // The text is encoded to UTF-8 once; everything after this works on bytes.
    const QByteArray utf8 = text.toUtf8();
    return readCsvUtf8(utf8, context);
}

StagedImport readCsvUtf8(QByteArrayView text, ReadContext& context) {
    StagedImport out{StagingLayout::of(ImportFormat::Csv), {}};
    // An empty text yields the plain CSV layout with no rows, before separator detection has a
    // chance to throw.
    if (text.isEmpty()) {
        return out;
    }
    // csvSeparator throws ImportError when no candidate separator yields a known column name.
    const QChar separator = csvSeparator(text);
    CsvRecords records(text, separator);
    std::vector<QString> fields;
    records.next(fields);
    const Header header = readHeader(fields, out.layout);
    // Both passes over the text show as one.
    PercentSteps steps(context.progress, QCoreApplication::translate("PercentSteps", "Reading"),
                       2 * text.size());
    FileDates dates;
    const FirstPass first = firstPass(text, separator, header, steps, context.prompter, dates);
    // The date order must be settled before any CsvRow reads a date, because rows read through the
    // same FileDates.
    dates.decide(context);
    out.assumedDateOrder = dates.assumed();
    // Room for the rows is reserved only when there is no sink.
    if (!context.sink) {
        out.rows.reserve(first.records);
    }
    while (records.next(fields)) {
        if (!isBlank(fields)) {
            // line() gives the physical line the record starts on, which error messages report.
            stage(out, CsvRow(fields, records.line(), header, first.mark, dates).read(), context);
        }
        // Offset by the text size, so progress carries on from where firstPass stopped.
        steps.stepTo(text.size() + records.position());
    }
    return out;
}

} // namespace tv
