/*
 * Tests for building the register view: the ORDER BY text from the sort setting, column-list
 * parsing, cell colouring rules and a full refresh into a RegisterModel. The refresh tests create
 * a data folder, insert register rows directly with SQL and call RefreshRegister. They then check
 * the totals texts, the stored file balance, the order and balances of the model's rows, and how
 * saved filters and unreadable amounts are handled. The model is watched throughout by Qt's model
 * tester.
 */
#include "register/RegisterView.h"
#include "ledger/Clock.h"
#include "ledger/DataFiles.h"
#include "ledger/RecordId.h"
#include "ledger/Records.h"
#include "platform/db/Database.h"
#include "platform/db/RecordIdOrder.h"
#include "platform/db/Statement.h"
#include "register/CellColors.h"
#include "register/ColumnList.h"
#include "register/RefreshRegister.h"
#include "support/TestFolder.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

using namespace tv;

TEST(BuildRegisterOrderBy, ItemsAndTheFixedEnds) {
    struct Case {
        const char* sort;
        const char* orderBy;
        bool move;
    } cases[] = {
        {"", "ORDER BY Register.FileID ASC, Register.RegisterID ASC", false},
        {"Register.RegisterID= ASC", "ORDER BY Register.FileID ASC, Register.RegisterID ASC", true},
        {"Register.TransDate=DESC",
         "ORDER BY Register.FileID ASC, Register.TransDate DESC, Register.RegisterID ASC", false},
        {"\"Payee.Payee\"=\" ASC\";\"Register.Amount\"=\"DESC\"",
         "ORDER BY Register.FileID ASC, Payee.Payee ASC, Register.Amount DESC, Register.RegisterID ASC",
         false},
        {"Register.FileID= ASC;Register.TransDate= ASC",
         "ORDER BY Register.FileID ASC, Register.TransDate ASC", false},
        {"Paytype.PayType= ASC", "ORDER BY Register.FileID ASC, Paytype.PayType ASC, Register.RegisterID ASC",
         false},
        // Nothing from the setting reaches the SQL unless it names a view column and a direction.
        {"Register.Amount=ASC; DROP TABLE register",
         "ORDER BY Register.FileID ASC, Register.Amount ASC, Register.RegisterID ASC", false},
        {"(SELECT 1)=ASC;Register.Amount=ASC--;Register.Nope=ASC;user.Password=ASC",
         "ORDER BY Register.FileID ASC, Register.RegisterID ASC", false},
    };
    // The sort text is streamed with each failure, so the failing case can be told apart.
    for (const auto& c : cases) {
        EXPECT_EQ(BuildRegisterOrderBy(QString::fromLatin1(c.sort)), QString::fromLatin1(c.orderBy))
            << c.sort;
        EXPECT_EQ(moveCommandsEnabled(QString::fromLatin1(c.sort)), c.move) << c.sort;
    }
}

// Any list that is empty, has no tabs, names an unknown field, has a width that is not a number or
// lacks the closing quote and comma gives the built-in columns. The old name "Select" is read as
// the Tag column.
TEST(ColumnList, BuiltInFallbacksAndTheOldSelectName) {
    EXPECT_EQ(parseRegisterColumns({}), builtInRegisterColumns());
    EXPECT_EQ(parseRegisterColumns(QStringLiteral("no tabs here")), builtInRegisterColumns());
    EXPECT_EQ(parseRegisterColumns(QStringLiteral("\"Bogus\t5\tX\tF\",")), builtInRegisterColumns());
    EXPECT_EQ(parseRegisterColumns(QStringLiteral("\"Payee\tabc\tX\tF\",")), builtInRegisterColumns());
    EXPECT_EQ(parseRegisterColumns(QStringLiteral("\"Payee\t5\tX\tF")), builtInRegisterColumns());

    const auto old =
        parseRegisterColumns(QStringLiteral("\"TransDate\t7\tDate\tF\",\"Select\t4\tSelect\tF\","));
    ASSERT_EQ(old.size(), 2u);
    EXPECT_EQ(old[1], (GridColumn{QStringLiteral("Tag"), 4, QStringLiteral("Tag")}));

    // The caption holds a comma and quotes, so the round trip through formatColumnList checks that
    // both are escaped and read back unchanged.
    const std::vector<GridColumn> custom{{QStringLiteral("Payee"), 20, QStringLiteral("Paid to, \"who\"")},
                                         {QStringLiteral("Bank"), 9, QStringLiteral("Bank")}};
    EXPECT_EQ(parseRegisterColumns(formatColumnList(custom)), custom);
}

