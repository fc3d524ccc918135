/*
 * Checks the report wizard's criteria: the list of report kinds and the criteria each one shows,
 * the choice lists read from the database for a user, and storing and reading criteria through a
 * SettingsStore. It also checks what entering the criteria page does and the title band texts. The
 * fixture adds a SettingsStore on an ini file in a TestFolder to the shared report fixture, so
 * each test reads settings from that file only.
 */
#include "ReportFixture.h"

#include "ledger/SettingKeys.h"
#include "ledger/SettingsStore.h"
#include "support/TestFolder.h"

using namespace tv;
using namespace tv::reports;

namespace {

QStringList texts(const std::vector<Choice>& choices) {
    QStringList out;
    for (const Choice& c : choices) {
        out << c.text;
    }
    return out;
}

class ReportCriteriaTest : public test::ReportFixture {
protected:
    // Declared before store, so the folder exists when store is built from its file path; members
    // are set up in declaration order.
    test::TestFolder settingsFolder;
    SettingsStore store{settingsFolder.file(QStringLiteral("Tessavorn.ini"))};
};

} // namespace

TEST(ReportKinds, ListedAlphabeticallyAndEachShowsItsCriteria) {
    QStringList names;
    for (const KindEntry& k : reportKinds()) {
        names << QString::fromLatin1(k.name);
    }
    // Names come back sorted by name, so Checkbook Register Report falls between Category and
    // Memo.
    EXPECT_EQ(names, (QStringList{"Category Report", "Checkbook Register Report", "Memo Report",
                                  "Payee Report", "Subcategory Report"}));
    using C = Criterion;
    EXPECT_EQ(criteriaShown(ReportKind::Category),
              (std::vector<C>{C::Dates, C::File, C::Cleared, C::Tax, C::Category, C::IncomeOrExpense,
                              C::Information}));
    EXPECT_EQ(criteriaShown(ReportKind::Memo), (std::vector<C>{C::Dates, C::File, C::Memo, C::Cleared, C::Tax,
                                                               C::IncomeOrExpense, C::Information}));
    EXPECT_EQ(criteriaShown(ReportKind::CheckbookRegister),
              (std::vector<C>{C::Dates, C::File, C::Payee, C::Memo, C::Cleared, C::Tax, C::Show}));
    EXPECT_TRUE(fileFixed(ReportKind::CheckbookRegister));
    EXPECT_FALSE(fileFixed(ReportKind::Payee));
}

TEST(ReportKinds, StoredNameFindsItsKindOrTheFirst) {
    EXPECT_EQ(kindNamed(QStringLiteral("Payee Report")), ReportKind::Payee);
    EXPECT_EQ(kindNamed(QStringLiteral("subcategory report")), ReportKind::Subcategory);
    // An unknown name and an empty name both fall back to Category, and the lookup ignores case,
    // as the lower-case subcategory name shows.
    EXPECT_EQ(kindNamed(QStringLiteral("Budget Report")), ReportKind::Category);
    EXPECT_EQ(kindNamed(QString()), ReportKind::Category);
}

TEST_F(ReportCriteriaTest, ChoiceListsStartWithTheirAllEntry) {
    const ReportChoices c = reportChoices(*db, user.userId);
    // Only the user's own files.
    EXPECT_EQ(texts(c.files), (QStringList{"All Files", "Checking", "Savings"}));
    // Each list starts with its All entry, whose value is "0".
    EXPECT_EQ(c.files[0].value, QStringLiteral("0"));
    EXPECT_EQ(texts(c.payees), (QStringList{"All Payees", "Acme", "Grocer", "Landlord"}));
    EXPECT_EQ(c.payees[2].value, QStringLiteral("pGroc001"));
    EXPECT_EQ(texts(c.memos), (QStringList{"All Memos", "June", "Lunch"}));
    EXPECT_EQ(texts(c.categories), (QStringList{"All Categories", "Food", "Rent", "Salary"}));
    EXPECT_EQ(texts(c.subcategories), (QStringList{"All Subcategories", "Home", "Work"}));
    EXPECT_EQ(texts(c.tax), (QStringList{"Both Tax and No Tax", "Only Tax", "Only No Tax"}));
    EXPECT_EQ(texts(c.cleared),
              (QStringList{"Both Cleared and Uncleared", "Only Cleared", "Only Uncleared"}));
    EXPECT_EQ(texts(c.incomeOrExpense),
              (QStringList{"Both Income and Expense", "Only Income", "Only Expense"}));
    EXPECT_EQ(texts(c.information), (QStringList{"Totals Only", "Summary", "Detail"}));
    EXPECT_EQ(c.information[2].value, QStringLiteral("2"));
    EXPECT_EQ(texts(c.show), (QStringList{"Note", "Category"}));
    EXPECT_EQ(choiceText(c.files, QStringLiteral("fSav0001")), QStringLiteral("Savings"));
    // A user without files: the register keeps no lone "All Files".
    EXPECT_TRUE(fileChoicesFor(ReportKind::CheckbookRegister, {c.files[0]}).empty());
    // A kind other than the register keeps the lone All Files entry, and the register with real
    // files keeps all three, All Files included.
    EXPECT_EQ(fileChoicesFor(ReportKind::Category, {c.files[0]}).size(), 1u);
    EXPECT_EQ(fileChoicesFor(ReportKind::CheckbookRegister, c.files).size(), 3u);
}

