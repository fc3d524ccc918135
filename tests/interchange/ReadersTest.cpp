/*
 * Tests the import readers for OFX, QIF, CSV and the bell-separated .tvk and .tv3 layouts, along
 * with the amount parser, decimal-mark voting and the .tvk cipher. Each test reads a fixture file
 * or an inline text through a fresh Reading and compares the rows, flattened by describe(), with
 * expected strings. Reading fixes the locale, the current date and a scripted prompter, so results
 * do not depend on the machine running the tests. Failures are checked by catching ImportError and
 * comparing its message. Prompts are checked through the texts the prompter recorded, and scripted
 * answers must be queued before the read that asks for them.
 */
#include "interchange/Readers.h"
#include "interchange/AmountText.h"
#include "interchange/CsvReader.h"
#include "interchange/OlderReaders.h"
#include "interchange/QuillEncryption.h"
#include "interchange/TextCodec.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/MarkingTranslator.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

using namespace tv;

namespace {

// Decodes the literal as UTF-8, so the escaped multi-byte sequences in expectations become single
// characters rather than one Latin-1 character per byte.
QString u(const char* text) {
    return QString::fromUtf8(text);
}

// TV_FIXTURES is a string macro supplied at build time; the name is appended after a slash.
QString fixture(const char* name) {
    return QStringLiteral(TV_FIXTURES "/") + QLatin1String(name);
}

// An absent amount gives an empty string, so a row's missing income or expense shows as nothing
// between two bars; a present one prints with exactly two decimals, e.g. 12.5 as "12.50".
QString money(const std::optional<Money>& m) {
    return m ? m->toPlainString(2) : QString();
}

// A staged row as "date|pay type|payee|memo|income|expense|cleared", with "!" for an unticked row.
QString describe(const StagedRow& r) {
    // The "!" goes before the joined fields rather than into a field, so an unticked row reads
    // "!2024-…|…". An invalid date, such as a missing clear date, prints as an empty string, which
    // leaves the last field blank.
    return (r.select ? QString() : QStringLiteral("!")) + QStringList{r.date.toString(Qt::ISODate),
                                                                      r.payType,
                                                                      r.payee,
                                                                      r.memo,
                                                                      money(r.income),
                                                                      money(r.expense),
                                                                      r.clearDate.toString(Qt::ISODate)}
                                                              .join(QLatin1Char('|'));
}

// Keeps the reader's row order, so expectations also check that rows are not re-sorted by date.
QStringList describe(const StagedImport& staged) {
    QStringList out;
    for (const StagedRow& r : staged.rows) {
        out << describe(r);
    }
    return out;
}

// Bundles everything a ReadContext borrows by reference, so the members must outlive each read.
// Tests build a new Reading per case so queued answers and recorded prompts never carry over.
struct Reading {
    ScriptedPrompter prompter;
    NullProgress progress;
    QLocale locale{QLocale::English, QLocale::UnitedStates};
    // A QIF transaction whose D line is empty takes this date, as the "D\nT10" case below shows.
    QDate today{2024, 6, 30};
    // Left empty, the reader settles the day/month order from the file or, failing that, from the
    // locale; setting it forces one order for the whole file.
    std::optional<DateOrder> dateOrder;

    // Returns the reader's optional result unchecked; callers ASSERT_TRUE before dereferencing it.
    std::optional<StagedImport> file(const QString& path) {
        ReadContext context{prompter, progress, locale, today, dateOrder};
        return readImportFile(path, context);
    }
    // Dereferences the result without a check, so it suits only texts whose read cannot come back
    // empty; the enciphered .tvk cases call readImportText directly to observe an empty result.
    StagedImport text(ImportFormat format, const QString& text) {
        ReadContext context{prompter, progress, locale, today, dateOrder};
        return *readImportText(format, text, context);
    }
    // Any ImportError becomes its message. A read that succeeds returns "no error", so a failed
    // expectation prints a readable value; other exception types propagate and fail the test.
    QString error(const QString& path) {
        try {
            file(path);
        } catch (const ImportError& e) {
            return e.message();
        }
        return QStringLiteral("no error");
    }
    QString error(ImportFormat format, const QString& content) {
        try {
            text(format, content);
        } catch (const ImportError& e) {
            return e.message();
        }
        return QStringLiteral("no error");
    }
};

// Collects only the ISO dates, for tests that are about how a file's date order is decided.
QStringList datesOf(const StagedImport& staged) {
    QStringList out;
    for (const StagedRow& r : staged.rows) {
        out << r.date.toString(Qt::ISODate);
    }
    return out;
}

// A file of the older layouts with one withdrawal on each date: .tvk with its header, or .tv3.
QString olderFile(ImportFormat format, const QStringList& dates) {
    const QString bell(QChar(7));
    QString text = format == ImportFormat::Tvk
                       ? u("Date\aPay Type\aPayee\aMemo\aDeposit\aWithdraw\aBalance\aCleared\a\a\n")
                       : u("Date\aPay Type\aCheck No.\aPayee\aMemo\aAmount\aCleared\a\n");
    // A .tvk row puts "   1.00" in the Withdraw field and "o" in Cleared; a .tv3 row puts 1 in the
    // Amount field and 0 in the field after it. Either way each date yields one row whose only
    // variable part is the date.
    for (const QString& d : dates) {
        text += format == ImportFormat::Tvk ? d + u("\aCard\aShop\a\a\a   1.00\a\ao\a\n")
                                            : d + u("\aCard\a\aShop\a\a1\a0\a\a\n");
    }
    return text.replace(u("\a"), bell);
}

// Covers the C locale, both English orders of day and month, and a decimal-comma locale, so tests
// looping over it show that a file's own data, not the locale, decides.
const QLocale kLocales[] = {QLocale::c(), QLocale(QLocale::English, QLocale::UnitedKingdom),
                            QLocale(QLocale::German, QLocale::Germany),
                            QLocale(QLocale::English, QLocale::UnitedStates)};

} // namespace

TEST(OfxReader, ReadsBankFilesInTheirCommonShapes) {
    struct Case {
        const char* file;
        QStringList rows;
    };
    // Expected rows are in file order. An expense without a check number shows pay type "Import",
    // income without one shows an empty pay type, and each OFX row's clear date equals its posted
    // date.
    const Case cases[] = {
        {"bank-sgml.ofx",
         {u("2024-01-05|1042|Caf\xC3\xA9 Rouge|Dinner||125.00|2024-01-05"),
          u("2024-01-06||Payroll||1500.50||2024-01-06"),
          // A check number on a credit is its reference.
          u("2024-01-07|77|Refund|Store credit|20.00||2024-01-07")}},
        {"oneline.qfx",
         {u("2024-02-02|Import|STREAMING SERVICE|||9.99|2024-02-02"),
          u("2024-02-29||INTEREST PAID||0.42||2024-02-29")}},
        {"card-xml.ofx",
         {u("2024-03-10|Import|Caf\xC3\xA9 & Bar|Table 4||42.10|2024-03-10"),
          u("2024-03-12||Thank you||200.00||2024-03-12")}},
        {"money.ofc",
         {u("2024-01-03|2207|Hardware store|||64.20|2024-01-03"),
          u("2024-01-04|88|Deposit slip|Cash and coins|310.00||2024-01-04")}},
        {"two-statements.qbo",
         {u("2024-03-03|Import|Bakery M\xC3\xBCller|||3.50|2024-03-03"),
          u("2024-03-04||Transfer in||250.00||2024-03-04")}},
    };
    for (const Case& c : cases) {
        Reading reading;
        const auto staged = reading.file(fixture(c.file));
        ASSERT_TRUE(staged) << c.file;
        EXPECT_EQ(describe(*staged), c.rows) << c.file;
        // Every one of the extensions .ofx, .qfx, .ofc and .qbo is reported as the one Ofx format.
        EXPECT_EQ(staged->layout.format, ImportFormat::Ofx);
    }
}

