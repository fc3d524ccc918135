/*
 * Tests the routing-number check digit, the bank-details check, and layoutMicrLine, which turns a
 * typed line into runs that each end at a standard position counted from the check's right edge.
 * layoutMicrLine either returns its runs, each a last position with its characters in print order,
 * or throws MicrError with a message naming the cause. Further tests cover how the designer shows
 * the MICR expression and how a version-1 template stream opens with its line placed over the
 * clear band.
 */
#include "checks/MicrLine.h"
#include "accounts/BankDetails.h"
#include "checks/CheckTemplate.h"
#include "checks/DesignPage.h"
#include "checks/MicrFont.h"

#include <gtest/gtest.h>

using namespace tv;
using namespace tv::checks;

namespace {

// Single characters, so that test lines can be built by concatenation.
const QChar T(kTransitSymbol);
const QChar U(kOnUsSymbol);

TEST(RoutingNumber, TheCheckDigitWeighsThreeSevenOne) {
    // Weights 3, 7, 1 repeat: 021000021 gives 0·3+2·7+1·1+0+0+0+0·3+2·7+1·1 = 30, a multiple of
    // 10, so it passes; all zeros sum to 0 and pass as well.
    for (const char* valid : {"021000021", "011000015", "121000358", "000000000"}) {
        EXPECT_TRUE(routingNumberValid(QString::fromLatin1(valid))) << valid;
    }
    // 021000022 sums to 31; the others have eight or ten digits, a letter, or nothing.
    for (const char* invalid : {"021000022", "121000359", "12100035", "1210003580", "02100002a", ""}) {
        EXPECT_FALSE(routingNumberValid(QString::fromLatin1(invalid))) << invalid;
    }
}

TEST(RoutingNumber, BankDetailsRefuseAWrongNumberAndSaySo) {
    BankDetails d;
    d.routingNumber = QStringLiteral("021000022");
    const auto problem = bankNumbersProblem(d);
    ASSERT_TRUE(problem);
    EXPECT_TRUE(problem->contains(QStringLiteral("021000022"))) << problem->toStdString();
    EXPECT_TRUE(problem->contains(QStringLiteral("check digit"))) << problem->toStdString();
    // Spaces around the routing number are trimmed, and a single dash between account digits is
    // allowed.
    d.routingNumber = QStringLiteral(" 021000021 ");
    d.accountNumber = QStringLiteral("12-3456");
    EXPECT_FALSE(bankNumbersProblem(d)) << "trimmed, and dashes between the digits";
    d.routingNumber = QStringLiteral("000000000");
    // All zeros satisfy the check digit, yet bankNumbersProblem still reports a problem.
    EXPECT_TRUE(bankNumbersProblem(d)) << "zeros pass the check digit but are no bank's";
    d.routingNumber.clear();
    // With the routing number cleared, each of these accounts is still refused: a letter, a
    // leading dash, two dashes in a row, and eighteen digits.
    for (const char* account : {"12a45", "-12", "12--3", "123456789012345678"}) {
        d.accountNumber = QString::fromLatin1(account);
        EXPECT_TRUE(bankNumbersProblem(d)) << account;
    }
    // A default BankDetails reports no problem, since its numbers are unset rather than wrong.
    EXPECT_FALSE(bankNumbersProblem(BankDetails{})) << "blank numbers are not set, not wrong";
}

// Each field ends where the standard puts it, whatever the lengths of the numbers.
TEST(MicrLayout, FieldsEndAtTheirPositionsWhateverTheirLengths) {
    struct Case {
        QString line;
        std::vector<MicrRun> runs;
    };
    // Runs end at 14 (on-us), 33 (transit) and 45 (auxiliary on-us). In the first case the
    // auxiliary field is typed first yet lands at 45, and the on-us run drops the space before it.
    // With no auxiliary field, as in the third case, everything after the transit field, inner
    // on-us symbol included, forms the run at 14. In the fourth case the letters become symbols
    // and the spaces between fields go, while the space inside "0012 34" stays.
    const Case cases[] = {
        {U + QStringLiteral("123") + U + QStringLiteral(" ") + T + QStringLiteral("021000021") + T +
             QStringLiteral(" 12345678") + U,
         {{14, QStringLiteral("12345678") + U},
          {33, T + QStringLiteral("021000021") + T},
          {45, U + QStringLiteral("123") + U}}},
        {U + QStringLiteral("12345678") + U + T + QStringLiteral("021000021") + T + QStringLiteral("9") + U,
         {{14, QStringLiteral("9") + U},
          {33, T + QStringLiteral("021000021") + T},
          {45, U + QStringLiteral("12345678") + U}}},
        {T + QStringLiteral("021000021") + T + QStringLiteral(" 123456789") + U + QStringLiteral("12345678"),
         {{14, QStringLiteral("123456789") + U + QStringLiteral("12345678")},
          {33, T + QStringLiteral("021000021") + T}}},
        // The letters the font draws as symbols, as templates of earlier versions typed them.
        {QStringLiteral("C1001C  A021000021A  0012 34C"),
         {{14, QStringLiteral("0012 34") + U},
          {33, T + QStringLiteral("021000021") + T},
          {45, U + QStringLiteral("1001") + U}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(layoutMicrLine(c.line, 65), c.runs) << c.line.toStdString();
    }
}

TEST(MicrLayout, ALineWithoutNumbersOrThatCannotBeReadIsRefusedWithItsReason) {
    struct Case {
        QString line;
        const char* says;
    };
    // The expected message fragments: a blank or all-zero routing number, a missing account and a
    // line with no symbols all point to Bank Details; a bad check digit names the number; a stray
    // character is quoted; too many digits and an overlong auxiliary field each have their own
    // wording.
    const Case cases[] = {
        {U + QStringLiteral("1001") + U + QStringLiteral(" ") + T + T + QStringLiteral(" ") + U,
         "Bank Details"},
        {QStringLiteral("C1001C  A000000000A  0000000000C"), "Bank Details"},
        {T + QStringLiteral("021000021") + T + QStringLiteral(" ") + U, "Bank Details"},
        {QStringLiteral("1001 123456"), "Bank Details"},
        {T + QStringLiteral("021000022") + T + QStringLiteral(" 123") + U, "021000022"},
        {T + QStringLiteral("021000021") + T + QStringLiteral(" 12x") + U, "\"x\""},
        {T + QStringLiteral("021000021") + T + QStringLiteral(" 1234567890") + U + QStringLiteral("12345678"),
         "18 places"},
        {QStringLiteral("C123456789012345678901C A021000021A 1C"), "longer than"},
    };
    for (const Case& c : cases) {
        try {
            layoutMicrLine(c.line, 65);
            // Reaching this line means no MicrError was thrown, which counts as a failure.
            ADD_FAILURE() << "laid out: " << c.line.toStdString();
        } catch (const MicrError& e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.says))) << e.message().toStdString();
        }
    }
}

