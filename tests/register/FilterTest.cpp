/*
 * Tests filters at two levels. At the row level, filterProblem checks each condition and
 * makeRowFilter turns the filter into a RowFilter that is run on rows in all-of or any-of mode. At
 * the file level, FilterFile saves, lists, loads and removes named filters in a text file. The
 * file cases write raw contents to show which entries are listed, refused, kept or left untouched.
 */
#include "register/FilterFile.h"
#include "register/RegisterFilter.h"
#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tv;

namespace {

// Only the payee (identifier "p"), amount, date, direction and a fixed 14:05 time are set; other
// fields stay empty for the null cases.
RegisterRow row(const char* payee, qint64 cents, QDate date, bool expense = true) {
    RegisterRow r;
    r.setNames(ListKind::Payee, LookupNames{QStringLiteral("p"), {QString::fromUtf8(payee)}});
    r.amount = Money::fromCents(cents);
    r.transDate = date;
    r.transTime = QTime(14, 5);
    r.expense = expense;
    return r;
}

// A refused filter fails the test. An empty RowFilter keeps every row, which is why !keeps passes;
// `all` picks all-of (true) or any-of matching.
bool passes(const std::vector<FilterCondition>& conditions, const RegisterRow& r, bool all = true) {
    RegisterFilter f{QStringLiteral("t"), all, conditions};
    EXPECT_EQ(filterProblem(f), QString());
    const RowFilter keeps = makeRowFilter(f);
    return !keeps || keeps(r);
}

} // namespace