TEST(OfxReader, KeepsTheClosingBalanceOfItsOneStatement) {
    struct Case {
        const char* file;
        QDate date; // invalid: no balance kept
        qint64 cents;
    };
    // An invalid date means no statement balance is expected. Cents are whole hundredths, e.g.
    // 139550 is 1395.50 and -15790 is -157.90.
    const Case cases[] = {
        {"bank-sgml.ofx", {2024, 1, 10}, 139550}, // the end of the transaction list
        {"card-xml.ofx", {2024, 3, 15}, -15790},  // a card's balance owed is negative
        {"oneline.qfx", {2024, 2, 29}, 10000},    // whole currency units, one line
        {"two-statements.qbo", {}, 0},            // two accounts: whose balance?
        {"bank.qif", {}, 0},                      // QIF says none
    };
    for (const Case& c : cases) {
        Reading reading;
        const auto staged = reading.file(fixture(c.file));
        ASSERT_TRUE(staged) << c.file;
        ASSERT_EQ(staged->statement.has_value(), c.date.isValid()) << c.file;
        if (c.date.isValid()) {
            EXPECT_EQ(staged->statement->date, c.date) << c.file;
            EXPECT_EQ(staged->statement->balance, Money::fromCents(c.cents)) << c.file;
        }
    }
    Reading reading;
    // The BALAMT "1.2.3" cannot be read as an amount; the read still succeeds with its one
    // transaction and simply keeps no statement, rather than refusing the file.
    const auto odd =
        reading.text(ImportFormat::Ofx,
                     u("<OFX><STMTRS><BANKTRANLIST><STMTTRN><DTPOSTED>20240101<TRNAMT>1</STMTTRN>"
                       "</BANKTRANLIST><LEDGERBAL><BALAMT>1.2.3<DTASOF>20240131</LEDGERBAL></STMTRS></OFX>"));
    EXPECT_EQ(odd.rows.size(), 1U) << "an unreadable balance leaves the transactions";
    EXPECT_FALSE(odd.statement);
}

TEST(OfxReader, RefusesWhatItCannotRead) {
    Reading reading;
    EXPECT_EQ(
        reading.error(fixture("investment.ofx")),
        u("This file holds an investment statement. Only bank and credit card statements can be imported."));
    // The folder holds small files written on the spot, so each malformed shape is tested through
    // the same file path a user's download would take.
    test::TestFolder folder;
    const auto write = [&](const char* name, const char* body) {
        test::writeFile(folder.file(QLatin1String(name)), QByteArray(body));
        return folder.file(QLatin1String(name));
    };
    EXPECT_EQ(reading.error(write("a.ofx", "<OFX><STMTTRN><DTPOSTED>2024XX01<TRNAMT>1</STMTTRN></OFX>")),
              u("Line 1: '2024XX01' is not a valid date"));
    // A lone comma is accepted as a decimal mark in OFX (see the next test), but a point-grouped
    // value with a comma decimal is refused outright.
    EXPECT_EQ(
        reading.error(write("b.ofx", "<OFX><STMTTRN><DTPOSTED>20240101<TRNAMT>1.234,5</STMTTRN></OFX>")),
        u("Line 1: '1.234,5' is not a valid amount"));
    EXPECT_EQ(reading.error(write("c.ofx", "not a statement")),
              u("This file holds no Open Financial Exchange statement."));
    // The .pdf extension is refused with a generic message even though the file is empty.
    EXPECT_EQ(reading.error(write("d.pdf", "")), u("File Not Supported"));
}

TEST(OfxReader, AmountsReadTheSameInEveryNumberFormat) {
    const char* body = "<OFX><STMTTRN><DTPOSTED>20240101<TRNAMT>-12.50<NAME>A</STMTTRN>"
                       "<STMTTRN><DTPOSTED>20240102<TRNAMT>7,25<NAME>B</STMTTRN></OFX>";
    // The same OFX text gives identical rows in a German and an English locale: -12.50 becomes an
    // expense and "7,25" becomes an income of 7.25.
    for (const QLocale& locale : {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English)}) {
        Reading reading;
        reading.locale = locale;
        EXPECT_EQ(
            describe(reading.text(ImportFormat::Ofx, u(body))),
            (QStringList{u("2024-01-01|Import|A|||12.50|2024-01-01"), u("2024-01-02||B||7.25||2024-01-02")}))
            << locale.name().toStdString();
    }
}

TEST(QifReader, ReadsDatesAmountsNumbersAndSplits) {
    Reading reading;
    const auto staged = reading.file(fixture("bank.qif"));
    ASSERT_TRUE(staged);
    // Rows keep file order (the 01-16 row comes before the 01-07 row), and only some rows carry a
    // clear date.
    EXPECT_EQ(describe(*staged),
              (QStringList{u("2004-01-05|1001|Landlord|January rent||1234.56|2004-01-05"),
                           u("2004-01-16|1002|Grocer|||50.00|"), u("2004-01-07||Interest||0.50||"),
                           u("2004-01-08|Import|Cash machine|||75.00|2004-01-08")}));
    QStringList categories;
    for (const StagedRow& r : staged->rows) {
        categories << r.category;
    }
    // The third row has no category and yields an empty string; "Food:Groceries" shows the
    // colon-separated form is kept whole.
    EXPECT_EQ(categories, (QStringList{u("Rent"), u("Food:Groceries"), QString(), u("Savings")}));
    // A plain bank QIF asks no questions at all.
    EXPECT_TRUE(reading.prompter.shown().empty());
}

TEST(QifReader, DateShapesAndAmountSigns) {
    struct Case {
        QLocale locale;
        const char* lines;
        const char* row;
    };
    // The shapes covered are eight-digit MMDDYYYY, an apostrophe before a two-digit year, a
    // trailing minus, a leading point, a currency sign, and two-digit years where 49 gives 2049
    // and 1951 stays written in full. An empty D takes Reading's today. A number line of "-" or
    // "DEPOSIT" is not kept as the pay type.
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), "D12312023\nT-.50", "2023-12-31|Import||||0.50|"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "D1/15'23\nT1,234.56-",
         "2023-01-15|Import||||1234.56|"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "D1/15/1951\nT+5", "1951-01-15||||5.00||"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), "D15/01/49\nT$ 7", "2049-01-15||||7.00||"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "D\nT10\nN-", "2024-06-30||||10.00||"},
        {QLocale(QLocale::English, QLocale::UnitedStates), "D2/2/24\nT-3\nNDEPOSIT",
         "2024-02-02|Import||||3.00|"},
    };
    for (const Case& c : cases) {
        Reading reading;
        reading.locale = c.locale;
        // Each case is wrapped in a bank header and a closing "^", so the reader sees exactly one
        // transaction.
        const auto staged = reading.text(ImportFormat::Qif, u("!Type:Bank\n") + u(c.lines) + u("\n^\n"));
        ASSERT_EQ(staged.rows.size(), 1u) << c.lines;
        EXPECT_EQ(describe(staged.rows[0]), u(c.row)) << c.lines;
    }
}