// Each colour is made distinct so every assertion shows which rule chose the paint. The tag rule
// comes first and sets the tag text even on a negative Balance, and focus still overrides the
// background. Without a tag, a negative Balance gets the negative text, and a Bank cell with no
// value gets the expense text. An uncleared row gets the uncleared background, while a cleared row
// gets the alternate colour on row 1, the plain colour on row 2 and the income text.
TEST(CellColors, RulesInOrder) {
    GridColors c = GridColors::defaults();
    c.uncleared = QColor(1, 1, 1);
    c.tag = QColor(2, 2, 2);
    c.tagText = QColor(3, 3, 3);
    c.negative = QColor(4, 4, 4);
    c.expense = QColor(5, 5, 5);
    c.income = QColor(6, 6, 6);
    c.focus = QColor(7, 7, 7);
    c.alternate = QColor(8, 8, 8);
    c.color = QColor(9, 9, 9);
    // The row has no clear date at first, which makes it uncleared for the background rule.
    RegisterRow r;
    r.expense = true;
    r.tag = true;
    r.balance = Money::fromCents(-100);
    // Tagged, uncleared expense with a negative balance: tag background, tag text even on Balance.
    EXPECT_EQ(registerCellPaint(r, QStringLiteral("Balance"), 0, false, c).background, c.tag);
    EXPECT_EQ(registerCellPaint(r, QStringLiteral("Balance"), 0, false, c).text, c.tagText);
    EXPECT_EQ(registerCellPaint(r, QStringLiteral("Payee"), 0, false, c).text, c.tagText);
    EXPECT_EQ(registerCellPaint(r, QStringLiteral("Payee"), 0, true, c).background, c.focus);
    r.tag = false;
    EXPECT_EQ(registerCellPaint(r, QStringLiteral("Balance"), 1, false, c).text, c.negative);
    EXPECT_EQ(registerCellPaint(r, QStringLiteral("Bank"), 1, false, c).text, c.expense) << "no bank value";
    EXPECT_EQ(registerCellPaint(r, QStringLiteral("Payee"), 1, false, c).background, c.uncleared);
    r.clearDate = QDate(2024, 1, 1);
    r.expense = false;
    EXPECT_EQ(registerCellPaint(r, QStringLiteral("Payee"), 1, false, c).background, c.alternate);
    EXPECT_EQ(registerCellPaint(r, QStringLiteral("Payee"), 2, false, c).background, c.color);
    EXPECT_EQ(registerCellPaint(r, QStringLiteral("Payee"), 2, false, c).text, c.income);
}

namespace {

// Builds a fresh data folder per test and selects the first user's first file. That file's stored
// beginning balance is set to 1000000, which the tests below read back as $100.00, or 10000 cents.
class RefreshTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The manual clock is installed before any data is created and removed in TearDown, so no
        // later test is left holding this fixture's clock.
        setAppClock(&clock);
        ASSERT_EQ(CreateDataFilesFromResources(tmp.path(), QStringLiteral("Ann")), QString());
        db = openDataFolder(tmp.path());
        file = filesOfUser(*db, allUsers(*db).front().userId).front();
        db->exec(QStringLiteral("UPDATE \"file\" SET BeginBal = 1000000"));
    }
    void TearDown() override { setAppClock(nullptr); }

    // Inserts a row through SQL with a fixed transaction date. A pay-type name with no match makes
    // the subquery yield NULL, and a cleared row gets a clear date one day after the transaction
    // date.
    void add(const char* id, bool expense, qint64 cents, const char* payType, const char* payee = nullptr,
             bool cleared = false) {
        db::Statement st(*db, QStringLiteral("INSERT INTO register (RegisterID, FileID, PayTypeID, PayeeID, "
                                             "TransDate, Amount, Expense, ClearDate, Tag) "
                                             "VALUES (:id, :file, (SELECT PaytypeID FROM paytype WHERE "
                                             "Paytype = :pt), :payee, '2024-01-02', :amount, "
                                             ":expense, :cleared, 0)"));
        st.bind(":id", QString::fromLatin1(id));
        st.bind(":file", file.fileId);
        st.bind(":pt", QString::fromLatin1(payType));
        st.bind(":payee", QString::fromLatin1(payee));
        st.bind(":amount", Money::fromCents(cents));
        st.bind(":expense", expense);
        st.bind(":cleared", cleared ? QDate(2024, 1, 3) : QDate());
        st.run();
    }

    // The tester is declared after the model because its initializer takes the model's address,
    // and members are built in declaration order.
    ManualClock clock{QDateTime(QDate(2026, 12, 13), QTime(9, 30))};
    test::TestFolder tmp;
    std::unique_ptr<db::Database> db;
    FileRecord file;
    RegisterModel model;
    // Fatal mode stops the test on the first breach of the item-model contract during a refresh.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// Knows a single filter name, and answers every other name with no filter.
