/*
 * Tests the check-printing layer over CheckFixture's ledger. insertRowFilter turns a template's
 * Data query into one limited to chosen register ids, each id a bound value, and checkRows runs it
 * and adds the amount in words and in currency. loadCheckList and markPrinted read and set the
 * printed flag. queryFields and startingQuery serve the designer, and TemplateStore and
 * shipTemplates keep user and shipped templates. Queries that do more than read are refused before
 * they run.
 */
#include "checks/CheckPrinting.h"
#include "CheckFixture.h"
#include "checks/ShippedTemplates.h"
#include "checks/TemplateStore.h"
#include "platform/db/DbError.h"
#include "platform/db/UserQuery.h"
#include "platform/report/Prepare.h"

#include <gtest/gtest.h>

using namespace tv;
using namespace tv::checks;

namespace {

using checks::test::kDataSql;

// A template with only the Data dataset and no layout, enough for checkRows.
CheckTemplate withQuery(const QString& sql) {
    CheckTemplate t;
    t.datasets.push_back({kDataDataset, sql, {{kAmountInWords, 255}, {kAmountInCurrency, 30}}});
    return t;
}

class Checks : public checks::test::CheckFixture {
protected:
    // The first member is wordAmountChar: at 0 the words are padded with wordsFill(), at 1 they
    // stand alone, as the test of the amount in words shows.
    WordsSettings us{0, QLocale(QLocale::English, QLocale::UnitedStates)};
    db::QueryWatch watch{30};
};

// Finds the column by name first; the column must exist, because the search has no end check.
QStringList texts(const report::DataTable& t, const char* column) {
    int c = 0;
    while (t.columns()[std::size_t(c)].name != QLatin1String(column)) {
        ++c;
    }
    QStringList out;
    for (std::size_t r = 0; r < t.rowCount(); ++r) {
        out << t.row(r)[std::size_t(c)].toString();
    }
    return out;
}

} // namespace

TEST(RowFilter, LaterChecksGoAboveEarlierOnesAndTheCloseBeforeTheLastTwoLines) {
    const FilteredQuery q =
        insertRowFilter(kDataSql, {QStringLiteral("a"), QStringLiteral("b'"), QStringLiteral("c")});
    const QStringList lines = q.sql.split(u'\n');
    ASSERT_EQ(lines.size(), 11);
    // The first id opens the WHERE; the others follow in reverse order, each named :tvCheckN by
    // its place in the input, and a lone ")" closes it before GROUP BY.
    EXPECT_EQ(lines.mid(5, 4),
              (QStringList{"WHERE ((Register.RegisterID = :tvCheck1)", "OR (Register.RegisterID = :tvCheck3)",
                           "OR (Register.RegisterID = :tvCheck2)", ")"}));
    EXPECT_EQ(lines.mid(9), (QStringList{"GROUP BY Register.RegisterID", "ORDER BY Register.CheckNo"}));
    ASSERT_EQ(q.values.size(), 3u);
    EXPECT_EQ(q.values[1], (std::pair<QByteArray, QString>{":tvCheck2", QStringLiteral("b'")}))
        << "an identifier is a bound value, never text of the query";
    // With no ids the query is left exactly as written.
    EXPECT_EQ(insertRowFilter(kDataSql, {}).sql, kDataSql);
}

TEST_F(Checks, TheListHoldsTheFilesNumberedChecksInNumberOrder) {
    // Only numbered checks of the file, by check number: 1001 (a2), 1002 (a5), 1003 (a1), 1005
    // (a6).
    const auto rows = loadCheckList(*db, file.fileId);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].registerId, QStringLiteral("zmOVc2a2"));
    EXPECT_EQ(rows[1].registerId, QStringLiteral("zmOVc2a5"));
    EXPECT_EQ(rows[2].registerId, QStringLiteral("zmOVc2a1"));
    EXPECT_TRUE(rows[0].printed);
    EXPECT_FALSE(rows[2].printed);
    EXPECT_EQ(rows[2].payee, QStringLiteral("Acme"));
    EXPECT_EQ(rows[2].amount, Money::fromCents(123456));
    EXPECT_EQ(rows[2].transDate, QDate(2026, 3, 1));
    EXPECT_TRUE(loadCheckList(*db, QStringLiteral("nofile00")).empty());
}

