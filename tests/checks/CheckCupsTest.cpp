// A check printed from the preview through the real print system: CUPS with its cups-pdf queue "PDF",
// which tools/bootstrap.sh test starts. cups-pdf writes the job to ~/PDF; its own PostScript pass
// re-encodes the fonts, so the file is read back by its page count and title, not its text.
#include "checks/CheckPrinting.h"
#include "checks/ShippedTemplates.h"
#include "platform/db/QueryWatch.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "platform/report/Prepare.h"
#include "platform/report/ui/TfrmPreview.h"
#include "support/LedgerFixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

using namespace tv;

namespace {

const QString kQueue = QStringLiteral("PDF");

// Names of the PDFs cups-pdf has written; a name that is absent from the earlier list is the new
// job.
QStringList outputs() {
    return QDir(QDir::homePath() + QStringLiteral("/PDF")).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

// Output of pdfinfo for the file; the test reads it for the page count and title.
QString pdfInfo(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {path});
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each test builds a ledger with one check, number 1001 to Acme, which the first shipped template
// prints.
class CupsPrint : public test::LedgerFixture {
protected:
    // The same path the first test takes by hand: rows for the one check, then a prepared document
    // moved into the shared pointer the preview takes.
    std::shared_ptr<const report::Document> checkDocument() {
        const checks::CheckTemplate tmpl = checks::shippedTemplates().front().tmpl;
        db::QueryWatch watch(30);
        const report::DataTable rows =
            checks::checkRows(*db, tmpl, {QStringLiteral("zmOVc2a1")},
                              {0, QLocale(QLocale::English, QLocale::UnitedStates)}, watch);
        report::TableRows source(rows);
        return std::make_shared<const report::Document>(std::move(*report::prepare(tmpl.report, source)));
    }
    void SetUp() override {
        LedgerFixture::SetUp();
        db->exec(QStringLiteral("INSERT INTO payee (PayeeID, Payee) VALUES ('pAcme001', 'Acme')"));
        // 12345600 is in the register's four-decimal units, the same scale CheckFixture::add
        // gives, so it prints as $1,234.56.
        db->exec(
            QStringLiteral("INSERT INTO register (RegisterID, FileID, TransDate, PayTypeID, CheckNo, Amount, "
                           "PayeeID, Expense) SELECT 'zmOVc2a1', FileID, '2026-03-01', 'Check', 1001, "
                           "12345600, 'pAcme001', 1 FROM file"));
    }
};

} // namespace

TEST_F(CupsPrint, ACheckPrintedFromThePreviewLeavesTheQueueAsAPdf) {
    // Skipping keeps the suite passing on machines without the queue instead of failing on the
    // print system.
    if (QPrinterInfo::printerInfo(kQueue).isNull()) {
        GTEST_SKIP() << "no CUPS queue named PDF here (cups and printer-driver-cups-pdf, started by "
                        "tools/bootstrap.sh test); the check was not sent to a printer";
    }
    const checks::CheckTemplate tmpl = checks::shippedTemplates().front().tmpl;
    db::QueryWatch watch(30);
    const report::DataTable rows =
        checks::checkRows(*db, tmpl, {QStringLiteral("zmOVc2a1")},
                          {0, QLocale(QLocale::English, QLocale::UnitedStates)}, watch);
    report::TableRows source(rows);
    auto doc = report::prepare(tmpl.report, source);
    ASSERT_TRUE(doc);
    const QStringList before = outputs();
    ScriptedPrompter prompter;
    // The last member answers the print dialog: it names the queue and returns true, so print()
    // goes ahead with no user input.
    report::ui::PreviewPlace place{prompter, {}, {}, {}, {}, [](QPrinter& printer, int, QWidget*) {
                                       printer.setPrinterName(kQueue);
                                       return true;
                                   }};
    report::ui::TfrmPreview preview(place);
    preview.setDocument(std::make_shared<const report::Document>(std::move(*doc)));
    preview.print();
    // On failure the prompter's texts show what the preview told the user.
    ASSERT_TRUE(preview.printedFromPreview()) << prompter.texts().join(u'\n').toStdString();
    QString made;
    QElapsedTimer waited;
    waited.start();
    // cups-pdf writes asynchronously, so the folder is polled every 200 ms for up to a minute for
    // a new file whose name starts with the job title Check.
    while (made.isEmpty() && waited.elapsed() < 60000) {
        for (const QString& name : outputs()) {
            if (!before.contains(name) && name.startsWith(QStringLiteral("Check"))) {
                made = QDir::homePath() + QStringLiteral("/PDF/") + name;
            }
        }
        QThread::msleep(200);
    }
    ASSERT_FALSE(made.isEmpty()) << "cups-pdf wrote no file to ~/PDF within a minute";
    QThread::msleep(500); // the backend renames the file into place once written
    const QString info = pdfInfo(made);
    // One check fits on one page; the title may be written with or without parentheses.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+\\(?Check\\)?\\n"))))
        << info.toStdString();
    // Removing the file keeps ~/PDF from growing with each run.
    QFile::remove(made);
}

// A queue whose backend cannot reach its printer: CUPS takes the job, then aborts it. The preview must
// say so and count nothing as printed, so that no check is marked printed.
TEST_F(CupsPrint, AJobThePrintSystemAbortsIsNotPrinted) {
    // The device is a serial port that does not exist, and abort-job makes the print system abort
    // the job rather than hold it.
    const QString queue = QStringLiteral("TessavornBroken");
    const int made = QProcess::execute(
        QStringLiteral("lpadmin"), {QStringLiteral("-p"), queue, QStringLiteral("-E"), QStringLiteral("-v"),
                                    QStringLiteral("serial:/dev/tessavorn-no-such-port?baud=9600"),
                                    QStringLiteral("-o"), QStringLiteral("printer-error-policy=abort-job")});
    // lpadmin needs a running print system and the right to add queues; without either, the test
    // skips.
    if (made != 0 || QPrinterInfo::printerInfo(queue).isNull()) {
        GTEST_SKIP() << "no running CUPS that lets this user add a queue; the failed job was not tried";
    }
    ScriptedPrompter prompter;
    report::ui::PreviewPlace place{prompter, {}, {}, {}, {}, [&queue](QPrinter& printer, int, QWidget*) {
                                       printer.setPrinterName(queue);
                                       return true;
                                   }};
    report::ui::TfrmPreview preview(place);
    preview.setDocument(checkDocument());
    preview.print();
    // The queue is removed right after print() returns and before the expectations, so a failing
    // expectation still leaves no queue behind.
    QProcess::execute(QStringLiteral("lpadmin"), {QStringLiteral("-x"), queue});
    EXPECT_FALSE(preview.printedFromPreview());
    EXPECT_TRUE(
        prompter.texts().join(u'\n').contains(QStringLiteral("The printer did not print the report.")))
        << prompter.texts().join(u'\n').toStdString();
}
