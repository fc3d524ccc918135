// Checks printed to PDF by every shipped template and read back with pdftotext: each character of the
// MICR line where the standard puts it, counted from the check's right edge, and nothing else in the
// band the bank's reader keeps clear.
#include "CheckFixture.h"
#include "checks/CheckPrinting.h"
#include "checks/CheckSheet.h"
#include "checks/ShippedTemplates.h"
#include "platform/report/Render.h"
#include "support/TestFolder.h"

#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <map>

using namespace tv;
using namespace tv::checks;

namespace {

// All in points; a check is 612 by 252 points.
constexpr double kInch = 72;
constexpr double kCheckRight = 8.5 * kInch;
constexpr double kCheckBottom = 3.5 * kInch;
// 72 / 32 = 2.25 points, a thirty-second of an inch.
constexpr double kTolerance = kInch / 32;

struct Word {
    QRectF box;
    QString text;
};

// The words of the PDF's first page with their boxes, in points from the top-left corner.
std::optional<std::vector<Word>> firstPageWords(const QString& pdf) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        // The caller skips the test when pdftotext cannot be found.
        return std::nullopt;
    }
    QProcess p;
    // -bbox writes each word with its box; -f 1 -l 1 limits the output to the first page, and "-"
    // sends it to standard output.
    p.start(tool, {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                   QStringLiteral("1"), pdf, QStringLiteral("-")});
    p.waitForFinished();
    // Captures xMin, yMin, xMax, yMax and the word's text from each word element.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    std::vector<Word> words;
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    for (auto it = word.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        const QPointF from(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF to(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.push_back({QRectF(from, to), m.captured(5)});
    }
    return words;
}

// The symbols, whichever of their two code points the PDF's text maps the glyph to.
QString symbolsOf(const QString& text) {
    QString out;
    for (QChar c : text) {
        // A to D are mapped by their offset from kTransitSymbol, in the same order as the font
        // test pairs them (A transit, C on-us), so a glyph read back as either its letter or its
        // symbol compares equal; this relies on the four symbols having consecutive code points in
        // that order.
        out += c >= u'A' && c <= u'D' ? QChar(kTransitSymbol + (c.unicode() - u'A')) : c;
    }
    return out;
}

// Each standard position of the line and the character it holds.
std::map<int, QChar> expectedLine(bool personal, const QString& checkNo) {
    std::map<int, QChar> at;
    // The last character of a run sits at lastPosition and earlier characters sit at higher
    // positions: an 11-character run ending at 33 fills positions 43 down to 33.
    const auto put = [&at](int lastPosition, const QString& run) {
        for (qsizetype i = 0; i < run.size(); ++i) {
            at[lastPosition + int(run.size() - 1 - i)] = run[i];
        }
    };
    const QChar onUs(kOnUsSymbol);
    const QChar transit(kTransitSymbol);
    put(kTransitEnd, transit + checks::test::kRouting + transit);
    // On a personal check the check number follows the on-us symbol inside the on-us field;
    // otherwise it has its own field between on-us symbols at the auxiliary end.
    if (personal) {
        put(kOnUsEnd, checks::test::kAccount + onUs + checkNo);
    } else {
        put(kOnUsEnd, checks::test::kAccount + onUs);
        put(kAuxOnUsEnd, onUs + checkNo + onUs);
    }
    return at;
}

double micrDescent() {
    QRawFont raw = QRawFont::fromFont(micrFont());
    raw.setPixelSize(kMicrPointSize);
    // The descent in points, used to recover the baseline from the bottom of a word box.
    return raw.descent();
}

bool inClearBand(const QRectF& r) {
    // True when the box overlaps the band from the check's bottom up to kMicrClearBandInches; the
    // 0.01 leaves out a box that only touches the band's top edge.
    return r.bottom() > kCheckBottom - kMicrClearBandInches * kInch + 0.01 && r.top() < kCheckBottom;
}

class MicrPrint : public checks::test::CheckFixture {
protected:
    report::Document printed(const CheckTemplate& t, qint64 checkNo) {
        db::Statement st(*db,
                         QStringLiteral("UPDATE register SET CheckNo = :no WHERE RegisterID = 'zmOVc2a1'"));
        st.bind(":no", checkNo);
        // Sets the check number of the one test row before the document is built, so each call
        // prints that number.
        st.run();
        const QStringList one{QStringLiteral("zmOVc2a1")};
        return checkDocument(
            t, checkRows(*db, t, one, {0, QLocale(QLocale::English, QLocale::UnitedStates)}, watch), 1, {});
    }
    tv::test::TestFolder folder;
    db::QueryWatch watch{30};
};

struct Bounds {
    QRectF operator()(const report::TextItem& t) const { return t.rect; }
    QRectF operator()(const report::LineItem& l) const {
        // Normalized so that a line drawn upward or leftward still has its top above its bottom.
        return QRectF(l.line.p1(), l.line.p2()).normalized();
    }
    QRectF operator()(const report::ShapeItem& s) const { return s.rect; }
    QRectF operator()(const report::ImageItem& i) const { return i.rect; }
    QRectF operator()(const report::CheckItem& c) const { return c.rect; }
};

// Nothing but the line in the clear band, and the line's own items there.
void expectOnlyTheLineInTheClearBand(const report::Document& doc, const QString& name) {
    ASSERT_FALSE(doc.pages.empty());
    int lineItems = 0;
    for (const report::BandPrint& band : doc.pages[0].bands) {
        for (const report::Item& item : band.items) {
            const auto* text = std::get_if<report::TextItem>(&item);
            const QRectF r = std::visit(Bounds{}, item);
            // Only items overlapping the band on the check itself are judged.
            if (r.top() >= kCheckBottom || !inClearBand(r)) {
                continue;
            }
            const bool micr = text && isMicrFont(text->font);
            // Empty text items may lie in the band, since they leave no ink.
            EXPECT_TRUE(micr || (text && text->text.isEmpty()))
                << name.toStdString() << ": " << (text ? text->text.toStdString() : "a drawing") << " at "
                << r.top() / kInch << " in";
            lineItems += micr;
        }
    }
    // At least two MICR text items are expected, as the line prints as more than one run.
    EXPECT_GE(lineItems, 2) << name.toStdString();
}

} // namespace

