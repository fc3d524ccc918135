/*
 * Tests how an import is finished. Text in a given format is read into staged rows, rows that
 * match the register are marked as duplicates, and the rows are stored in a staging table.
 * finishImport then adds the ticked rows to the file's register and creates payee, memo, category
 * and pay type entries as they are needed. The fixture splits this path into stage() and finish()
 * so a test can change the staged rows in between. registerRows() turns the register back into one
 * pipe-joined string per row, in RegisterID order. Other tests call markDuplicates directly, and
 * one checks that an ImportSession reading a file into the staging table marks the same rows.
 */
#include "interchange/ImportFinish.h"
#include "interchange/Duplicates.h"
#include "interchange/ImportSession.h"
#include "interchange/Readers.h"
#include "interchange/StagingTable.h"
#include "ledger/RecordId.h"
#include "ledger/SettingsStore.h"
#include "platform/db/DbError.h"
#include "platform/db/RecordIdOrder.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/LedgerFixture.h"
#include "support/TestFolder.h"

using namespace tv;

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

class ImportFinish : public test::LedgerFixture {
protected:
    // Reads a file or text, marks duplicates against the file, stages it and adds the ticked rows.
    StagedImport stage(ImportFormat format, const QString& text) {
        // The locale and the date are fixed, so reading dates such as 1/5/2024 does not depend on
        // the machine that runs the test.
        ReadContext context{prompter, progress, QLocale(QLocale::English, QLocale::UnitedStates),
                            QDate(2024, 6, 30)};
        StagedImport staged = *readImportText(format, text, context);
        // Duplicates are marked against the file's register as it is now, so a stage() after an
        // earlier finish() sees the rows that finish added.
        markDuplicates(staged.rows, registerCandidates(*db, file.fileId));
        return staged;
    }
    QStringList finish(const StagedImport& staged) {
        // Each call builds a new staging table; finishImport receives only its layout and rows,
        // along with the file id.
        StagingTable table(*db);
        table.store(staged);
        return finishImport(*db, file.fileId, table.layout(), table.rows(), progress);
    }
    // The file's transactions as "date|pay type|check|payee|memo|category|amount|E or I|cleared|tag".
    QStringList registerRows() {
        db::Statement st(
            *db,
            QStringLiteral(
                "SELECT r.TransDate, t.Paytype, r.CheckNo, p.Payee, m.Memo, c.Category, r.Amount, r.Expense, "
                "r.ClearDate, r.Tag FROM register r LEFT JOIN paytype t ON t.PaytypeID = r.PayTypeID "
                "LEFT JOIN payee p ON p.PayeeID = r.PayeeID LEFT JOIN memo m ON m.MemoID = r.MemoID "
                "LEFT JOIN category c ON c.CategoryID = r.CategoryID WHERE r.FileID = :f ORDER BY "
                "r.RegisterID"));
        st.bind(":f", file.fileId);
        QStringList out;
        while (st.step()) {
            // The amount prints unsigned to two places, and the Expense flag becomes E or I. For
            // example, an 80.00 expense reads "80.00|E". A null column gives an empty field
            // between the pipes.
            out << QStringList{st.text(0),
                               st.text(1),
                               st.text(2),
                               st.text(3),
                               st.text(4),
                               st.text(5),
                               moneyColumn(st, 6)->toPlainString(2),
                               st.int64(7) ? u("E") : u("I"),
                               st.text(8),
                               st.text(9)}
                       .join(QLatin1Char('|'));
        }
        return out;
    }

    ScriptedPrompter prompter;
    NullProgress progress;
};

// Four transactions. The first is check 1000 to "landlord" in category "housing", both in lower
// case. The second is a cleared purchase whose payee, memo and category are all new. The third and
// fourth are positive amounts, and only the fourth carries a number.
const char* kQif = "!Type:Bank\n"
                   "D1/5/2024\nN1000\nT-80.00\nPlandlord\nMJanuary\nLhousing\n^\n"
                   "D1/6/2024\nT-12.00\nPNew Shop\nMNew memo\nLNew Category\nC*\n^\n"
                   "D1/7/2024\nT500\nPEmployer\n^\n"
                   "D1/8/2024\nN1001\nT25\nPOdd one\n^\n";

} // namespace