TEST(RegisterFilter, ConditionsMatchAsWritten) {
    // The amount is 125.50, so ">125.50" fails as equal and "125.5" matches the start of its
    // written form.
    const RegisterRow shop = row("Acme Shop", 12550, QDate(2024, 1, 5));
    struct Case {
        const char* field;
        const char* text;
        bool passes;
    } cases[] = {
        {"Payee", "ac", true},    // start of the text, any letter case
        {"Payee", "shop", false}, // not at the start
        {"Payee", "%shop", true}, // a pattern
        {"Payee", "a_me%", true},
        {"Payee", "Bank or Acme", true},
        {"Payee", "A and %Shop", true},
        {"Payee", "A and %Bank", false},
        {"Payee", "null", false},
        {"Memo", "null", true},
        {"Amount", ">100", true},
        {"Amount", ">125.50", false},
        {"Amount", ">=125.5", true},
        {"Amount", "<-1", false},
        {"Amount", "125.5", true}, // the written form starts with it
        {"TransDate", "2024-01", true},
        {"TransDate", ">=2024-01-01 and <=2024-01-31", true},
        {"TransDate", "1/5/2024", true}, // a whole date typed the user's way means that day
        {"TransDate", "<1/5/2024", false},
        {"TransTime", ">=14:00 and <15:00", true},
        {"Expense", "Yes", true},
        {"Print", "Yes", false},
        {"ClearDate", "null", true},
        {"CheckNo", "null", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(passes({{QLatin1String(c.field), QLatin1String(c.text)}}, shop), c.passes)
            << c.field << " " << c.text;
    }
    // "Payee starts with A and Amount > 100", then any of the two.
    const std::vector<FilterCondition> bigA{{QStringLiteral("Payee"), QStringLiteral("A")},
                                            {QStringLiteral("Amount"), QStringLiteral(">100")}};
    EXPECT_TRUE(passes(bigA, shop));
    // Acme at 50.00 fails the amount under all-of but passes on its payee under any-of; Bank at
    // 50.00 matches neither condition.
    EXPECT_FALSE(passes(bigA, row("Acme", 5000, QDate(2024, 1, 5))));
    EXPECT_TRUE(passes(bigA, row("Acme", 5000, QDate(2024, 1, 5)), false));
    EXPECT_FALSE(passes(bigA, row("Bank", 5000, QDate(2024, 1, 5)), false));
}

TEST(RegisterFilter, PercentSignsInTheDataAndLetterCaseInComparisons) {
    struct Case {
        const char* payee;
        const char* text;
        bool passes;
    } cases[] = {
        {"50% Off Store", "50%", true}, // the typed "%" is a wildcard that also covers a "%"
        {"50% Off Store", "%Off%", true},
        {"50% Off Store", "50% Off%", true},
        {"50% Off Store", "50% Off", false}, // a pattern holds for the whole text
        {"%Club", "%", true},
        {"%Club", "%c%", true},
        {"Acme", "50%", false},
        {"Check", "=check", true},
        {"RENT", "=rent", true},
        {"acme", "<B", true},
        {"Zoo", "<b", false},
        {"café", "=CAFÉ", true},
        {"Ölwerk", ">=ö", true},
        {"Acme", "=Acm", false},
    };
    // Comparisons ignore letter case beyond ASCII too: "café" equals "CAFÉ" and "Ölwerk" is at
    // least "ö". "=" asks for the whole text, so "=Acm" misses "Acme".
    for (const auto& c : cases) {
        EXPECT_EQ(passes({{QStringLiteral("Payee"), QString::fromUtf8(c.text)}},
                         row(c.payee, 100, QDate(2024, 1, 5))),
                  c.passes)
            << c.payee << " " << c.text;
    }
    // Yes and no fields also compare without regard to case.
    EXPECT_TRUE(
        passes({{QStringLiteral("Expense"), QStringLiteral("=yes")}}, row("Acme", 1, QDate(2024, 1, 5))));
}

TEST(RegisterFilter, BlankConditionsTakeNoPart) {
    const RegisterRow shop = row("Acme Shop", 12550, QDate(2024, 1, 5));
    // Text of spaces only counts as blank.
    const FilterCondition blank{QStringLiteral("Memo"), QStringLiteral("   ")};
    const FilterCondition bank{QStringLiteral("Payee"), QStringLiteral("Bank")};
    EXPECT_FALSE(passes({blank, bank}, shop, false)) << "any of: the blank one does not match all";
    EXPECT_FALSE(passes({blank, bank}, shop, true));
    // Nothing left to test: every row shows, in either mode.
    EXPECT_TRUE(passes({blank}, shop, false));
    EXPECT_TRUE(passes({blank}, shop, true));
}

TEST(RegisterFilter, UnknownFieldsAndUnreadableTermsAreRefused) {
    // The field name is not one the filter knows.
    EXPECT_FALSE(filterProblem({QStringLiteral("x"), true, {{QStringLiteral("Secret"), QStringLiteral("1")}}})
                     .isEmpty());
    EXPECT_FALSE(
        filterProblem({QStringLiteral("x"), true, {{QStringLiteral("Amount"), QStringLiteral(">abc")}}})
            .isEmpty());
    EXPECT_FALSE(
        filterProblem(
            {QStringLiteral("x"), true, {{QStringLiteral("TransDate"), QStringLiteral("<2024-13-45")}}})
            .isEmpty());
    // A long pattern of wildcards ends at once.
    const QString pattern = QString(5000, QLatin1Char('%')) + QStringLiteral("z");
    EXPECT_FALSE(passes({{QStringLiteral("Payee"), pattern}},
                        row(QString(5000, QLatin1Char('a')).toUtf8().constData(), 1, QDate(2024, 1, 1))));
}

TEST(FilterFile, SavesListsLoadsAndDeletesByName) {
    test::TestFolder folder;
    FilterFile file(folder.file(QStringLiteral("filter.txt")));
    EXPECT_TRUE(file.names().isEmpty());
    // A tab and a backslash followed by n inside a condition must come back unchanged.
    RegisterFilter bigA{QStringLiteral("Big A"),
                        true,
                        {{QStringLiteral("Payee"), QStringLiteral("A\tB\\n")},
                         {QStringLiteral("Amount"), QStringLiteral(">100")}}};
    ASSERT_TRUE(file.save(bigA));
    ASSERT_TRUE(file.save(
        {QStringLiteral("Other///\nName=x"), false, {{QStringLiteral("Memo"), QStringLiteral("null")}}}));
    // Names keep their saved order, and the newline in the second name comes back as a space.
    EXPECT_EQ(file.names(), (QStringList{QStringLiteral("Big A"), QStringLiteral("Other/// Name=x")}));
    const auto back = file.filter(QStringLiteral("Big A"));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->conditions.front().text, QStringLiteral("A\tB\\n"));
    EXPECT_TRUE(file.load(QStringLiteral("Big A")).has_value());
    // remove takes a list of names.
    ASSERT_TRUE(file.remove({QStringLiteral("Big A")}));
    EXPECT_EQ(file.names().size(), 1);
}

