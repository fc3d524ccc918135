// The register orders its rows in memory; on a large random file every sort order must give the
// rows exactly as the view's query with its ORDER BY line gives them, read whole or re-sorted.
#include "register/RefreshRegister.h"
#include "register/RegisterView.h"
#include "support/LedgerFixture.h"

#include <random>

using namespace tv;

namespace {

constexpr int kRows = 10000;

// Letters of identifiers; the last character of an identifier counts milliseconds (0-9a-zA-N).
const char kIdChars[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

// Fixture that fills the ledger with a payee and a memo per name in its list, then kRows random
// register rows, all inside one transaction so the inserts commit together. The random values come
// from rng, whose fixed seed gives the same rows on every run.
class ViewOrderTest : public test::LedgerFixture {
protected:
    void SetUp() override {
        // The base fixture runs first, so db, file and the paytype table exist before anything is
        // inserted.
        LedgerFixture::SetUp();
        db->exec(QStringLiteral("BEGIN"));
        // lookups() must run before transactions(), which picks from payees, memos and payTypes;
        // pick() on an empty vector would take rng() % 0.
        lookups();
        transactions();
        db->exec(QStringLiteral("COMMIT"));
    }

    // Picks an element by rng() modulo the size, so `from` must not be empty.
    template <class T> T pick(const std::vector<T>& from) { return from[rng() % from.size()]; }
    // True when a draw from 0..99 falls below percent: chance(0) is never true and chance(100)
    // always is.
    bool chance(int percent) { return int(rng() % 100) < percent; }

    QString id(bool shortOne = false) {
        QString out;
        // Short identifiers have 6 characters, so the loop never reaches i == 7 and their last
        // character is drawn from all 62 letters.
        const int n = shortOne ? 6 : 8;
        for (int i = 0; i < n; ++i) {
            out += QLatin1Char(kIdChars[rng() % (i == 7 ? 50 : 62)]);
        }
        return out;
    }

    // Names that tie (two payees of one name), sort by code point (accents, a character beyond
    // U+FFFF), are empty, or are missing (an identifier with no entry joins no name).
    void lookups() {
        // "Baker" appears twice, so two payee ids share one name and tie under a payee sort. The
        // empty name gives a memo text of just " memo".
        const QStringList names{"Acme",
                                "acme",
                                "Baker",
                                "Baker",
                                QString::fromUtf8("Zo\u00eb"),
                                "",
                                "Corner Shop",
                                "Depot",
                                QString::fromUtf8("\U0001F600 Smile"),
                                "Zebra"};
        for (const QString& name : names) {
            // Each name gets a fresh payee id and a fresh memo id. Both are kept so transactions()
            // can refer to them.
            const QString pid = id();
            db::Statement st(*db, QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES (:id, :n)"));
            st.bind(":id", pid);
            st.bind(":n", name);
            st.run();
            payees.push_back(pid);
            const QString mid = id();
            db::Statement memo(*db, QStringLiteral("INSERT INTO memo (MemoID, Memo) VALUES (:id, :n)"));
            memo.bind(":id", mid);
            memo.bind(":n", name + QStringLiteral(" memo"));
            memo.run();
            memos.push_back(mid);
        }
        // An identifier with no payee row, which the view's join leaves without a name.
        payees.push_back(QStringLiteral("gone0000"));
        // A null QString that transactions() binds as SQL NULL rather than as text.
        payees.push_back(QString());
        // Pay types are read from what the fixture already holds rather than inserted here.
        db::Statement pt(*db, QStringLiteral("SELECT PaytypeID FROM paytype"));
        while (pt.step()) {
            payTypes.push_back(pt.text(0));
        }
    }

    // Gives NULL with a chance of nullPercent in 100, otherwise v. For example, maybe(2, date)
    // leaves about 2 rows in 100 without a date.
    db::SqlValue maybe(int nullPercent, db::SqlValue v) { return chance(nullPercent) ? db::SqlValue{} : v; }

    void transactions() {
        // One statement is prepared and rebound for every row; each row binds every parameter
        // afresh, so no value carries over from the row before.
        db::Statement st(
            *db,
            QStringLiteral("INSERT INTO register (RegisterID, FileID, PayTypeID, PayeeID, MemoID, TransDate, "
                           "TransTime, CheckNo, Amount, Expense, ClearDate, ClearTime, Tag, Print, Tax) "
                           "VALUES (:id, :f, :pt, :p, :m, :d, :t, :c, :a, :e, :cd, :ct, :tag, :pr, :tax)"));
        const QDate first(2023, 1, 1);
        for (int i = 0; i < kRows; ++i) {
            // When i is 0, 500, 1000 and so on, the identifier is 6 characters long: 20 of the
            // 10000 rows get a short one.
            st.bind(":id", id(i % 500 == 0));
            st.bind(":f", file.fileId);
            st.bind(":pt", pick(payTypes));
            const QString payee = pick(payees);
            st.bind(":p", payee.isNull() ? db::SqlValue{} : db::SqlValue{payee});
            st.bind(":m", pick(memos));
            // Dates run over 400 days starting at 2023-01-01.
            st.bind(":d", maybe(2, first.addDays(rng() % 400).toString(Qt::ISODate)));
            // Times fall on quarter hours: rng() % 4 * 15 gives 0, 15, 30 or 45 minutes.
            st.bind(":t", maybe(30, QTime(rng() % 24, rng() % 4 * 15).toString(QStringLiteral("HH:mm:ss"))));
            // Check numbers run from -5 to 294, so some are negative, and 60% of rows have none.
            st.bind(":c", maybe(60, qint64(rng() % 300) - 5));
            // Amounts are multiples of 2500 raw units from 0 up to 4,997,500, and about 1 row in
            // 100 is NULL.
            st.bind(":a", maybe(1, qint64(rng() % 2000) * 2500));
            // rng() % 3 != 0 marks about two rows in three as expenses.
            st.bind(":e", maybe(1, qint64(rng() % 3 != 0)));
            // Clear dates span 420 days, 20 more than transaction dates, so some rows clear after
            // the last transaction date.
            st.bind(":cd", maybe(40, first.addDays(rng() % 420).toString(Qt::ISODate)));
            st.bind(":ct", maybe(50, QTime(rng() % 24, 0).toString(QStringLiteral("HH:mm:ss"))));
            st.bind(":tag", maybe(3, qint64(chance(10))));
            st.bind(":pr", maybe(3, qint64(chance(50))));
            st.bind(":tax", maybe(3, qint64(chance(5))));
            st.run();
            // Resetting lets the same statement step again for the next row.
            st.reset();
        }
    }

    // The identifiers in the order of the view's own query.
    QStringList queried(const QString& sort) {
        // The ORDER BY comes from the same sort string the model gets, and column 0 of the view is
        // read as the row identifier.
        db::Statement st(*db, registerViewSqlText(BuildRegisterOrderBy(sort)));
        st.bind(":FileID", file.fileId);
        QStringList ids;
        while (st.step()) {
            ids << st.text(0);
        }
        return ids;
    }

    // Row identifiers in the model's in-memory order, to compare with queried().
    static QStringList shown(const RegisterModel& m) {
        QStringList ids;
        for (const RegisterRow& r : m.allRows()) {
            ids << r.registerId;
        }
        return ids;
    }

    std::mt19937 rng{20261214};
    std::vector<QString> payees, memos, payTypes;
};

// Each entry holds one or more quoted "Table.Column= DIRECTION" keys joined by ';'. The first
// entry is left unquoted. The list mixes single keys, multi-key orders, one order that names every
// column, and one that includes Note1.
const char* const kSorts[] = {
    "Register.RegisterID= ASC",
    "\"Register.TransDate= ASC\"",
    "\"Register.TransDate= DESC\"",
    "\"Register.TransTime= DESC\"",
    "\"Register.CheckNo= ASC\"",
    "\"Register.CheckNo= DESC\"",
    "\"Register.Amount= ASC\"",
    "\"Register.Amount= DESC\"",
    "\"Register.ClearDate= DESC\"",
    "\"Register.ClearTime= ASC\"",
    "\"Payee.Payee= ASC\"",
    "\"Payee.Payee= DESC\"",
    "\"Memo.Memo= ASC\"",
    "\"Paytype.PayType= DESC\"",
    "\"Payee.Payee= ASC\";\"Register.TransDate= DESC\"",
    "\"Register.ClearDate= ASC\";\"Register.ClearTime= ASC\";\"Register.Amount= DESC\"",
    "\"Paytype.PayType= ASC\";\"Register.CheckNo= DESC\";\"Memo.Memo= DESC\";\"Register.TransTime= ASC\"",
    "\"Register.Amount= ASC\";\"Register.CheckNo= ASC\";\"Register.ClearDate= ASC\";\"Register.ClearTime= "
    "ASC\";\"Register.TransDate= ASC\";\"Memo.Memo= ASC\";\"Paytype.PayType= ASC\";\"Payee.Payee= "
    "ASC\";\"Register.TransTime= ASC\"",
    "\"Register.Tag= DESC\";\"Register.Note1= ASC\"",
    "\"Register.RegisterID= DESC\"",
};

} // namespace

// `resorted` is loaded once with default settings and then re-sorted in memory for each sort in
// turn, so each order starts from the one before it. `read` is loaded afresh for each sort.
TEST_F(ViewOrderTest, EveryOrderReadOrResortedIsTheQuerysOrder) {
    RegisterModel resorted;
    RefreshSettings s;
    RefreshRegister(*db, file.fileId, s, resorted, nullptr);
    for (const char* sort : kSorts) {
        SCOPED_TRACE(sort);
        s.sort = QString::fromLatin1(sort);
        const QStringList expected = queried(s.sort);
        // If the count is wrong, the test stops here; comparing lists of different lengths would
        // only bury that cause.
        ASSERT_EQ(expected.size(), kRows);
        RegisterModel read;
        RefreshRegister(*db, file.fileId, s, read, nullptr);
        EXPECT_EQ(shown(read), expected) << "read whole";
        const RefreshResult r =
            RefreshChangedRows(*db, file.fileId, s, resorted, nullptr, RowChanges::none());
        EXPECT_EQ(shown(resorted), expected) << "put in the new order in memory";
        // Notes are no column of the sort window: an order on them is read again, not followed.
        EXPECT_EQ(r.rowsMerged, !s.sort.contains(QLatin1String("Note1")));
    }
}

// Values stored in a form that orders otherwise than it reads (text in a date, an amount past the
// largest, which reads as 0) can only be placed by the query.
TEST_F(ViewOrderTest, StoredFormsThatOrderOtherwiseFollowTheQuery) {
    // rowid 10 gets text in its date column, and two amounts (rowid 20 and 30) get values that
    // sort apart from how they read. Each sort below puts one of these columns first.
    db->exec(QStringLiteral("UPDATE register SET TransDate = 'soon' WHERE rowid = 10"));
    db->exec(QStringLiteral("UPDATE register SET Amount = 5000000000000 WHERE rowid = 20"));
    db->exec(QStringLiteral("UPDATE register SET Amount = 'lots' WHERE rowid = 30"));
    for (const char* sort : {"\"Register.TransDate= ASC\"", "\"Register.Amount= DESC\""}) {
        SCOPED_TRACE(sort);
        RefreshSettings s;
        s.sort = QString::fromLatin1(sort);
        RegisterModel read;
        RefreshRegister(*db, file.fileId, s, read, nullptr);
        EXPECT_EQ(shown(read), queried(s.sort));
        // The data source reports these rows as not placeable; the next line is the existing
        // test's claim that only the query can place them.
        EXPECT_FALSE(read.source().placeable);
    }
}

TEST_F(ViewOrderTest, ARangeOfDatesIsTheQuerysRange) {
    // Rows are loaded for March 2023 with the payee sort. The same range is then added by hand to
    // the view's SQL so both results can be compared.
    const QString orderBy = BuildRegisterOrderBy(QStringLiteral("\"Payee.Payee= DESC\""));
    std::vector<RegisterRow> rows;
    loadRegisterViewBetween(*db, file.fileId, orderBy, QDate(2023, 3, 1), QDate(2023, 3, 31), rows);
    QStringList sql = registerViewSqlText(orderBy).split(QLatin1Char('\n'));
    // The text is split into lines and the date condition goes in right after the FileID line, so
    // that line must stand alone in the view's SQL text.
    sql.insert(sql.indexOf(QStringLiteral("WHERE Register.FileID = :FileID")) + 1,
               QStringLiteral("AND Register.TransDate BETWEEN '2023-03-01' AND '2023-03-31'"));
    db::Statement st(*db, sql.join(QLatin1Char('\n')));
    st.bind(":FileID", file.fileId);
    QStringList expected, got;
    while (st.step()) {
        expected << st.text(0);
    }
    for (const RegisterRow& r : rows) {
        got << r.registerId;
    }
    // About 31 of the 400 dates fall in March, and 2% of dates are NULL: 10000 × 31 / 400 × 0.98 ≈
    // 759 rows. Over 500 shows the range was not empty or cut short.
    EXPECT_GT(expected.size(), 500);
    EXPECT_EQ(got, expected);
}

// The lookups are read once and matched in memory only where an identifier is text; bytes stored
// in an identifier column join as the query joins them (not at all with a text key).
TEST_F(ViewOrderTest, NamesAreTheQuerysJoinedNames) {
    // Payee '7' is stored with a text key. Row 40 points at it through a blob and row 41 through
    // text, so only row 41 should show "Seven".
    db->exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES ('7', 'Seven')"));
    db->exec(QStringLiteral("UPDATE register SET PayeeID = CAST('7' AS BLOB) WHERE rowid = 40"));
    db->exec(QStringLiteral("UPDATE register SET PayeeID = '7' WHERE rowid = 41"));
    RefreshSettings s;
    s.sort = QStringLiteral("\"Payee.Payee= ASC\"");
    RegisterModel read;
    RefreshRegister(*db, file.fileId, s, read, nullptr);
    db::Statement st(*db, registerViewSqlText(BuildRegisterOrderBy(s.sort)));
    st.bind(":FileID", file.fileId);
    QStringList expected, got;
    while (st.step()) {
        // Identifier, payee and memo are joined with '/' so a wrong name on any row shows up as a
        // differing entry.
        expected << st.text(0) + QLatin1Char('/') + st.text(int(ViewColumn::Payee)) + QLatin1Char('/') +
                        st.text(int(ViewColumn::Memo));
    }
    for (const RegisterRow& r : read.allRows()) {
        got << r.registerId + QLatin1Char('/') + r.payee() + QLatin1Char('/') + r.memo();
    }
    EXPECT_EQ(got, expected);
    EXPECT_EQ(got.filter(QStringLiteral("/Seven/")).size(), 1) << "only the text key joins";
}

// Every value of every row is the query's, and the footer's totals are what SQL sums give.
TEST_F(ViewOrderTest, ValuesAndTotalsAreTheQuerys) {
    // Every 7th row gets Note1 'first' and an empty Note3, and every 5th an empty Note2. The
    // comparisons then tell an empty note apart from a NULL one.
    db->exec(QStringLiteral("UPDATE register SET Note1 = 'first', Note3 = '' WHERE rowid % 7 = 0"));
    db->exec(QStringLiteral("UPDATE register SET Note2 = '' WHERE rowid % 5 = 0"));
    RefreshSettings s;
    s.sort = QStringLiteral("\"Register.TransDate= DESC\"");
    RegisterModel read;
    const RefreshResult result = RefreshRegister(*db, file.fileId, s, read, nullptr);
    db::Statement st(*db, registerViewSqlText(BuildRegisterOrderBy(s.sort)));
    st.bind(":FileID", file.fileId);
    // A flag reads as -1 when NULL, otherwise as its integer, so NULL, 0 and 1 stay distinct.
    // rowFlag gives the same form from the row's bool and its null bit.
    const auto flag = [&](ViewColumn c) { return st.isNull(int(c)) ? -1 : int(st.int64(int(c))); };
    const auto rowFlag = [](bool v, bool null) { return null ? -1 : int(v); };
    std::size_t i = 0;
    // The loop ends at whichever runs out first: the query's rows or the model's. The count check
    // below then catches a difference in length.
    for (; st.step() && i < read.allRows().size(); ++i) {
        const RegisterRow& r = read.allRows()[i];
        using C = ViewColumn;
        const QStringList expected{st.text(int(C::RegisterID)),
                                   st.date(int(C::TransDate)).toString(),
                                   st.time(int(C::TransTime)).toString(),
                                   st.text(int(C::CheckNo)),
                                   st.text(int(C::Amount)),
                                   st.date(int(C::ClearDate)).toString(),
                                   st.time(int(C::ClearTime)).toString(),
                                   st.text(int(C::Payee)),
                                   st.text(int(C::Memo)),
                                   st.text(int(C::PayType)),
                                   st.text(int(C::Note1)),
                                   QString::number(st.isNull(int(C::Note2))),
                                   QString::number(st.isNull(int(C::Note3))),
                                   QStringLiteral("%1 %2 %3 %4")
                                       .arg(flag(C::Tax))
                                       .arg(flag(C::Expense))
                                       .arg(flag(C::Tag))
                                       .arg(flag(C::Print))};
        const QStringList got{r.registerId,
                              r.transDate.toString(),
                              r.transTime.toString(),
                              r.checkNo ? QString::number(*r.checkNo) : QString(),
                              r.isNull(RegisterRow::AmountNull) ? QString() : QString::number(r.amount.raw()),
                              r.clearDate.toString(),
                              r.clearTime.toString(),
                              r.payee(),
                              r.memo(),
                              r.payType(),
                              r.note1(),
                              QString::number(r.note2().isNull()),
                              QString::number(r.note3().isNull()),
                              QStringLiteral("%1 %2 %3 %4")
                                  .arg(rowFlag(r.tax, r.isNull(RegisterRow::TaxNull)))
                                  .arg(rowFlag(r.expense, r.isNull(RegisterRow::ExpenseNull)))
                                  .arg(rowFlag(r.tag, r.isNull(RegisterRow::TagNull)))
                                  .arg(rowFlag(r.print, r.isNull(RegisterRow::PrintNull)))};
        ASSERT_EQ(got, expected) << "row " << i;
    }
    EXPECT_EQ(i, std::size_t(kRows));
    // The engine's sums over the rows, against SQL's over the table: incomes add, expenses other than
    // voids take away; the bank counts cleared rows only.
    const QString sum = QStringLiteral(
        "SELECT COALESCE(SUM(CASE WHEN r.Expense = 1 AND p.Paytype = 'Void' THEN 0 WHEN r.Expense = 1 THEN "
        "-r.Amount ELSE r.Amount END), 0) FROM register r LEFT JOIN paytype p ON p.PaytypeID = r.PayTypeID "
        "WHERE r.FileID = '%1' AND r.Amount IS NOT NULL");
    const QString actual = scalar(sum.arg(file.fileId));
    const QString bank = scalar(sum.arg(file.fileId) + QStringLiteral(" AND r.ClearDate IS NOT NULL"));
    // Both totals include the beginning balance, so it is taken away before comparing with the SQL
    // sums.
    EXPECT_EQ(result.totals.actual - result.totals.beginning, Money::fromRaw(actual.toLongLong()));
    EXPECT_EQ(result.totals.bank - result.totals.beginning, Money::fromRaw(bank.toLongLong()));
}

// Balances by date: each row's balance is the running sum in date, time and identifier order, as SQL's
// window over the same order gives it.
TEST_F(ViewOrderTest, BalancesByDateAreTheRunningSumsInThatOrder) {
    RefreshSettings s;
    // The rows are shown in payee order, while balances follow date order. Each balance is
    // therefore looked up by identifier rather than by position.
    s.sort = QStringLiteral("\"Payee.Payee= ASC\"");
    s.calc.balanceMode = 2;
    RegisterModel read;
    const RefreshResult result = RefreshRegister(*db, file.fileId, s, read, nullptr);
    // Unlike the totals query, a NULL amount here adds 0 instead of dropping the row, so every row
    // has a running sum.
    db::Statement st(
        *db, QStringLiteral(
                 "SELECT r.RegisterID, SUM(CASE WHEN r.Amount IS NULL THEN 0 WHEN r.Expense = 1 AND "
                 "p.Paytype = 'Void' THEN 0 WHEN r.Expense = 1 THEN -r.Amount ELSE r.Amount END) "
                 "OVER (ORDER BY r.TransDate, r.TransTime, r.RegisterID COLLATE TVID) "
                 "FROM register r LEFT JOIN paytype p ON p.PaytypeID = r.PayTypeID WHERE r.FileID = :f"));
    st.bind(":f", file.fileId);
    QHash<QString, qint64> running;
    while (st.step()) {
        running.insert(st.text(0), st.int64(1));
    }
    // Identifiers are unique, so the hash holds one entry per inserted row.
    ASSERT_EQ(running.size(), kRows);
    int checked = 0;
    for (const RegisterRow& r : read.allRows()) {
        ASSERT_TRUE(r.balance.has_value());
        // Each row's balance, less the beginning balance, must equal the window sum up to that row
        // in date, time and identifier order.
        ASSERT_EQ((*r.balance - result.totals.beginning).raw(), running.value(r.registerId))
            << r.registerId.toStdString();
        ++checked;
    }
    EXPECT_EQ(checked, kRows);
}
