#include "PdfText.h"
#include "ReportFixture.h"
#include "platform/report/Render.h"
#include "support/TestFolder.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace tv::report;
using namespace tv::report::test;

namespace {

Document threePages() {
    Report r;
    r.title = QStringLiteral("Register Report");
    r.titleBand = band(40, {label(QStringLiteral("Größe & <Title>"), 0, 300)});
    r.detail = band(20, {expression(QStringLiteral("'Row ' + N"))});
    r.pageFooter = band(20, {expression(QStringLiteral("'Page: ' + PAGENUMBER"), 220)});
    DataTable t({{QStringLiteral("N")}});
    for (int i = 1; i <= 90; ++i) {
        t.addRow({i});
    }
    TableRows rows(t);
    return *prepare(r, rows);
}

TEST(Pdf, WritesEveryPageReadableWithItsTexts) {
    tv::test::TestFolder folder;
    const Document doc = threePages();
    ASSERT_EQ(doc.pages.size(), 3u);
    const QString path = folder.file(QStringLiteral("report.pdf"));
    writePdf(doc, path);
    EXPECT_EQ(pdfPageCount(path), 3);
    const auto texts = pdfPageTexts(path);
    if (!texts) {
        GTEST_SKIP() << "pdftotext is not installed; the page count was checked";
    }
    ASSERT_EQ(texts->size(), 3);
    EXPECT_TRUE(texts->at(0).contains(QStringLiteral("Größe & <Title>")));
    EXPECT_TRUE(texts->at(0).contains(QStringLiteral("Row 1\n")));
    EXPECT_TRUE(texts->at(2).contains(QStringLiteral("Row 90")));
    EXPECT_TRUE(texts->at(2).contains(QStringLiteral("Page: 3")));
    EXPECT_FALSE(texts->at(1).contains(QStringLiteral("Größe")));
}

TEST(Pdf, RefusesAFileItCannotWrite) {
    tv::test::TestFolder folder;
    const QString path = folder.file(QStringLiteral("missing/report.pdf"));
    try {
        writePdf(threePages(), path);
        FAIL() << "no error";
    } catch (const ReportError& e) {
        EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(path));
}

} // namespace
