/*
 * Turns register rows into the text of five export layouts and writes the chosen one to disk.
 * exportLines picks a builder (tv3, comma, allFields or tvk). Each builder writes an optional
 * header, an optional beginning-balance line, then one line per row, formatting every value
 * through Values. exportBytes ends each line with CR LF and encodes the text: UTF-8 for the comma
 * layouts, Windows-1252 for the rest. runExport asks about the beginning balance, shows the save
 * dialog at the remembered folder and filter, and writes the bytes. Only after the write succeeds
 * does it store the folder and layout.
 */
#include "interchange/Export.h"

#include "entry/Transaction.h"
#include "interchange/TextCodec.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/Prompter.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace tv {

namespace {

// Field separator of the Tv3 and tvk layouts; bellLine also puts one after the last field.
const QString kBell(QChar(7));
// The mark older versions write on a cleared row; it reaches the file as the bytes C3 BE.
const QString kClearedMark = QString::fromUtf8("\xC3\x83\xC2\xBE");

// Formats every value the layouts write. It keeps references to the file record and locale, so it
// must not outlive the arguments of exportLines, which builds it on the stack.
class Values {
public:
    Values(const FileRecord& file, const QLocale& locale) : file_(file), locale_(locale) {}

    // yyyy-MM-dd: every reader, and every spreadsheet, reads it the same under any locale.
    static QString date(const QDate& d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }
    // No currency sign, no group separators, no trailing zeros, and "." as the point under any locale.
    static QString plain(Money m) {
        QString text = m.toPlainString(4);
        // Amounts are written to four decimals, then every trailing zero is chopped, then a bare
        // point: 12.5000 becomes 12.5, and 12.0000 becomes 12. and then 12.
        while (text.endsWith(QLatin1Char('0'))) {
            text.chop(1);
        }
        if (text.endsWith(QLatin1Char('.'))) {
            text.chop(1);
        }
        return text;
    }
    // In the comma layouts, with the decimal mark of the money beside it: a reader decides a file's
    // mark from all its amounts, and two marks in one file would leave it open.
    QString plainBesideMoney(Money m) const {
        // Only the decimal mark changes. Under a locale that writes "," the value 1234.5 goes out
        // as 1234,5, matching the mark of the amounts toCurrency writes elsewhere in the same
        // file.
        return locale_.decimalPoint() == QLatin1Char(',')
                   ? plain(m).replace(QLatin1Char('.'), QLatin1Char(','))
                   : plain(m);
    }
    QString money(Money m) const { return m.toCurrency(locale_); }
    // Older layouts: two decimals, right-aligned in seven characters, with "." as the point their
    // readers take.
    static QString fixed(Money m) { return QStringLiteral("%1").arg(m.toPlainString(2), 7); }
    // A row without a check number leaves the field empty rather than writing 0.
    static QString checkNo(const ExportRow& r) { return r.checkNo ? QString::number(*r.checkNo) : QString(); }