TEST(QifReader, AsksWhichBlockToRead) {
    {
        Reading reading;
        // One "yes" answer means only the first block offered is read, and exactly one question is
        // asked; its text separates its lines with CRLF.
        reading.prompter.answer(true);
        const auto staged = reading.file(fixture("cards.qif"));
        EXPECT_EQ(describe(*staged),
                  QStringList{u("2024-03-01|Import|Book shop \xE2\x80\x93 caf\xC3\xA9|||19.99|")});
        EXPECT_EQ(reading.prompter.texts(),
                  QStringList{u("Do you want to use transactions for\r\nType: CCard\r\nDescription: ")});
    }
    {
        Reading reading;
        // With two refusals queued, exactly two yes/no questions are asked and the read still
        // yields two rows.
        reading.prompter.answer(false).answer(false);
        EXPECT_EQ(reading.file(fixture("cards.qif"))->rows.size(), 2u);
        EXPECT_EQ(reading.prompter.texts(ScriptedPrompter::Kind::YesNo).size(), 2);
    }
    Reading reading;
    EXPECT_EQ(reading.error(fixture("investment.qif")),
              u("The file holds no bank, cash or credit card transactions."));
    test::TestFolder folder;
    test::writeFile(folder.file(u("bad.qif")), QByteArray("!Type:Bank\nD31/31/2024\n^\n"));
    EXPECT_EQ(reading.error(folder.file(u("bad.qif"))), u("Line 2: '31/31/2024' is not a valid date"));
}

TEST(CsvReader, ReadsHeadersAndBankLayouts) {
    struct Case {
        const char* file;
        QStringList rows;
    };
    // Quoted fields keep their commas and line breaks, a debit without a number shows "Import",
    // and only some bank layouts supply clear dates.
    const Case cases[] = {
        {"general.csv",
         {u("2024-01-05|1001|Smith, Jones & Co|Legal||12.50|"), u("2024-01-06||Two\nline payee||1000.00||"),
          u("2024-01-07|Import|Coffee|Morning, as usual||3.25|")}},
        {"running.csv",
         {u("2024-01-10|Import|ATM WITHDRAWAL|||60.00|2024-01-10"),
          u("2024-01-11||DEPOSIT||250.00||2024-01-11")}},
        {"status.csv",
         {u("2024-01-12|301|Water bill|||45.10|2024-01-12"), u("2024-01-13||Payroll||800.00||2024-01-13")}},
        {"numbered.csv",
         {u("2024-01-14|Import|Power|Account 5||80.00|2024-01-14"),
          u("2024-01-15|1003|Check|||20.00|2024-01-15")}},
    };
    for (const Case& c : cases) {
        Reading reading;
        const auto staged = reading.file(fixture(c.file));
        ASSERT_TRUE(staged) << c.file;
        EXPECT_EQ(describe(*staged), c.rows) << c.file;
    }
    Reading reading;
    const auto general = reading.file(fixture("general.csv"));
    // The doubled quotes inside a quoted CSV field come back as single quotes.
    EXPECT_EQ(general->rows[0].text(StagedText::Note1), u("He said \"paid\""));
    // A column is visible only when the file's header names it: here Note 1, but neither Note 2
    // nor Payee 2.
    EXPECT_TRUE(general->layout.visible(StagedColumn::Note1));
    EXPECT_FALSE(general->layout.visible(StagedColumn::Note2));
    EXPECT_FALSE(general->layout.visible(StagedColumn::Payee2));
}

// A file's header names are matched in English whatever language the program shows.
TEST(CsvReader, HeaderNamesDoNotFollowTheLanguage) {
    // While marks is alive, translated texts come back wrapped in «», so title() shows the header
    // was matched in English while shownTitle() goes through translation.
    const test::MarkingTranslator marks;
    Reading reading;
    const auto general = reading.file(fixture("general.csv"));
    ASSERT_TRUE(general);
    EXPECT_TRUE(general->layout.visible(StagedColumn::Note1));
    EXPECT_FALSE(general->layout.visible(StagedColumn::Note2));
    EXPECT_EQ(general->layout.title(StagedColumn::Note1), u("Note 1"));
    EXPECT_EQ(general->layout.shownTitle(StagedColumn::Note1), u("«Note 1»"));
}

TEST(CsvReader, StopsOnWhatItCannotRead) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"Date,Amount\n13/45/2024,1", "Line 2, column 1 (Date): '13/45/2024' is not a valid date"},
        {"Date,Payee,Amount\n1/2/2024,x", "Line 2, column 3 (Amount): the line ends before this column"},
        // Lines are the file's own, a quoted line break counting too.
        {"Date,Payee\n1/2/2024,\"two\nlines\"\n\n99/99/2024,x",
         "Line 5, column 1 (Date): '99/99/2024' is not a valid date"},
        {"Date,Payee,Amount\n1/2/2024,x,12.5O", "Line 2, column 3 (Amount): '12.5O' is not a valid amount"},
        {"Date,Payee\n1/2/2024,\"open", "Error at 2, 11: Terminating '\"' missing"},
    };
    for (const Case& c : cases) {
        Reading reading;
        try {
            reading.text(ImportFormat::Csv, u(c.text));
            // Reached only when no ImportError was thrown, which makes that case fail.
            ADD_FAILURE() << c.text;
        } catch (const ImportError& e) {
            EXPECT_EQ(e.message(), u(c.error));
        }
    }
}

TEST(AmountText, ReadsBankAmountsExactlyOrNotAtAll) {
    using F = AmountReading::Fault;
    struct Case {
        const char* text;
        DecimalMark mark;
        const char* value; // empty when refused
        F fault;
    };
    // Values print to four decimals. Accepted: currency signs, parentheses or a trailing minus for
    // negatives, a leading point, and space or non-breaking-space grouping. Refused as Malformed:
    // groups not of three digits, a mark against the one given, a leading comma, a sign inside the
    // digits, a doubled sign or an unclosed parenthesis. Anything past 99,999,999.9999 is
    // TooLarge, including a fifth decimal that carries past the limit and digit strings far beyond
    // any integer size.
    const Case cases[] = {
        {"$1,234.50", DecimalMark::Point, "1234.5000", F::None},
        {"($1,234.50)", DecimalMark::Point, "-1234.5000", F::None},
        {"1,234.56-", DecimalMark::Point, "-1234.5600", F::None},
        {"+.5", DecimalMark::Point, "0.5000", F::None},
        {"1.234,50 \xE2\x82\xAC", DecimalMark::Comma, "1234.5000", F::None},
        {"-1 234,5", DecimalMark::Comma, "-1234.5000", F::None},
        {"12\xC2\xA0"
         "345\xC2\xA0"
         "678.90",
         DecimalMark::Point, "12345678.9000", F::None},
        {"- 45.90", DecimalMark::Point, "-45.9000", F::None},
        {"1 5", DecimalMark::Point, "", F::Malformed},
        {"1 234.5 6", DecimalMark::Point, "", F::Malformed},
        {"1 234,567.00", DecimalMark::Point, "", F::Malformed},
        {"99,999,999.9999", DecimalMark::Point, "99999999.9999", F::None},
        {"1,23,456.00", DecimalMark::Point, "", F::Malformed},
        {"1.234,56", DecimalMark::Point, "", F::Malformed},
        {",123", DecimalMark::Point, "", F::Malformed},
        {"12-34", DecimalMark::Point, "", F::Malformed},
        {"--5", DecimalMark::Point, "", F::Malformed},
        {"(5", DecimalMark::Point, "", F::Malformed},
        {"n/a", DecimalMark::Point, "", F::Malformed},
        {"-", DecimalMark::Point, "", F::Malformed},
        {"100,000,000", DecimalMark::Point, "", F::TooLarge},
        {"-99999999.99995", DecimalMark::Point, "", F::TooLarge},
        {"922337203685477.5807", DecimalMark::Point, "", F::TooLarge},
        {"99999999999999999999999", DecimalMark::Point, "", F::TooLarge},
    };
    for (const Case& c : cases) {
        const AmountReading read = readAmount(u(c.text), c.mark);
        // A refused reading carries no value and so compares as an empty string.
        EXPECT_EQ(read.value ? read.value->toPlainString(4) : QString(), u(c.value)) << c.text;
        EXPECT_EQ(read.fault, c.fault) << c.text;
    }
}