TEST_F(ReportCriteriaTest, SettingsRoundTrip) {
    ReportCriteria c = criteria(ReportKind::Memo);
    c.begin = QDate(2024, 2, 29);
    c.end = QDate(2025, 3, 1);
    c.show = kShowCategory;
    c.payeeId = QStringLiteral("pGroc001");
    storePreviewSettings(store, c);
    // The begin date is stored as an integer under ReportWizard/Begin, and the test pins that
    // stored value.
    EXPECT_EQ(store.ReadSettingInteger(QStringLiteral("ReportWizard"), QStringLiteral("Begin"), 0), 45351);
    // The date passed here only supplies the defaults used for unreadable values.
    const ReportCriteria back = openingCriteria(store, QDate(2026, 6, 1));
    EXPECT_EQ(back.kind, ReportKind::Memo);
    EXPECT_EQ(back.begin, c.begin);
    EXPECT_EQ(back.end, c.end);
    EXPECT_EQ(back.show, kShowCategory);
    // Identifiers and codes always start as "0".
    EXPECT_EQ(back.payeeId, kAll);
    // The kind stored on closing wins over the Memo kind written with the preview settings.
    storeClosingKind(store, ReportKind::Payee);
    EXPECT_EQ(openingCriteria(store, QDate(2026, 6, 1)).kind, ReportKind::Payee);
}

TEST_F(ReportCriteriaTest, UnreadableSettingsGiveTheDefaults) {
    const QDate today(2026, 6, 1);
    ReportCriteria c = openingCriteria(store, today);
    EXPECT_EQ(c.kind, ReportKind::Category);
    // The default range is the calendar year of the date passed in.
    EXPECT_EQ(c.begin, QDate(2026, 1, 1));
    EXPECT_EQ(c.end, QDate(2026, 12, 31));
    EXPECT_EQ(c.show, kShowNote);
    // Text, empty, out-of-range and negative values in Begin and End each fall back to the year's
    // range, and an unknown Report name falls back to Category.
    for (const char* bad : {"yesterday", "", "99999999", "-99999"}) {
        store.WriteSettingString(QStringLiteral("ReportWizard"), QStringLiteral("Begin"),
                                 QString::fromLatin1(bad));
        store.WriteSettingString(QStringLiteral("ReportWizard"), QStringLiteral("End"),
                                 QString::fromLatin1(bad));
        store.WriteSettingString(QStringLiteral("ReportWizard"), QStringLiteral("Report"),
                                 QStringLiteral("Old"));
        c = openingCriteria(store, today);
        EXPECT_EQ(c.begin, QDate(2026, 1, 1)) << bad;
        EXPECT_EQ(c.end, QDate(2026, 12, 31)) << bad;
        EXPECT_EQ(c.kind, ReportKind::Category) << bad;
    }
    // Nothing in this test wrote the window size, yet reading it returns 650 by 500.
    EXPECT_EQ(store.read(keys::reportWindow.width, 96), 650);
    EXPECT_EQ(store.read(keys::reportWindow.height, 96), 500);
}