TEST(MicrLayout, PositionsCountFromTheRightEdge) {
    // Positions step 0.125 inch: 0.3125 + 13 × 0.125 = 1.9375 for position 14, and 0.3125 + 32 ×
    // 0.125 = 4.3125 for position 33.
    EXPECT_DOUBLE_EQ(micrPositionRight(1), 0.3125);
    EXPECT_DOUBLE_EQ(micrPositionRight(14), 1.9375);
    EXPECT_DOUBLE_EQ(micrPositionRight(33), 4.3125);
}

// The designer shows the line's expression in a plain font with each symbol named, also the letters
// that stand for them inside quotes, never the C of a field name.
TEST(MicrDesign, TheDesignerNamesTheSymbolsInAPlainFont) {
    report::Report r;
    report::Band detail;
    detail.height = 252;
    report::Element e;
    e.kind = report::ElementKind::Expression;
    // The 'C' inside quotes and the symbols are named in the shown text, while the C in CheckNo,
    // which is outside quotes, is left alone.
    e.text = QStringLiteral("'C' + CheckNo + '\u2448 \u2446' + RoutingNumber");
    e.font = micrFont();
    e.rect = QRectF(0, 207, 612, 45);
    detail.elements.push_back(e);
    r.detail = detail;
    const DesignPage page = designPage(r);
    ASSERT_EQ(page.document.pages.size(), 1u);
    const auto& items = page.document.pages[0].bands[0].items;
    ASSERT_EQ(items.size(), 1u);
    const auto& shown = std::get<report::TextItem>(items[0]);
    // The whole expression appears in braces, with each symbol shown by name.
    EXPECT_EQ(shown.text, QStringLiteral("{'<on-us>' + CheckNo + '<on-us> <transit>' + RoutingNumber}"));
    // The designer shows the expression in a plain font so the names can be read.
    EXPECT_FALSE(isMicrFont(shown.font));
}

// A template of the first stream version placed its line by the element's left edge and shipped it
// with zeros: it opens with its element over the check's clear band, taking the file's numbers.
TEST(MicrTemplate, AnOlderTemplateOpensWithItsLineOverTheClearBand) {
    CheckTemplate t;
    t.report.page.margins = QMarginsF(0, 0, 0, 0);
    report::Band detail;
    detail.height = 252;
    report::Element micr;
    micr.kind = report::ElementKind::Expression;
    // The old line, with zeros for the bank's numbers.
    micr.text = QStringLiteral("'C' + CheckNo + 'C  A000000000A  0000000000C'");
    micr.font = micrFont();
    // Placed by its left edge at x 72 and y 252 − 13.5 − 14 = 224.5, 14 points high.
    micr.rect = QRectF(72, 252 - 13.5 - 14, 396, 14);
    report::Element mine = micr;
    mine.text = QStringLiteral("'C' + CheckNo + 'C A021000021A 55C'");
    detail.elements = {micr, mine};
    t.report.detail = detail;
    QByteArray v1 = templateToStream(t);
    ASSERT_TRUE(v1.contains("\"version\": 2"));
    v1.replace("\"version\": 2", "\"version\": 1");
    // These edits make the stream version 1 with no printMicrLine key, as the first version wrote
    // it.
    v1.replace("\"printMicrLine\": true,", "");
    const CheckTemplate opened = templateFromStream(v1);
    // With the key absent, the line is switched on.
    EXPECT_TRUE(opened.printMicrLine);
    const auto& elements = opened.report.detail->elements;
    // The zero-filled line is moved to full width, 612 points, from y 207 down to 207 + 45 = 252,
    // the bottom of the band.
    EXPECT_EQ(elements[0].rect, QRectF(0, 207, 612, 45));
    EXPECT_EQ(elements[0].text, kBusinessMicrExpression);
    EXPECT_EQ(elements[1].text, mine.text) << "numbers the user typed stay";
    // The reopened template must survive a save and reopen unchanged.
    EXPECT_TRUE(templateFromStream(templateToStream(opened)).sameDefinition(opened));
}

} // namespace
