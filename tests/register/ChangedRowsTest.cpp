// After a command, re-reading only the written transactions must leave the register exactly as a
// full RefreshRegister does.
#include "register/RefreshRegister.h"
#include "register/RegisterCommands.h"
#include "register/RegisterOrder.h"
#include "support/LedgerFixture.h"

#include <QAbstractItemModelTester>
#include <random>

using namespace tv;

namespace {

// Every field a register column can show.
const char* const kFields[] = {
    "TransDate", "TransTime",  "PayType",      "CheckNo",      "Payee",        "Payee2",        "Payee3",
    "Payee4",    "Memo",       "Description1", "Description2", "Description3", "Note1",         "Category",
    "Amount",    "IncomeCalc", "ExpenseCalc",  "Balance",      "Bank",         "ClearDate",     "ClearTime",
    "Tag",       "Print",      "Tax",          "CategoryID",   "Subcategory",  "SubcategoryID",
};

// Saved filters the tests load by name; any other name loads nothing.
struct NamedFilters : SavedFilters {
    std::optional<RowFilter> load(const QString& name) override {
        if (name == QLatin1String("Untagged")) {
            return RowFilter([](const RegisterRow& r) { return !r.tag; });
        }
        if (name == QLatin1String("Cleared")) {
            return RowFilter([](const RegisterRow& r) { return r.isCleared(); });
        }
        if (name == QLatin1String("Not Acme")) {
            return RowFilter([](const RegisterRow& r) { return r.payee() != QLatin1String("Acme"); });
        }
        return std::nullopt;
    }
};

// A snapshot for comparing two models. It starts with the three total texts and the filter panel.
// Each visible row in view order then gives one '|'-joined line of all its column texts. Last
// comes every held row's balance and bank text.
QStringList describe(const RegisterModel& m, const RefreshResult& r) {
    QStringList out{r.beginningText, r.actualText, r.bankText, r.filterPanel};
    for (int v = 0; v < m.rowCount(); ++v) {
        QStringList cells{m.rowAt(v).registerId};
        for (const char* field : kFields) {
            cells << m.displayText(m.rowAt(v), QString::fromLatin1(field));
        }
        out << cells.join(QLatin1Char('|'));
    }
    // Hidden rows are held too, and take part in the balances.
    for (const RegisterRow& row : m.allRows()) {
        out << row.registerId + QLatin1Char('>') + m.displayText(row, QStringLiteral("Balance")) +
                   QLatin1Char('/') + m.displayText(row, QStringLiteral("Bank"));
    }
    return out;
}

class ChangedRowsTest : public test::LedgerFixture {
protected:
    void SetUp() override {
        LedgerFixture::SetUp();
        // The tests expect this stored 5000000 to count as 50000 cents in the totals.
        db->exec(QStringLiteral("UPDATE \"file\" SET BeginBal = 5000000"));
        for (const char* name : {"Acme", "Baker", "Corner Shop", "Depot"}) {
            db::Statement st(
                *db, QStringLiteral("INSERT INTO payee (PayeeID, Payee, Payee2) VALUES (:id, :n, :n)"));
            // The identifier is "p" plus the first three letters, for example pAcm or pCor.
            st.bind(":id", QStringLiteral("p") + QLatin1String(name).left(3));
            st.bind(":n", QString::fromLatin1(name));
            st.run();
            payees << QStringLiteral("p") + QLatin1String(name).left(3);
        }
        // Pay type identifiers in name order, for random edits to draw from.
        db::Statement pt(*db, QStringLiteral("SELECT PaytypeID FROM paytype ORDER BY Paytype"));
        while (pt.step()) {
            payTypes << pt.text(0);
        }
    }

    // A new command set on each call, bound to the fixture's database, file, user and clock.
    RegisterCommands commands() { return RegisterCommands({*db, file.fileId, user.userId, clock, false}); }