TEST_F(ReportCriteriaTest, TheRegisterTakesTheMainWindowsFileAndStoredNoteColumn) {
    ReportCriteria c = criteria(ReportKind::Category);
    c.fileId = QStringLiteral("fSav0001");
    // Moving to a kind other than the register keeps the chosen file; the register replaces it
    // with the file passed in.
    enterCriteriaPage(c, ReportKind::Payee, file.fileId, store);
    EXPECT_EQ(c.kind, ReportKind::Payee);
    EXPECT_EQ(c.fileId, QStringLiteral("fSav0001"));
    // Only a stored "Category" selects the category note column; another text, such as "Memo"
    // below, gives Note.
    store.write(keys::reportShow, QStringLiteral("Category"));
    enterCriteriaPage(c, ReportKind::CheckbookRegister, file.fileId, store);
    EXPECT_EQ(c.fileId, file.fileId);
    EXPECT_EQ(c.show, kShowCategory);
    store.write(keys::reportShow, QStringLiteral("Memo"));
    enterCriteriaPage(c, ReportKind::CheckbookRegister, file.fileId, store);
    EXPECT_EQ(c.show, kShowNote);
}

TEST_F(ReportCriteriaTest, TitleBandTexts) {
    ReportCriteria c = criteria(ReportKind::Category);
    c.fileId = file.fileId;
    c.categoryId = QStringLiteral("cFood001");
    c.cleared = QStringLiteral("2");
    c.tax = QStringLiteral("2");
    c.incomeOrExpense = QStringLiteral("2");
    // The session's locale formats the range as 1/1/26 to 12/31/26.
    TitleLines l = titleLines(*db, c, QStringLiteral("Ann"), session.locale);
    EXPECT_EQ(l.reportLine, QStringLiteral("Category Report - Expenses"));
    EXPECT_EQ(l.user, QStringLiteral("User: Ann"));
    EXPECT_EQ(l.dateRange, QStringLiteral("Date Range: 1/1/26 to 12/31/26"));
    EXPECT_EQ(l.file, QStringLiteral("File: Checking"));
    EXPECT_EQ(l.criteria, QStringList{QStringLiteral("Category: Food")});
    EXPECT_EQ(l.cleared, QStringLiteral("Cleared Status: Only Uncleared"));
    EXPECT_EQ(l.tax, QStringLiteral("Tax: Only No Tax"));

    // The report line does not always follow the title: a Category summary of income reads
    // "Category Report - Income", while one of expenses reads "Category Summary Report -
    // Expenses".
    const struct {
        ReportKind kind;
        const char* information;
        const char* incomeOrExpense;
        const char* title;
        const char* reportLine;
        const char* criterion;
    } cases[] = {
        {ReportKind::Category, "1", "1", "Category Summary Report", "Category Report - Income",
         "Category: All Categories"},
        {ReportKind::Category, "1", "2", "Category Summary Report", "Category Summary Report - Expenses",
         "Category: All Categories"},
        {ReportKind::Subcategory, "0", "0", "Subcategory Totals Report",
         "Subcategory Report - Income and Expenses", "Subcategory: All Subcategories"},
        {ReportKind::Subcategory, "1", "0", "Subcategory Summary Report",
         "Subcategory Summary Report - Income and Expenses", "Subcategory: All Subcategories"},
        {ReportKind::Payee, "0", "1", "Payee Totals Report", "Payee Totals Report - Income",
         "Payee: All Payees"},
        {ReportKind::Memo, "2", "2", "Memo Detail Report", "Memo Detail Report - Expenses",
         "Memo: All Memos"},
    };
    for (const auto& k : cases) {
        c = criteria(k.kind, k.information);
        c.incomeOrExpense = QString::fromLatin1(k.incomeOrExpense);
        const ReportResult r = buildReport(*db, c, session);
        ASSERT_TRUE(r.report) << k.title;
        EXPECT_EQ(r.report->title, QString::fromLatin1(k.title));
        EXPECT_EQ(r.report->lines.reportLine, QString::fromLatin1(k.reportLine));
        EXPECT_EQ(r.report->lines.criteria, QStringList{QString::fromLatin1(k.criterion)});
        // The fixture's criteria name no file, cleared status or tax, so each of these lines shows
        // its All text.
        EXPECT_EQ(r.report->lines.file, QStringLiteral("File: All Files"));
        EXPECT_EQ(r.report->lines.cleared, QStringLiteral("Cleared Status: Both Cleared and Uncleared"));
        EXPECT_EQ(r.report->lines.tax, QStringLiteral("Tax: Both Tax and No Tax"));
    }
}