TEST(AmountText, TheFileDecidesItsDecimalMarkOrTheUserDoes) {
    struct Case {
        QStringList amounts;
        std::optional<DecimalMark> agreed;
    };
    // "45,90" or a point-grouped "1.234,56" votes comma; a repeated point in "1.234.567" can only
    // be grouping, so it also votes comma. A lone "1,234" reads either way and leaves the answer
    // open, as do conflicting votes. Plain integers and empty text cast no vote, so {12, ""} ends
    // as Point.
    const Case cases[] = {
        {{u("-45,90"), u("12")}, DecimalMark::Comma},
        {{u("-1.234,56"), u("1,234")}, DecimalMark::Comma},
        {{u("1.234.567")}, DecimalMark::Comma},
        {{u("45.90"), u("1.234")}, DecimalMark::Point},
        {{u("1,234,567")}, DecimalMark::Point},
        {{u("12"), u("")}, DecimalMark::Point},
        {{u("1,234")}, std::nullopt},
        {{u("1.234"), u("7")}, std::nullopt},
        {{u("45,90"), u("45.90")}, std::nullopt},
    };
    for (const Case& c : cases) {
        DecimalMarkVotes votes;
        for (const QString& a : c.amounts) {
            votes.add(a);
        }
        EXPECT_EQ(votes.agreed(), c.agreed) << c.amounts.join(u' ').toStdString();
    }
    // An open vote is settled by asking; a "yes" answer chooses the comma, and the question quotes
    // one of the file's amounts as its example.
    DecimalMarkVotes open;
    open.add(u("1,234"));
    ScriptedPrompter prompter;
    prompter.answer(true);
    EXPECT_EQ(open.decide(prompter), DecimalMark::Comma);
    EXPECT_TRUE(prompter.texts().front().startsWith(u("The amounts of this file, such as '1,234', ")));
}

// The amount's sign decides the direction: a number beside a deposit is its reference.
TEST(Readers, ANumberOnADepositLeavesItADeposit) {
    struct Case {
        ImportFormat format;
        const char* text;
        const char* row;
        bool expense;
    };
    // In QIF the order of the N and T lines does not matter. A non-numeric number such as "EFT" is
    // dropped, and "1000" on a negative amount stays as a check number. In CSV a number in a Check
    // No. or Pay Type column on a positive amount is kept as its reference.
    const Case cases[] = {
        {ImportFormat::Qif, "!Type:Bank\nD1/9/2024\nT543.00\nN101\nPpaycheck\n^\n",
         "2024-01-09|101|paycheck||543.00||", false},
        {ImportFormat::Qif, "!Type:Bank\nD1/9/2024\nN101\nT543.00\nPpaycheck\n^\n",
         "2024-01-09|101|paycheck||543.00||", false},
        {ImportFormat::Qif, "!Type:Bank\nD1/9/2024\nNEFT\nT20\n^\n", "2024-01-09||||20.00||", false},
        {ImportFormat::Qif, "!Type:Bank\nD1/9/2024\nN1000\nT-80\n^\n", "2024-01-09|1000||||80.00|", true},
        {ImportFormat::Ofx,
         "<OFX><STMTTRN><DTPOSTED>20240109<TRNAMT>543.00<CHECKNUM>101<NAME>pay</STMTTRN></OFX>",
         "2024-01-09|101|pay||543.00||2024-01-09", false},
        {ImportFormat::Csv, "Date,Check No.,Payee,Amount\n1/9/2024,101,pay,543.00",
         "2024-01-09|101|pay||543.00||", false},
        {ImportFormat::Csv, "Date,Payee,Amount,Pay Type\n1/9/2024,pay,543.00,101",
         "2024-01-09|101|pay||543.00||", false},
    };
    for (const Case& c : cases) {
        Reading reading;
        const auto staged = reading.text(c.format, u(c.text));
        ASSERT_EQ(staged.rows.size(), 1u) << c.text;
        EXPECT_EQ(describe(staged.rows[0]), u(c.row)) << c.text;
        // stagedAmount tells the direction from the sign alone, so a deposit carrying a number
        // must still come out false.
        EXPECT_EQ(stagedAmount(staged.rows[0]).expense, c.expense) << c.text;
    }
}

TEST(Readers, DecimalCommaFilesReadInEveryLocale) {
    const QStringList qif{u("2024-01-09|101|paycheck||543.00||"), u("2024-01-10|Import|Bakery|||45.90|"),
                          u("2024-01-11|102|Rent|||1234.56|")};
    const QStringList csv{u("2024-01-12|Import|Grocer|weekly; usual||45.90|"),
                          u("2024-01-13||Employer||1234.56||")};
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German)}) {
        Reading reading;
        reading.locale = locale;
        // The QIF fixture's dates read both ways; the CSV fixture's 01/13 puts its month first.
        if (locale.language() == QLocale::English) {
            EXPECT_EQ(describe(*reading.file(fixture("decimal-comma.qif"))), qif);
        }
        EXPECT_EQ(describe(*reading.file(fixture("semicolon.csv"))), csv);
        const auto comma = reading.text(
            ImportFormat::Csv, u("Date,Payee,Amount\n2024-01-12,A,\"45,90\"\n2024-01-13,B,\"-1.234,56\""));
        EXPECT_EQ(describe(comma),
                  (QStringList{u("2024-01-12||A||45.90||"), u("2024-01-13|Import|B|||1234.56|")}));
        const auto qifText = reading.text(ImportFormat::Qif, u("!Type:Bank\nD2024-01-12\nT-45,90\n^\n"
                                                               "D2024-01-13\nT-1.234,56\n^\n"));
        EXPECT_EQ(describe(qifText),
                  (QStringList{u("2024-01-12|Import||||45.90|"), u("2024-01-13|Import||||1234.56|")}));
        EXPECT_TRUE(reading.prompter.shown().empty());
    }
}

