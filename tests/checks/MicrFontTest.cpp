/*
 * Tests the check-line font through Qt: it registers under one family, covers the ten digits, the
 * four symbols and the letters A to D that draw the same glyphs as the symbols, advances exactly
 * an eighth of an inch per character, sets digits on the baseline, draws fourteen distinct shapes,
 * fills alike under either fill rule and is embedded in a PDF. Glyph geometry is read from a raw
 * font sized so that one pixel unit is one point. Pixels are judged on small grayscale images,
 * where a value below 128 counts as ink. The PDF test runs pdffonts and pdftotext and fails when
 * either gives no output.
 */
#include "checks/MicrFont.h"
#include "support/TestFolder.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QProcess>
#include <QRawFont>
#include <QStandardPaths>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace tv;

namespace {

// The family that registerMicrFont returns and QFontInfo must report; a substitute font would show
// another name.
const QString kFamily = QStringLiteral("Tessavorn MICR E13B");
const QString kDigits = QStringLiteral("0123456789");
// Transit, amount, on-us, dash.
const QString kSymbols = QStringLiteral("\u2446\u2447\u2448\u2449");
// Paired with kSymbols by index (A transit, B amount, C on-us, D dash); the font must give each
// letter the glyph of its symbol.
const QString kSymbolLetters = QStringLiteral("ABCD");

// Points as pixels: a paint device of 72 dots per inch.
QImage pointsDevice() {
    QImage image(1, 1, QImage::Format_Grayscale8);
    // 72 / 0.0254 is about 2834.6 dots per meter, rounded to 2835, which converts back to 72.009
    // dots per inch, so metrics on this image come out in points.
    const int dotsPerMeter = qRound(72 / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    return image;
}

QRawFont rawFontInPoints() {
    QRawFont raw = QRawFont::fromFont(micrFont());
    // A pixel size equal to the point size makes advances and path coordinates come out in points,
    // with the baseline at y 0 and ink above it at negative y.
    raw.setPixelSize(kMicrPointSize);
    return raw;
}

quint32 glyphOf(const QRawFont& raw, QChar c) {
    const QList<quint32> glyphs = raw.glyphIndexesForString(QString(c));
    // Glyph index 0 is the font's missing-glyph box, so 0 serves as "not in the font" for the
    // tests; an empty list gives 0 as well.
    return glyphs.isEmpty() ? 0 : glyphs.front();
}

QImage rendered(QChar c) {
    QImage image(48, 48, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font = micrFont();
    font.setPixelSize(40);
    painter.setFont(font);
    // A 40-pixel glyph drawn from x 2 with its baseline at y 42 leaves 6 pixels below the baseline
    // in the 48-pixel square.
    painter.drawText(QPointF(2, 42), QString(c));
    return image;
}

QImage filled(QPainterPath path, Qt::FillRule rule) {
    QImage image(120, 120, QImage::Format_Grayscale8);
    image.fill(Qt::white);
    path.setFillRule(rule);
    QPainter painter(&image);
    // Glyph ink lies above y 0, so moving the origin to (10, 110) puts the baseline near the
    // bottom and the ink inside the 120-pixel image.
    painter.translate(10, 110);
    painter.fillPath(path, Qt::black);
    return image;
}

bool blank(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const uchar* line = image.constScanLine(y);
        // Only pixels darker than mid-gray count as ink, so faint anti-aliased edges alone do not
        // make an image non-blank.
        if (std::any_of(line, line + image.width(), [](uchar v) { return v < 128; })) {
            return false;
        }
    }
    return true;
}

QString run(const QString& tool, const QStringList& args) {
    const QString program = QStandardPaths::findExecutable(tool);
    // An empty string means the tool is not on the search path; callers treat empty output as
    // failure.
    if (program.isEmpty()) {
        return {};
    }
    QProcess p;
    p.start(program, args);
    // Output is read whatever the exit status; a tool that prints nothing also yields an empty
    // string.
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST(MicrFont, RegistersOnceUnderItsFamily) {
    EXPECT_EQ(registerMicrFont(), kFamily);
    // A second call must give the same family, so registering again does no harm.
    EXPECT_EQ(registerMicrFont(), kFamily);
    EXPECT_TRUE(QFontDatabase::families().contains(kFamily));
    EXPECT_TRUE(QFontDatabase::isFixedPitch(kFamily));
    const QFontInfo info(micrFont());
    // QFontInfo reports the font actually matched, which differs from the request when Qt falls
    // back.
    EXPECT_EQ(info.family(), kFamily) << "the font itself, not a substitute";
    EXPECT_DOUBLE_EQ(info.pointSizeF(), kMicrPointSize);
}

TEST(MicrFont, HasEveryCheckLineCharacterAndTheLettersOfTheSymbols) {
    const QFontMetricsF metrics(micrFont());
    const QRawFont raw = rawFontInPoints();
    for (QChar c : kDigits + kSymbols + kSymbolLetters + QLatin1Char(' ')) {
        EXPECT_TRUE(metrics.inFont(c)) << int(c.unicode());
        // A character can pass inFont and still map to glyph 0, so both checks are made.
        EXPECT_NE(glyphOf(raw, c), 0u) << int(c.unicode()) << " is no missing-glyph box";
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(glyphOf(raw, kSymbolLetters[i]), glyphOf(raw, kSymbols[i])) << "letter " << i;
    }
    // Any character outside the check line, such as E, must have no glyph.
    EXPECT_EQ(glyphOf(raw, QLatin1Char('E')), 0u) << "nothing beyond the check line";
}

// Bank readers expect a character every 0.125 inch: 9 points at the documented size, whatever the
// character, and a line keeps that pitch with no kerning between them. Other sizes scale it exactly,
// also where the rasteriser's fixed-point scale would lose a fraction of a pixel per character.
TEST(MicrFont, EveryCharacterAdvancesAnEighthOfAnInch) {
    // 0.125 inch × 72 = 9 points per character.
    EXPECT_DOUBLE_EQ(kMicrPitchPoints, 0.125 * 72);
    const QImage device = pointsDevice();
    const QFontMetricsF metrics(micrFont(), &device);
    const QString line = kDigits + kSymbols + kSymbolLetters + QLatin1Char(' ');
    for (QChar c : line) {
        EXPECT_NEAR(metrics.horizontalAdvance(c), kMicrPitchPoints, 1e-3) << int(c.unicode());
    }
    // 19 characters (10 digits, 4 symbols, 4 letters, a space) must advance 19 × 9 = 171 points;
    // any kerning would change the sum.
    EXPECT_NEAR(metrics.horizontalAdvance(line), kMicrPitchPoints * line.size(), 1e-3);
    for (double size : {8.0, 11.0, 24.0, 50.0}) {
        const QFontMetricsF scaled(micrFont(size), &device);
        // Pitch scales with size: at twice kMicrPointSize a character takes 18 points.
        const double pitch = kMicrPitchPoints * size / kMicrPointSize;
        EXPECT_NEAR(scaled.horizontalAdvance(line), pitch * line.size(), 1e-3) << size << " pt";
    }
}

// A reader places each character by its right edge, so the edge ends the advance whatever the width.
TEST(MicrFont, DigitsStandOnTheBaselineAndEndTheirAdvance) {
    const QRawFont raw = rawFontInPoints();
    for (QChar c : kDigits) {
        const QRectF ink = raw.pathForGlyph(glyphOf(raw, c)).boundingRect();
        // 0.117 inch × 72 ≈ 8.42 points tall.
        EXPECT_NEAR(ink.height(), 0.117 * 72, 0.01) << int(c.unicode());
        EXPECT_NEAR(ink.bottom(), 0, 0.01) << int(c.unicode());
        EXPECT_GT(ink.left(), 0) << int(c.unicode()) << " keeps clear of the character before";
        // The ink ends at 9 points, where the advance ends, so the right edges fall on the pitch.
        EXPECT_NEAR(ink.right(), kMicrPitchPoints, 0.01) << int(c.unicode()) << ": right edges on the pitch";
    }
}

// Drawn, each of the fourteen characters leaves ink, and no two look alike.
TEST(MicrFont, TheFourteenCharactersDrawDistinctShapes) {
    const QString characters = kDigits + kSymbols;
    std::vector<QImage> images;
    for (QChar c : characters) {
        images.push_back(rendered(c));
        EXPECT_FALSE(blank(images.back())) << int(c.unicode());
    }
    for (size_t i = 0; i < images.size(); ++i) {
        for (size_t j = i + 1; j < images.size(); ++j) {
            // QImage equality compares pixels, so two characters with identical drawings fail
            // here.
            EXPECT_FALSE(images[i] == images[j])
                << int(characters[i].unicode()) << " and " << int(characters[j].unicode());
        }
    }
    // The space has a glyph but must leave no ink.
    EXPECT_TRUE(blank(rendered(QLatin1Char(' '))));
}

// Closed contours that never overlap, ink clockwise and holes anticlockwise, fill the same whichever
// rule a renderer applies; the counter of the zero stays open.
TEST(MicrFont, OutlinesFillAlikeUnderBothFillRules) {
    QRawFont raw = QRawFont::fromFont(micrFont());
    raw.setPixelSize(100);
    for (QChar c : kDigits + kSymbols) {
        const QPainterPath path = raw.pathForGlyph(glyphOf(raw, c));
        // Equal images under both rules show there are no overlapping or wrongly wound contours;
        // either fault fills differently under one of the rules.
        EXPECT_TRUE(filled(path, Qt::WindingFill) == filled(path, Qt::OddEvenFill)) << int(c.unicode());
    }
    QPainterPath zero = raw.pathForGlyph(glyphOf(raw, QLatin1Char('0')));
    zero.setFillRule(Qt::WindingFill);
    const QPointF middle = zero.boundingRect().center();
    EXPECT_FALSE(zero.contains(middle));
    // The centre of the zero's box lies in its counter and stays unfilled, while a point 1 unit
    // inside the left edge lies in the stroke.
    EXPECT_TRUE(zero.contains(QPointF(zero.boundingRect().left() + 1, middle.y())));
}

TEST(MicrFont, APdfCarriesTheFontAndItsDigitsReadBack) {
    test::TestFolder folder;
    const QString path = folder.file(QStringLiteral("line.pdf"));
    {
        QPdfWriter writer(path);
        writer.setResolution(300);
        QPainter painter(&writer);
        painter.setFont(micrFont());
        // The A and C in this line draw as transit and on-us symbols; pdftotext must still read
        // the digits back.
        painter.drawText(QPointF(100, 200), QStringLiteral("A123456789A 0123456789C 1001"));
    }
    const QString fonts = run(QStringLiteral("pdffonts"), {path});
    ASSERT_FALSE(fonts.isEmpty()) << "pdffonts (poppler-utils) lists the PDF's fonts";
    const QStringList lines = fonts.split(QLatin1Char('\n'));
    const auto micr = std::find_if(lines.begin(), lines.end(), [](const QString& l) {
        // The row is matched on the family name with its spaces dropped, which is how the test
        // expects pdffonts to list it.
        return l.contains(QStringLiteral("TessavornMICR"));
    });
    ASSERT_NE(micr, lines.end()) << fonts.toStdString();
    // The test takes a " yes " on the font's row to mean the font is embedded in the PDF.
    EXPECT_TRUE(micr->contains(QStringLiteral(" yes "))) << "embedded: " << micr->toStdString();
    const QString text = run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    EXPECT_TRUE(text.contains(QStringLiteral("0123456789"))) << text.toStdString();
}