TEST_F(MicrPrint, EveryCharacterStandsAtItsPositionFromTheRightEdgeAndOnTheBaseline) {
    const double descent = micrDescent();
    for (const ShippedTemplate& shipped : shippedTemplates()) {
        const bool personal = shipped.name.startsWith(QStringLiteral("Personal"));
        // Check numbers from "123" to "12345678", so the check number's field varies in length.
        for (int digits = 3; digits <= 8; ++digits) {
            const QString checkNo = QStringLiteral("12345678").left(digits);
            const QString label = shipped.name + QStringLiteral(", check ") + checkNo;
            const report::Document doc = printed(shipped.tmpl, checkNo.toLongLong());
            expectOnlyTheLineInTheClearBand(doc, label);
            const QString pdf = folder.file(QStringLiteral("check%1.pdf").arg(digits));
            report::writePdf(doc, pdf);
            const auto words = firstPageWords(pdf);
            if (!words) {
                // GTEST_SKIP leaves the whole test when pdftotext cannot be found.
                GTEST_SKIP() << "pdftotext (poppler-utils) reads the PDF's characters";
            }
            const std::map<int, QChar> expected = expectedLine(personal, checkNo);
            std::map<int, QChar> seen;
            for (const Word& w : *words) {
                if (w.box.top() >= kCheckBottom || !inClearBand(w.box)) {
                    continue;
                }
                const QString text = symbolsOf(w.text);
                // Width divided by characters gives the average pitch, which holds for a font with
                // fixed pitch.
                const double pitch = w.box.width() / double(text.size());
                EXPECT_NEAR(pitch, kMicrPitchPoints, 0.05)
                    << label.toStdString() << ": " << w.text.toStdString();
                // Box bottom minus descent gives the baseline, whose height above the check's
                // bottom must match kMicrBaselineInches.
                EXPECT_NEAR(kCheckBottom - (w.box.bottom() - descent), kMicrBaselineInches * kInch,
                            kTolerance)
                    << label.toStdString() << ": the bottom of " << w.text.toStdString();
                for (qsizetype i = 0; i < text.size(); ++i) {
                    // The right edge of character i is the word's left edge plus (i + 1) pitches,
                    // measured in inches from the check's right edge.
                    const double fromRight = (kCheckRight - (w.box.left() + double(i + 1) * pitch)) / kInch;
                    // Rounded to the nearest pitch: with micrPositionRight(1) at 0.3125 and a
                    // 0.125 pitch, an edge 1.9375 inches in gives 13 + 1 = 14.
                    const int position =
                        qRound((fromRight - kMicrFirstPositionInches) / kMicrPitchInches) + 1;
                    EXPECT_NEAR(fromRight, micrPositionRight(position), 1.0 / 32)
                        << label.toStdString() << ": " << w.text.toStdString() << " character " << i;
                    const auto want = expected.find(position);
                    // Any character in the band must be the one expected at its position; a stray
                    // character fails here.
                    EXPECT_TRUE(want != expected.end() && want->second == text[i])
                        << label.toStdString() << ": " << QString(text[i]).toStdString() << " at position "
                        << position << ", which holds nothing else in the clear band";
                    seen[position] = text[i];
                }
            }
            // Equality also catches a position that printed nothing.
            EXPECT_EQ(seen, expected) << label.toStdString();
        }
    }
}

// Without the bank's numbers a line cannot print and says where to set them; stock with the line
// printed already prints none, and then needs no numbers.
TEST_F(MicrPrint, NoNumbersRefusePrintingUnlessTheTemplatesLineIsSwitchedOff) {
    // Empty bank details leave the line without numbers.
    storeBankDetails(*db, file.fileId, BankDetails{});
    CheckTemplate t = shippedTemplates().front().tmpl;
    try {
        printed(t, 1001);
        ADD_FAILURE() << "printed a MICR line without numbers";
    } catch (const MicrError& e) {
        // The message must tell the user where to set the numbers.
        EXPECT_TRUE(e.message().contains(QStringLiteral("Bank Details (File > Files")))
            << e.message().toStdString();
    }
    // With the line switched off, the same template prints without needing the numbers.
    t.printMicrLine = false;
    const report::Document doc = printed(t, 1001);
    for (const report::BandPrint& band : doc.pages[0].bands) {
        for (const report::Item& item : band.items) {
            const auto* text = std::get_if<report::TextItem>(&item);
            EXPECT_FALSE(text && isMicrFont(text->font)) << text->text.toStdString();
        }
    }
    const auto stored = templateFromStream(templateToStream(t));
    // The switch must survive a save and reopen.
    EXPECT_FALSE(stored.printMicrLine) << "the switch is kept with the template";
}
