#include "SampleDocument.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/report/ui/TfrmPreview.h"
#include "support/ModalDriver.h"
#include "support/TestFolder.h"

#include <QAction>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <gtest/gtest.h>

using namespace tv::report;
using namespace tv::report::ui;
using Button = TfrmPreview::Button;

namespace {

std::shared_ptr<const Document> pages(int count) {
    auto doc = std::make_shared<Document>();
    doc->pages.resize(std::size_t(count));
    return doc;
}

// A preview over a scripted prompter, with the size and zoom kept in memory between windows.
struct PreviewFixture : ::testing::Test {
    tv::ScriptedPrompter prompter;
    PreviewGeometry stored{900, 700, 100};
    std::vector<int> drawn;
    std::function<bool(QPrinter&, int, QWidget*)> askPrint = [](QPrinter&, int, QWidget*) { return false; };
    QString pdfWritten;
    QString footerDrawn; // the page footer's text of the page last drawn

    std::unique_ptr<TfrmPreview> open() {
        PreviewPlace place{
            prompter,
            [this] { return stored; },
            [this](const PreviewGeometry& g) { stored = g; },
            [this](QPainter&, const Document& doc, int index, double) {
                drawn.push_back(index);
                for (const BandPrint& b : doc.pages[std::size_t(index)].bands) {
                    if (b.kind == QLatin1String("pageFooter")) {
                        footerDrawn = std::get<TextItem>(b.items.front()).text;
                    }
                }
            },
            [this](const Document&, const QString& path, const PageProgress&) {
                pdfWritten = path;
                tv::test::writeFile(path, "%PDF-1.4 stand-in");
            },
            [this](QPrinter& p, int count, QWidget* parent) { return askPrint(p, count, parent); }};
        return std::make_unique<TfrmPreview>(place);
    }
};

// 36 rows a page, each page footed "Page: n of m"; ready to show its first page. With `lastRow`, the
// last row's N is that number and the summary sums N.
std::unique_ptr<Preparation> preparedToFirstPage(int rowCount, std::optional<qint64> lastRow = {}) {
    Report r;
    r.detail.emplace();
    r.detail->height = 20;
    Element n;
    n.kind = ElementKind::Expression;
    n.text = QStringLiteral("N");
    r.detail->elements.push_back(n);
    r.pageFooter.emplace();
    r.pageFooter->height = 20;
    Element page = n;
    page.text = QStringLiteral("PAGENUMBER");
    page.beforePrint = [](ElementState& s) {
        s.text = QStringLiteral("Page: %1 of %2").arg(s.text, kPageCountMark);
    };
    r.pageFooter->elements.push_back(page);
    if (lastRow) {
        Element sum = n;
        sum.text = QStringLiteral("SUM(N)");
        r.summary.emplace();
        r.summary->height = 20;
        r.summary->elements.push_back(sum);
    }
    auto table = std::make_shared<DataTable>(std::vector<Column>{{QStringLiteral("N")}});
    for (int i = 0; i < rowCount; ++i) {
        table->addRow({lastRow && i == rowCount - 1 ? *lastRow : qint64(i)});
    }
    struct OwnedRows : TableRows {
        explicit OwnedRows(std::shared_ptr<DataTable> t) : TableRows(*t), table(std::move(t)) {}
        std::shared_ptr<DataTable> table;
    };
    auto p = std::make_unique<Preparation>(std::make_shared<const Report>(r),
                                           std::make_shared<OwnedRows>(table), rowCount);
    while (p->pagesReady() == 0 && !p->advance(1)) {
    }
    return p;
}

} // namespace