struct OnlyPayee : SavedFilters {
    QString wanted;
    std::optional<RowFilter> load(const QString& name) override {
        if (name != QLatin1String("Grocer only")) {
            return std::nullopt;
        }
        // The wanted payee is copied into the predicate when the filter is loaded, so changing the
        // member afterwards does not change the loaded filter.
        return RowFilter([w = wanted](const RegisterRow& r) { return r.payeeId() == w; });
    }
};

} // namespace

// With no rows, the beginning, actual and bank totals all equal the beginning balance, and the
// refresh writes that balance back as the file's balance.
TEST_F(RefreshTest, EmptyFileShowsTheBeginningBalanceEverywhere) {
    const RefreshResult r = RefreshRegister(*db, file.fileId, {}, model, nullptr);
    EXPECT_EQ(r.beginningText, QStringLiteral("Beginning $100.00"));
    EXPECT_EQ(r.actualText, QStringLiteral("Actual $100.00"));
    EXPECT_EQ(r.bankText, QStringLiteral("Bank $100.00"));
    EXPECT_EQ(r.filterPanel, QStringLiteral("No Filter"));
    EXPECT_EQ(fileById(*db, file.fileId)->balance, Money::fromCents(10000));
    EXPECT_EQ(model.rowCount(), 0);
}