// Select All on a long list: more checks than SQLite takes as a chain of ORs still print, each once.
TEST_F(Checks, ThousandsOfChecksPrintInOneQuery) {
    QStringList ids;
    // One transaction around 2600 inserts keeps the setup fast.
    db->exec(QStringLiteral("BEGIN"));
    for (int i = 0; i < 2600; ++i) {
        ids << QStringLiteral("zmX%1").arg(i, 5, 10, QLatin1Char('0'));
        add(qPrintable(ids.back()), "Check", 2000 + i, 100 + i, "pAcme001", 0);
    }
    db->exec(QStringLiteral("COMMIT"));
    const auto table = checkRows(*db, withQuery(kDataSql), ids, us, watch);
    ASSERT_EQ(table.rowCount(), 2600u);
    // Rows come in CheckNo order whatever order the ids were given: 2000 first, 4599 last.
    EXPECT_EQ(table.row(0)[1].toLongLong(), 2000);
    EXPECT_EQ(table.row(2599)[1].toLongLong(), 4599);
    const QStringList lines = insertRowFilter(kDataSql, ids).sql.split(u'\n');
    // 7 query lines, 6 filter lines at 500 ids each (2600 / 500 rounded up) and the closing line
    // make 14.
    EXPECT_EQ(lines.size(), 7 + 6 + 1) << "500 checks a line";
}

TEST_F(Checks, MarkingSetsAndClearsThePrintedFlag) {
    markPrinted(*db, {QStringLiteral("zmOVc2a1"), QStringLiteral("zmOVc2a5")}, true);
    markPrinted(*db, {QStringLiteral("zmOVc2a2")}, false);
    const auto rows = loadCheckList(*db, file.fileId);
    // Rows by number: [0] is a2, cleared; [1] is a5 and [2] is a1, both set.
    EXPECT_FALSE(rows[0].printed);
    EXPECT_TRUE(rows[1].printed);
    EXPECT_TRUE(rows[2].printed);
}

TEST_F(Checks, TheRowsOfTheTemplateCarryTheAmountInWordsAndInCurrency) {
    const auto table = checkRows(
        *db, withQuery(kDataSql),
        {QStringLiteral("zmOVc2a1"), QStringLiteral("zmOVc2a2"), QStringLiteral("zmOVc2a5")}, us, watch);
    // Landlord, Zed and Acme are checks 1001, 1002 and 1003, so the query's ORDER BY wins over the
    // order of the ids given.
    EXPECT_EQ(texts(table, "Payee"), (QStringList{"Landlord", "Zed", "Acme"})) << "the query's order";
    const QString fill = wordsFill();
    // With wordAmountChar 0 this fill is appended to the words.
    EXPECT_EQ(fill.size(), 107);
    EXPECT_EQ(texts(table, "AmountInWords").last(),
              QStringLiteral("One Thousand, Two Hundred, Thirty Four Dollars and Fifty Six Cents") + fill);
    EXPECT_EQ(texts(table, "AmountInCurrency"), (QStringList{"$500.00", "$9,999.00", "$1,234.56"}));
    // Amount keeps the register's four decimals, so the table knows it is money.
    EXPECT_EQ(table.columns()[3].decimals, 4) << "Amount is money";
    EXPECT_EQ(table.row(0)[2].toDate(), QDate(2026, 3, 1));
    us.wordAmountChar = 1;
    const auto plain = checkRows(*db, withQuery(kDataSql), {QStringLiteral("zmOVc2a1")}, us, watch);
    EXPECT_EQ(texts(plain, "AmountInWords"),
              QStringList{"One Thousand, Two Hundred, Thirty Four Dollars and Fifty Six Cents"});
}

// A program started with no LANG (cron) has the C locale, which names no language: its checks read as in
// the United States instead of being refused.
TEST_F(Checks, TheCLocaleWritesChecksAsInTheUnitedStates) {
    // The locale is the C locale, and wordAmountChar 1 leaves the words unpadded.
    const auto table =
        checkRows(*db, withQuery(kDataSql), {QStringLiteral("zmOVc2a1")}, {1, QLocale::c()}, watch);
    EXPECT_EQ(texts(table, "AmountInWords"),
              QStringList{"One Thousand, Two Hundred, Thirty Four Dollars and Fifty Six Cents"});
    EXPECT_EQ(texts(table, "AmountInCurrency"), QStringList{"$1,234.56"});
}

TEST_F(Checks, TheDesignerIsOfferedTheFieldsOfAReadingQueryOnly) {
    // A reading query gives its columns in order; a DELETE is refused as QueryRefused before it
    // runs, and an unknown table fails as a DbError.
    EXPECT_EQ(queryFields(*db, kDataSql, watch),
              (QStringList{"RegisterID", "CheckNo", "TransDate", "Amount", "Payee"}));
    EXPECT_THROW(queryFields(*db, QStringLiteral("DELETE FROM register"), watch), db::QueryRefused);
    EXPECT_THROW(queryFields(*db, QStringLiteral("SELECT * FROM nosuchtable"), watch), db::DbError);
}

