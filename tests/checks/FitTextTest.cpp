#include "checks/FitText.h"
#include "../platform/report/PdfText.h"
#include "CheckFixture.h"
#include "checks/CheckSheet.h"
#include "checks/NumWords.h"
#include "checks/ShippedTemplates.h"
#include "platform/report/Render.h"

#include <gtest/gtest.h>

using namespace tv;
using namespace tv::checks;

namespace {

const QLocale kLanguages[] = {
    QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany),
    QLocale(QLocale::French, QLocale::France),        QLocale(QLocale::Spanish, QLocale::UnitedStates),
    QLocale(QLocale::Italian, QLocale::Italy),        QLocale(QLocale::Turkish, QLocale::Turkey)};

// The amount whose words run longest in a language, among those of one repeated digit up to the
// largest a check takes.
Money longestAmount(const QLocale& locale) {
    TNumWords words(locale);
    Money longest;
    qsizetype length = 0;
    for (qint64 digit = 1; digit <= 9; ++digit) {
        for (qint64 places = 3; places <= 10; ++places) {
            qint64 cents = 0;
            for (qint64 p = 0; p < places; ++p) {
                cents = cents * 10 + digit;
            }
            const Money m = Money::fromRaw(cents * 100);
            if (const qsizetype n = words.EMoney(m, isEuroLocale(locale)).size(); n > length) {
                longest = m;
                length = n;
            }
        }
    }
    return longest;
}

// The words of a text; a ligature the PDF's font set ("fi") reads as its letters.
QStringList wordsOf(const QString& text) {
    QString letters = text.normalized(QString::NormalizationForm_KC);
    for (QChar& c : letters) {
        if (!c.isLetter()) {
            c = u' ';
        }
    }
    return letters.split(u' ', Qt::SkipEmptyParts);
}

class FitChecks : public checks::test::CheckFixture {
protected:
    db::QueryWatch watch{30};
};

} // namespace

TEST(FitText, WrapsWithinTheHeightThenShrinksAndTheFillFollowsTheLastLine) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPointSizeF(10);
    const QString words =
        QStringLiteral("Ninety Nine Million, Nine Hundred Ninety Nine Thousand, Nine Hundred "
                       "Ninety Nine Dollars and Ninety Nine Cents");
    // Two lines' height: wrapped at its own size.
    const FittedText two = fitText(words + wordsFill(), font, QSizeF(300, 30));
    EXPECT_EQ(two.pointSize, 10);
    ASSERT_EQ(two.lines.size(), 2);
    EXPECT_TRUE(two.lines.last().contains(QStringLiteral("Cents* *"))) << two.lines.last().toStdString();
    EXPECT_EQ(wordsOf(two.lines.join(u' ')), wordsOf(words));
    // One line's height: smaller, never below 7 points, every word kept.
    const FittedText one = fitText(words, font, QSizeF(420, 14));
    EXPECT_LT(one.pointSize, 10);
    EXPECT_GE(one.pointSize, 7);
    EXPECT_EQ(one.lines.size(), 1);
    const FittedText tight = fitText(words, font, QSizeF(100, 14));
    EXPECT_EQ(tight.pointSize, 7);
    EXPECT_EQ(wordsOf(tight.lines.join(u' ')), wordsOf(words)) << "past 7 points it runs over, whole";
    // What fits stays as it is; a fill never runs past the place.
    const FittedText shortWords = fitText(QStringLiteral("Ten Dollars") + wordsFill(), font, QSizeF(200, 14));
    EXPECT_EQ(shortWords.pointSize, 10);
    ASSERT_EQ(shortWords.lines.size(), 1);
    EXPECT_TRUE(shortWords.lines[0].startsWith(QStringLiteral("Ten Dollars* *")));
    EXPECT_LT(shortWords.lines[0].count(u'*'), 54);
}

// Every shipped template prints the longest amount in words of each language, and a long payee,
// with every word in the PDF's text.
TEST_F(FitChecks, TheLongestWordsAndPayeesPrintWhole) {
    const QString payee = QStringLiteral("Municipal Water and Sewer Authority of Greater Springfield County");
    db->exec(QStringLiteral("UPDATE payee SET Payee = '%1' WHERE PayeeID = 'pAcme001'").arg(payee));
    for (const QLocale& locale : kLanguages) {
        const Money amount = longestAmount(locale);
        db->exec(QStringLiteral("UPDATE register SET Amount = %1 WHERE RegisterID = 'zmOVc2a1'")
                     .arg(amount.raw()));
        const WordsSettings words{0, locale};
        const QString inWords = TNumWords(locale).EMoney(amount, isEuroLocale(locale));
        for (const ShippedTemplate& shipped : shippedTemplates()) {
            const report::Document doc = checkDocument(
                shipped.tmpl, checkRows(*db, shipped.tmpl, {QStringLiteral("zmOVc2a1")}, words, watch), 1,
                Alignment{});
            const QString pdf = tmp.file(QStringLiteral("check.pdf"));
            report::writePdf(doc, pdf);
            const auto pages = report::test::pdfPageTexts(pdf);
            ASSERT_TRUE(pages) << "pdftotext (poppler-utils) reads the PDF back";
            const QString raw = pages->join(u' ');
            EXPECT_TRUE(raw.contains(QStringLiteral("Springfield"))) << "no ligature stands for \"fi\"";
            const QStringList printed = wordsOf(raw);
            for (const QString& word : wordsOf(inWords) + wordsOf(payee)) {
                EXPECT_TRUE(printed.contains(word))
                    << shipped.name.toStdString() << " " << locale.name().toStdString() << ": "
                    << word.toStdString() << " of " << inWords.toStdString();
            }
        }
    }
}