TEST(FilterFile, HostileEntriesAreNeverApplied) {
    test::TestFolder folder;
    const QString path = folder.file(QStringLiteral("filter.txt"));
    // Entries are split by "///" and hold Name=, an optional Match=Any and Condition=field, a tab,
    // then the text. For Drop, everything before the tab is taken as the field, which is unknown;
    // Odd's amount cannot be read; the garbage entry has no name.
    test::writeFile(path, "Name=Drop\nCondition=Payee'); DROP TABLE register;--\tx\n///\n"
                          "Name=Odd\nMatch=Any\nCondition=Amount\t>1e999\n///\n"
                          "garbage line\n///\nName=Fine\nCondition=Memo\tRent\n");
    FilterFile file(path);
    EXPECT_EQ(file.names(), QStringList{QStringLiteral("Fine")});
    EXPECT_FALSE(file.load(QStringLiteral("Drop")).has_value());
    // takeProblem gives back why the last load failed.
    EXPECT_TRUE(file.takeProblem().contains(QStringLiteral("unknown field")));
    EXPECT_FALSE(file.load(QStringLiteral("Odd")).has_value());
    EXPECT_TRUE(file.takeProblem().startsWith(QStringLiteral("The saved filter 'Odd' cannot be used")));
    EXPECT_TRUE(file.load(QStringLiteral("Fine")).has_value());
}

TEST(FilterFile, SavingKeepsEntriesItCannotReadAndNeverOverwritesAFileItCannotRead) {
    test::TestFolder folder;
    const QString path = folder.file(QStringLiteral("filter.txt"));
    // An entry this file does not list.
    const QByteArray unreadable = "Name=Later\nCondition=Category\tFood\n";
    test::writeFile(path, "Name=Fine\nCondition=Memo\tRent\n///\n" + unreadable);
    FilterFile file(path);
    ASSERT_TRUE(file.save({QStringLiteral("New"), true, {{QStringLiteral("Payee"), QStringLiteral("A")}}}));
    ASSERT_TRUE(file.remove({QStringLiteral("Fine")}));
    EXPECT_EQ(file.names(), QStringList{QStringLiteral("New")});
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The entry it does not list is written back with its bytes unchanged.
    EXPECT_TRUE(saved.readAll().contains(unreadable));

    // 2 << 20 is 2 MiB of x on one line.
    const QByteArray huge = "Name=Big\n" + QByteArray(2 << 20, 'x') + '\n';
    test::writeFile(path, huge);
    // Save and remove both report failure on a file this large, and the file keeps its size.
    EXPECT_FALSE(file.save({QStringLiteral("New"), true, {}}));
    EXPECT_FALSE(file.remove({QStringLiteral("Big")}));
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.size(), huge.size());
}

// One filter over many rows remembers what each payee, date or check number gave; every row must
// still get what a filter made for it alone gives.
TEST(RegisterFilter, OneFilterOverManyRowsAsEachAlone) {
    std::vector<RegisterRow> rows;
    const char* payees[] = {"Acme", "Bank", "acme two"};
    for (int i = 0; i < 60; ++i) {
        // Amounts run from -30.00 to 120.00 in steps of 25.00 across five dates. Every fourth row
        // has no check number and odd rows are cleared.
        RegisterRow r = row(payees[i % 3], (i % 7) * 2500 - 3000, QDate(2024, 1, 1 + i % 5));
        r.checkNo = i % 4 == 0 ? std::nullopt : std::optional<qint64>(i * 10);
        r.clearDate = i % 2 ? QDate(2024, 2, i % 9 + 1) : QDate();
        rows.push_back(std::move(r));
    }
    rows[5].checkNo = 9'000'000'000'000'000; // past what a comparison's money can hold
    const RegisterFilter filters[] = {
        {QStringLiteral("a"),
         true,
         {{QStringLiteral("Payee"), QStringLiteral("acme")},
          {QStringLiteral("Amount"), QStringLiteral(">0")}}},
        {QStringLiteral("b"),
         false,
         {{QStringLiteral("TransDate"), QStringLiteral("<=2024-01-03")},
          {QStringLiteral("CheckNo"), QStringLiteral(">=300")}}},
        {QStringLiteral("c"),
         true,
         {{QStringLiteral("ClearDate"), QStringLiteral("null or >2024-02-05")},
          {QStringLiteral("Amount"), QStringLiteral("-5%")}}},
    };
    for (const RegisterFilter& f : filters) {
        // One filter used for every row, which may remember what each payee, date or check number
        // gave.
        const RowFilter shared = makeRowFilter(f);
        int kept = 0;
        for (const RegisterRow& r : rows) {
            const bool alone = makeRowFilter(f)(r);
            EXPECT_EQ(shared(r), alone) << f.name.toStdString();
            kept += alone ? 1 : 0;
        }
        // Each filter keeps some rows and drops others, so the check is not trivial.
        EXPECT_GT(kept, 0) << f.name.toStdString();
        EXPECT_LT(kept, 60) << f.name.toStdString();
    }
    EXPECT_TRUE(passes({{QStringLiteral("CheckNo"), QStringLiteral(">5")}}, rows[5]))
        << "a check number past what money holds still compares";
}