    // A transaction as an older entry might have left it: any date, time or none, cleared or not.
    QString add(const char* id, int day, std::optional<QTime> time, bool expense, qint64 cents,
                const QString& payTypeName, bool cleared = false, std::optional<bool> tag = false) {
        TransactionRecord r;
        r.registerId = QString::fromLatin1(id);
        r.fileId = file.fileId;
        r.payTypeId = payTypeId(payTypeName);
        // The payee is picked by the day modulo four: day 1 gets Baker, day 4 Acme, day 5 Baker
        // again.
        r.payeeId = payees.value(day % payees.size());
        r.transDate = QDate(2024, 3, day);
        r.transTime = time.value_or(QTime());
        r.amount = Money::fromCents(cents);
        r.expense = expense;
        r.tag = tag;
        if (cleared) {
            // A cleared row clears two days later, at 08:00 plus as many minutes as the day
            // number.
            r.clearDate = QDate(2024, 3, day + 2);
            r.clearTime = QTime(8, day);
        }
        insertTransaction(*db, r);
        return r.registerId;
    }

    // Several dates, times (and none), cleared and uncleared rows, voids and incomes.
    void seed() {
        // Four rows share 2024-03-01 09:00, so only their identifiers set their order. 22A has a
        // null tag, 22c and 22f are tagged, 22a is a cleared void expense and 22b is an income of
        // pay type Void.
        add("zaOVc220", 1, QTime(9, 0), false, 250000, QStringLiteral("Deposit"), true);
        add("zaOVc221", 1, QTime(9, 0), true, 1250, QStringLiteral("Check"));
        add("zaOVc22a", 1, QTime(9, 0), true, 999, QStringLiteral("Void"), true);
        add("zaOVc22A", 1, QTime(9, 0), true, 4500, QStringLiteral("Debit Card"), false, std::nullopt);
        add("zaOVc22b", 2, QTime(8, 15), false, 10000, QStringLiteral("Void"));
        add("zaOVc22c", 3, QTime(9, 0), true, 75025, QStringLiteral("Check"), true, true);
        add("zaOVc22d", 3, QTime(9, 0), true, 300, QStringLiteral("Check"));
        add("zaOVc22e", 5, std::nullopt, true, 12000, QStringLiteral("Debit Card"), true);
        add("zaOVc22f", 5, std::nullopt, true, 700, QStringLiteral("Check"), false, true);
    }

    QStringList idsShown(const RegisterModel& m) const {
        QStringList ids;
        for (int v = 0; v < m.rowCount(); ++v) {
            ids << m.rowAt(v).registerId;
        }
        return ids;
    }

    // Runs the merge on `merged` and a full refresh on `full`; both must show the same.
    RefreshResult both(const RefreshSettings& s, const RowChanges& changes) {
        // The merge updates `merged` in place, so its state carries over from earlier calls. The
        // full refresh rebuilds `full` from the database and gives what the merge must match.
        const RefreshResult m = RefreshChangedRows(*db, file.fileId, s, merged, &filters, changes);
        const RefreshResult f = RefreshRegister(*db, file.fileId, s, full, &filters);
        EXPECT_EQ(describe(merged, m), describe(full, f));
        EXPECT_EQ(m.totals, f.totals);
        return m;
    }

    QStringList payees, payTypes;
    NamedFilters filters;
    RegisterModel merged, full;
    // Checks every change signal the merged model sends; any fault ends the test at once.
    QAbstractItemModelTester mergedTester{&merged, QAbstractItemModelTester::FailureReportingMode::Fatal};
};

// What the random commands work with.
struct Workbench {
    ManualClock& clock;
    // Called again for each command, so each one is built against the current clock.
    std::function<RegisterCommands()> commands;
    QStringList payees, payTypes;
};

// One random command on the selected row of the model, as the window gives it.
class RandomCommands {
public:
    RandomCommands(Workbench t, unsigned seed, bool natural)
        : t_(std::move(t)), rng_(seed), natural_(natural) {}

