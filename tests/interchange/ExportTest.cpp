/*
 * Tests for writing register rows. exportLines builds text lines for each layout from rows and a
 * file record, and exportBytes encodes them. readImportText must read those bytes back to the same
 * dates, payees, amounts and cleared state under any locale. runExport asks the questions, writes
 * the file and stores settings only on success. saveTransactionsAs copies rows into a new file
 * inside one unit of work that a failed insert undoes.
 */
#include "interchange/Export.h"
#include "interchange/Readers.h"
#include "interchange/SaveAs.h"
#include "interchange/TextCodec.h"
#include "ledger/SettingsStore.h"
#include "platform/db/RecordIdOrder.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/LedgerFixture.h"

#include <QFile>

using namespace tv;
using Kind = ScriptedPrompter::Kind;

namespace {

QString u(const char* text) {
    return QString::fromUtf8(text);
}

Money cents(qint64 c) {
    return Money::fromCents(c);
}

// Builds an export row from whole values. Amounts and balances are given in cents, and an empty
// cleared date means uncleared.
ExportRow row(QDate date, const char* payType, std::optional<qint64> check, const char* payee,
              qint64 amountCents, bool expense, QDate cleared, qint64 balanceCents) {
    ExportRow r;
    r.transDate = date;
    r.payType = u(payType);
    r.checkNo = check;
    r.payee = u(payee);
    r.amount = cents(amountCents);
    r.expense = expense;
    r.clearDate = cleared;
    r.balance = cents(balanceCents);
    return r;
}

// A check, a voided check, a deposit under the pay type "Deposit", and a card payment.
std::vector<ExportRow> sampleRows() {
    std::vector<ExportRow> rows{
        row({2024, 1, 5}, "Check", 101, "Say \"hi\" Inc", 1250, true, {2024, 1, 7}, 98750),
        row({2024, 1, 6}, "Void", 102, "Nobody", 0, true, {}, 98750),
        row({2024, 1, 7}, "Deposit", std::nullopt, "Caf\xC3\xA9", 100000, false, {2024, 1, 8}, 198750),
        row({2024, 1, 8}, "Debit Card", std::nullopt, "Grocer", 123456, true, {}, 75294),
    };
    rows[0].memo = u("Lunch");
    rows[3].note1 = u("n1");
    rows[3].tax = true;
    return rows;
}

// The file's date, 2024-01-01, becomes the date of the beginning-balance line, and the begin
// amount becomes its amount.
FileRecord fileWith(qint64 beginCents) {
    return FileRecord{u("f"), u("u"), u("Main"), QDate(2024, 1, 1), cents(beginCents), {}};
}

// The register layouts separate fields with character 7. Replacing it with '~' keeps the expected
// lines readable.
QString bells(QString text) {
    return text.replace(QChar(7), QLatin1Char('~'));
}

// Always formats under US English. The begin flag adds or omits the beginning-balance line.
QStringList lines(ExportLayout layout, qint64 beginCents, bool begin = true) {
    QStringList out;
    for (const QString& l : exportLines(layout, sampleRows(), fileWith(beginCents), begin,
                                        QLocale(QLocale::English, QLocale::UnitedStates))) {
        out << bells(l);
    }
    return out;
}

} // namespace

