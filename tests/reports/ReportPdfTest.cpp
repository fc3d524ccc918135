// Each of the thirteen reports as the user gets it from the wizard's preview: written to PDF and read
// back by pdftotext, over the fixture ledger whose totals are known.
#include "ReportFixture.h"

#include "../platform/report/PdfText.h"
#include "ledger/SettingsStore.h"
#include "ledger/ui/DateBox.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/report/Render.h"
#include "reports/ui/TfrmReports.h"
#include "support/TestFolder.h"

#include <QComboBox>
#include <QListWidget>
#include <gtest/gtest.h>

using namespace tv;
using namespace tv::reports;
using tv::reports::ui::TfrmReports;

namespace {

class ReportPdf : public test::ReportFixture {
protected:
    // The report's PDF as text, one page after another.
    QString pdfText(ReportKind kind, int information) {
        TfrmReports w(
            *db, {user.userId, user.name, file.fileId, {}, QLocale(QLocale::English, QLocale::UnitedStates)},
            prompter, settings, clock);
        std::shared_ptr<const report::Document> shown;
        w.setPreview([&](std::unique_ptr<report::Preparation> p, QWidget*) {
            while (!p->advance(1000)) {
            }
            shown = std::make_shared<const report::Document>(p->take());
        });
        for (int i = 0; i < w.kindList()->count(); ++i) {
            if (ReportKind(w.kindList()->item(i)->data(Qt::UserRole).toInt()) == kind) {
                w.kindList()->setCurrentRow(i);
            }
        }
        w.goNext();
        w.beginBox()->setDate(QDate(2026, 1, 1));
        w.endBox()->setDate(QDate(2026, 12, 31));
        if (w.isShown(Criterion::Information)) {
            QComboBox* level = w.choiceBox(Criterion::Information);
            level->setCurrentIndex(level->findData(QString::number(information)));
        }
        EXPECT_TRUE(w.preview()) << prompter.texts().join(u'\n').toStdString();
        if (!shown) {
            return {};
        }
        const QString path = folder.file(QStringLiteral("report.pdf"));
        report::writePdf(*shown, path);
        const auto pages = report::test::pdfPageTexts(path);
        EXPECT_TRUE(pages) << "pdftotext (poppler-utils) reads the PDF back";
        return pages ? pages->join(QStringLiteral("\n<page>\n")) : QString();
    }