    RowChanges next(const RegisterModel& m, QString& name) {
        const int shown = m.rowCount();
        // With no visible row, pick is -1 and op is forced to 0, since adding is the one command
        // that needs no selection.
        const int pick = shown > 0 ? int(rng_() % unsigned(shown)) : -1;
        const QString id = pick >= 0 ? m.rowAt(pick).registerId : QString();
        // There are 13 choices; op 12 falls through to edit, so edits come up twice as often as
        // the others.
        const unsigned op = pick < 0 ? 0 : rng_() % 13;
        // Moves the clock ahead by 0 to 2 hours plus 0 or 1 day, so timestamps written in
        // different steps can differ.
        t_.clock.sleepMs(int(rng_() % 3) * 3'600'000 + int(rng_() % 2) * 86'400'000);
        RegisterCommands c = t_.commands();
        switch (op) {
        case 0:
            name = QStringLiteral("add");
            // Half the time the new row starts from the selected one.
            return add(c, pick >= 0 && rng_() % 2 ? &m.rowAt(pick) : nullptr);
        case 1:
            name = QStringLiteral("edit");
            return edit(c, id);
        case 2:
            name = QStringLiteral("delete");
            return c.remove(id);
        case 3:
            name = QStringLiteral("copy");
            return c.copy(id);
        case 4:
            name = QStringLiteral("cleared");
            return c.toggleCleared(id);
        case 5:
            name = QStringLiteral("tag");
            return c.toggleTag(id);
        case 6:
            name = QStringLiteral("tag all");
            return c.setTagAll(rng_() % 2 == 0);
        case 7:
            name = QStringLiteral("cleared date");
            return c.shiftClearDate(id, rng_() % 2 ? 1 : -1);
        case 8:
            name = QStringLiteral("time");
            return c.shiftTime(id, rng_() % 2 ? 1 : -1, false);
        case 9:
            name = QStringLiteral("cleared time");
            return c.shiftTime(id, rng_() % 2 ? 1 : -1, true);
        case 10:
        case 11: {
            name = QStringLiteral("move");
            const int other = pick + (op == 10 ? -1 : 1);
            // Rows are exchanged with the neighbour above or below only under the natural sort,
            // and only when that neighbour exists; otherwise nothing is written.
            if (!natural_ || other < 0 || other >= shown) {
                return RowChanges::none();
            }
            return c.exchange(id, m.rowAt(other).registerId);
        }
        default:
            name = QStringLiteral("edit");
            return edit(c, id);
        }
    }

private:
    void fill(TransactionEditor& e) {
        TransactionRecord& r = e.row();
        r.payeeId = t_.payees.value(int(rng_() % unsigned(t_.payees.size())));
        r.payTypeId = t_.payTypes.value(int(rng_() % unsigned(t_.payTypes.size())));
        // Amounts run from 0 to 499.99.
        r.amount = Money::fromCents(qint64(rng_() % 50000));
        // A date shift of -2 to +2 days lets rows cross each other in date order; a quarter of
        // rows get no time at all.
        r.transDate = r.transDate.addDays(int(rng_() % 5) - 2);
        // Times fall on the hour or on 15, 30 or 45 minutes.
        r.transTime = rng_() % 4 == 0 ? QTime() : QTime(int(rng_() % 24), int(rng_() % 4) * 15);
        e.setExpense(rng_() % 3 != 0);
        e.clearedTicked = rng_() % 2 == 0;
    }

    RowChanges add(const RegisterCommands& c, const RegisterRow* selected) {
        TransactionEditor e = c.beginAdd({}, selected);
        fill(e);
        return c.save(e);
    }

    RowChanges edit(const RegisterCommands& c, const QString& id) {
        auto e = c.beginEdit({}, id);
        fill(*e);
        return c.save(*e);
    }

    Workbench t_;
    // Seeded, so a failing run repeats step for step.
    std::mt19937 rng_;
    bool natural_;
};

} // namespace

