#include "PdfText.h"
#include "ReportFixture.h"
#include "platform/report/Render.h"
#include "platform/report/ui/PreviewPrint.h"
#include "support/TestFolder.h"

#include <QPrinter>
#include <gtest/gtest.h>

using namespace tv::report;
using namespace tv::report::test;

namespace {

// Three pages, each saying which it is.
Document pages() {
    Report r;
    r.title = QStringLiteral("Checks");
    r.pageHeader = band(20, {expression(QStringLiteral("'Sheet ' + PAGENUMBER"))});
    r.detail = band(300);
    DataTable t({{QStringLiteral("N")}});
    for (int i = 0; i < 6; ++i) {
        t.addRow({i});
    }
    TableRows rows(t);
    return *prepare(r, rows);
}

QStringList printed(int from, int to, int copies, bool collate) {
    tv::test::TestFolder folder;
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.file(QStringLiteral("job.pdf")));
    const Document doc = pages();
    // As the print dialog leaves the printer: the report's paper and name, then the user's choices.
    ui::preparePrinter(printer, doc);
    if (to > 0) {
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(from, to);
    }
    printer.setCopyCount(copies);
    printer.setCollateCopies(collate);
    EXPECT_TRUE(ui::printPages(printer, doc, renderPage));
    QStringList sheets;
    for (const QString& text : pdfPageTexts(printer.outputFileName()).value_or(QStringList())) {
        sheets << text.trimmed();
    }
    EXPECT_EQ(printer.docName(), QStringLiteral("Checks"));
    return sheets;
}

TEST(Print, PrintsTheRangeWithCopiesInTheChosenOrder) {
    ASSERT_EQ(pages().pages.size(), 3u);
    if (!pdfPageTexts(QString())) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    EXPECT_EQ(printed(1, 0, 1, false), (QStringList{"Sheet 1", "Sheet 2", "Sheet 3"}));
    EXPECT_EQ(printed(2, 3, 2, true), (QStringList{"Sheet 2", "Sheet 3", "Sheet 2", "Sheet 3"}));
    EXPECT_EQ(printed(2, 3, 2, false), (QStringList{"Sheet 2", "Sheet 2", "Sheet 3", "Sheet 3"}));
    EXPECT_EQ(printed(3, 9, 1, false), QStringList{"Sheet 3"});
}

} // namespace