TEST_F(PreviewFixture, AReportStillPreparedShowsItsReadyPagesAndLastWaitsForTheWhole) {
    auto preview = open();
    preview->setPreparation(preparedToFirstPage(200));
    ASSERT_TRUE(preview->preparing());
    EXPECT_EQ(preview->pageText(), QStringLiteral("1 of 1"));
    preview->pageView()->grab();
    EXPECT_EQ(footerDrawn, QStringLiteral("Page: 1 of ...")) << "the count is not known yet";
    EXPECT_TRUE(preview->action(Button::Last)->isEnabled());
    preview->last();
    EXPECT_FALSE(preview->preparing());
    EXPECT_EQ(preview->pageText(), QStringLiteral("6 of 6"));
    preview->pageView()->grab();
    EXPECT_EQ(footerDrawn, QStringLiteral("Page: 6 of 6"));

    auto reading = open();
    reading->setPreparation(preparedToFirstPage(200));
    for (int i = 0; i < 100 && reading->preparing(); ++i) {
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(reading->preparing()) << "the rest is laid out between the user's clicks";
    EXPECT_EQ(reading->pageText(), QStringLiteral("1 of 6")) << "and the page on show stays";
}

TEST_F(PreviewFixture, AReportThatFailsWhileItIsLaidOutSaysSoAndShowsNoHalfReport) {
    auto preview = open();
    preview->setPreparation(preparedToFirstPage(200, std::numeric_limits<qint64>::max()));
    ASSERT_EQ(preview->pageText(), QStringLiteral("1 of 1"));
    for (int i = 0; i < 100 && preview->preparing(); ++i) {
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(preview->preparing());
    EXPECT_EQ(preview->pageText(), QStringLiteral("0 of 0"));
    EXPECT_FALSE(preview->action(Button::Print)->isEnabled());
    EXPECT_EQ(prompter.texts(tv::ScriptedPrompter::Kind::Error),
              QStringList{QStringLiteral("A sum is too large to be printed.")});
}

TEST_F(PreviewFixture, OpensEmptyWithTheStatedCaptionLabelsAndHints) {
    auto preview = open();
    EXPECT_EQ(preview->windowTitle(), QStringLiteral("Tessavorn - Print Preview"));
    EXPECT_EQ(preview->pageText(), QStringLiteral("0 of 0"));
    EXPECT_EQ(preview->zoomText(), QStringLiteral("100%"));
    EXPECT_FALSE(preview->action(Button::Prior)->isEnabled());
    EXPECT_FALSE(preview->action(Button::Next)->isEnabled());
    EXPECT_FALSE(preview->action(Button::Print)->isEnabled());
    EXPECT_EQ(preview->action(Button::Prior)->toolTip(), QStringLiteral("Previous"));
    EXPECT_EQ(preview->action(Button::Close)->toolTip(), QStringLiteral("Close Preview"));
    EXPECT_EQ(preview->action(Button::ZoomOut)->text(), QStringLiteral("Out"));
}

TEST_F(PreviewFixture, PagingMovesWithinTheReportAndEnablesOnlyWhatCanMove) {
    struct Step {
        int pages;
        std::vector<Button> presses;
        QString label;
        bool prior, next;
    };
    const std::vector<Step> steps{
        {1, {}, QStringLiteral("1 of 1"), false, false},
        {1, {Button::Next, Button::Last, Button::Prior}, QStringLiteral("1 of 1"), false, false},
        {3, {}, QStringLiteral("1 of 3"), false, true},
        {3, {Button::Prior}, QStringLiteral("1 of 3"), false, true},
        {3, {Button::Next}, QStringLiteral("2 of 3"), true, true},
        {3, {Button::Last}, QStringLiteral("3 of 3"), true, false},
        {3, {Button::Last, Button::Next}, QStringLiteral("3 of 3"), true, false},
        {3, {Button::Last, Button::Prior}, QStringLiteral("2 of 3"), true, true},
        {3, {Button::Last, Button::First}, QStringLiteral("1 of 3"), false, true},
    };
    for (const Step& s : steps) {
        auto preview = open();
        preview->setDocument(pages(s.pages));
        for (const Button b : s.presses) {
            preview->action(b)->trigger();
        }
        EXPECT_EQ(preview->pageText(), s.label) << s.pages << " pages, " << s.presses.size() << " presses";
        EXPECT_EQ(preview->action(Button::Prior)->isEnabled(), s.prior) << s.label.toStdString();
        EXPECT_EQ(preview->action(Button::Next)->isEnabled(), s.next) << s.label.toStdString();
    }
}

TEST_F(PreviewFixture, ANewReportStartsAgainOnItsFirstPage) {
    auto preview = open();
    preview->setDocument(pages(3));
    preview->last();
    preview->setDocument(pages(5));
    EXPECT_EQ(preview->pageText(), QStringLiteral("1 of 5"));
}

TEST_F(PreviewFixture, ZoomMovesByTwentyAndTheWindowOpensAsItWasLastClosed) {
    auto preview = open();
    preview->setDocument(pages(1));
    preview->action(Button::ZoomIn)->trigger();
    EXPECT_EQ(preview->zoomText(), QStringLiteral("120%"));
    preview->action(Button::ZoomOut)->trigger();
    preview->action(Button::ZoomOut)->trigger();
    EXPECT_EQ(preview->zoomText(), QStringLiteral("80%"));
    preview->resize(1000, 650);
    preview->action(Button::Close)->trigger();
    EXPECT_EQ(stored.zoom, 80);
    EXPECT_EQ(stored.width, 1000);
    EXPECT_EQ(stored.height, 650);

    auto again = open();
    EXPECT_EQ(again->zoomText(), QStringLiteral("80%"));
    EXPECT_EQ(again->size(), QSize(1000, 650));
}

TEST_F(PreviewFixture, ZoomStopsAtTwentyAndAStoredZoomOutOfRangeReadsAsTheDefault) {
    stored.zoom = 40;
    auto preview = open();
    preview->zoomOut();
    EXPECT_EQ(preview->zoomText(), QStringLiteral("20%"));
    EXPECT_FALSE(preview->action(Button::ZoomOut)->isEnabled());
    preview->zoomOut();
    EXPECT_EQ(preview->zoomText(), QStringLiteral("20%"));
    stored.zoom = -60;
    EXPECT_EQ(open()->zoomText(), QStringLiteral("100%"));
}

TEST_F(PreviewFixture, DrawsOnlyThePageOnShow) {
    auto preview = open();
    preview->setDocument(pages(5000));
    EXPECT_TRUE(drawn.empty()); // nothing is drawn before the window paints
    preview->pageView()->grab();
    preview->last();
    preview->pageView()->grab();
    EXPECT_EQ(drawn, std::vector<int>({0, 4999}));
}

TEST_F(PreviewFixture, ExportPicksTheFormatByTheFilterEntryNotByTheTypedName) {
    tv::test::TestFolder folder;
    struct Case {
        int filter;
        QString typed, written;
        const char* starts;
    };
    const std::vector<Case> cases{
        {7, QStringLiteral("report.txt"), QStringLiteral("report.txt"), "%PDF"},
        {2, QStringLiteral("report.pdf"), QStringLiteral("report.pdf"), "      Report"},
        {2, QStringLiteral("plain"), QStringLiteral("plain.txt"), "      Report"},
        {1, QStringLiteral("doc"), QStringLiteral("doc.rtf"), "{\\rtf1"},
        {6, QStringLiteral("data"), QStringLiteral("data.xml"), "<?xml"},
    };
    for (const Case& c : cases) {
        auto preview = open();
        preview->setDocument(std::make_shared<Document>(tv::test::sampleDocument()));
        prompter.answer(tv::FileChoice{folder.file(c.typed), c.filter});
        preview->action(Button::Export)->trigger();
        QFile written(folder.file(c.written));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << c.written.toStdString();
        EXPECT_TRUE(written.readAll().startsWith(c.starts)) << c.written.toStdString();
    }
    EXPECT_EQ(pdfWritten, folder.file(QStringLiteral("report.txt")));
    EXPECT_EQ(prompter.texts(tv::ScriptedPrompter::Kind::SaveFile).first(), QStringLiteral("Save Report"));
    EXPECT_TRUE(prompter.texts(tv::ScriptedPrompter::Kind::Error).isEmpty());
}

TEST_F(PreviewFixture, ExportThatCannotWriteSaysSoAndCancelWritesNothing) {
    tv::test::TestFolder folder;
    auto preview = open();
    preview->setDocument(std::make_shared<Document>(tv::test::sampleDocument()));
    prompter.answer(std::optional<QString>());
    preview->exportReport();
    prompter.answer(tv::FileChoice{folder.file(QStringLiteral("missing/r.csv")), 5});
    preview->exportReport();
    ASSERT_EQ(prompter.texts(tv::ScriptedPrompter::Kind::Error).size(), 1);
    EXPECT_TRUE(
        prompter.texts(tv::ScriptedPrompter::Kind::Error)[0].contains(QStringLiteral("missing/r.csv")));
    EXPECT_TRUE(pdfWritten.isEmpty());
}

TEST_F(PreviewFixture, PrintCancelledPrintsNothingAndLeavesTheFlagDown) {
    tv::test::TestFolder folder;
    const QString pdf = folder.file(QStringLiteral("printed.pdf"));
    int askedFor = 0;
    askPrint = [&](QPrinter& printer, int count, QWidget*) {
        askedFor = count;
        printer.setOutputFileName(pdf);
        return false;
    };
    auto preview = open();
    preview->setDocument(pages(3));
    preview->action(Button::Print)->trigger();
    EXPECT_EQ(askedFor, 3);
    EXPECT_FALSE(preview->printedFromPreview());
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_TRUE(drawn.empty() || *std::max_element(drawn.begin(), drawn.end()) == 0);
}

TEST_F(PreviewFixture, PrintSendsTheChosenRangeAndCopiesAndRaisesTheFlag) {
    struct Case {
        bool collate;
        std::vector<int> order;
    };
    for (const Case& c : {Case{true, {1, 2, 1, 2}}, Case{false, {1, 1, 2, 2}}}) {
        tv::test::TestFolder folder;
        const QString pdf = folder.file(QStringLiteral("printed.pdf"));
        askPrint = [&](QPrinter& printer, int, QWidget*) {
            printer.setOutputFileName(pdf);
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(2, 3);
            printer.setCopyCount(2);
            printer.setCollateCopies(c.collate);
            return true;
        };
        auto preview = open();
        preview->setDocument(pages(3));
        drawn.clear();
        preview->print();
        EXPECT_TRUE(preview->printedFromPreview());
        EXPECT_EQ(drawn, c.order) << "collate " << c.collate;
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().startsWith("%PDF"));
    }
}

TEST_F(PreviewFixture, TheJobIsNamedAfterTheReportOrPrintChecksAndAsksForOneCopy) {
    for (const QString& title : {QString(), QStringLiteral("Category Report - Expenses")}) {
        QString job;
        askPrint = [&](QPrinter& printer, int, QWidget*) {
            job = printer.docName();
            // The dialog opens on one uncollated copy.
            EXPECT_EQ(printer.copyCount(), 1);
            EXPECT_FALSE(printer.collateCopies());
            return false;
        };
        auto doc = std::make_shared<Document>();
        doc->title = title;
        doc->pages.resize(1);
        auto preview = open();
        preview->setDocument(doc);
        preview->print();
        EXPECT_EQ(job, title.isEmpty() ? QStringLiteral("Print Checks") : title);
    }
}

TEST(PrintDialog, OffersTheReportsPagesAndCancelPrintsNothing) {
    QPrinter printer;
    int minPage = 0;
    int maxPage = 0;
    tv::test::whenModal<QPrintDialog>([&](QPrintDialog* dialog) {
        minPage = dialog->minPage();
        maxPage = dialog->maxPage();
        EXPECT_TRUE(dialog->testOption(QAbstractPrintDialog::PrintPageRange));
        dialog->reject();
    });
    EXPECT_FALSE(askWithPrintDialog(printer, 4, nullptr));
    EXPECT_EQ(minPage, 1);
    EXPECT_EQ(maxPage, 4);
}
