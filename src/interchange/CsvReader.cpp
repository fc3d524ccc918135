#include "interchange/CsvReader.h"

#include "interchange/Csv.h"

#include <QCoreApplication>

namespace tv {

namespace {

using C = StagedColumn;

QString name(const char* text) {
    return QString::fromLatin1(text);
}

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
    bool bank = false;
    bool status = false;
};

Header readHeader(TCsv& csv, StagingLayout& layout) {
    Header h;
    for (qint32 f = 0; f < csv.FieldCount(0); ++f) {
        h.names << csv.GetField(0, f).trimmed();
    }
    for (const C c : {C::Payee2, C::Payee3, C::Payee4, C::Description1, C::Description2, C::Description3,
                      C::Note1, C::Note2, C::Note3}) {
        if (lastIndexOf(h.names, layout.title(c)) < 0) {
            layout.hidden.insert(c);
        }
    }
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
        h.bank = h.status = true;
    }
    return h;
}

bool isCheckNumber(const QString& text) {
    const auto n = wholeNumber(text);
    return n && *n != 0;
}

// Applies one line's values, column by column from the left; a later column overrides an earlier one.
class CsvRow {
public:
    CsvRow(TCsv& csv, qint32 line, const Header& header, const ReadContext& context)
        : csv_(csv), line_(line), header_(header), context_(context) {}

    StagedRow read() {
        row_.select = false; // the date ticks a row
        for (qsizetype i = 0; i < header_.names.size(); ++i) {
            column(header_.names[i].toLower(), qint32(i));
        }
        return row_;
    }

private:
    QString value(qint32 i) { return csv_.GetField(line_, i); }
    Money money(qint32 i) { return csvMoney(value(i), context_.locale); }
    static Money magnitude(Money m) { return m.isNegative() ? -m : m; }

    QDate date(const QString& text) {
        const auto d = userDate(text, context_);
        if (!d) {
            throw ImportError(notDateText(text));
        }
        return *d;
    }

    void column(const QString& n, qint32 i) {
        if (n == u"date") {
            row_.date = date(value(i));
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
        const std::pair<const char*, QString StagedRow::*> fields[] = {
            {"payee", &StagedRow::payee},
            {"memo", &StagedRow::memo},
            {"payee 2", &StagedRow::payee2},
            {"payee 3", &StagedRow::payee3},
            {"payee 4", &StagedRow::payee4},
            {"description 1", &StagedRow::description1},
            {"description 2", &StagedRow::description2},
            {"description 3", &StagedRow::description3},
            {"note 1", &StagedRow::note1},
            {"note 2", &StagedRow::note2},
            {"note 3", &StagedRow::note3}};
        for (const auto& [key, member] : fields) {
            if (n == QLatin1String(key)) {
                // Bank layouts keep payee and memo as written.
                const bool keep = header_.bank && (member == &StagedRow::payee || member == &StagedRow::memo);
                row_.*member = keep ? value(i) : value(i).trimmed();
                return true;
            }
        }
        return false;
    }

    void generalColumn(const QString& n, qint32 i) {
        if (n == u"cleared") {
            const QString v = value(i).trimmed();
            if (v.compare(u"c", Qt::CaseInsensitive) == 0 && row_.date.isValid()) {
                row_.clearDate = row_.date;
            } else {
                row_.clearDate = userDate(v, context_).value_or(QDate());
            }
        } else if (n == u"pay type") {
            row_.payType = isCheckNumber(value(i)) ? value(i).trimmed() : withdrawal();
        } else if (n == u"check no.") {
            const auto number = wholeNumber(value(i));
            row_.payType = number && *number != 0 ? QString::number(*number) : withdrawal();
        } else if (n == u"amount") {
            const Money m = money(i);
            if (m.isNegative()) {
                row_.expense = -m;
            } else {
                row_.income = m;
                row_.payType.clear();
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
                row_.income = money(i + 1);
                row_.expense.reset();
                row_.payType.clear();
            } else if (const Money m = money(i); m.isNegative()) {
                row_.expense = -m;
                row_.income.reset();
                row_.payType = QStringLiteral("Import");
            } else {
                row_.income = m;
                row_.expense.reset();
                row_.payType.clear();
            }
        } else if (n == u"expense") {
            expense(i);
        } else if (n == u"income") {
            income(i, header_.status);
        } else if (n == u"check no.") {
            checkNo(value(i).trimmed());
        }
    }

    // A column that names no check makes a withdrawal, unless an earlier column found an income.
    QString withdrawal() const { return row_.income ? row_.payType : QStringLiteral("Import"); }

    void expense(qint32 i) {
        if (!value(i).trimmed().isEmpty()) {
            row_.expense = magnitude(money(i));
            row_.income.reset();
        }
    }

    void income(qint32 i, bool clearPayType) {
        if (!value(i).trimmed().isEmpty() && !row_.expense) {
            row_.income = magnitude(money(i));
            row_.expense.reset();
            if (clearPayType) {
                row_.payType.clear();
            }
        }
    }

    void checkNo(const QString& v) {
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

    TCsv& csv_;
    qint32 line_;
    const Header& header_;
    const ReadContext& context_;
    StagedRow row_;
};

bool isBlankLine(TCsv& csv, qint32 line) {
    for (qint32 f = 0; f < csv.FieldCount(line); ++f) {
        if (!csv.GetField(line, f).trimmed().isEmpty()) {
            return false;
        }
    }
    return true;
}

} // namespace

Money csvMoney(const QString& text, const QLocale& locale) {
    const QString point = locale.decimalPoint();
    QString kept;
    bool negative = false;
    for (const QChar c : text) {
        if (c == u'(' || c == u'-') {
            negative = true;
        } else if (c.isDigit() || point.contains(c)) {
            kept += c;
        }
    }
    const Money m = Money::fromText(kept, locale).value_or(Money());
    return negative ? -m : m;
}

StagedImport readCsv(const QString& text, ReadContext& context) {
    TCsv csv(u',', true, u'"');
    try {
        csv.LoadString(text);
        StagedImport out{StagingLayout::of(ImportFormat::Csv), {}};
        if (csv.LineCount() == 0) {
            return out;
        }
        const Header header = readHeader(csv, out.layout);
        PercentSteps steps(context.progress, QCoreApplication::translate("PercentSteps", "Reading"),
                           csv.LineCount() - 1);
        for (qint32 line = 1; line < csv.LineCount(); ++line) {
            if (!isBlankLine(csv, line)) {
                StagedRow row = CsvRow(csv, line, header, context).read();
                row.importId = qint64(out.rows.size()) + 1;
                out.rows.push_back(std::move(row));
            }
            steps.step();
        }
        return out;
    } catch (const ECsvError& e) {
        throw ImportError(e.message());
    }
}

} // namespace tv