// Tv3 writes plain amounts without trailing zeros, so 1250 cents is 12.5, and it leaves the
// Deposit pay type blank. Comma quotes every field, doubles inner quotes and formats money with
// currency and a minus for expenses. The beginning balance stays plain.
TEST(Export, LayoutsLineByLine) {
    EXPECT_EQ(lines(ExportLayout::Tv3, -10000),
              (QStringList{u("Date~Pay Type~Check No.~Payee~Memo~Amount~Cleared~"),
                           u("2024-01-01~Import~~Beginning Balance~~-100~-100~2024-01-01~"),
                           u("2024-01-05~Check~101~Say \"hi\" Inc~Lunch~12.5~987.5~2024-01-07~"),
                           u("2024-01-06~Void~102~Nobody~~0~987.5~~"),
                           u("2024-01-07~~~Caf\xC3\xA9~~1000~1987.5~2024-01-08~"),
                           u("2024-01-08~Debit Card~~Grocer~~1234.56~752.94~~")}));
    EXPECT_EQ(
        lines(ExportLayout::Comma, -10000),
        (QStringList{
            u("\"Date\",\"Pay Type\",\"Check No.\",\"Payee\",\"Memo\",\"Amount\",\"Cleared\""),
            u("\"2024-01-01\",\"Import\",\"\",\"Beginning Balance\",\"\",\"-100\",\"2024-01-01\""),
            u("\"2024-01-05\",\"Check\",\"101\",\"Say \"\"hi\"\" Inc\",\"Lunch\",\"-$12.50\",\"2024-01-07\""),
            u("\"2024-01-06\",\"Void\",\"102\",\"Nobody\",\"\",\"-$0.00\",\"\""),
            u("\"2024-01-07\",\"Deposit\",\"\",\"Caf\xC3\xA9\",\"\",\"$1,000.00\",\"2024-01-08\""),
            u("\"2024-01-08\",\"Debit Card\",\"\",\"Grocer\",\"\",\"-$1,234.56\",\"\"")}));
    // AllFieldsComma has 19 fields. The last one is 0 on the beginning line and -1 for the taxed
    // row, and money there is formatted only for real rows.
    const QStringList all = lines(ExportLayout::AllFieldsComma, 5050);
    EXPECT_EQ(all.size(), 6);
    EXPECT_EQ(all[0].count(QLatin1Char(',')), 18);
    EXPECT_EQ(
        all[1],
        u("\"2024-01-01\",\"\",\"\",\"Beginning Balance\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\","
          "\"50.5\",\"\",\"50.5\",\"2024-01-01\",\"0\""));
    EXPECT_EQ(
        all[5],
        u("\"2024-01-08\",\"Debit Card\",\"\",\"Grocer\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"n1\",\"\",\"\","
          "\"\",\"$1,234.56\",\"$752.94\",\"\",\"-1\""));
    // A positive beginning balance goes in field 14 and a negative one in field 15, keeping its
    // sign.
    EXPECT_EQ(lines(ExportLayout::AllFieldsComma, -5050)[1].section(QLatin1Char(','), 14, 15),
              u("\"\",\"-50.5\""));
    // Tvk Windows puts the check number, or "Void" plus the number, in the pay-type column. It
    // splits amounts into deposit and withdraw, padded to width seven. A cleared row gets this
    // mark, and an uncleared row gets "o".
    const QString cleared = u("\xC3\x83\xC2\xBE");
    EXPECT_EQ(lines(ExportLayout::TvkWindows, 5050),
              (QStringList{u("Date~Pay Type~Payee~Memo~Deposit~Withdraw~Balance~Cleared~~"),
                           u("2024-01-01~~Beginning Balance~~  50.50~~~") + cleared + u("~"),
                           u("2024-01-05~101~Say \"hi\" Inc~Lunch~~  12.50~~") + cleared + u("~"),
                           u("2024-01-06~Void 102~Nobody~~~   0.00~~o~"),
                           u("2024-01-07~~Caf\xC3\xA9~~1000.00~~~") + cleared + u("~"),
                           u("2024-01-08~Debit Card~Grocer~~~1234.56~~o~")}));
    EXPECT_EQ(lines(ExportLayout::TvkMac, -5050)[0],
              u("2024-01-01~Beginning Balance~~~~ -50.50~~") + cleared + u("~"));
    // Without the beginning balance the Mac layout has only the four rows, because it writes no
    // header.
    for (const ExportLayout layout : {ExportLayout::Tv3, ExportLayout::Comma, ExportLayout::AllFieldsComma,
                                      ExportLayout::TvkMac, ExportLayout::TvkWindows}) {
        EXPECT_EQ(lines(layout, 100, false).size(), layout == ExportLayout::TvkMac ? 4 : 5) << int(layout);
    }
}

