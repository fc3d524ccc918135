/*
 * Builds the report title and the title-band lines from the criteria, reading file and list names
 * from the database. The fixed texts come from one table row per list kind and level. The
 * checkbook register has no row there, so every lookup for it misses and falls back: the title to
 * the register's own name and the report line to empty. Every text is marked for translation in
 * the Reports context and translated only when a line is built.
 */
#include "reports/TitleLines.h"

#include "entry/LookupLists.h"
#include "ledger/Records.h"

#include <QCoreApplication>
#include <optional>

namespace tv::reports {

namespace {

// Performs the runtime lookup of a text that QT_TRANSLATE_NOOP only marked; the marker itself
// hands back the untranslated text.
QString translated(const char* text) {
    return QCoreApplication::translate("Reports", text);
}

// Per kind and level: the title, then the report line for income, expenses and both.
struct Texts {
    ReportKind kind;
    Information level;
    const char* title;
    // Indexed 0 for income, 1 for expenses and 2 for both, as reportLine picks them from the
    // income-or-expense code.
    const char* lines[3];
};

// clang-format off
const Texts kTexts[] = {
    {ReportKind::Category, Information::Totals, QT_TRANSLATE_NOOP("Reports", "Category Totals Report"),
     {QT_TRANSLATE_NOOP("Reports", "Category Report - Income"), QT_TRANSLATE_NOOP("Reports", "Category Report - Expenses"),
      QT_TRANSLATE_NOOP("Reports", "Category Report - Income and Expenses")}},
    {ReportKind::Category, Information::Summary, QT_TRANSLATE_NOOP("Reports", "Category Summary Report"),
     {QT_TRANSLATE_NOOP("Reports", "Category Report - Income"), QT_TRANSLATE_NOOP("Reports", "Category Summary Report - Expenses"),
      QT_TRANSLATE_NOOP("Reports", "Category Summary Report - Income and Expenses")}},
    {ReportKind::Category, Information::Detail, QT_TRANSLATE_NOOP("Reports", "Category Detail Report"),
     {QT_TRANSLATE_NOOP("Reports", "Category Report - Income"), QT_TRANSLATE_NOOP("Reports", "Category Report - Expenses"),
      QT_TRANSLATE_NOOP("Reports", "Category Report - Income and Expenses")}},
    {ReportKind::Subcategory, Information::Totals, QT_TRANSLATE_NOOP("Reports", "Subcategory Totals Report"),
     {QT_TRANSLATE_NOOP("Reports", "Subcategory Report - Income"), QT_TRANSLATE_NOOP("Reports", "Subcategory Report - Expenses"),
      QT_TRANSLATE_NOOP("Reports", "Subcategory Report - Income and Expenses")}},
    {ReportKind::Subcategory, Information::Summary, QT_TRANSLATE_NOOP("Reports", "Subcategory Summary Report"),
     {QT_TRANSLATE_NOOP("Reports", "Subcategory Report - Income"), QT_TRANSLATE_NOOP("Reports", "Subcategory Summary Report - Expenses"),
      QT_TRANSLATE_NOOP("Reports", "Subcategory Summary Report - Income and Expenses")}},
    {ReportKind::Subcategory, Information::Detail, QT_TRANSLATE_NOOP("Reports", "Subcategory Detail Report"),
     {QT_TRANSLATE_NOOP("Reports", "Subcategory Report - Income"), QT_TRANSLATE_NOOP("Reports", "Subcategory Report - Expenses"),
      QT_TRANSLATE_NOOP("Reports", "Subcategory Report - Income and Expenses")}},
    {ReportKind::Payee, Information::Totals, QT_TRANSLATE_NOOP("Reports", "Payee Totals Report"),
     {QT_TRANSLATE_NOOP("Reports", "Payee Totals Report - Income"), QT_TRANSLATE_NOOP("Reports", "Payee Totals Report - Expenses"),
      QT_TRANSLATE_NOOP("Reports", "Payee Totals Report - Income and Expenses")}},
    {ReportKind::Payee, Information::Summary, QT_TRANSLATE_NOOP("Reports", "Payee Summary Report"),
     {QT_TRANSLATE_NOOP("Reports", "Payee Summary Report - Income"), QT_TRANSLATE_NOOP("Reports", "Payee Summary Report - Expenses"),
      QT_TRANSLATE_NOOP("Reports", "Payee Summary Report - Income and Expenses")}},
    {ReportKind::Payee, Information::Detail, QT_TRANSLATE_NOOP("Reports", "Payee Detail Report"),
     {QT_TRANSLATE_NOOP("Reports", "Payee Detail Report - Income"), QT_TRANSLATE_NOOP("Reports", "Payee Detail Report - Expenses"),
      QT_TRANSLATE_NOOP("Reports", "Payee Detail Report - Income and Expenses")}},
    {ReportKind::Memo, Information::Totals, QT_TRANSLATE_NOOP("Reports", "Memo Totals Report"),
     {QT_TRANSLATE_NOOP("Reports", "Memo Totals Report - Income"), QT_TRANSLATE_NOOP("Reports", "Memo Totals Report - Expenses"),
      QT_TRANSLATE_NOOP("Reports", "Memo Totals Report - Income and Expenses")}},
    {ReportKind::Memo, Information::Summary, QT_TRANSLATE_NOOP("Reports", "Memo Summary Report"),
     {QT_TRANSLATE_NOOP("Reports", "Memo Summary Report - Income"), QT_TRANSLATE_NOOP("Reports", "Memo Summary Report - Expenses"),
      QT_TRANSLATE_NOOP("Reports", "Memo Summary Report - Income and Expenses")}},
    {ReportKind::Memo, Information::Detail, QT_TRANSLATE_NOOP("Reports", "Memo Detail Report"),
     {QT_TRANSLATE_NOOP("Reports", "Memo Detail Report - Income"), QT_TRANSLATE_NOOP("Reports", "Memo Detail Report - Expenses"),
      QT_TRANSLATE_NOOP("Reports", "Memo Detail Report - Income and Expenses")}},
};
// clang-format on

const Texts* textsOf(ReportKind kind, Information level) {
    // A linear scan of twelve rows; only list kinds have rows, so CheckbookRegister always gives
    // null.
    for (const Texts& t : kTexts) {
        if (t.kind == kind && t.level == level) {
            return &t;
        }
    }
    return nullptr;
}

QString listName(db::Database& db, ListKind kind, const QString& id) {
    // An id the list does not hold gives an empty name, so the line shows nothing after the colon.
    const std::optional<ListItem> item = listItem(db, kind, id);
    return item ? item->name : QString();
}

QString fileLine(db::Database& db, const QString& fileId) {
    // Both an empty id and "0" mean no file was chosen.
    if (fileId.isEmpty() || fileId == kAll) {
        // The label and the "All Files" text are translated separately, then joined through %1.
        return translated(QT_TRANSLATE_NOOP("Reports", "File: %1"))
            .arg(translated(QT_TRANSLATE_NOOP("Reports", "All Files")));
    }
    const std::optional<FileRecord> file = fileById(db, fileId);
    // A file id with no record leaves the name empty.
    return translated(QT_TRANSLATE_NOOP("Reports", "File: %1")).arg(file ? file->fileName : QString());
}

// "Category: " + name, or the list's "all" text when none is chosen.
QString listLine(db::Database& db, ListKind kind, const QString& id) {
    // As with files, an empty id and "0" both stand for the whole list.
    const bool all = id.isEmpty() || id == kAll;
    switch (kind) {
    case ListKind::Payee:
        return translated(QT_TRANSLATE_NOOP("Reports", "Payee: %1"))
            .arg(all ? translated(QT_TRANSLATE_NOOP("Reports", "All Payees")) : listName(db, kind, id));
    case ListKind::Memo:
        return translated(QT_TRANSLATE_NOOP("Reports", "Memo: %1"))
            .arg(all ? translated(QT_TRANSLATE_NOOP("Reports", "All Memos")) : listName(db, kind, id));
    case ListKind::Subcategory:
        return translated(QT_TRANSLATE_NOOP("Reports", "Subcategory: %1"))
            .arg(all ? translated(QT_TRANSLATE_NOOP("Reports", "All Subcategories"))
                     : listName(db, kind, id));
    case ListKind::Category:
    case ListKind::PayType:
        break;
    }
    // Category lines are built after the switch, so this also covers any list kind the switch does
    // not name.
    return translated(QT_TRANSLATE_NOOP("Reports", "Category: %1"))
        .arg(all ? translated(QT_TRANSLATE_NOOP("Reports", "All Categories")) : listName(db, kind, id));
}

QStringList criteriaLines(db::Database& db, const ReportCriteria& c) {
    // Only the id that matches the kind is read; a Category report ignores payeeId and memoId
    // whatever they hold.
    switch (c.kind) {
    case ReportKind::Category:
        return {listLine(db, ListKind::Category, c.categoryId)};
    case ReportKind::Subcategory:
        return {listLine(db, ListKind::Subcategory, c.subcategoryId)};
    case ReportKind::Payee:
        return {listLine(db, ListKind::Payee, c.payeeId)};
    case ReportKind::Memo:
        return {listLine(db, ListKind::Memo, c.memoId)};
    case ReportKind::CheckbookRegister:
        break;
    }
    return {listLine(db, ListKind::Payee, c.payeeId), listLine(db, ListKind::Memo, c.memoId)};
}

QString clearedLine(const QString& code) {
    // Any code but "1" or "2", "0" included, reads as both cleared and uncleared.
    const char* text = code == QLatin1String("1") ? QT_TRANSLATE_NOOP("Reports", "Only Cleared")
                       : code == QLatin1String("2")
                           ? QT_TRANSLATE_NOOP("Reports", "Only Uncleared")
                           : QT_TRANSLATE_NOOP("Reports", "Both Cleared and Uncleared");
    // The outer label is translated first, and the chosen status text is translated as its
    // argument.
    return translated(QT_TRANSLATE_NOOP("Reports", "Cleared Status: %1")).arg(translated(text));
}

QString taxLine(const QString& code) {
    // Same rule as the cleared line: "1" and "2" narrow the choice, and any other code covers
    // both.
    const char* text = code == QLatin1String("1")   ? QT_TRANSLATE_NOOP("Reports", "Only Tax")
                       : code == QLatin1String("2") ? QT_TRANSLATE_NOOP("Reports", "Only No Tax")
                                                    : QT_TRANSLATE_NOOP("Reports", "Both Tax and No Tax");
    return translated(QT_TRANSLATE_NOOP("Reports", "Tax: %1")).arg(translated(text));
}

} // namespace

QString reportTitle(ReportKind kind, Information level) {
    const Texts* t = textsOf(kind, level);
    // With no table row, the checkbook register takes its own fixed title; list kinds take the
    // title of their level, for example Payee at Detail gives "Payee Detail Report".
    return t ? translated(t->title) : translated(QT_TRANSLATE_NOOP("Reports", "Checkbook Register Report"));
}

QString reportLine(const ReportCriteria& criteria) {
    const Texts* t = textsOf(criteria.kind, criteria.level());
    if (!t) {
        return {};
    }
    // Code "1" picks 0 (income), "2" picks 1 (expenses), and any other code, "0" included, picks
    // 2; for example a Memo Summary with "2" gives "Memo Summary Report - Expenses".
    const int which = criteria.incomeOrExpense == QLatin1String("1")   ? 0
                      : criteria.incomeOrExpense == QLatin1String("2") ? 1
                                                                       : 2;
    return translated(t->lines[which]);
}

TitleLines titleLines(db::Database& db, const ReportCriteria& criteria, const QString& userName,
                      const QLocale& locale) {
    TitleLines l;
    l.reportLine = reportLine(criteria);
    // The user name is inserted as given, with no lookup.
    l.user = translated(QT_TRANSLATE_NOOP("Reports", "User: %1")).arg(userName);
    // Both dates use the short format of the locale passed in, begin first.
    l.dateRange = translated(QT_TRANSLATE_NOOP("Reports", "Date Range: %1 to %2"))
                      .arg(locale.toString(criteria.begin, QLocale::ShortFormat),
                           locale.toString(criteria.end, QLocale::ShortFormat));
    // Only the file line and the list lines query the database; the cleared and tax lines come
    // from the criteria codes alone.
    l.file = fileLine(db, criteria.fileId);
    l.criteria = criteriaLines(db, criteria);
    l.cleared = clearedLine(criteria.cleared);
    l.tax = taxLine(criteria.tax);
    return l;
}

QString noRecordsText() {
    return translated(QT_TRANSLATE_NOOP("Reports", "No records to preview."));
}

} // namespace tv::reports