// Worked totals: $100.00 + $50.00 deposit − $12.50 check = $137.50 after row 1. The Void row's
// $9.99 is not counted, while the row with an unknown pay type takes off $0.01, giving $137.49.
// The bank total counts only the cleared deposit: $150.00.
TEST_F(RefreshTest, RowsTotalsAndTheStoredFileBalance) {
    add("zlOVc2a0", false, 5000, "Deposit", nullptr, true);
    add("zlOVc2b0", true, 1250, "Check");
    add("zlOVc2c0", true, 999, "Void");
    add("zlOVc2d0", true, 1, "Nonexistent pay type");
    const RefreshResult r = RefreshRegister(*db, file.fileId, {}, model, nullptr);
    EXPECT_EQ(r.actualText, QStringLiteral("Actual $137.49"));
    EXPECT_EQ(r.bankText, QStringLiteral("Bank $150.00"));
    EXPECT_EQ(fileById(*db, file.fileId)->balance, r.totals.actual);
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(model.rowAt(3).payType(), QString()) << "a row whose pay type is gone still shows";
    const int balance = model.columnOf(QStringLiteral("Balance"));
    EXPECT_EQ(model.data(model.index(1, balance), Qt::DisplayRole).toString(), QStringLiteral("$137.50"));
    // Dates are shown as month/day/year with no leading zeros.
    EXPECT_EQ(
        model.data(model.index(0, model.columnOf(QStringLiteral("TransDate"))), Qt::DisplayRole).toString(),
        QStringLiteral("1/2/2024"));
    EXPECT_EQ(model.data(model.index(1, balance), Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
}

// Amount descending shows 300, 200 and then 100 cents, and balances run in that view order: 10000
// − 300 − 200 − 100 = 9400 cents on the last row.
TEST_F(RefreshTest, SortTextOrdersTheViewAndDisablesMoving) {
    add("zlOVc2a0", true, 100, "Check");
    add("zlOVc2b0", true, 300, "Check");
    add("zlOVc2c0", true, 200, "Check");
    RefreshSettings s;
    s.sort = QStringLiteral("\"Register.Amount\"=\"DESC\"");
    const RefreshResult r = RefreshRegister(*db, file.fileId, s, model, nullptr);
    EXPECT_FALSE(r.moveEnabled);
    EXPECT_EQ(model.rowAt(0).registerId, QStringLiteral("zlOVc2b0"));
    EXPECT_EQ(model.rowAt(2).registerId, QStringLiteral("zlOVc2a0"));
    EXPECT_EQ(model.rowAt(2).balance, Money::fromCents(10000 - 600)) << "balances follow the view order";
}

// The spaces around the filter name are trimmed before lookup. With hidden rows counted, the shown
// Grocer row's balance is 10000 − 1000 − 2000 cents. Counting only unhidden rows gives 10000 −
// 2000, which is also the actual total. An unknown filter name shows every row and "No Filter".
TEST_F(RefreshTest, SavedFilterIsAppliedAfterAllRowsWereCalculated) {
    db->exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES ('p1', 'Grocer')"));
    add("zlOVc2a0", true, 1000, "Check");
    add("zlOVc2b0", true, 2000, "Check", "p1");
    OnlyPayee filters;
    filters.wanted = QStringLiteral("p1");
    RefreshSettings s;
    s.filterName = QStringLiteral(" Grocer only ");
    RefreshResult r = RefreshRegister(*db, file.fileId, s, model, &filters);
    EXPECT_EQ(r.filterPanel, QStringLiteral("Filter is Grocer only"));
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.rowAt(0).balance, Money::fromCents(10000 - 3000)) << "hidden rows count";

    s.calculatedOnlyUnhidden = true;
    r = RefreshRegister(*db, file.fileId, s, model, &filters);
    EXPECT_EQ(model.rowAt(0).balance, Money::fromCents(10000 - 2000));
    EXPECT_EQ(r.totals.actual, Money::fromCents(8000));

    s.filterName = QStringLiteral("Missing");
    r = RefreshRegister(*db, file.fileId, s, model, &filters);
    EXPECT_EQ(r.filterPanel, QStringLiteral("No Filter"));
    EXPECT_EQ(model.rowCount(), 2);
}

TEST_F(RefreshTest, NaturalOrderIsTheOrderOfEntryWithinOneSecond) {
    // 50 identifiers 20 ms apart cover every millisecond code, whose letters are not in byte order.
    QStringList made;
    for (int i = 0; i < 50; ++i) {
        made << encodeRecordId(QDateTime(QDate(2026, 12, 13), QTime(9, 30, 0, i * 20)));
    }
    // Rows go in in reverse, so insertion order cannot produce the expected order by chance.
    QStringList shuffled = made;
    std::reverse(shuffled.begin(), shuffled.end());
    for (const QString& id : shuffled) {
        add(id.toLatin1().constData(), true, 100, "Check");
    }
    RefreshRegister(*db, file.fileId, {}, model, nullptr);
    QStringList shown;
    for (int r = 0; r < model.rowCount(); ++r) {
        shown << model.rowAt(r).registerId;
    }
    EXPECT_EQ(shown, made);
    QStringList sorted = shuffled;
    // The same order must come from db::recordIdLess, the comparison the database side uses.
    std::sort(sorted.begin(), sorted.end(), db::recordIdLess);
    EXPECT_EQ(sorted, made);
}

// An amount stored as text, a fraction or past the largest amount is never read as a number the
// user did not type: it counts as 0, its cell says so, and the refresh counts it.
TEST_F(RefreshTest, AnAmountThatCannotBeReadCountsAsNothingAndSaysSo) {
    // Row 0 is readable income of 5000 cents. Row 1 is set to an integer past the largest amount,
    // row 2 to text and row 3 to a fraction: three unreadable amounts. The actual total is
    // therefore $100.00 + $50.00 = $150.00.
    add("zlOVc2a0", false, 5000, "Deposit");
    add("zlOVc2b0", false, 0, "Deposit");
    add("zlOVc2c0", true, 0, "Check");
    add("zlOVc2d0", true, 0, "Check");
    db->exec(
        QStringLiteral("UPDATE register SET Amount = 9223372036854775000 WHERE RegisterID = 'zlOVc2b0'"));
    db->exec(QStringLiteral("UPDATE register SET Amount = '12 dollars' WHERE RegisterID = 'zlOVc2c0'"));
    db->exec(QStringLiteral("UPDATE register SET Amount = 1.5 WHERE RegisterID = 'zlOVc2d0'"));
    const RefreshResult r = RefreshRegister(*db, file.fileId, {}, model, nullptr);
    EXPECT_EQ(r.unreadableAmounts, 3);
    EXPECT_EQ(r.actualText, QStringLiteral("Actual $150.00"));
    ASSERT_EQ(model.rowCount(), 4);
    const int income = model.columnOf(QStringLiteral("IncomeCalc"));
    const int expense = model.columnOf(QStringLiteral("ExpenseCalc"));
    EXPECT_EQ(model.data(model.index(0, income), Qt::DisplayRole).toString(), QStringLiteral("$50.00"));
    EXPECT_EQ(model.data(model.index(1, income), Qt::DisplayRole).toString(), QStringLiteral("unreadable"));
    EXPECT_EQ(model.data(model.index(2, expense), Qt::DisplayRole).toString(), QStringLiteral("unreadable"));
    // An expense row leaves its income cell empty; only the cell that would hold the amount says
    // "unreadable".
    EXPECT_EQ(model.data(model.index(2, income), Qt::DisplayRole).toString(), QString());
    EXPECT_EQ(model.data(model.index(3, expense), Qt::DisplayRole).toString(), QStringLiteral("unreadable"));
}