// Each config pairs a sort with a balance mode and bank mode, a saved filter and whether only
// unhidden rows are counted. The sorts vary their quoting and spacing. Every config deletes all
// transactions and seeds again, so each starts from the same nine rows.
TEST_F(ChangedRowsTest, RandomCommandsLeaveWhatAFullRefreshShows) {
    struct Config {
        const char* sort;
        CalcSettings calc;
        const char* filter;
        bool onlyUnhidden;
    } configs[] = {
        {"Register.TransDate=DESC;Register.TransTime= ASC", {0, 0, false}, "Untagged", false},
        {"Register.RegisterID= ASC", {2, 2, true}, "Cleared", true},
        {"\"Payee.Payee\"=\"ASC\";Register.Amount=DESC", {1, 1, true}, "", false},
        {"Register.Tag=ASC;Register.ClearDate=DESC;Register.ClearTime=ASC", {0, 2, false}, "Not Acme", false},
        {"Paytype.PayType= DESC;Register.CheckNo=ASC", {2, 1, true}, "Untagged", true},
    };
    // Each config takes the next seed, so every config has its own sequence of commands, and each
    // sequence is the same on every run.
    unsigned runSeed = 20261213;
    for (const Config& config : configs) {
        SCOPED_TRACE(config.sort);
        db->exec(QStringLiteral("DELETE FROM register"));
        seed();
        RefreshSettings s;
        s.sort = QString::fromLatin1(config.sort);
        s.calc = config.calc;
        s.filterName = QString::fromLatin1(config.filter);
        s.calculatedOnlyUnhidden = config.onlyUnhidden;
        // Fills both models before the commands start.
        both(s, RowChanges::everything());
        RandomCommands commands({clock, [this] { return this->commands(); }, payees, payTypes}, runSeed++,
                                s.sort == kNaturalSort);
        for (int step = 0; step < 300; ++step) {
            QString name;
            const RowChanges changes = commands.next(merged, name);
            const RefreshResult r = both(s, changes);
            // Stops at the first step where the two models differ and names the command that did
            // it.
            ASSERT_FALSE(HasFailure()) << "step " << step << ": " << name.toStdString();
            // Tag All reads everything when rows the engine leaves alone may change.
            ASSERT_TRUE(r.rowsMerged || changes.tagAll) << "step " << step << ": " << name.toStdString();
        }
    }
}

TEST_F(ChangedRowsTest, AChangedDateMovesTheRowAndEqualDatesGoByTimeThenIdentifier) {
    seed();
    RefreshSettings s;
    s.sort = QStringLiteral("Register.TransDate=ASC;Register.TransTime=ASC");
    // Fills both models under a date-then-time sort.
    both(s, RowChanges::everything());
    // Same date and time: identifiers by their collation, whose last character ranks a before A.
    EXPECT_EQ(idsShown(merged).mid(0, 4),
              (QStringList{QStringLiteral("zaOVc220"), QStringLiteral("zaOVc221"), QStringLiteral("zaOVc22a"),
                           QStringLiteral("zaOVc22A")}));

    auto e = commands().beginEdit({}, QStringLiteral("zaOVc220"));
    // Moving 220 from day 1 to day 4 puts it after three day-1 rows, one day-2 row and two day-3
    // rows, which is index 6.
    e->row().transDate = QDate(2024, 3, 4);
    const RefreshResult r = both(s, commands().save(*e));
    EXPECT_TRUE(r.rowsMerged);
    EXPECT_EQ(idsShown(merged).indexOf(QStringLiteral("zaOVc220")), 6) << "between the 3rd and the 5th";

    // One hour back moves 22d from 09:00 to 08:00, ahead of 22c on the same day.
    both(s, commands().shiftTime(QStringLiteral("zaOVc22d"), -1, false));
    EXPECT_EQ(idsShown(merged).mid(4, 2),
              (QStringList{QStringLiteral("zaOVc22d"), QStringLiteral("zaOVc22c")}))
        << "08:00 comes before 09:00";
}

TEST_F(ChangedRowsTest, MovingExchangesIdentifiersInPlace) {
    seed();
    RefreshSettings s;
    // Default settings.
    both(s, RowChanges::everything());
    const QStringList before = idsShown(merged);
    const QString payee = merged.rowAt(1).payee();
    // Exchanges the second visible transaction with the first.
    const RowChanges moved = commands().exchange(before[1], before[0]);
    const RefreshResult r = both(s, moved);
    EXPECT_TRUE(r.rowsMerged);
    EXPECT_EQ(idsShown(merged), before) << "the identifiers keep their places";
    EXPECT_EQ(merged.rowAt(0).payee(), payee) << "the moved transaction stands first";
    // The focus names the place where the moved transaction now stands.
    EXPECT_EQ(moved.focus, before[0]);
}