TEST_F(ImportFinish, AddsTaggedRowsWithTheirListEntries) {
    db->exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee, Expense) VALUES ('p1', 'Landlord', 1)"));
    db->exec(QStringLiteral("INSERT INTO category (CategoryID, Category) VALUES ('c1', 'Housing')"));
    // With the Import pay type deleted, finish must recreate it: row two below uses it, and the
    // recreated entry has Default and Cleared both 0.
    db->exec(QStringLiteral("DELETE FROM paytype WHERE Paytype = 'Import'"));
    const QStringList added = finish(stage(ImportFormat::Qif, u(kQif)));
    EXPECT_EQ(added.size(), 4);
    // Lower-case "landlord" and "housing" come back as the existing "Landlord" and "Housing".
    // N1000 on an expense becomes pay type Check with number 1000. C* sets ClearDate to the
    // transaction's own date. Every added row carries Tag 1.
    EXPECT_EQ(registerRows(),
              (QStringList{u("2024-01-05|Check|1000|Landlord|January|Housing|80.00|E||1"),
                           u("2024-01-06|Import||New Shop|New memo|New Category|12.00|E|2024-01-06|1"),
                           u("2024-01-07|||Employer|||500.00|I||1"),
                           // An income with a number stays a deposit; its number is no check.
                           u("2024-01-08|||Odd one|||25.00|I||1")}));
    // A single Landlord shows the existing payee was reused rather than added again. The two new
    // payees with positive amounts are stored with Expense 0.
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM payee WHERE Payee = 'Landlord'")), u("1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Expense FROM payee WHERE Payee = 'Employer'")), u("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Expense FROM payee WHERE Payee = 'Odd one'")), u("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT \"Default\" || Cleared FROM paytype WHERE Paytype = 'Import'")),
              u("00"));
    // Once finish() returns, no staging table named import remains in the Memory schema.
    EXPECT_FALSE(db->tableExists(QStringLiteral("import"), QStringLiteral("Memory")));
}

TEST_F(ImportFinish, VoidsNotesAndMemoDescriptions) {
    db->exec(QStringLiteral("INSERT INTO memo (MemoID, Memo, Description1, Description2, Expense) "
                            "VALUES ('m1', 'Rent', 'old 1', 'old 2', 1)"));
    // "rent" matches the existing memo "Rent". The row's Description 1 replaces the old
    // Description1 and leaves Description2 alone. The new memo "Fresh" takes "d1". "Note 2" fills
    // Note2 only, so Note1 stays null.
    const QString csv = u("Date,Payee,Memo,Description 1,Note 2,Check No.,Amount\n"
                          "2/1/2024,Owner,rent,new 1,second note,,-100\n"
                          "2/2/2024,Nobody,Fresh,d1,,,-1\n");
    finish(stage(ImportFormat::Csv, csv));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT Description1 || '/' || Description2 FROM memo WHERE MemoID = 'm1'")),
        u("new 1/old 2"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Description1 FROM memo WHERE Memo = 'Fresh'")), u("d1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ifnull(Note1, '-') || Note2 FROM register r JOIN payee p "
                                    "ON p.PayeeID = r.PayeeID WHERE Payee = 'Owner'")),
              u("-second note"));

    // A hand-built Tv3 row whose pay type is "Void 102" and whose expense is zero. It is stored as
    // pay type Void with check number 102 and an amount of 0.00.
    StagedImport voided{StagingLayout::of(ImportFormat::Tv3), {}};
    StagedRow row;
    row.importId = 1;
    row.date = QDate(2024, 3, 1);
    row.payType = u("Void 102");
    row.payee = u("Nobody");
    row.expense = Money();
    voided.rows.push_back(row);
    finish(voided);
    EXPECT_EQ(registerRows().last(), u("2024-03-01|Void|102|Nobody|||0.00|E||1"));
}