    test::TestFolder folder;
    SettingsStore settings{folder.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
};

// Each expected line must appear, in this order, among the PDF's lines (runs of spaces read as one).
struct Expected {
    ReportKind kind;
    int information;
    QStringList lines;
};

QStringList linesOf(const QString& text) {
    QStringList out;
    for (const QString& line : text.split(u'\n')) {
        if (const QString s = line.simplified(); !s.isEmpty()) {
            out << s;
        }
    }
    return out;
}

// The first expected line not found after the one before it; empty when all were.
QString missing(const QStringList& lines, const QStringList& expected) {
    qsizetype at = 0;
    for (const QString& e : expected) {
        at = lines.indexOf(e, at);
        if (at < 0) {
            return e;
        }
        ++at;
    }
    return {};
}

const QString kFooter = QStringLiteral("Tessavorn " TV_VERSION " Page: 1 of 1");

} // namespace

// Ann's 2026 in every report: income 1,540 (a void income counts), expenses 455 (a void expense counts
// nowhere, each split amount once), Bob's file never.
TEST_F(ReportPdf, EveryReportPrintsItsGroupsTotalsAndPageFooters) {
    using K = ReportKind;
    const std::vector<Expected> cases{
        {K::Category,
         0,
         {"Category Report - Income and Expenses", "User: Ann", "File: All Files", "Category: All Categories",
          "Income", "Salary $1,540.00", "Income Total: $1,540.00", "Expenses", "$25.00", "Food $100.00",
          "Food $50.00", "Rent $200.00", "Rent $80.00", "Expenses Total: $455.00", kFooter}},
        {K::Category,
         1,
         {"Category Summary Report - Income and Expenses", "Salary", "Acme $1,540.00",
          "Salary Total: $1,540.00", "Income Total: $1,540.00", "Food", "Grocer $50.00", "Landlord $100.00",
          "Food Total: $150.00", "Rent", "Grocer $80.00", "Landlord $200.00", "Rent Total: $280.00",
          "Expenses Total: $430.00", kFooter}},
        {K::Category,
         2,
         {"Category Report - Income and Expenses", "Salary", "Acme 1/3/26 $1,000.00", "Acme 1/20/26 $500.00",
          "Acme 2/15/26 $40.00", "Salary Total: $1,540.00", "Food", "Grocer 1/10/26 $50.00",
          "Landlord 2/1/26 $100.00", "Food Total: $150.00", "Rent Total: $280.00", "Expenses Total: $430.00",
          kFooter}},
        {K::Subcategory,
         0,
         {"Subcategory Report - Income and Expenses", "Subcategory: All Subcategories", "Income", "$40.00",
          "Work $1,500.00", "Income Total: $1,540.00", "Expenses", "$100.00", "$105.00", "Home $200.00",
          "Home $50.00", "Expenses Total: $455.00", kFooter}},
        {K::Subcategory,
         1,
         {"Subcategory Summary Report - Income and Expenses", "Work", "Acme $1,500.00",
          "Work Total: $1,500.00", "Income Total: $1,500.00", "Home", "Grocer $50.00", "Landlord $200.00",
          "Home Total: $250.00", "Expenses Total: $250.00", kFooter}},
        {K::Subcategory,
         2,
         {"Subcategory Report - Income and Expenses", "Acme 1/3/26 $1,000.00", "Acme 1/20/26 $500.00",
          "Work Total: $1,500.00", "Grocer 1/10/26 $50.00", "Landlord 2/1/26 $200.00", "Home Total: $250.00",
          kFooter}},
        {K::Payee,
         0,
         {"Payee Totals Report - Income and Expenses", "Payee: All Payees", "Income", "Acme $1,540.00",
          "Total: $1,540.00", "Expenses", "Grocer $155.00", "Landlord $300.00", "Total: $455.00", kFooter}},
        {K::Payee,
         1,
         {"Payee Summary Report - Income and Expenses", "Acme", "1/3/26 $1,000.00", "1/20/26 $500.00",
          "2/15/26 $40.00", "Acme Total: $1,540.00", "Income Total: $1,540.00", "Grocer", "1/10/26 $50.00",
          "3/1/26 $25.00", "3/5/26 $80.00", "Grocer Total: $155.00", "Landlord", "2/1/26 $300.00",
          "Landlord Total: $300.00", "Expense Total: $455.00", kFooter}},
        {K::Payee,
         2,
         {"Payee Detail Report - Income and Expenses", "Acme", "2/15/26 $40.00", "Acme Total: $1,540.00",
          "Grocer", "3/5/26 $80.00", "Grocer Total: $155.00", "Landlord Total: $300.00",
          "Expense Total: $455.00", kFooter}},
        {K::Memo,
         0,
         {"Memo Totals Report - Income and Expenses", "Memo: All Memos", "Income", "$540.00",
          "June $1,000.00", "Total: $1,540.00", "Expenses", "$300.00", "June $80.00", "Lunch $75.00",
          "Total: $455.00", kFooter}},
        {K::Memo,
         1,
         {"Memo Summary Report - Income and Expenses", "1/20/26 $500.00", "2/15/26 $40.00", "Total: $540.00",
          "June", "1/3/26 $1,000.00", "June Total: $1,000.00", "Income Total: $1,540.00", "2/1/26 $300.00",
          "Total: $300.00", "June Total: $80.00", "Lunch", "Lunch Total: $75.00", "Expense Total: $455.00",
          kFooter}},
        // A row without notes takes one line: the detail fits one page, as the summary does.
        {K::Memo,
         2,
         {"Memo Detail Report - Income and Expenses", "Total: $540.00", "June Total: $1,000.00",
          "Income Total: $1,540.00", "1/10/26 $50.00", "3/1/26 $25.00", "Lunch Total: $75.00",
          "Expense Total: $455.00", kFooter}},
        // Balances count the 2025 expense before the range; the void check moves neither balance.
        {K::CheckbookRegister,
         0,
         {"Checkbook Register Report", "File: Checking",
          "Date Pay Type Payee Memo Note Income Expense Actual Bank Cleared Tax",
          "1/3/26 Acme June $1,000.00 $1,090.00 $1,090.00 1/5/26",
          "1/10/26 101 Grocer Lunch $50.00 $1,040.00 $1,090.00",
          "2/1/26 Landlord $300.00 $740.00 $790.00 2/3/26", "2/10/26 Void 103 Grocer $70.00 $740.00 $790.00",
          "2/15/26 Void Acme $40.00 $780.00 $790.00", "3/1/26 Grocer Lunch $25.00 $755.00 $765.00 3/2/26",
          "3/5/26 102 Grocer June $80.00 $675.00 $765.00", "Beginning Balance: $100.00",
          "Actual Amount: $675.00", "Bank Amount: $765.00", kFooter}},
    };
    for (const Expected& c : cases) {
        const QString text = pdfText(c.kind, c.information);
        EXPECT_EQ(missing(linesOf(text), c.lines), QString()) << int(c.kind) << "/" << c.information << "\n"
                                                              << text.toStdString();
    }
}