TEST_F(ChangedRowsTest, AFilterHidesAChangedRowYetItsAmountCounts) {
    seed();
    RefreshSettings s;
    s.filterName = QStringLiteral("Untagged");
    both(s, RowChanges::everything());
    // Only the first of these calls fills `merged`; later calls update it.
    ASSERT_EQ(merged.visibleRowOf(QStringLiteral("zaOVc22c")), -1) << "tagged in the seed";
    const int shown = merged.rowCount();
    // Tagging 221 makes the Untagged filter hide it.
    const RefreshResult r = both(s, commands().toggleTag(QStringLiteral("zaOVc221")));
    EXPECT_TRUE(r.rowsMerged);
    EXPECT_EQ(merged.rowCount(), shown - 1);
    EXPECT_EQ(merged.visibleRowOf(QStringLiteral("zaOVc221")), -1);
    EXPECT_EQ(r.filterPanel, QStringLiteral("Filter is Untagged"));
    // The beginning 50000 cents plus every row except the void expense of 999. Hidden rows still
    // count: the tagged 75025 and 700, and now 221's 1250.
    EXPECT_EQ(r.totals.actual.raw(),
              Money::fromCents(50000 + 250000 - 1250 - 4500 + 10000 - 75025 - 300 - 12000 - 700).raw());
    // With every tag cleared, the Untagged filter hides nothing.
    both(s, commands().setTagAll(false));
    EXPECT_EQ(merged.rowCount(), int(merged.allRows().size()));
}

TEST_F(ChangedRowsTest, DeletedRowsGoAndOtherReadsFallBackToTheWholeRegister) {
    seed();
    RefreshSettings s;
    both(s, RowChanges::everything());
    RefreshResult r = both(s, commands().remove(QStringLiteral("zaOVc221")));
    EXPECT_TRUE(r.rowsMerged);
    EXPECT_EQ(merged.visibleRowOf(QStringLiteral("zaOVc221")), -1);

    // A change that names no rows forces the whole register to be read.
    r = both(s, RowChanges::everything());
    EXPECT_FALSE(r.rowsMerged) << "a command that cannot say";
    s.sort = QStringLiteral("Register.Amount=DESC");
    r = both(s, commands().toggleTag(QStringLiteral("zaOVc220")));
    EXPECT_FALSE(r.rowsMerged) << "the sort changed";
    // The sort is the same as in the refresh before, so rows merge again.
    r = both(s, commands().toggleTag(QStringLiteral("zaOVc220")));
    EXPECT_TRUE(r.rowsMerged);

    // A date that the view orders as text and not as a date can be placed only by the query.
    db->exec(QStringLiteral("UPDATE register SET TransDate = '2024-3-9' WHERE RegisterID = 'zaOVc22b'"));
    s.sort = QStringLiteral("Register.TransDate=ASC");
    // Reads the text date into both models first.
    both(s, RowChanges::everything());
    r = both(s, commands().toggleTag(QStringLiteral("zaOVc220")));
    EXPECT_FALSE(r.rowsMerged);
}

TEST_F(ChangedRowsTest, ANewSortIsFollowedInMemoryUnlessAStoredValueOrdersOtherwise) {
    seed();
    RefreshSettings s;
    s.filterName = QStringLiteral("Untagged");
    both(s, RowChanges::everything());
    const char* const sorts[] = {
        "\"Payee.Payee= ASC\";\"Register.TransDate= DESC\"",
        "\"Register.Amount= DESC\"",
        "\"Register.ClearDate= ASC\";\"Register.ClearTime= DESC\"",
        "\"Paytype.PayType= DESC\";\"Register.CheckNo= ASC\"",
        "\"Memo.Memo= ASC\";\"Register.TransTime= ASC\"",
        "Register.RegisterID= ASC",
    };
    for (const char* sort : sorts) {
        s.sort = QLatin1String(sort);
        // Only the sort changed and no rows were written; the new order is still followed in
        // memory.
        EXPECT_TRUE(both(s, RowChanges::none()).rowsMerged) << sort;
        // The rows put in order in memory still take a command's rows where the query puts them.
        EXPECT_TRUE(both(s, commands().toggleTag(QStringLiteral("zaOVc22e"))).rowsMerged) << sort;
    }
    // Bottom-to-top balances under the amount sort still merge.
    s.calc.balanceMode = 1;
    s.sort = QLatin1String(sorts[1]);
    EXPECT_TRUE(both(s, RowChanges::none()).rowsMerged) << "bottom to top";

    // A date the view orders as text is placed by the query; other columns can still be followed.
    db->exec(QStringLiteral("UPDATE register SET TransDate = '2024-3-9' WHERE RegisterID = 'zaOVc22b'"));
    both(s, RowChanges::everything());
    s.sort = QLatin1String(sorts[0]);
    // sorts[0] orders by TransDate, which now holds text, so it falls back to the query; sorts[1]
    // orders by amount only.
    EXPECT_FALSE(both(s, RowChanges::none()).rowsMerged);
    s.sort = QLatin1String(sorts[1]);
    EXPECT_TRUE(both(s, RowChanges::none()).rowsMerged);
    s.sort = QStringLiteral("\"Register.Note1= ASC\"");
    EXPECT_FALSE(both(s, RowChanges::none()).rowsMerged) << "a column no sort window offers";
}

