#include "platform/report/Export.h"
#include "SampleDocument.h"
#include "interchange/Csv.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <zip.h>

using namespace tv::report;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// One file of a zip archive as text; empty when it is not there.
QString zipPart(const QString& archive, const char* name) {
    int error = 0;
    zip_t* zip = zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &error);
    if (!zip) {
        return {};
    }
    QByteArray data;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(zip, name, 0, &stat) == 0) {
        if (zip_file_t* file = zip_fopen(zip, name, 0)) {
            data.resize(qsizetype(stat.size));
            data.resize(qsizetype(std::max<zip_int64_t>(0, zip_fread(file, data.data(), stat.size))));
            zip_fclose(file);
        }
    }
    zip_close(zip);
    return QString::fromUtf8(data);
}

QString utf8(const QString& path) {
    return QString::fromUtf8(readAll(path));
}

class ReportExport : public ::testing::Test {
protected:
    tv::test::TestFolder folder;
    Document doc = tv::test::sampleDocument();
};

} // namespace

TEST_F(ReportExport, TextPadsEachBandToItsColumnsAndSeparatesPages) {
    const QString path = folder.file(QStringLiteral("r.txt"));
    exportText(doc, path);
    const QStringList pages = utf8(path).split(u'\f');
    ASSERT_EQ(pages.size(), 2);
    const QStringList one = pages[0].split(u'\n', Qt::SkipEmptyParts);
    // The line-only band writes no line.
    ASSERT_EQ(one.size(), 3);
    EXPECT_EQ(one[0], QStringLiteral("      Report, \"quoted\""));
    EXPECT_TRUE(one[2].startsWith(QStringLiteral("      Größe")));
    EXPECT_EQ(one[2].indexOf(QStringLiteral("<a & b>")), 25); // 150 points at six to the column
    // Right-aligned texts end in the same column, as they are printed.
    EXPECT_EQ(one[1].indexOf(QStringLiteral("Amount")) + 6, one[2].indexOf(QStringLiteral("1,234.50")) + 8);
    EXPECT_EQ(pages[1].trimmed().split(u'\n').size(), 1);
    EXPECT_TRUE(pages[1].contains(QStringLiteral("{braces} \\ back")));
    EXPECT_TRUE(pages[1].trimmed().endsWith(u'X'));
}

TEST_F(ReportExport, CsvReadsBackFieldForFieldThroughTCsv) {
    const QString path = folder.file(QStringLiteral("r.csv"));
    exportCsv(doc, path);
    tv::TCsv csv;
    csv.LoadUtf8File(path);
    const std::vector<QStringList> expected{
        {QStringLiteral("Report, \"quoted\"")},
        {QStringLiteral("Name"), QStringLiteral("Amount")},
        {QStringLiteral("Größe"), QStringLiteral("<a & b>"), QStringLiteral("1,234.50")},
        {QStringLiteral("Last, row"), QStringLiteral("{braces} \\ back"), QStringLiteral("X")},
    };
    ASSERT_EQ(csv.LineCount(), int(expected.size()));
    for (int line = 0; line < csv.LineCount(); ++line) {
        QStringList fields;
        for (int f = 0; f < csv.FieldCount(line); ++f) {
            fields << csv.GetField(line, f);
        }
        EXPECT_EQ(fields, expected[std::size_t(line)]) << "line " << line;
    }
}