// The Tv3 and Tvk layouts are encoded as Windows-1252, and the Tvk lines end in CRLF, including
// the last one. The comma layouts are UTF-8 without a mark.
TEST(Export, OlderLayoutsInWindows1252AndCommaLayoutsInUtf8) {
    const auto bytes = [](ExportLayout layout) {
        return exportBytes(layout, exportLines(layout, sampleRows(), fileWith(0), false,
                                               QLocale(QLocale::English, QLocale::UnitedStates)));
    };
    const QByteArray tvk = bytes(ExportLayout::TvkWindows);
    EXPECT_TRUE(tvk.contains("\x07"
                             "Caf\xE9\x07"));
    EXPECT_TRUE(tvk.contains("\x07\xC3\xBE\x07\r\n"));
    EXPECT_TRUE(tvk.endsWith("\r\n"));
    EXPECT_TRUE(bytes(ExportLayout::Tv3).contains("Caf\xE9"));
    EXPECT_TRUE(bytes(ExportLayout::Comma).contains("\"Caf\xC3\xA9\""));
    EXPECT_FALSE(bytes(ExportLayout::Comma).startsWith("\xEF\xBB\xBF"));
}

TEST(Export, WhatIsWrittenReadsBackTheSame) {
    // Export followed by import keeps dates, direction, amounts, check numbers and the cleared state.
    // The sample rows clear after their dates: .tv3 keeps the clear date, .tvk only a mark, read back
    // as the row's own date.
    const QString rest[] = {u("2024-01-05|101|Say \"hi\" Inc|12.50|E|"),
                            u("2024-01-06|Void 102|Nobody|0.00|E|"), u("2024-01-07||Caf\xC3\xA9|1000.00|I|"),
                            u("2024-01-08|Debit Card|Grocer|1234.56|E|"),
                            u("2024-01-09|Check|Unnumbered|6.01|E|")};
    const QStringList keptClearDate{rest[0] + u("2024-01-07"), rest[1], rest[2] + u("2024-01-08"), rest[3],
                                    rest[4]};
    const QStringList markOnly{rest[0] + u("2024-01-05"), rest[1], rest[2] + u("2024-01-07"), rest[3],
                               rest[4]};
    std::vector<ExportRow> rows = sampleRows();
    rows.push_back(row({2024, 1, 9}, "Check", std::nullopt, "Unnumbered", 601, true, {}, 0));
    // Both Tvk layouts store only a cleared mark, so they share the markOnly expectation, while
    // Tv3 keeps the real clear dates.
    for (const auto& [layout, format, expected] :
         {std::tuple(ExportLayout::TvkWindows, ImportFormat::Tvk, markOnly),
          std::tuple(ExportLayout::TvkMac, ImportFormat::Tvk, markOnly),
          std::tuple(ExportLayout::Tv3, ImportFormat::Tv3, keptClearDate)}) {
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QByteArray bytes = exportBytes(layout, exportLines(layout, rows, fileWith(0), false, us));
        ScriptedPrompter prompter;
        NullProgress progress;
        ReadContext context{prompter, progress, us, QDate(2024, 6, 30)};
        const auto staged = readImportText(format, decodeText(bytes), context);
        ASSERT_TRUE(staged);
        QStringList got;
        for (const StagedRow& r : staged->rows) {
            // stagedAmount splits the staged row into an unsigned amount and an expense flag.
            const StagedAmount a = stagedAmount(r);
            got << QStringList{r.date.toString(Qt::ISODate),
                               r.payType,
                               r.payee,
                               a.amount->toPlainString(2),
                               a.expense ? u("E") : u("I"),
                               r.clearDate.toString(Qt::ISODate)}
                       .join(QLatin1Char('|'));
        }
        EXPECT_EQ(got, expected) << int(layout);
    }
}