TEST_F(ImportFinish, NothingTickedAddsNothingAndAFailureAddsNothing) {
    StagedImport staged = stage(ImportFormat::Qif, u(kQif));
    for (StagedRow& r : staged.rows) {
        // With every row unticked, finish returns no ids and the register stays empty.
        r.select = false;
    }
    EXPECT_TRUE(finish(staged).isEmpty());
    EXPECT_TRUE(registerRows().isEmpty());

    // The trigger aborts one row's insert partway through the batch. The throw leaves no register
    // rows and no new payee, so the rows and list entries added earlier in the same finish are
    // rolled back too.
    db->exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON register "
                            "WHEN NEW.Amount = 5000000 BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    EXPECT_THROW(finish(stage(ImportFormat::Qif, u(kQif))), db::DbError);
    EXPECT_TRUE(registerRows().isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM payee WHERE Payee = 'New Shop'")), u("0"));
}

TEST_F(ImportFinish, TheSameDownloadTwiceIsMarkedAndLeftOut) {
    // The same download is read twice. The two identical Grocer rows are not marked against each
    // other on the first read, because rows are only compared with the register.
    const QString ofx = u("<OFX><STMTTRN><DTPOSTED>20240105<TRNAMT>-42.00<NAME>Grocer</STMTTRN>"
                          "<STMTTRN><DTPOSTED>20240105<TRNAMT>-42.00<NAME>Grocer</STMTTRN>"
                          "<STMTTRN><DTPOSTED>20240106<TRNAMT>-9.00<CHECKNUM>311<NAME>CHECK 311</STMTTRN>"
                          "<STMTTRN><DTPOSTED>20240107<TRNAMT>100.00<NAME>Payroll</STMTTRN></OFX>");
    const StagedImport first = stage(ImportFormat::Ofx, ofx);
    for (const StagedRow& r : first.rows) {
        EXPECT_TRUE(r.select);
        EXPECT_TRUE(r.duplicateOf.isEmpty());
    }
    finish(first);
    const StagedImport second = stage(ImportFormat::Ofx, ofx);
    QStringList marks;
    for (const StagedRow& r : second.rows) {
        marks << (r.select ? u("ticked") : r.duplicateOf);
    }
    // On the second read every row is marked with the matching register row as "date  payee", with
    // two spaces. Each Grocer row takes its own register Grocer, so finishing adds nothing and the
    // register stays at four rows.
    EXPECT_EQ(marks, (QStringList{u("1/5/2024  Grocer"), u("1/5/2024  Grocer"), u("1/6/2024  CHECK 311"),
                                  u("1/7/2024  Payroll")}));
    finish(second);
    EXPECT_EQ(registerRows().size(), 4);
}

TEST_F(ImportFinish, QifRowsOverlappingTheRegister) {
    // Typed by hand: the check by number under another payee, the purchase two days later,
    // a deposit of another amount, and a payee that only differs in case.
    const char* typed = "!Type:Bank\n"
                        "D1/2/2024\nN1000\nT-80.00\nPLandlord Inc\n^\n"
                        "D1/8/2024\nT-12.00\nPnew shop\n^\n"
                        "D1/7/2024\nT499\nPEmployer\n^\n"
                        "D1/20/2024\nT-5\nPFar away\n^\n";
    finish(stage(ImportFormat::Qif, u(typed)));
    StagedImport overlapping = stage(ImportFormat::Qif, u(kQif) + u("D1/25/2024\nT-5\nPFar away\n^\n"));
    QStringList marks;
    for (const StagedRow& r : overlapping.rows) {
        marks << (r.select ? u("ticked") : r.duplicateOf);
    }
    // Check 1000 matches by number even though the date (1/2) and payee differ. The purchase
    // matches "new shop" two days away, ignoring case. Employer's 500 misses the register's 499.
    // Odd one has nothing to match. The extra Far away on 1/25 is five days from the register's
    // 1/20 and stays ticked. Each label shows the register row's date and payee.
    EXPECT_EQ(marks, (QStringList{u("1/2/2024  Landlord Inc"), u("1/8/2024  new shop"), u("ticked"),
                                  u("ticked"), u("ticked")}));
}

TEST_F(ImportFinish, ThreeHundredRowsWaitForNoIdentifierAndKeepTheirOrder) {
    QString qif = u("!Type:Bank\n");
    for (int i = 0; i < 300; ++i) {
        // Row i falls on January 1 + i/12, so days run from 1 to 25. Each row has an amount of i+1
        // and its own payee, memo and category, which makes 300 new entries in each list.
        qif += QStringLiteral("D1/%1/2024\nT-%2.00\nPPayee %3\nMMemo %3\nLCategory %3\n^\n")
                   .arg(1 + i / 12)
                   .arg(i + 1)
                   .arg(i);
    }
    const QDateTime before = clock.now();
    const QStringList added = finish(stage(ImportFormat::Qif, qif));
    // The fixture's clock does not move, so no identifier is waited for during the whole batch.
    EXPECT_EQ(clock.now(), before) << "no wait per row or per new list entry";
    ASSERT_EQ(added.size(), 300);
    // adjacent_find with the negated less-than finds the first pair that is not strictly rising;
    // reaching end() means each id sorts after the one before it.
    EXPECT_TRUE(std::adjacent_find(added.begin(), added.end(), [](const QString& a, const QString& b) {
                    return !db::recordIdLess(a, b);
                }) == added.end());
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(DISTINCT PayeeID) FROM register")), u("300"));
    EXPECT_TRUE(db::recordIdLess(added.last(), NewRecordID()))
        << "a single identifier comes after the batch's";
}

TEST(Duplicates, ChecksDecideBeforePayeesAndEachMatchIsUsedOnce) {
    // Builds a register candidate: date, amount in cents, expense flag, an optional check number,
    // and payee.
    auto candidate = [](QDate d, qint64 cents, bool expense, std::optional<qint64> check, const char* payee) {
        return RegisterCandidate{d, Money::fromCents(cents), expense, check, u(payee)};
    };
    auto staged = [](QDate d, qint64 cents, const char* payType, const char* payee) {
        StagedRow r;
        r.date = d;
        r.payType = u(payType);
        (QString(u(payType)).isEmpty() ? r.income : r.expense) = Money::fromCents(cents);
        r.payee = u(payee);
        return r;
    };
    const QDate d(2024, 1, 10);
    std::vector<StagedRow> rows{staged(d, 100, "7", "Same"),              // check numbers differ
                                staged(d, 100, "8", "Other"),             // check numbers agree
                                staged(d.addDays(4), 200, "Import", "A"), // four days apart
                                staged(d, 300, "", "Pay"),                // income against expense
                                staged(d, 400, "Import", "Twice"),
                                staged(d.addDays(1), 400, "Import", "twice")};
    // Row one has the right payee, but its check number 7 differs from the candidate's 8, so it is
    // not matched; row two, with another payee, matches by that number. The Jan 14 row is four
    // days from the candidate and is not matched. The income does not match an expense. "Twice"
    // takes "TWICE" regardless of case. The next day's "twice" finds no match left, because each
    // candidate is used only once.
    markDuplicates(rows, {candidate(d, 100, true, 8, "Same"), candidate(d, 200, true, {}, "A"),
                          candidate(d, 300, true, {}, "Pay"), candidate(d, 400, true, {}, "TWICE")});
    QStringList marked;
    for (const StagedRow& r : rows) {
        marked << (r.select ? u("-") : r.duplicateOf);
    }
    EXPECT_EQ(marked,
              (QStringList{u("-"), u("1/10/2024  Same"), u("-"), u("-"), u("1/10/2024  TWICE"), u("-")}));
}

// The wizard and the command line read straight into the staging table; the repeats are found there,
// as they are among rows held whole, and a file that fails leaves nothing staged.
TEST_F(ImportFinish, AReadingStagesAsItReadsAndMarksRepeatsInTheTable) {
    const QString ofx = u("<OFX><STMTTRN><DTPOSTED>20240105<TRNAMT>-42.00<NAME>Grocer</STMTTRN>"
                          "<STMTTRN><DTPOSTED>20240107<TRNAMT>-42.00<NAME>Grocer</STMTTRN>"
                          "<STMTTRN><DTPOSTED>20240106<TRNAMT>-9.00<CHECKNUM>311<NAME>CHECK 311</STMTTRN>"
                          "<STMTTRN><DTPOSTED>20240107<TRNAMT>100.00<NAME>Payroll</STMTTRN></OFX>");
    StagedImport first = stage(ImportFormat::Ofx, ofx);
    // The register receives the first Grocer (1/5), the check and the payroll, but not the second
    // Grocer on 1/7.
    first.rows.erase(first.rows.begin() + 1); // the register holds one of the two purchases
    finish(first);
    test::TestFolder folder;
    test::writeFile(folder.file(u("bank.ofx")), ofx.toUtf8());
    test::writeFile(folder.file(u("bad.csv")), "Date,Payee,Amount\n1/5/2024,Grocer,lots\n");
    SettingsStore settings(folder.file(u("Tessavorn.ini")));
    ImportSession session(ImportPlace{*db, file.fileId, prompter, settings, folder.path(), QDate(2024, 6, 30),
                                      QLocale(QLocale::English, QLocale::UnitedStates)});
    ASSERT_TRUE(session.read(folder.file(u("bank.ofx")), progress));
    QStringList marks;
    for (const StagedRow& r : session.staging().rows()) {
        // Rows read by the session are tagged with their importId and mark, so they can be
        // compared with the rows held in memory by stage().
        marks << QString::number(r.importId) + u(" ") + (r.select ? u("ticked") : r.duplicateOf);
    }
    QStringList held;
    for (const StagedRow& r : stage(ImportFormat::Ofx, ofx).rows) {
        held << QString::number(r.importId) + u(" ") + (r.select ? u("ticked") : r.duplicateOf);
    }
    // Both lists are sorted, so only the set of id-and-mark pairs is compared. Row 2 stays ticked
    // because the register's one Grocer is already used by row 1.
    std::sort(held.begin(), held.end());
    std::sort(marks.begin(), marks.end());
    EXPECT_EQ(marks, held);
    EXPECT_EQ(marks, (QStringList{u("1 1/5/2024  Grocer"), u("2 ticked"), u("3 1/6/2024  CHECK 311"),
                                  u("4 1/7/2024  Payroll")}));
    // Three marked rows: 1, 3 and 4.
    EXPECT_EQ(session.staging().duplicateCount(), 3);
    // "lots" is not an amount, so the read fails. The rows staged from bank.ofx are gone as well,
    // and the selected count falls to zero.
    EXPECT_FALSE(session.read(folder.file(u("bad.csv")), progress));
    EXPECT_TRUE(session.staging().rows().empty());
    EXPECT_EQ(session.staging().selectedCount(), 0);
}