TEST(Readers, AFileThatReadsEitherWayAsksOnce) {
    // "1,234" and "-2,500" both fit either mark, so the whole file depends on one answer.
    const char* text = "Date,Payee,Amount\n1/12/2024,A,\"1,234\"\n1/13/2024,B,\"-2,500\"\n";
    for (const bool comma : {true, false}) {
        Reading reading;
        // True chooses the comma, making the amounts 1.234 and -2.5; false chooses the point,
        // making them 1234 and -2500.
        reading.prompter.answer(comma);
        QStringList amounts;
        for (const StagedRow& r : reading.text(ImportFormat::Csv, u(text)).rows) {
            // Rebuilds the signed value, an expense counting as negative, so a single list
            // compares both directions.
            amounts << (r.income ? *r.income : -*r.expense).toPlainString(4);
        }
        const QStringList expected =
            comma ? QStringList{u("1.2340"), u("-2.5000")} : QStringList{u("1234.0000"), u("-2500.0000")};
        EXPECT_EQ(amounts, expected);
        // However many ambiguous amounts the file holds, exactly one yes/no question is asked.
        EXPECT_EQ(reading.prompter.texts(ScriptedPrompter::Kind::YesNo).size(), 1);
    }
}

TEST(Readers, RefusalsNameTheLineAndQuoteTheFile) {
    struct Case {
        ImportFormat format;
        QString text;
        const char* error;
    };
    const Case cases[] = {
        {ImportFormat::Qif, u("!Type:Bank\n\nD31/ 31/2026\n^\n"),
         "Line 3: '31/ 31/2026' is not a valid date"},
        {ImportFormat::Qif, u("!Type:Bank\nD1/2/2024\nT12,34.5\n^\n"),
         "Line 3: '12,34.5' is not a valid amount"},
        {ImportFormat::Qif, u("!Type:Bank\nD1/2/2024\nT100,000,000.00\n^\n"),
         "Line 3: '100,000,000.00' is larger than the largest amount, 99,999,999.9999"},
        {ImportFormat::Csv, u("Date,Payee,Amount\n1/2/2024,x,1.50\n1/3/2024,y,-123456789.00"),
         "Line 3, column 3 (Amount): '-123456789.00' is larger than the largest amount, 99,999,999.9999"},
        {ImportFormat::Csv, u("Date,Payee,Amount\n1/2/2024,x,\"1,23,456.00\""),
         "Line 2, column 3 (Amount): '1,23,456.00' is not a valid amount"},
        {ImportFormat::Csv, u("Date,Payee,Amount\n1/2/2024,x,1") + QChar(0) + u(".50"),
         "Line 2, column 3 (Amount): '1\xE2\x90\x80.50' is not a valid amount"},
        {ImportFormat::Tv3,
         u("header\n") +
             QStringList{u("1/5/04"), u(""), u(""), u("Boss"), u(""), u("123456789.00")}.join(QChar(7)),
         "Line 2: '123456789.00' is larger than the largest amount, 99,999,999.9999"},
        // Too many digits for the money type at all: refused, never read as 0.
        {ImportFormat::Tv3,
         u("header\n") +
             QStringList{u("1/5/04"), u(""), u(""), u("Boss"), u(""), u("99999999999999999999999")}.join(
                 QChar(7)),
         "Line 2: '99999999999999999999999' is larger than the largest amount, 99,999,999.9999"},
        {ImportFormat::Csv, u("Date|Payee|Amount\n1/2/2024|x|1"),
         "Line 1: the columns seem to be separated by '|'. Only a comma, a semicolon or a tab can separate "
         "them."},
        {ImportFormat::Csv, u("Name,Value\nx,1"),
         "Line 1: the header names no column that can be imported, such as Date, Payee or Amount."},
    };
    for (const Case& c : cases) {
        Reading reading;
        try {
            reading.text(c.format, c.text);
            ADD_FAILURE() << c.text.toStdString();
        } catch (const ImportError& e) {
            EXPECT_EQ(e.message(), u(c.error));
        }
    }
    Reading reading;
    EXPECT_EQ(reading.error(fixture("huge.ofx")),
              u("Line 4: '922337203685477.5807' is larger than the largest amount, 99,999,999.9999"));
    EXPECT_EQ(reading.error(fixture("utf16-nomark.csv")),
              u("This file is UTF-16 text without a byte-order mark. Save it as UTF-8, or as UTF-16 with a "
                "byte-order mark, and import it again."));
}

TEST(CsvReader, TakesTheSeparatorTheHeaderUses) {
    const QStringList rows{u("2024-01-12|Import|Grocer|||45.90|"), u("2024-01-13||Employer||12.00||")};
    // The same text with its comma replaced by a semicolon or a tab must give identical rows,
    // since the reader takes the separator from the header line.
    for (const char* separator : {",", ";", "\t"}) {
        const QString text = u("Date,Payee,Amount\n1/12/2024,Grocer,-45.90\n1/13/2024,Employer,12\n")
                                 .replace(u(","), u(separator));
        Reading reading;
        EXPECT_EQ(describe(reading.text(ImportFormat::Csv, text)), rows) << separator;
    }
}

TEST(QifReader, ARepeatedHeaderAsksOnce) {
    QString text;
    // A hundred thousand identical headers come before the first transaction and must not each
    // raise a question.
    for (int i = 0; i < 100000; ++i) {
        text += u("!Type:Bank\n");
    }
    text += u("D1/2/2024\nT-5\n^\n!Type:CCard\nD1/3/2024\nT-6\n^\n!Type:Bank\nD1/4/2024\nT-7\n^\n");
    Reading reading;
    // One "yes" answer yields the two Bank-typed transactions and leaves out the CCard one, with
    // just one question asked.
    reading.prompter.answer(true);
    EXPECT_EQ(describe(reading.text(ImportFormat::Qif, text)),
              (QStringList{u("2024-01-02|Import||||5.00|"), u("2024-01-04|Import||||7.00|")}));
    EXPECT_EQ(reading.prompter.texts(ScriptedPrompter::Kind::YesNo).size(), 1);
}

TEST(OlderReaders, Tv3DatesByShape) {
    // The day above 12 on 25/12/2004 puts the day first in the whole file; 2004-13-45 is no date.
    Reading reading;
    const auto staged = reading.file(fixture("older.tv3"));
    EXPECT_EQ(describe(*staged),
              (QStringList{u("2004-05-01|101|Plumber|Pipes||85.50|2004-07-01"),
                           u("2004-05-12||Salary||1000.00||"), u("2004-12-25|Void 102|Nobody|||0.00|"),
                           u("2004-12-31|Debit Card|Caf\xC3\xA9|||12.25|")}));
    // The one line that cannot be a date is dropped and counted, and the read goes on.
    EXPECT_EQ(staged->dropped.count, 1);
    struct Case {
        const char* text;
        QDate date;
    };
    // Each a file of its own: a date that reads both ways takes the English (US) order.
    const Case cases[] = {
        {"1/5/04", {2004, 1, 5}},
        {"13/5/04", {2004, 5, 13}},
        {"5/13/04", {2004, 5, 13}},
        {"1/12/04", {2004, 1, 12}},
        {"1/5/2004", {2004, 1, 5}},
        {"12/05/49", {2049, 12, 5}},
        {"13/05/50", {1950, 5, 13}},
        {"1/13/2004", {2004, 1, 13}},
        {"31.12.2004", {2004, 12, 31}},
        {"2004-05-13", {2004, 5, 13}},
        {"2004-13-05", {2004, 5, 13}},
        {"12-5-2004", {2004, 12, 5}},
        {"2004/1/5", {2004, 1, 5}},
        {"1 Dec 2013", {2013, 12, 1}},
        {"1/5/2004x", {}},
        {"1/5-04", {}},
        {"104", {}},
    };
    // Each date gets a file of its own, so no other date can settle the order. "2004-13-05" is
    // read year first with the day before the month, since 13 cannot be a month. Shapes that are
    // no date fail the file's only row, so the read ends in the "No line of the file could be
    // read" error.
    for (const Case& c : cases) {
        Reading one;
        const QString text = olderFile(ImportFormat::Tv3, {u(c.text)});
        if (c.date.isValid()) {
            EXPECT_EQ(datesOf(one.text(ImportFormat::Tv3, text)), QStringList{c.date.toString(Qt::ISODate)})
                << c.text;
        } else {
            EXPECT_TRUE(one.error(ImportFormat::Tv3, text).startsWith(u("No line of the file could be read")))
                << c.text;
        }
    }
}