TEST(RegisterOrder, WhichLinesCanBeFollowedInMemory) {
    struct Case {
        const char* sort;
        bool placeable;
    } cases[] = {
        {"Register.RegisterID= ASC", true},
        {"Register.TransDate=DESC", true},
        {"Memo.Description3=ASC;Category.Category=DESC", true},
        {"Register.Balance=ASC", false},                         // derived: stored values are not held
        {"Payee.PayeeID=ASC", false},                            // not selected by the view
        {"Register.FileID= ASC;Register.TransDate= ASC", false}, // ties left to the engine
    };
    for (const Case& c : cases) {
        // Parses each sort text and asks whether its order can be kept in memory.
        EXPECT_EQ(RegisterOrder(BuildRegisterOrderBy(QString::fromLatin1(c.sort))).placeable(), c.placeable)
            << c.sort;
    }
}

TEST(RegisterOrder, TextsByCodePointWithNullFirst) {
    // In UTF-16, U+1F600 is a surrogate pair whose first unit, 0xD83D, is below 0xE000, so
    // comparing units would put it first.
    const QString astral = QString::fromUcs4(U"\U0001F600");
    const QString privateUse = QString(QChar(0xE000));
    EXPECT_LT(compareViewText(privateUse, astral), 0) << "U+E000 before U+1F600, unlike UTF-16 units";
    EXPECT_LT(compareViewText(QString(), QStringLiteral("a")), 0);
    EXPECT_LT(compareViewText(QStringLiteral("B"), QStringLiteral("a")), 0) << "binary, not case-blind";
    EXPECT_LT(compareViewText(QStringLiteral("ab"), QStringLiteral("abc")), 0);
    EXPECT_EQ(compareViewText(QStringLiteral("x"), QStringLiteral("x")), 0);
}

TEST_F(ChangedRowsTest, ManyWrittenRowsAreMergedInOneGo) {
    seed();
    RefreshSettings s;
    s.sort = QStringLiteral("Register.Amount=ASC");
    both(s, RowChanges::everything());
    // "gone" names no transaction, and the merge must pass over it.
    QStringList written{QStringLiteral("zaOVc221"), QStringLiteral("gone")};
    for (int i = 0; i < 30; ++i) {
        const QString id = QStringLiteral("zbOVc2%1").arg(i, 2, 10, QLatin1Char('0'));
        // Dates spread over days 1 to 9 at 10:i; three rows in four are expenses; amounts come
        // from (i × 7919) mod 20000 cents.
        add(id.toLatin1().constData(), 1 + i % 9, QTime(10, i), i % 4 != 0, (i * 7919) % 20000,
            QStringLiteral("Check"));
        written << id;
    }
    // Written straight to the database, so only rereading 221 can move it to the top by its new
    // amount.
    db->exec(QStringLiteral("UPDATE register SET Amount = 1 WHERE RegisterID = 'zaOVc221'"));
    const RefreshResult r = both(s, RowChanges::wrote(written));
    EXPECT_TRUE(r.rowsMerged);
    // Nine seeded rows plus thirty new ones; "gone" adds none.
    EXPECT_EQ(merged.rowCount(), 9 + 30);
}