// Every layout written under one locale reads back under every other with the same dates, payees and
// amounts: the file, not the environment, says how its dates and numbers are written.
TEST(Export, EveryLayoutReadsBackUnderEveryLocale) {
    // C, German and US locales. Every layout is written under each one and read back under each
    // one.
    const QLocale locales[] = {QLocale::c(), QLocale(QLocale::German, QLocale::Germany),
                               QLocale(QLocale::English, QLocale::UnitedStates)};
    std::vector<ExportRow> rows = sampleRows();
    // Extra row whose amount is large enough to need a thousands separator in the locale-formatted
    // money.
    rows.push_back(row({2024, 1, 13}, "Check", 103, "Late", 1234567, true, {2024, 1, 20}, 0));
    const QStringList expected{u("2023-12-01|Beginning Balance|1234.50"),
                               u("2024-01-05|Say \"hi\" Inc|-12.50"),
                               u("2024-01-06|Nobody|0.00"),
                               u("2024-01-07|Caf\xC3\xA9|1000.00"),
                               u("2024-01-08|Grocer|-1234.56"),
                               u("2024-01-13|Late|-12345.67")};
    // The beginning balance of 1234.50 is dated by the file date, 2023-12-01.
    FileRecord file = fileWith(123450);
    file.fileDate = QDate(2023, 12, 1);
    const std::pair<ExportLayout, ImportFormat> layouts[] = {
        {ExportLayout::Tv3, ImportFormat::Tv3},
        {ExportLayout::Comma, ImportFormat::Csv},
        {ExportLayout::AllFieldsComma, ImportFormat::Csv},
        {ExportLayout::TvkMac, ImportFormat::Tvk},
        {ExportLayout::TvkWindows, ImportFormat::Tvk}};
    for (const auto& [layout, format] : layouts) {
        const bool comma = format == ImportFormat::Csv;
        // The US text is the reference that layouts which ignore the locale must match.
        const QString usText =
            decodeText(exportBytes(layout, exportLines(layout, rows, file, true, locales[2])));
        for (const QLocale& written : locales) {
            const QString text =
                decodeText(exportBytes(layout, exportLines(layout, rows, file, true, written)));
            // Only the money of the comma layouts follows the locale.
            EXPECT_TRUE(comma || text == usText) << int(layout) << written.name().toStdString();
            EXPECT_TRUE(text.contains(u("2024-01-13"))) << int(layout) << written.name().toStdString();
            for (const QLocale& read : locales) {
                ScriptedPrompter prompter;
                NullProgress progress;
                ReadContext context{prompter, progress, read, QDate(2024, 6, 30)};
                const auto staged = readImportText(format, text, context);
                ASSERT_TRUE(staged);
                QStringList got;
                for (const StagedRow& r : staged->rows) {
                    const StagedAmount a = stagedAmount(r);
                    // A missing amount counts as zero, and the sign is restored from the expense
                    // flag so that rows compare as signed values.
                    const Money amount = a.amount.value_or(Money());
                    got << QStringList{r.date.toString(Qt::ISODate), r.payee,
                                       (a.expense ? -amount : amount).toPlainString(2)}
                               .join(QLatin1Char('|'));
                }
                const auto where = QStringLiteral("layout %1 written under %2, read under %3")
                                       .arg(int(layout))
                                       .arg(written.name(), read.name())
                                       .toStdString();
                EXPECT_EQ(got, expected) << where;
                // A clean round trip raises no question and drops no row.
                EXPECT_TRUE(prompter.shown().empty()) << where;
                EXPECT_EQ(staged->dropped.count, 0) << where;
            }
        }
    }
}

// Fixture for runExport. Settings live in an ini file under the temporary folder, and place()
// bundles them with the prompter, the folder and the US locale.
class ExportCommand : public test::LedgerFixture {
protected:
    ExportPlace place() {
        return ExportPlace{prompter, settings, tmp.path(), QLocale(QLocale::English, QLocale::UnitedStates)};
    }