// The same file reads the same under every locale when its dates settle their order.
TEST(FileDates, TheFileDecidesTheOrderOfItsDates) {
    struct Case {
        ImportFormat format;
        QString text;
        QStringList dates;
    };
    // Closes each QIF transaction with a one-unit withdrawal, so each case's text is mostly its D
    // lines.
    const QString qifRows = u("T-1\n^\n");
    const Case cases[] = {
        // 20 is no month: the day comes first, also in the date before it.
        {ImportFormat::Qif,
         u("!Type:Bank\nD6/ 1/94\n") + qifRows + u("D20/1/94\n") + qifRows,
         {u("1994-01-06"), u("1994-01-20")}},
        // 20 is no month in second place: month first (once refused outside the US English locale).
        {ImportFormat::Qif,
         u("!Type:Bank\nD6/1/97\n") + qifRows + u("D9/20/97\n") + qifRows,
         {u("1997-06-01"), u("1997-09-20")}},
        // Eight digits stay MMDDYYYY beside dates that put the day first.
        {ImportFormat::Qif,
         u("!Type:Bank\nD12312023\n") + qifRows + u("D2/1/2024\n") + qifRows + u("D13/1/2024\n") + qifRows,
         {u("2023-12-31"), u("2024-01-02"), u("2024-01-13")}},
        {ImportFormat::Csv,
         u("Date,Payee,Amount\n1/2/2026,A,1\n13/2/2026,B,2\n"),
         {u("2026-02-01"), u("2026-02-13")}},
        {ImportFormat::Csv,
         u("Date,Payee,Amount\n1/2/2026,A,1\n1/13/2026,B,2\n"),
         {u("2026-01-02"), u("2026-01-13")}},
        // A four-digit year first settles year first for a date that could read any way.
        {ImportFormat::Csv,
         u("Date,Payee,Amount\n2004/1/6,A,1\n04/1/7,B,2\n"),
         {u("2004-01-06"), u("2004-01-07")}},
        {ImportFormat::Csv,
         u("Date,Payee,Amount\n94/1/6,A,1\n1 Dec 2013,B,2\nDec 2 2013,C,3\n"),
         {u("1994-01-06"), u("2013-12-01"), u("2013-12-02")}},
        {ImportFormat::Tvk,
         olderFile(ImportFormat::Tvk, {u("6/1/94"), u("20/1/94")}),
         {u("1994-01-06"), u("1994-01-20")}},
        {ImportFormat::Tv3,
         olderFile(ImportFormat::Tv3, {u("6/1/94"), u("20/1/94")}),
         {u("1994-01-06"), u("1994-01-20")}},
        {ImportFormat::Tv3,
         olderFile(ImportFormat::Tv3, {u("6/1/94"), u("1/20/94")}),
         {u("1994-06-01"), u("1994-01-20")}},
    };
    // Every case runs under all four locales. Each file settles its own order, so the dates match
    // in every locale and no order is reported as assumed.
    for (const QLocale& locale : kLocales) {
        for (const Case& c : cases) {
            Reading reading;
            reading.locale = locale;
            const StagedImport staged = reading.text(c.format, c.text);
            EXPECT_EQ(datesOf(staged), c.dates) << c.text.toStdString() << locale.name().toStdString();
            EXPECT_FALSE(staged.assumedDateOrder) << c.text.toStdString();
        }
    }
}

TEST(FileDates, WhereEveryDateReadsBothWaysTheUsersOrderDecidesAndIsSaid) {
    const QString qif = u("!Type:Bank\nD6/1/94\nT-1\n^\nD7/2/94\nT-1\n^\n");
    // Every date reads both ways, so the US English locale decides month first and reports that
    // assumption in a readable sentence.
    Reading us;
    StagedImport staged = us.text(ImportFormat::Qif, qif);
    EXPECT_EQ(datesOf(staged), (QStringList{u("1994-06-01"), u("1994-07-02")}));
    ASSERT_TRUE(staged.assumedDateOrder);
    EXPECT_EQ(assumedDateOrderText(*staged.assumedDateOrder),
              u("Dates read as month/day/year (every date of the file reads both ways)."));
    Reading german;
    // The same text under a German locale reads day first and reports DayMonthYear as the assumed
    // order.
    german.locale = QLocale(QLocale::German, QLocale::Germany);
    staged = german.text(ImportFormat::Qif, qif);
    EXPECT_EQ(datesOf(staged), (QStringList{u("1994-01-06"), u("1994-02-07")}));
    EXPECT_EQ(staged.assumedDateOrder, DateOrder::DayMonthYear);
    // An order given with the reading is used for the whole file, and nothing is assumed.
    Reading given;
    given.dateOrder = DateOrder::DayMonthYear;
    staged = given.text(ImportFormat::Qif, qif);
    EXPECT_EQ(datesOf(staged), (QStringList{u("1994-01-06"), u("1994-02-07")}));
    EXPECT_FALSE(staged.assumedDateOrder);
    EXPECT_EQ(given.error(ImportFormat::Csv, u("Date,Payee,Amount\n6/1/94,A,1\n1/20/94,B,2\n")),
              u("Line 3, column 1 (Date): '1/20/94' is not a valid date"));
    // A file whose dates are all year first or named leaves nothing open.
    Reading iso;
    EXPECT_FALSE(iso.text(ImportFormat::Csv, u("Date,Payee,Amount\n2024-01-02,A,1\n2 Jan 2024,B,1\n"))
                     .assumedDateOrder);
}

TEST(FileDates, DatesThatContradictEachOtherAreRefused) {
    struct Case {
        ImportFormat format;
        QString text;
        const char* error;
    };
    // The error names the later date and the earlier date that fixed the order, with that date's
    // line. In the QIF case: header 1, D13/1/94 on 2, its T and ^ on 3 and 4, D6/1/94 on 5, then
    // D1/20/94 on 8.
    const Case cases[] = {
        {ImportFormat::Qif, u("!Type:Bank\nD13/1/94\nT-1\n^\nD6/1/94\nT-1\n^\nD1/20/94\nT-1\n^\n"),
         "Line 8: the date '1/20/94' and the date '13/1/94' on line 2 cannot both be read in one order of "
         "day, "
         "month and year"},
        {ImportFormat::Csv, u("Date,Payee,Amount\n1/13/2024,A,1\n1/2/2024,B,1\n13/1/2024,C,1\n"),
         "Line 4: the date '13/1/2024' and the date '1/13/2024' on line 2 cannot both be read in one order "
         "of "
         "day, month and year"},
        {ImportFormat::Tv3, olderFile(ImportFormat::Tv3, {u("20/1/94"), u("1/20/94")}),
         "Line 3: the date '1/20/94' and the date '20/1/94' on line 2 cannot both be read in one order of "
         "day, "
         "month and year"},
    };
    for (const Case& c : cases) {
        Reading reading;
        EXPECT_EQ(reading.error(c.format, c.text), u(c.error));
    }
}