    QString fileDate() const { return date(file_.fileDate); }
    Money beginBal() const { return file_.beginBal; }
    // A negative beginning balance is labelled Import in the pay type field; a zero or positive
    // one leaves that field blank.
    QString beginKind() const { return file_.beginBal.isNegative() ? QStringLiteral("Import") : QString(); }

private:
    const FileRecord& file_;
    const QLocale& locale_;
};

// Every field, the last included, is followed by the separator, so {"a","b"} gives a, separator,
// b, separator.
QString bellLine(const QStringList& values) {
    return values.join(kBell) + kBell;
}

// Each value is wrapped in double quotes with inner quotes doubled, so say "x" becomes "say
// ""x""". The quoted values are then joined with commas.
QString quotedLine(const QStringList& values) {
    QStringList quoted;
    // v is taken by value, so replace changes only this copy and not the caller's list.
    for (QString v : values) {
        quoted << QLatin1Char('"') + v.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    }
    return quoted.join(QLatin1Char(','));
}

// Readers of the older layouts take every row with a pay type for a withdrawal, so a deposit is
// written without its pay type.
QString olderPayType(const ExportRow& r) {
    return r.isExpense() ? r.payType : QString();
}

// Tv3 writes the amount and running balance in plain form, so its numbers read the same under any
// locale. The beginning balance stands as both amount and balance and is dated with the file date.
QStringList tv3(const std::vector<ExportRow>& rows, const Values& v, bool begin) {
    QStringList lines{bellLine({QStringLiteral("Date"), QStringLiteral("Pay Type"),
                                QStringLiteral("Check No."), QStringLiteral("Payee"), QStringLiteral("Memo"),
                                QStringLiteral("Amount"), QStringLiteral("Cleared")})};
    if (begin) {
        lines << bellLine({v.fileDate(),
                           v.beginKind(),
                           {},
                           QStringLiteral("Beginning Balance"),
                           {},
                           v.plain(v.beginBal()),
                           v.plain(v.beginBal()),
                           v.fileDate()});
    }
    for (const ExportRow& r : rows) {
        lines << bellLine({v.date(r.transDate), olderPayType(r), Values::checkNo(r), r.payee, r.memo,
                           v.plain(r.amount.value_or(Money())), v.plain(r.balance.value_or(Money())),
                           v.date(r.clearDate)});
    }
    return lines;
}

// The comma layout writes each amount as currency text for the locale, with a leading "-" for an
// expense, so the sign carries the direction. The beginning balance uses plainBesideMoney so that
// its decimal mark agrees with those amounts.
QStringList comma(const std::vector<ExportRow>& rows, const Values& v, bool begin) {
    QStringList lines{
        quotedLine({QStringLiteral("Date"), QStringLiteral("Pay Type"), QStringLiteral("Check No."),
                    QStringLiteral("Payee"), QStringLiteral("Memo"), QStringLiteral("Amount"),
                    QStringLiteral("Cleared")})};
    if (begin) {
        lines << quotedLine({v.fileDate(),
                             v.beginKind(),
                             {},
                             QStringLiteral("Beginning Balance"),
                             {},
                             v.plainBesideMoney(v.beginBal()),
                             v.fileDate()});
    }
    for (const ExportRow& r : rows) {
        const QString amount =
            (r.isExpense() ? QStringLiteral("-") : QString()) + v.money(r.amount.value_or(Money()));
        lines << quotedLine({v.date(r.transDate), r.payType, Values::checkNo(r), r.payee, r.memo, amount,
                             v.date(r.clearDate)});
    }
    return lines;
}

// All fields splits each amount between the Income and Expense columns by direction. It adds the
// running balance as currency and a Tax flag of -1 or 0.
QStringList allFields(const std::vector<ExportRow>& rows, const Values& v, bool begin) {
    QStringList lines{
        quotedLine({QStringLiteral("Date"), QStringLiteral("Pay Type"), QStringLiteral("Check No."),
                    QStringLiteral("Payee"), QStringLiteral("Payee 2"), QStringLiteral("Payee 3"),
                    QStringLiteral("Payee 4"), QStringLiteral("Memo"), QStringLiteral("Description 1"),
                    QStringLiteral("Description 2"), QStringLiteral("Description 3"),
                    QStringLiteral("Note 1"), QStringLiteral("Note 2"), QStringLiteral("Note 3"),
                    QStringLiteral("Income"), QStringLiteral("Expense"), QStringLiteral("Balance"),
                    QStringLiteral("Cleared"), QStringLiteral("Tax")})};
    if (begin) {
        const bool negative = v.beginBal().isNegative();
        QStringList values{v.fileDate(), v.beginKind(), {}, QStringLiteral("Beginning Balance")};
        // Ten blank fields cover Payee 2 through Note 3, Memo included. The balance then lands
        // under Income, or under Expense when negative, followed by Balance, Cleared and a Tax of
        // 0.
        for (int i = 0; i < 10; ++i) {
            values << QString();
        }
        const QString bal = v.plainBesideMoney(v.beginBal());
        values << (negative ? QString() : bal) << (negative ? bal : QString()) << bal << v.fileDate()
               << QStringLiteral("0");
        lines << quotedLine(values);
    }
    for (const ExportRow& r : rows) {
        const QString amount = v.money(r.amount.value_or(Money()));
        lines << quotedLine({v.date(r.transDate), r.payType, Values::checkNo(r), r.payee, r.payee2, r.payee3,
                             r.payee4, r.memo, r.description1, r.description2, r.description3, r.note1,
                             r.note2, r.note3, r.isExpense() ? QString() : amount,
                             r.isExpense() ? amount : QString(), v.money(r.balance.value_or(Money())),
                             v.date(r.clearDate), r.tax ? QStringLiteral("-1") : QStringLiteral("0")});
    }
    return lines;
}

// A check or void keeps its number in the kind; one without a number keeps its pay type's name.
QString tvkKind(const ExportRow& r) {
    // A check numbered 101 gives "101" and a void numbered 101 gives "Void 101". A deposit gives
    // an empty kind, because olderPayType drops its pay type.
    const QString type = olderPayType(r);
    if (isCheckOrVoid(type) && r.checkNo) {
        return type == QStringLiteral("Check") ? Values::checkNo(r)
                                               : QStringLiteral("Void ") + Values::checkNo(r);
    }
    return type;
}

// The Mac and Windows tvk layouts differ only in the header, which only the Windows layout writes.
// Amounts are fixed two-decimal text, placed under Deposit when the kind is empty and under
// Withdraw otherwise, so the kind alone decides the column. The Balance field is left empty.
QStringList tvk(const std::vector<ExportRow>& rows, const Values& v, bool begin, bool header) {
    QStringList lines;
    if (header) {
        lines << bellLine({QStringLiteral("Date"), QStringLiteral("Pay Type"), QStringLiteral("Payee"),
                           QStringLiteral("Memo"), QStringLiteral("Deposit"), QStringLiteral("Withdraw"),
                           QStringLiteral("Balance"), QStringLiteral("Cleared")}) +
                     kBell;
    }
    if (begin) {
        const QString bal = Values::fixed(v.beginBal());
        // A negative beginning balance puts its label in the kind field and its amount under
        // Withdraw. Otherwise the label takes the payee field and the amount goes under Deposit.
        // Both are marked cleared.
        lines << (v.beginBal().isNegative() ? bellLine({v.fileDate(),
                                                        QStringLiteral("Beginning Balance"),
                                                        {},
                                                        {},
                                                        {},
                                                        bal,
                                                        {},
                                                        kClearedMark})
                                            : bellLine({v.fileDate(),
                                                        {},
                                                        QStringLiteral("Beginning Balance"),
                                                        {},
                                                        bal,
                                                        {},
                                                        {},
                                                        kClearedMark}));
    }
    for (const ExportRow& r : rows) {
        const QString kind = tvkKind(r);
        const QString amount = Values::fixed(r.amount.value_or(Money()));
        // A row with a valid clear date carries the cleared mark; every other row carries the
        // letter o.
        const QString mark = r.clearDate.isValid() ? kClearedMark : QStringLiteral("o");
        lines << bellLine({v.date(r.transDate),
                           kind,
                           r.payee,
                           r.memo,
                           kind.isEmpty() ? amount : QString(),
                           kind.isEmpty() ? QString() : amount,
                           {},
                           mark});
    }
    return lines;
}

QString extensionOf(ExportLayout layout) {
    switch (layout) {
    case ExportLayout::Tv3:
        return QStringLiteral("tv3");
    case ExportLayout::Comma:
    case ExportLayout::AllFieldsComma:
        return QStringLiteral("csv");
    // Both tvk layouts land here.
    default:
        return QStringLiteral("tvk");
    }
}

} // namespace

