#include "PdfText.h"
#include "ReportFixture.h"
#include "platform/report/Render.h"
#include "support/TestFolder.h"

#include <QDir>
#include <QFile>
#include <algorithm>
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
    ASSERT_TRUE(texts) << "pdftotext (poppler-utils) reads the PDF back";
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

// A viewer's search and a script read the words as typed: no ligature stands for two letters.
TEST(Pdf, WritesWordsWithoutLigatures) {
    const QString words = QStringLiteral("Springfield office affluent fjord");
    const struct {
        const char* family;
        bool bold;
        bool wrap;
    } cases[] = {{"Sans Serif", false, false},
                 {"Sans Serif", true, false},
                 {"Serif", false, false},
                 {"Sans Serif", false, true}};
    tv::test::TestFolder folder;
    for (const auto& c : cases) {
        Report r;
        Element e = label(words, 0, 400);
        e.font = QFont(QString::fromLatin1(c.family), 10);
        e.font.setBold(c.bold);
        e.wordWrap = c.wrap;
        r.titleBand = band(40, {e});
        const QString path = folder.file(QStringLiteral("words.pdf"));
        writePdf(prepare(r), path);
        const auto texts = pdfPageTexts(path);
        ASSERT_TRUE(texts) << "pdftotext (poppler-utils) reads the PDF back";
        const QString text = texts->join(u' ');
        EXPECT_TRUE(text.contains(words)) << c.family << c.bold << c.wrap << ": " << text.toStdString();
        const auto ligatures = std::count_if(text.begin(), text.end(), [](QChar ch) {
            return ch.unicode() >= 0xFB00 && ch.unicode() <= 0xFB06; // ﬀ ﬁ ﬂ ﬃ ﬄ ﬅ ﬆ
        });
        EXPECT_EQ(ligatures, 0) << c.family << " bold " << c.bold << " wrap " << c.wrap << ": "
                                << text.toStdString();
    }
}

// A long export shows its progress; stopped there, the file the user had stays as it was.
TEST(Pdf, TellsEachPageAndAStoppedWriteLeavesTheOldFile) {
    tv::test::TestFolder folder;
    const QString path = folder.file(QStringLiteral("report.pdf"));
    tv::test::writeFile(path, "the old report");
    std::vector<int> told;
    EXPECT_THROW(writePdf(threePages(), path,
                          [&](int page, int count) {
                              told.push_back(page * 10 + count);
                              return page < 2;
                          }),
                 WriteCancelled);
    EXPECT_EQ(told, (std::vector<int>{13, 23}));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the old report"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("report.pdf")})
        << "no half-written file is left";
}

} // namespace