TEST(OlderReaders, DroppedLinesAreCountedAndQuoted) {
    // The text is header (1), row (2), "junk 1" (3), blank (4), "junk 2" (5), the second row with
    // its header removed by section (6), "junk 3" (7) and "junk 4" (8). The blank line is not
    // counted, so four lines are dropped.
    QString text = olderFile(ImportFormat::Tv3, {u("1/2/2024")}) + u("junk 1\n\njunk 2\n") +
                   olderFile(ImportFormat::Tv3, {u("1/3/2024")}).section(u("\n"), 1) + u("junk 3\njunk 4\n");
    Reading reading;
    const StagedImport staged = reading.text(ImportFormat::Tv3, text);
    EXPECT_EQ(datesOf(staged), (QStringList{u("2024-01-02"), u("2024-01-03")}));
    // The message quotes the first three dropped lines with their numbers and sums up the rest as
    // "1 more".
    EXPECT_EQ(droppedLinesText(staged.dropped),
              u("4 lines could not be read and were left out: line 3 'junk 1', line 5 'junk 2', line 7 'junk "
                "3' and 1 more."));
    EXPECT_EQ(reading.error(ImportFormat::Tvk, olderFile(ImportFormat::Tvk, {}) + u("junk 1\njunk 2\n")),
              u("No line of the file could be read; the first is line 2: 'junk 1'"));
    // A file with only its header has nothing to read, and nothing was left out.
    EXPECT_EQ(reading.text(ImportFormat::Tv3, olderFile(ImportFormat::Tv3, {})).rows.size(), 0u);
}

TEST(QifReader, AFileCutInsideAnAmountIsRefused) {
    Reading reading;
    EXPECT_EQ(reading.error(ImportFormat::Qif, u("!Type:Bank\nD1/2/2024\nPShop\nT-98")),
              u("Line 4: the file ends inside the amount 'T-98' of a transaction that has no closing '^'; it "
                "seems to have been cut off"));
    EXPECT_EQ(reading.error(ImportFormat::Qif, u("!Type:Bank\nD1/2/2024\nPShop\nT-98\n\n")),
              u("Line 4: the file ends inside the amount 'T-98' of a transaction that has no closing '^'; it "
                "seems to have been cut off"));
    // A last transaction that ends on another line is whole without its "^".
    EXPECT_EQ(describe(reading.text(ImportFormat::Qif, u("!Type:Bank\nD1/2/2024\nT-98\nPShop"))),
              QStringList{u("2024-01-02|Import|Shop|||98.00|")});
}

TEST(OlderReaders, TvkPlainAndEnciphered) {
    const QString bell(QChar(7));
    // Each line ends in a bell after its last field, as the .tvk layout writes it.
    auto line = [&](QStringList fields) { return fields.join(bell) + bell; };
    // The header carries an extra bell, giving it one more empty field than a data row.
    const QString header = line({u("Date"), u("Pay Type"), u("Payee"), u("Memo"), u("Deposit"), u("Withdraw"),
                                 u("Balance"), u("Cleared")}) +
                           bell;
    // The third row has an unreadable date and the fourth has only a date; neither appears in the
    // expected rows. The first row's "o" leaves it uncleared, while the second row's marker clears
    // it on its own date.
    const QStringList rows = {
        line({u("1/5/2004"), u("1001"), u("Landlord"), u("Rent"), QString(), u("  500.00"), QString(),
              u("o")}),
        line({u("1/6/2004"), QString(), u("Payroll"), QString(), u("1,200.00"), QString(), QString(),
              u("\xC3\x83\xC2\xBE")}),
        line({u("bad date"), QString(), u("x"), QString(), u("1"), QString(), QString(), u("o")}),
        line({u("1/7/2004")}),
    };
    const QStringList expected{u("2004-01-05|1001|Landlord|Rent||500.00|"),
                               u("2004-01-06||Payroll||1200.00||2004-01-06")};
    {
        Reading reading;
        EXPECT_EQ(describe(reading.text(ImportFormat::Tvk, header + u("\r\n") + rows.join(u("\r\n")))),
                  expected);
        // The layout without a header line.
        EXPECT_EQ(describe(reading.text(ImportFormat::Tvk, rows.join(u("\r\n")))), expected);
    }
    // A fixed randomSeed makes the enciphered text the same on every run.
    auto encipher = [](const QString& text) {
        TQuillEncryption quill;
        quill.Action = TQuillEncryption::atEncryption;
        quill.Key = u("s3cret");
        quill.Input = text;
        quill.randomSeed = [] { return 200; };
        quill.Execute();
        return quill.Output;
    };
    QStringList enciphered;
    // The header and rows are enciphered field by field and rejoined with bells, so the separators
    // and CRLF line ends stay readable in the file.
    for (const QString& l : QStringList{header} + rows) {
        QStringList fields;
        for (const QString& f : l.split(bell)) {
            fields << encipher(f);
        }
        enciphered << fields.join(bell);
    }
    const QString file = enciphered.join(u("\r\n"));
    Reading right;
    // The password must be queued before the read, since the reader asks for it only when it meets
    // enciphered fields.
    right.prompter.answer(std::optional<QString>(u("s3cret")));
    // This ReadContext gets no date order. readImportText is called directly because the
    // wrong-password and cancelled cases return an empty result, which text() would dereference.
    ReadContext context{right.prompter, right.progress, right.locale, right.today};
    EXPECT_EQ(describe(*readImportText(ImportFormat::Tvk, file, context)), expected);
    EXPECT_EQ(right.prompter.texts(ScriptedPrompter::Kind::Password), QStringList{u("Enter Password|")});

    Reading wrong;
    wrong.prompter.answer(std::optional<QString>(u("guess")));
    ReadContext wrongContext{wrong.prompter, wrong.progress, wrong.locale, wrong.today};
    // A wrong password ends the read with no result and shows exactly one error prompt.
    EXPECT_FALSE(readImportText(ImportFormat::Tvk, file, wrongContext));
    EXPECT_EQ(wrong.prompter.texts(ScriptedPrompter::Kind::Error),
              QStringList{u("Incorrect Password.  Try again.")});

    Reading cancelled;
    cancelled.prompter.answer(std::optional<QString>());
    ReadContext cancelledContext{cancelled.prompter, cancelled.progress, cancelled.locale, cancelled.today};
    // Cancelling the password prompt, queued as an empty optional, also ends with no result, but
    // shows no error.
    EXPECT_FALSE(readImportText(ImportFormat::Tvk, file, cancelledContext));
    EXPECT_TRUE(cancelled.prompter.texts(ScriptedPrompter::Kind::Error).isEmpty());
}

