#include "platform/report/ReportJson.h"
#include "ReportFixture.h"

#include <gtest/gtest.h>

using namespace tv::report;
using namespace tv::report::test;

namespace {

// Every element kind and every field away from its default.
Report everything() {
    Report r;
    r.title = QStringLiteral("Check «Größe»");
    r.page.size = QSizeF(612, 1008);
    r.page.landscape = true;
    r.page.margins = QMarginsF(18.5, 36, 72, 0.1);
    std::vector<Element> elements;
    for (int k = 0; k <= int(ElementKind::CheckBox); ++k) {
        Element e;
        e.kind = ElementKind(k);
        e.name = QStringLiteral("element%1").arg(k);
        e.rect = QRectF(1.25 + k, 2.5, 100.125, 1.0 / 3);
        e.text = QStringLiteral("IF(tbl.Expense,'Expenses','Income') + \"%1\"").arg(k);
        e.font = QFont(QStringLiteral("DejaVu Sans"), 7 + k, QFont::Bold, k % 2 == 1);
        e.font.setKerning(k % 2 == 0);
        e.font.setHintingPreference(k == 1 ? QFont::PreferNoHinting : QFont::PreferDefaultHinting);
        e.align = Qt::AlignRight | Qt::AlignVCenter;
        e.color = QColor(10, 20, 30 + k);
        e.fill = QColor(240, 240, 240, 128);
        e.wordWrap = k % 2 == 0;
        e.autoStretch = k == int(ElementKind::Memo);
        e.shape = ShapeKind(k % 3);
        e.lineWidth = 1.75;
        elements.push_back(e);
    }
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(QColor(1, 2, 3, 4));
    elements[int(ElementKind::Image)].image = image;
    Band b = band(33.3, elements);
    b.fill = QColor(Qt::yellow);
    b.onFirstPage = false;
    b.onLastPage = false;
    r.titleBand = b;
    r.pageHeader = band(1);
    r.columnHeader = band(2);
    r.groups.push_back({QStringLiteral("Expense"), b, std::nullopt});
    r.groups.push_back({QStringLiteral("Category"), std::nullopt, band(4)});
    r.detail = band(5);
    r.pageFooter = band(7, {label(QStringLiteral("Page"))});
    return r;
}

TEST(ReportJson, RoundTripKeepsEveryField) {
    const Report r = everything();
    const QByteArray json = reportToJson(r);
    const Report back = reportFromJson(json);
    EXPECT_TRUE(back.sameDefinition(r));
    EXPECT_EQ(reportToJson(back), json);
    EXPECT_FALSE(back.summary);
    EXPECT_EQ(back.titleBand->elements[int(ElementKind::Image)].image.pixelColor(2, 1), QColor(1, 2, 3, 4));
}

TEST(ReportJson, AChangedFieldIsNotTheSameDefinition) {
    const Report r = everything();
    std::vector<std::function<void(Report&)>> changes{
        [](Report& x) { x.page.margins.setBottom(0.2); },
        [](Report& x) { x.titleBand->elements[3].rect.setWidth(1); },
        [](Report& x) { x.groups[1].expression = QStringLiteral("Payee"); },
        [](Report& x) { x.groups[1].header = band(1); },
        [](Report& x) { x.titleBand->elements[6].image = QImage(); },
        [](Report& x) { x.pageFooter->elements[0].font.setItalic(true); },
    };
    for (std::size_t i = 0; i < changes.size(); ++i) {
        Report changed = everything();
        changes[i](changed);
        EXPECT_FALSE(reportFromJson(reportToJson(changed)).sameDefinition(r)) << i;
    }
}

TEST(ReportJson, RefusesTextThatIsNoDefinition) {
    for (const char* text :
         {"", "{", "[]", "{\"format\":\"other\"}",
          "{\"format\":\"tessavorn-report\",\"detail\":{\"elements\":[{\"kind\":\"chart\"}]}}"}) {
        EXPECT_THROW(reportFromJson(QByteArray(text)), ReportError) << text;
    }
}

} // namespace