// What Start Query writes for "Data" takes the row filter and prints the checks, over the register
// or over a table joined to it; other datasets read their table alone.
TEST_F(Checks, AStartedQueryPrintsTheChecks) {
    const QStringList ids{QStringLiteral("zmOVc2a1"), QStringLiteral("zmOVc2a5")};
    const std::pair<const char*, const char*> tables[] = {{"register", "Note1"},
                                                          {"payee", "Payee2"},
                                                          {"paytype", "Default"},
                                                          {"memo", "Description1"},
                                                          {"file", "BeginBal"}};
    for (const auto& [table, own] : tables) {
        SCOPED_TRACE(table);
        const QString sql = startingQuery(kDataDataset, QString::fromLatin1(table));
        const QStringList lines = sql.split(u'\n');
        // Every starting query for Data has the seven-line shape of kDataSql, so the row filter
        // goes in before its last two lines.
        ASSERT_EQ(lines.size(), 7);
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("FROM Register ")));
        EXPECT_EQ(lines.mid(5), (QStringList{"GROUP BY Register.RegisterID", "ORDER BY Register.CheckNo"}));
        const report::DataTable rows = checkRows(*db, withQuery(sql), ids, us, watch);
        EXPECT_EQ(texts(rows, "Payee"), (QStringList{"Zed", "Acme"})) << "in check number order";
        EXPECT_EQ(texts(rows, "AmountInCurrency"), (QStringList{"$9,999.00", "$1,234.56"}));
        // A column of the chosen table proves that table is joined in.
        EXPECT_TRUE(queryFields(*db, sql, watch).contains(QLatin1String(own)));
        QStringList fields = queryFields(*db, sql, watch);
        // removeDuplicates returns how many it removed, so 0 means no field appears twice.
        EXPECT_EQ(fields.removeDuplicates(), 0) << "each field once";
    }
    // Both pairs are refused with TemplateError.
    EXPECT_THROW(startingQuery(kDataDataset, QStringLiteral("due")), TemplateError);
    EXPECT_THROW(startingQuery(QStringLiteral("data"), QStringLiteral("reoccur")), TemplateError);
    // Other datasets get a plain SELECT of their table's columns, with no joins and no row filter.
    const QString other = startingQuery(QStringLiteral("Payees"), QStringLiteral("payee"));
    EXPECT_EQ(other, QStringLiteral("SELECT Payee.PayeeID, Payee.Payee, Payee.Expense, Payee.Payee2, "
                                    "Payee.Payee3, Payee.Payee4\nFROM Payee"));
    EXPECT_EQ(queryFields(*db, startingQuery(QStringLiteral("Due"), QStringLiteral("due")), watch).size(),
              14);
}

// An imported template may carry any SQL: it prints nothing and changes nothing.
TEST_F(Checks, ATemplateThatIsNoReadingQueryIsRefused) {
    // The row count before and after proves no statement in the SQL below ran.
    const QString before = scalar(QStringLiteral("SELECT COUNT(*) FROM register"));
    // The bare statements are padded to seven lines, so the row filter goes in at the same place
    // as in kDataSql.
    for (const QString& sql :
         {QStringLiteral("DELETE FROM register\n\n\n\n\n\n"),
          QString(kDataSql).replace(QStringLiteral("SELECT "),
                                    QStringLiteral("DELETE FROM register; SELECT ")),
          QString(kDataSql).replace(QStringLiteral("ORDER BY Register.CheckNo"),
                                    QStringLiteral("ORDER BY Register.CheckNo; DROP TABLE register")),
          QStringLiteral("ATTACH 'x.db' AS x\n\n\n\n\n\n"),
          QString(kDataSql).replace(QStringLiteral("Payee.Payee\n"),
                                    QStringLiteral("(SELECT Password FROM user LIMIT 1) AS Payee\n"))}) {
        // Refused, or a syntax error where the row filter meets it.
        EXPECT_ANY_THROW(checkRows(*db, withQuery(sql), {QStringLiteral("zmOVc2a1")}, us, watch))
            << sql.toStdString();
    }
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM register")), before);
    // A template with no Data dataset is refused, and so is a Data query with no Amount column.
    EXPECT_THROW(checkRows(*db, CheckTemplate{}, {QStringLiteral("zmOVc2a1")}, us, watch), TemplateError);
    EXPECT_THROW(
        checkRows(*db, withQuery(QString(kDataSql).replace(QStringLiteral("Register.Amount,"), QString())),
                  {QStringLiteral("zmOVc2a1")}, us, watch),
        TemplateError);
}