TEST(OlderReaders, CipherRoundTripsAndDecipherKnownText) {
    TQuillEncryption quill;
    quill.Key = u("ab");
    quill.Action = TQuillEncryption::atEncryption;
    quill.randomSeed = [] { return 10; };
    quill.Input = u("Hi");
    quill.Execute();
    // s = ((10 + 'H') % 255) ^ 'a' = 82 ^ 97 = 0x33; s = ((0x33 + 'i') % 255) ^ 'b' = 156 ^ 98 = 0xFE
    EXPECT_EQ(quill.Output, u("0A33FE"));
    quill.Input = quill.Output;
    quill.Action = TQuillEncryption::atDecryption;
    quill.Execute();
    EXPECT_EQ(quill.Output, u("Hi"));
    // With an empty key, Execute returns the unchanged Input, which is still the enciphered text,
    // as its Output.
    quill.Key.clear();
    quill.Execute();
    EXPECT_EQ(quill.Output, u("0A33FE"));
}

// Every reader's texts are cut to what the lists and the register hold.
TEST(Readers, LongTextsAreCutToTheirFields) {
    const QString x(120, QLatin1Char('x'));
    // A header-less .tvk line: the date, three 120-character text fields, an empty deposit, a
    // withdrawal of 1, an empty balance and "o".
    const QString tvkLine = QStringList{u("1/5/2024"), x, x, x, {}, u("1"), {}, u("o"), {}}.join(QChar(7));
    const QString qifText = u("!Type:Bank\nD1/5/2024\nT-1\nL") + x + u("\n^\n");
    // Nine extra text columns each get a 120-character value after the date, then an amount of -1.
    const QString csvText = u("Date,Payee 2,Payee 3,Payee 4,Description 1,Description 2,Description 3,"
                              "Note 1,Note 2,Note 3,Amount\n1/5/2024") +
                            (u(",") + x).repeated(9) + u(",-1\n");
    Reading reading;
    const StagedRow tvk = reading.text(ImportFormat::Tvk, tvkLine).rows.at(0);
    const StagedRow qif = reading.text(ImportFormat::Qif, qifText).rows.at(0);
    const StagedRow csv = reading.text(ImportFormat::Csv, csvText).rows.at(0);
    // Every field is longer than its limit, so each size equals that field's limit: the pay type
    // 30, the payee and memo 100, the category and the CSV extra columns 50.
    EXPECT_EQ((std::vector<qsizetype>{
                  tvk.payType.size(), tvk.payee.size(), tvk.memo.size(), qif.category.size(),
                  csv.text(StagedText::Payee2).size(), csv.text(StagedText::Payee3).size(),
                  csv.text(StagedText::Payee4).size(), csv.text(StagedText::Description1).size(),
                  csv.text(StagedText::Description2).size(), csv.text(StagedText::Description3).size(),
                  csv.text(StagedText::Note1).size(), csv.text(StagedText::Note2).size(),
                  csv.text(StagedText::Note3).size()}),
              (std::vector<qsizetype>{30, 100, 100, 50, 50, 50, 50, 50, 50, 50, 50, 50, 50}));
}

// A large file hands its rows on as they are read; what arrives is what a reading that keeps them
// holds, numbered in reading order and cut to the fields.
TEST(Readers, RowsHandedOnAreTheRowsKept) {
    for (const char* name : {"bank.qif", "bank-sgml.ofx", "general.csv", "running.csv", "status.csv",
                             "numbered.csv", "semicolon.csv", "older.tv3"}) {
        Reading kept;
        const StagedImport whole = *kept.file(fixture(name));
        Reading handedOn;
        std::vector<StagedRow> arrived;
        ReadContext context{handedOn.prompter, handedOn.progress, handedOn.locale, handedOn.today};
        // The sink takes each row as it is read, so the returned import keeps no rows and reports
        // only their count.
        context.sink = [&arrived](StagedRow& r) { arrived.push_back(std::move(r)); };
        const StagedImport streamed = *readImportFile(fixture(name), context);
        EXPECT_TRUE(streamed.rows.empty()) << name;
        EXPECT_EQ(streamed.count, qint64(whole.rows.size())) << name;
        ASSERT_EQ(arrived.size(), whole.rows.size()) << name;
        for (std::size_t i = 0; i < arrived.size(); ++i) {
            EXPECT_EQ(describe(arrived[i]), describe(whole.rows[i])) << name << " row " << i;
            // importId counts from 1 in reading order, matching the index of the row kept by an
            // ordinary read.
            EXPECT_EQ(arrived[i].importId, qint64(i) + 1) << name;
        }
    }
    const QString x(120, QLatin1Char('x'));
    Reading reading;
    ReadContext context{reading.prompter, reading.progress, reading.locale, reading.today};
    qsizetype payee = 0;
    // The sink sees each row after cutting, so the 120-character payee arrives already at 100.
    context.sink = [&payee](StagedRow& r) { payee = r.payee.size(); };
    readImportText(ImportFormat::Csv, u("Date,Payee,Amount\n1/5/2024,") + x + u(",-1\n"), context);
    EXPECT_EQ(payee, 100);
}

// A download is read as its bytes stand when they are UTF-8, and decoded first otherwise; either way
// the texts, and the columns a refusal names, are the same.
TEST(CsvReader, EveryEncodingReadsTheSame) {
    const QString text = u("Date,Payee,Memo,Amount\n1/12/2024,Caf\xC3\xA9 \xE2\x80\x9CNord\xE2\x80\x9D,"
                           "\xC3\xA0 emporter,-4.50\n");
    const QString bad = u("Date,Payee,Amount\n1/12/2024,\"\xC3\xA9t\xC3\xA9\"x,-1\n");
    const auto utf16 = [](const QString& t) {
        // Prefixes the FF FE byte-order mark to the string's UTF-16 code units.
        return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(t.utf16()), t.size() * 2);
    };
    const std::pair<const char*, std::function<QByteArray(const QString&)>> encodings[] = {
        {"utf-8", [](const QString& t) { return t.toUtf8(); }},
        {"utf-8 with mark", [](const QString& t) { return QByteArray("\xEF\xBB\xBF") + t.toUtf8(); }},
        {"utf-16", utf16},
        {"windows-1252", [](const QString& t) { return encodeWindows1252(t); }}};
    test::TestFolder folder;
    Reading reading;
    // The same reading is reused, since nothing in these files prompts; each encoding overwrites
    // the two files.
    for (const auto& [name, encode] : encodings) {
        test::writeFile(folder.file(u("good.csv")), encode(text));
        EXPECT_EQ(describe(*reading.file(folder.file(u("good.csv")))),
                  QStringList{u(
                      "2024-01-12|Import|Caf\xC3\xA9 \xE2\x80\x9CNord\xE2\x80\x9D|\xC3\xA0 emporter||4.50|")})
            << name;
        test::writeFile(folder.file(u("bad.csv")), encode(bad));
        // A file's refusal matches the refusal for the decoded text, so the row and column it
        // reports count characters, not encoded bytes.
        EXPECT_EQ(reading.error(folder.file(u("bad.csv"))), reading.error(ImportFormat::Csv, bad)) << name;
        EXPECT_EQ(reading.error(folder.file(u("bad.csv"))),
                  u("Error at 2, 17: Unexpected character after terminating '\"'"))
            << name;
    }
}