QStringList exportLines(ExportLayout layout, const std::vector<ExportRow>& rows, const FileRecord& file,
                        bool beginningBalance, const QLocale& locale) {
    const Values v(file, locale);
    switch (layout) {
    case ExportLayout::Tv3:
        return tv3(rows, v, beginningBalance);
    case ExportLayout::Comma:
        return comma(rows, v, beginningBalance);
    case ExportLayout::AllFieldsComma:
        return allFields(rows, v, beginningBalance);
    case ExportLayout::TvkMac:
        return tvk(rows, v, beginningBalance, false);
    case ExportLayout::TvkWindows:
        return tvk(rows, v, beginningBalance, true);
    }
    // Reached only for an enum value outside the five named layouts; it yields no lines.
    return {};
}

QByteArray exportBytes(ExportLayout layout, const QStringList& lines) {
    // An empty list stays empty rather than becoming a lone CR LF. Otherwise every line, the last
    // one included, ends with CR LF.
    const QString text =
        lines.join(QStringLiteral("\r\n")) + (lines.isEmpty() ? QString() : QStringLiteral("\r\n"));
    const bool comma = layout == ExportLayout::Comma || layout == ExportLayout::AllFieldsComma;
    return comma ? text.toUtf8() : encodeWindows1252(text);
}

bool runExport(const ExportPlace& place, const std::vector<ExportRow>& rows, const FileRecord& file) {
    if (rows.empty()) {
        // Returns before any prompt, so with no rows neither the question nor the dialog appears.
        return false;
    }
    const bool begin =
        place.prompter.askYesNo(QCoreApplication::translate("Export", "Include Beginning Balance?"));
    const QString folder = place.settings.read(keys::exportFolder, place.backupFolder);
    const int filter = place.settings.read(keys::exportFilter);
    // A stored filter below 1 starts the dialog on the first name, Tv3.
    const auto choice = place.prompter.saveFileFiltered(
        QCoreApplication::translate("Export", "Export Tessavorn 3 Register File"), folder,
        // One name for each layout, in ExportLayout order: the layout is the place of the name chosen.
        QCoreApplication::translate("Export",
                                    "Tessavorn 3 Export (*.tv3);;Comma Delimited File (*.csv);;"
                                    "All Fields Comma Delimited File (*.csv);;Tessavorn for Mac (*.tvk);;"
                                    "Tessavorn 2.x for Windows (*.tvk)"),
        filter < 1 ? 1 : filter);
    if (!choice) {
        return false;
    }
    // The dialog's filter index is clamped to 1..5 before the cast, so it always names one of the
    // ExportLayout values.
    const auto layout = ExportLayout(std::clamp(choice->filterIndex, 1, 5));
    QString path = choice->path;
    // An extension the user typed is kept even when it differs from the layout. Only a name
    // without one gets tv3, csv or tvk.
    if (QFileInfo(path).suffix().isEmpty()) {
        path += QLatin1Char('.') + extensionOf(layout);
    }
    // A failed write arrives here as std::runtime_error. Its message goes to the user, and
    // returning early skips the settings writes below.
    try {
        writeWholeFile(path, exportBytes(layout, exportLines(layout, rows, file, begin, place.locale)));
    } catch (const std::runtime_error& e) {
        place.prompter.error(QString::fromUtf8(e.what()));
        return false;
    }
    // Stored only after a successful write, so the next export opens in this folder with this
    // layout preselected.
    place.settings.write(keys::exportFolder, QFileInfo(path).absolutePath());
    place.settings.write(keys::exportFilter, int(layout));
    return true;
}

} // namespace tv