    SettingsStore settings{tmp.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
};

TEST_F(ExportCommand, AsksWritesAndRemembers) {
    // With no rows, export returns false before asking anything.
    EXPECT_FALSE(runExport(place(), {}, fileWith(0)));
    EXPECT_TRUE(prompter.shown().empty()) << "no rows, no question";

    // The answers are no to the beginning balance, then a chosen file with filter 2. The file is
    // written as out.csv, and the filter and folder are remembered.
    prompter.answer(false).answer(FileChoice{tmp.file(u("out")), 2});
    ASSERT_TRUE(runExport(place(), sampleRows(), fileWith(-10000)));
    EXPECT_EQ(prompter.texts(),
              (QStringList{u("Include Beginning Balance?"), u("Export Tessavorn 3 Register File")}));
    const QByteArray written = readWholeFile(tmp.file(u("out.csv")));
    EXPECT_EQ(written.count("\r\n"), 5) << "the header and four rows, no beginning balance";
    EXPECT_EQ(settings.ReadSettingInteger(u("Export"), u("Filter"), 1), 2);
    // The stored folder lacks the trailing slash that tmp.path() has.
    EXPECT_EQ(settings.ReadSettingString(u("Export"), u("Default"), {}) + QLatin1Char('/'), tmp.path());

    // Cancelling the file choice, given as an empty optional, ends the export with false.
    prompter.answer(true).answer(std::optional<QString>());
    EXPECT_FALSE(runExport(place(), sampleRows(), fileWith(0)));

    // A path inside missing folders fails to write, shows one error and leaves the earlier
    // settings as they were.
    prompter.answer(true).answer(FileChoice{tmp.file(u("no/such/folder/x.tv3")), 1});
    EXPECT_FALSE(runExport(place(), sampleRows(), fileWith(0)));
    EXPECT_EQ(prompter.texts(Kind::Error).size(), 1);
    EXPECT_EQ(settings.ReadSettingInteger(u("Export"), u("Filter"), 1), 2)
        << "a failed write changes no setting";
}

// Copies the sample rows into a new file record and checks what each register row keeps.
TEST_F(ExportCommand, SaveAsCopiesTheRowsIntoANewFile) {
    db->exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES ('p1', 'Grocer')"));
    std::vector<ExportRow> rows = sampleRows();
    rows[3].payeeId = u("p1");
    rows[3].payTypeId = payTypeId(u("Debit Card"));
    rows[3].tag = true;
    rows[3].print = true;
    FileRecord copy{{}, user.userId, u("Copy"), QDate(2024, 2, 1), cents(500), {}};
    NullProgress progress;
    // saveTransactionsAs fills in the new file's id.
    saveTransactionsAs(*db, copy, rows, progress);
    EXPECT_FALSE(copy.fileId.isEmpty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT FileName FROM \"file\" WHERE FileID = '%1'").arg(copy.fileId)),
              u("Copy"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM register WHERE FileID = '%1'").arg(copy.fileId)),
              u("4"));
    // Amount is stored at 100 times the cent value, so 123456 cents is 12345600. Note1 comes back
    // null and Tax comes back 0 even though the row set both.
    EXPECT_EQ(scalar(QStringLiteral(
                  "SELECT PayeeID || PayTypeID || Amount || Expense || Tag || Print || "
                  "ifnull(Note1, '-') || ifnull(Tax, '-') FROM register WHERE TransDate = '2024-01-08'")),
              u("p1") + payTypeId(u("Debit Card")) + u("12345600111-0"))
        << "times, category, notes and tax stay behind";

    // The trigger refuses any row with amount 0, which the Void sample row has.
    db->exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON register WHEN NEW.Amount = 0 "
                            "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    FileRecord failed{{}, user.userId, u("Failed"), QDate(2024, 2, 1), {}, {}};
    // After the throw, neither the file record nor any of its rows remains, so the save is undone
    // as a whole.
    EXPECT_ANY_THROW(saveTransactionsAs(*db, failed, rows, progress));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM \"file\" WHERE FileName = 'Failed'")), u("0"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM register")), u("4"));
}

// Two thousand rows are copied.
TEST_F(ExportCommand, SaveAsOfThousandsWaitsOnlyForTheNewFilesIdentifier) {
    std::vector<ExportRow> rows;
    for (int i = 0; i < 2000; ++i) {
        rows.push_back(sampleRows()[std::size_t(i % 4)]);
    }
    FileRecord copy{{}, user.userId, u("Copy"), QDate(2024, 2, 1), {}, {}};
    NullProgress progress;
    const QDateTime before = clock.now();
    saveTransactionsAs(*db, copy, rows, progress);
    // The fixture clock may advance at most 20 ms during the whole save.
    EXPECT_LE(before.msecsTo(clock.now()), 20);
    QStringList ids;
    db::Statement st(*db, QStringLiteral("SELECT RegisterID FROM register WHERE FileID = :f ORDER BY rowid"));
    st.bind(":f", copy.fileId);
    while (st.step()) {
        ids << st.text(0);
    }
    ASSERT_EQ(ids.size(), 2000);
    // Looks for any neighbouring pair in rowid order that is not strictly increasing by
    // recordIdLess; none may exist.
    EXPECT_TRUE(std::adjacent_find(ids.begin(), ids.end(), [](const QString& a, const QString& b) {
                    return !db::recordIdLess(a, b);
                }) == ids.end());
}