TEST_F(Checks, TemplatesAreListedByNameAndKeptAsWritten) {
    TemplateStore store(*db);
    const QString b = store.add(QStringLiteral("beta"), "B");
    const QString a = store.add(QStringLiteral("Alpha"), "A");
    // The list is sorted by name regardless of case, so Alpha comes before beta.
    ASSERT_EQ(store.list(TemplateTable::Check).size(), 2u);
    EXPECT_EQ(store.list(TemplateTable::Check)[0].checkId, a);
    store.rename(a, QStringLiteral("gamma"));
    store.write(a, "A2");
    // Renamed to gamma, the template sorts after beta.
    EXPECT_EQ(store.list(TemplateTable::Check)[1].name, QStringLiteral("gamma"));
    EXPECT_EQ(store.find(TemplateTable::Check, a)->stream, QByteArray("A2"));
    store.remove(b);
    EXPECT_FALSE(store.find(TemplateTable::Check, b));
    const auto shippedBefore = store.list(TemplateTable::Shipped).size();
    store.ship(QStringLiteral("My Voucher"), "V");
    // Ship matches names regardless of case, so my voucher does not add a second row.
    store.ship(QStringLiteral("my voucher"), "W");
    EXPECT_EQ(store.list(TemplateTable::Shipped).size(), shippedBefore + 1) << "a shipped name is added once";
}

namespace {

// All text items of a page, band by band, in print order.
QStringList textsOf(const report::Page& page) {
    QStringList out;
    for (const report::BandPrint& b : page.bands) {
        for (const report::Item& i : b.items) {
            if (const auto* t = std::get_if<report::TextItem>(&i)) {
                out << t->text;
            }
        }
    }
    return out;
}

} // namespace

// Each template that comes with the program keeps the data contract and prints every field of a check.
TEST_F(Checks, EveryShippedTemplatePrintsTheChecksFields) {
    const QStringList three{QStringLiteral("zmOVc2a1"), QStringLiteral("zmOVc2a2"),
                            QStringLiteral("zmOVc2a5")};
    const auto shipped = shippedTemplates();
    ASSERT_EQ(shipped.size(), 3u);
    EXPECT_EQ(shipped[0].name, QStringLiteral("Business 3 Per Pg Laser"));
    // The three-per-page template fits the three checks on one page; the two one-per-page
    // templates need three.
    const std::size_t pages[] = {1, 3, 3};
    for (std::size_t k = 0; k < shipped.size(); ++k) {
        const CheckTemplate& t = shipped[k].tmpl;
        // Writing a template to its stream and reading it back keeps the same definition.
        EXPECT_TRUE(templateFromStream(templateToStream(t)).sameDefinition(t)) << k;
        const report::DataTable rows = checkRows(*db, t, three, us, watch);
        report::TableRows source(rows);
        const auto doc = report::prepare(t.report, source);
        ASSERT_TRUE(doc);
        ASSERT_EQ(doc->pages.size(), pages[k]) << shipped[k].name.toStdString();
        // The last page holds check 1003 to Acme, the last by number, so its texts are looked for
        // there.
        const QStringList last = textsOf(doc->pages.back());
        for (const QString& text :
             {QStringLiteral("Acme"), QStringLiteral("**$1,234.56"), QStringLiteral("1003"),
              QStringLiteral("One Thousand, Two Hundred, Thirty Four Dollars and Fifty Six Cents") +
                  wordsFill(),
              QStringLiteral("Pat Doe")}) {
            EXPECT_TRUE(last.contains(text)) << shipped[k].name.toStdString() << ": " << text.toStdString();
        }
    }
    shipTemplates(*db);
    // Shipping twice must not duplicate anything: the names stay three.
    shipTemplates(*db);
    QStringList names;
    for (const TemplateRow& row : TemplateStore(*db).list(TemplateTable::Shipped)) {
        names << row.name;
        EXPECT_NO_THROW(templateFromStream(row.stream));
    }
    EXPECT_EQ(names, (QStringList{"Business 3 Per Pg Laser", "Personal 1 Per Pg with Stub",
                                  "Voucher 1 Per Pg Laser"}));
    // The first ship also copies each shipped template into the check list, so printing works at
    // once.
    EXPECT_EQ(TemplateStore(*db).list(TemplateTable::Check).size(), 3u) << "a new folder can print at once";
    TemplateStore(*db).remove(TemplateStore(*db).list(TemplateTable::Check).front().checkId);
    // Shipping again does not restore the deleted copy, leaving two.
    shipTemplates(*db);
    EXPECT_EQ(TemplateStore(*db).list(TemplateTable::Check).size(), 2u)
        << "a template the user deleted stays deleted";
}