TEST_F(ReportExport, HtmlIsUtf8WithEveryTextEscaped) {
    const QString path = folder.file(QStringLiteral("r.htm"));
    exportHtml(doc, path);
    const QString html = utf8(path);
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(html.contains(QStringLiteral(">&lt;a &amp; b&gt;</div>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">Report, &quot;quoted&quot;</div>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<a & b>")));
    EXPECT_TRUE(html.contains(QStringLiteral(">Größe</div>")));
    EXPECT_EQ(html.count(QStringLiteral("class=\"page\"")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral("background:#f0f0f0")));              // the shaded band
    EXPECT_TRUE(html.contains(QStringLiteral("border-top:0.50pt solid #000000"))); // the line
}

TEST_F(ReportExport, XmlIsWellFormedAndHoldsPagesBandsAndItems) {
    const QString path = folder.file(QStringLiteral("r.xml"));
    TextItem bell;
    bell.text = QStringLiteral("bell\x07");
    doc.pages[1].bands[0].items.push_back(bell);
    exportXml(doc, path);
    QXmlStreamReader xml(readAll(path));
    QStringList texts;
    QStringList bands;
    int pages = 0;
    int lines = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (xml.name() == u"page") {
            ++pages;
        } else if (xml.name() == u"band") {
            bands << xml.attributes().value(QStringLiteral("kind")).toString();
        } else if (xml.name() == u"line") {
            ++lines;
        } else if (xml.name() == u"text") {
            texts << xml.readElementText();
        }
    }
    ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(bands,
              QStringList({QStringLiteral("title"), QStringLiteral("columnHeader"), QStringLiteral("detail"),
                           QStringLiteral("groupFooter"), QStringLiteral("detail")}));
    EXPECT_TRUE(texts.contains(QStringLiteral("<a & b>")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Größe")));
    EXPECT_TRUE(texts.contains(QStringLiteral("bell"))); // a control character XML cannot hold is left out
}

TEST_F(ReportExport, RtfEscapesBracesBackslashesAndLettersOutsideAscii) {
    const QString path = folder.file(QStringLiteral("r.rtf"));
    exportRtf(doc, path);
    const QByteArray rtf = readAll(path);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains("Gr\\u246?\\u223?e"));
    EXPECT_TRUE(rtf.contains("\\{braces\\} \\\\ back"));
    EXPECT_EQ(rtf.count("\\page"), 1);
    EXPECT_EQ(rtf.count("\\row"), 4); // one table row per band with texts
    // Unescaped braces balance, so the whole file is one group.
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        if (rtf[i] == '\\') {
            ++i;
        } else if (rtf[i] == '{' || rtf[i] == '}') {
            depth += rtf[i] == '{' ? 1 : -1;
            ASSERT_TRUE(depth > 0 || i == rtf.trimmed().size() - 1) << "group closed early at " << i;
        }
    }
    EXPECT_EQ(depth, 0);
}

TEST_F(ReportExport, SvgWritesOneFilePerPageBesideTheChosenName) {
    const QString path = folder.file(QStringLiteral("r.svg"));
    exportSvg(doc, path);
    EXPECT_EQ(svgPageFiles(path, 2), QStringList({path, folder.file(QStringLiteral("r-2.svg"))}));
    const QString first = utf8(path);
    const QString second = utf8(folder.file(QStringLiteral("r-2.svg")));
    EXPECT_TRUE(first.contains(QStringLiteral("<svg")));
    EXPECT_TRUE(second.contains(QStringLiteral("<svg")));
    EXPECT_TRUE(first.contains(QStringLiteral("&lt;a &amp; b&gt;")));
    EXPECT_TRUE(second.contains(QStringLiteral("Last, row")));
    EXPECT_FALSE(QFile::exists(folder.file(QStringLiteral("r-3.svg"))));
}

TEST_F(ReportExport, XlsxHoldsOneRowPerBandWithItsTexts) {
    const QString path = folder.file(QStringLiteral("r.xlsx"));
    exportXlsx(doc, path);
    const QString sheet = zipPart(path, "xl/worksheets/sheet1.xml");
    const QString strings = zipPart(path, "xl/sharedStrings.xml");
    EXPECT_EQ(sheet.count(QStringLiteral("<row ")), 4);
    EXPECT_TRUE(sheet.contains(QStringLiteral("r=\"C3\""))); // the third text of the third band
    for (const char* text : {"Report, \"quoted\"", "&lt;a &amp; b&gt;", "Größe", "1,234.50", "Last, row"}) {
        EXPECT_TRUE(strings.contains(QString::fromUtf8(text)) ||
                    strings.contains(QString::fromUtf8(text).replace(u'"', QStringLiteral("&quot;"))))
            << text;
    }
}

class ReportExportFiles : public ReportExport, public ::testing::WithParamInterface<ExportFormat> {};

TEST_P(ReportExportFiles, AreTheOwnersAloneAndAFolderThatIsNotThereIsAnError) {
    const QString path = folder.file(QStringLiteral("report.out"));
    exportDocument(GetParam(), doc, path, {});
    EXPECT_EQ(QFile::permissions(path) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString nowhere = folder.file(QStringLiteral("missing/report.out"));
    try {
        exportDocument(GetParam(), doc, nowhere, {});
        ADD_FAILURE() << "no error for " << nowhere.toStdString();
    } catch (const ExportError& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(nowhere)) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFormat, ReportExportFiles,
                         ::testing::Values(ExportFormat::Rtf, ExportFormat::Text, ExportFormat::Svg,
                                           ExportFormat::Html, ExportFormat::Csv, ExportFormat::Xml,
                                           ExportFormat::Xlsx));

TEST_F(ReportExport, PdfGoesThroughTheEnginesWriterAndItsAbsenceIsAnError) {
    const QString path = folder.file(QStringLiteral("r.pdf"));
    QString written;
    exportDocument(ExportFormat::Pdf, doc, path,
                   [&](const Document&, const QString& p, const PageProgress&) { written = p; });
    EXPECT_EQ(written, path);
    EXPECT_THROW(exportDocument(ExportFormat::Pdf, doc, path, {}), ExportError);
}
