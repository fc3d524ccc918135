#include "../platform/report/PdfText.h"
#include "CheckFixture.h"
#include "checks/CheckSheet.h"
#include "checks/ui/TfrmPrintChecks.h"
#include "checks/ui/TfrmTemplateName.h"
#include "checks/ui/TfrmTemplatePicker.h"
#include "ledger/SettingKeys.h"
#include "platform/report/Render.h"
#include "support/ModalDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <gtest/gtest.h>

using namespace tv;
using namespace tv::checks;
using namespace tv::checks::test;
using report::ui::TfrmPreview;

namespace {

class PrintChecks : public CheckFixture {
protected:
    void SetUp() override {
        CheckFixture::SetUp();
        laser = addTemplate(QStringLiteral("Business 3 Per Pg Laser"));
    }
    std::unique_ptr<ui::TfrmPrintChecks> open() {
        report::ui::PreviewPlace place{
            prompter, {}, {}, report::renderPage, report::writePdf, [this](QPrinter& printer, int, QWidget*) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(pdf);
                return true;
            }};
        auto w = std::make_unique<ui::TfrmPrintChecks>(
            *db, ui::TfrmPrintChecks::Context{file.fileId, tmp.path(), {}, {}}, prompter, settings,
            std::move(place));
        w->show();
        return w;
    }
    // Ticks the rows of these check numbers that the list shows.
    static void tick(ui::TfrmPrintChecks& w, std::initializer_list<qint64> numbers) {
        for (qint64 n : numbers) {
            for (int r = 0; r < w.model().rowCount(); ++r) {
                if (w.model().rowAt(r).checkNo == n) {
                    w.model().toggle(r);
                }
            }
        }
    }
    static QList<qint64> shownNumbers(const ui::TfrmPrintChecks& w) {
        QList<qint64> out;
        for (int r = 0; r < w.model().rowCount(); ++r) {
            out << w.model().rowAt(r).checkNo.value_or(-1);
        }
        return out;
    }
    // Runs Preview; the preview window prints or is closed, and its document is kept.
    void previewAnd(ui::TfrmPrintChecks& w, bool print) {
        tv::test::whenModal<TfrmPreview>([this, print](TfrmPreview* p) {
            shownPages = p->pageCount();
            if (print) {
                p->print();
            }
            p->close();
        });
        w.preview();
    }

    QString laser;
    QString pdf = tmp.file(QStringLiteral("checks.pdf"));
    int shownPages = -1;
};

} // namespace

TEST_F(PrintChecks, OpensOnTheChecksWithNumbersInCheckNumberOrder) {
    auto w = open();
    EXPECT_EQ(w->model().filter(), ListFilter::All);
    EXPECT_EQ(shownNumbers(*w), (QList<qint64>{1001, 1002, 1003, 1005}));
    EXPECT_EQ(w->templates()->currentText(), QStringLiteral("Business 3 Per Pg Laser"));
    w->setFilter(ListFilter::Unprinted);
    EXPECT_EQ(shownNumbers(*w), (QList<qint64>{1002, 1003, 1005}));
}

TEST_F(PrintChecks, PrintingFromThePreviewMarksTheTickedRowsAndTheyLeaveUnprinted) {
    auto w = open();
    w->setFilter(ListFilter::Unprinted);
    tick(*w, {1003, 1005});
    previewAnd(*w, true);
    EXPECT_EQ(shownPages, 1);
    EXPECT_EQ(printed(), QStringLiteral("zmOVc2a1,zmOVc2a2,zmOVc2a6"));
    EXPECT_EQ(shownNumbers(*w), QList<qint64>{1002});
    EXPECT_TRUE(w->model().tickedShown().isEmpty());
    const auto pages = report::test::pdfPageTexts(pdf);
    ASSERT_TRUE(pages) << "pdftotext (poppler-utils) reads the PDF back";
    ASSERT_EQ(pages->size(), 1);
    const QString text = pages->front().simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Acme"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("$1,234.56")));
    EXPECT_TRUE(
        text.contains(QStringLiteral("One Thousand, Two Hundred, Thirty Four Dollars and Fifty Six Cents")));
    EXPECT_FALSE(text.contains(QStringLiteral("Zed")));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished();
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QStringLiteral("612 x 792 pts")))
        << "checks print on the template's paper";
}

TEST_F(PrintChecks, ClosingThePreviewWithoutPrintingMarksNothing) {
    auto w = open();
    tick(*w, {1003});
    previewAnd(*w, false);
    EXPECT_EQ(shownPages, 1);
    EXPECT_EQ(printed(), QStringLiteral("zmOVc2a2"));
    EXPECT_EQ(w->model().tickedShown(), QStringList{"zmOVc2a1"});
}

TEST_F(PrintChecks, ATickedRowTheFilterHidesIsNeitherPrintedNorMarked) {
    auto w = open();
    tick(*w, {1002});
    w->setFilter(ListFilter::Printed);
    w->preview();
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Information),
              QStringList{"No checks selected.  Click at least one Select checkbox."});

    tick(*w, {1001});
    previewAnd(*w, true);
    EXPECT_EQ(printed(), QStringLiteral("zmOVc2a2"));
    const auto pages = report::test::pdfPageTexts(pdf);
    ASSERT_TRUE(pages);
    EXPECT_TRUE(pages->front().contains(QStringLiteral("Landlord")));
    EXPECT_FALSE(pages->front().contains(QStringLiteral("Zed")));
    w->setFilter(ListFilter::Unprinted);
    EXPECT_EQ(w->model().tickedShown(), QStringList{"zmOVc2a5"}) << "the hidden tick stays";
    w->markSelected(true);
    EXPECT_EQ(printed(), QStringLiteral("zmOVc2a2,zmOVc2a5"));
}

TEST_F(PrintChecks, MarkSelectedAsUnprintedBringsACheckBackAndClearsEveryTick) {
    auto w = open();
    tick(*w, {1001, 1002});
    w->markSelected(false);
    EXPECT_EQ(printed(), QString());
    EXPECT_TRUE(w->model().tickedShown().isEmpty());
    w->setFilter(ListFilter::Unprinted);
    EXPECT_EQ(shownNumbers(*w), (QList<qint64>{1001, 1002, 1003, 1005}));
}

// A template's query runs read-only and alone: anything else prints nothing and changes nothing.
TEST_F(PrintChecks, AnImportedTemplateThatWritesOrAttachesPrintsNothingAndSaysWhy) {
    const QString refused = QStringLiteral("The check template's query was refused: ");
    const std::vector<std::pair<QString, QString>> queries{
        {QStringLiteral("DELETE FROM Register\n\n\n\n\n\n"), refused}, // takes the row filter as it is
        {QStringLiteral("ATTACH DATABASE 'x.db' AS x"), QStringLiteral("syntax error")},
        {kDataSql + QStringLiteral("; DELETE FROM register"), refused},
    };
    for (const auto& [sql, why] : queries) {
        SCOPED_TRACE(sql.toStdString());
        const QString id = addTemplate(QStringLiteral("Bad"), threePerPage(sql));
        auto w = open();
        w->templates()->setCurrentIndex(w->templates()->findData(id));
        tick(*w, {1003});
        const std::size_t before = prompter.texts(ScriptedPrompter::Kind::Error).size();
        w->preview(); // no preview opens: a modal window would hang here
        ASSERT_EQ(prompter.texts(ScriptedPrompter::Kind::Error).size(), before + 1);
        const QString said = prompter.texts(ScriptedPrompter::Kind::Error).back();
        EXPECT_TRUE(said.contains(why)) << said.toStdString();
        if (why == refused) {
            EXPECT_FALSE(said.contains(QStringLiteral("could not be read"))) << said.toStdString();
            EXPECT_FALSE(said.contains(QStringLiteral("Details:"))) << said.toStdString();
        }
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM register")), QStringLiteral("6"));
        EXPECT_EQ(printed(), QStringLiteral("zmOVc2a2"));
        TemplateStore(*db).remove(id);
    }
}

TEST_F(PrintChecks, AnAmountTooLargeForTheWordsAndATemplateWithoutDataPrintNothing) {
    add("zmOVc2a7", "Check", 1006, 100000000000, "pAcme001", 0);
    CheckTemplate noData = threePerPage();
    noData.datasets.front().name = QStringLiteral("Other");
    const QString id = addTemplate(QStringLiteral("No data"), noData);
    auto w = open();
    tick(*w, {1006});
    w->preview();
    w->templates()->setCurrentIndex(w->templates()->findData(id));
    w->preview();
    const QStringList errors = prompter.texts(ScriptedPrompter::Kind::Error);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[1].contains(QStringLiteral("\"Data\""))) << errors[1].toStdString();
    EXPECT_EQ(printed(), QStringLiteral("zmOVc2a2"));
}

// A MICR line without the file's numbers prints nothing and says where to set them: the window's Bank
// Details button, after which the checks print.
TEST_F(PrintChecks, WithoutBankNumbersNothingPrintsUntilBankDetailsSetThem) {
    storeBankDetails(*db, file.fileId, BankDetails{});
    auto w = open();
    tick(*w, {1003});
    w->preview();
    const QStringList errors = prompter.texts(ScriptedPrompter::Kind::Error);
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("Bank Details"))) << errors[0].toStdString();
    EXPECT_EQ(printed(), QStringLiteral("zmOVc2a2")) << "nothing marked";
    w.reset();
    int opened = 0;
    report::ui::PreviewPlace place{prompter,
                                   {},
                                   {},
                                   report::renderPage,
                                   report::writePdf,
                                   [](QPrinter&, int, QWidget*) { return false; }};
    ui::TfrmPrintChecks withBank(*db,
                                 ui::TfrmPrintChecks::Context{file.fileId,
                                                              tmp.path(),
                                                              {},
                                                              [&](QWidget*) {
                                                                  ++opened;
                                                                  BankDetails bank;
                                                                  bank.routingNumber = kRouting;
                                                                  bank.accountNumber = kAccount;
                                                                  storeBankDetails(*db, file.fileId, bank);
                                                              }},
                                 prompter, settings, std::move(place));
    QPushButton* button = nullptr;
    for (QPushButton* b : withBank.findChildren<QPushButton*>()) {
        button = b->text() == QStringLiteral("Bank Details") ? b : button;
    }
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(opened, 1);
    tick(withBank, {1003});
    previewAnd(withBank, false);
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Error).size(), 1) << "printed once the numbers are set";
    EXPECT_GT(shownPages, 0);
}

TEST_F(PrintChecks, TitleClicksSortDescendingFirstThenAscending) {
    auto w = open();
    w->setFilter(ListFilter::Unprinted);
    auto& m = w->model();
    m.sortByTitle(CheckListModel::CheckNo); // already ascending: descending
    EXPECT_EQ(shownNumbers(*w), (QList<qint64>{1005, 1003, 1002}));
    m.sortByTitle(CheckListModel::CheckNo);
    EXPECT_EQ(shownNumbers(*w), (QList<qint64>{1002, 1003, 1005}));
    m.sortByTitle(CheckListModel::Payee);
    EXPECT_EQ(shownNumbers(*w), (QList<qint64>{1002, 1005, 1003})); // Zed, Landlord, Acme
    m.sortByTitle(CheckListModel::Amount);
    EXPECT_EQ(shownNumbers(*w), (QList<qint64>{1002, 1003, 1005}));
    m.sortByTitle(CheckListModel::Select); // not a sort column
    EXPECT_EQ(m.sortColumn(), int(CheckListModel::Amount));
}

TEST_F(PrintChecks, ClosingKeepsTheTemplateAndFilterForTheNextOpening) {
    const QString other = addTemplate(QStringLiteral("Alpha"));
    {
        auto w = open();
        w->templates()->setCurrentIndex(w->templates()->findData(other));
        w->setFilter(ListFilter::Printed);
        // Its buttons as the user clicks them: Select ticks what the filter shows, Close closes.
        const auto buttons = w->findChildren<QPushButton*>();
        const auto named = [&](const QString& text) {
            return *std::find_if(buttons.begin(), buttons.end(),
                                 [&](QPushButton* b) { return b->text() == text; });
        };
        named(QStringLiteral("Select"))->click();
        EXPECT_EQ(w->model().tickedShown(), QStringList{"zmOVc2a2"});
        named(QStringLiteral("Unselect"))->click();
        EXPECT_TRUE(w->model().tickedShown().isEmpty());
        named(QStringLiteral("&Close"))->click();
        EXPECT_FALSE(w->isVisible());
    }
    auto w = open();
    EXPECT_EQ(w->currentTemplateId(), other);
    EXPECT_EQ(w->model().filter(), ListFilter::Printed);
    EXPECT_EQ(shownNumbers(*w), QList<qint64>{1001});
}

TEST_F(PrintChecks, NewThroughTheWindowKeepsTheCopiedNameWhenTheNameDialogIsClosedByItsBox) {
    auto w = open();
    tv::test::whenModal<ui::TfrmTemplatePicker>([](ui::TfrmTemplatePicker* p) { p->accept(); });
    tv::test::whenModal<ui::TfrmTemplateName>([](ui::TfrmTemplateName* d) {
        d->nameBox()->setText(QStringLiteral("Changed then closed"));
        d->close();
    });
    w->newTemplate();
    const auto rows = TemplateStore(*db).list(TemplateTable::Check);
    ASSERT_EQ(rows.size(), 2u);
    // The box's text is what the copy keeps, however the dialog closed.
    EXPECT_EQ(w->templates()->currentText(), QStringLiteral("Changed then closed"));
    EXPECT_NE(w->currentTemplateId(), laser);
}

// The start position and the printer's alignment move where checks print, the latter everything.
TEST_F(PrintChecks, StartPositionAndAlignmentMoveTheChecksOnTheSheet) {
    const CheckTemplate t = threePerPage();
    db::QueryWatch watch(30);
    const report::DataTable rows = checkRows(*db, t, {QStringLiteral("zmOVc2a1")},
                                             {0, QLocale(QLocale::English, QLocale::UnitedStates)}, watch);
    const auto textRect = [](const report::Document& d, const QString& text) {
        for (const auto& band : d.pages.front().bands) {
            for (const auto& item : band.items) {
                if (auto* ti = std::get_if<report::TextItem>(&item); ti && ti->text == text) {
                    return ti->rect;
                }
            }
        }
        return QRectF();
    };
    const report::Document plain = checkDocument(t, rows, 1, {});
    const report::Document second = checkDocument(t, rows, 2, {});
    const report::Document moved = checkDocument(t, rows, 1, {10, -5});
    EXPECT_EQ(plain.title, QStringLiteral("Check"));
    for (const char* text : {"$1,234.56", "1003"}) {
        const QRectF a = textRect(plain, QString::fromLatin1(text));
        ASSERT_FALSE(a.isNull()) << text;
        EXPECT_EQ(textRect(second, QString::fromLatin1(text)), a.translated(0, 264));
        EXPECT_EQ(textRect(moved, QString::fromLatin1(text)), a.translated(7.2, -3.6));
    }

    // The same in the PDF as pdftotext measures it.
    const auto wordBox = [&](const report::Document& d, const QString& word) {
        const QString path = tmp.file(QStringLiteral("bbox.pdf"));
        report::writePdf(d, path);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
        p.waitForFinished();
        const QString html = QString::fromUtf8(p.readAllStandardOutput());
        const QRegularExpression re(QStringLiteral("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>") +
                                    QRegularExpression::escape(word) + u'<');
        const auto m = re.match(html);
        return m.hasMatch() ? QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QPointF(-1, -1);
    };
    for (const char* word : {"$1,234.56", "1003"}) {
        const QPointF a = wordBox(plain, QString::fromLatin1(word));
        ASSERT_NE(a, QPointF(-1, -1)) << word;
        const QPointF b = wordBox(moved, QString::fromLatin1(word));
        // pdftotext gives positions to a sixteenth of a point.
        EXPECT_NEAR(b.x() - a.x(), 7.2, 1.0 / 16) << word;
        EXPECT_NEAR(b.y() - a.y(), -3.6, 1.0 / 16) << word;
    }
}

TEST_F(PrintChecks, TheAlignmentIsKeptPerPrinterAndTheAlignmentPageOutlinesEachCheck) {
    {
        auto w = open();
        w->alignmentBox(true)->setValue(12);
        w->alignmentBox(false)->setValue(-7);
        w->accept();
    }
    auto w = open();
    EXPECT_EQ(w->alignment(), (Alignment{12, -7}));

    db::QueryWatch watch(30);
    const report::Document page = alignmentPage(*db, threePerPage(), {0, QLocale()}, {}, watch);
    ASSERT_EQ(page.pages.size(), 1u);
    int outlines = 0;
    QStringList texts;
    for (const auto& band : page.pages.front().bands) {
        for (const auto& item : band.items) {
            outlines += std::holds_alternative<report::ShapeItem>(item);
            if (auto* t = std::get_if<report::TextItem>(&item)) {
                texts << t->text;
            }
        }
    }
    EXPECT_EQ(outlines, 3);
    EXPECT_TRUE(texts.contains(QStringLiteral("Payee")));
    EXPECT_TRUE(texts.contains(QStringLiteral("100"))) << "the ruler counts hundredths of an inch";
    EXPECT_THROW(
        alignmentPage(*db, threePerPage(QStringLiteral("DELETE FROM register")), {0, QLocale()}, {}, watch),
        std::exception);
}

// Ticks in the list's order (here by payee, Ctrl+click on any cell) print in the query's order.
TEST_F(PrintChecks, CtrlClickTicksAndChecksPrintInTheTemplateQueryOrder) {
    auto w = open();
    w->setFilter(ListFilter::Unprinted);
    w->model().sortByTitle(CheckListModel::Payee); // Zed 1002, Landlord 1005, Acme 1003
    w->grid()->resize(600, 300);
    for (int row = 0; row < w->model().rowCount(); ++row) {
        const QRect cell = w->grid()->visualRect(w->model().index(row, CheckListModel::Payee));
        QMouseEvent press(QEvent::MouseButtonPress, cell.center(),
                          w->grid()->viewport()->mapToGlobal(cell.center()), Qt::LeftButton, Qt::LeftButton,
                          Qt::ControlModifier);
        QApplication::sendEvent(w->grid()->viewport(), &press);
    }
    EXPECT_EQ(w->model().tickedShown(), (QStringList{"zmOVc2a5", "zmOVc2a6", "zmOVc2a1"}));
    previewAnd(*w, true);
    const auto pages = report::test::pdfPageTexts(pdf);
    ASSERT_TRUE(pages);
    const QString text = pages->front();
    const qsizetype zed = text.indexOf(QStringLiteral("Zed"));
    const qsizetype acme = text.indexOf(QStringLiteral("Acme"));
    const qsizetype landlord = text.indexOf(QStringLiteral("Landlord"));
    ASSERT_TRUE(zed >= 0 && acme >= 0 && landlord >= 0) << text.toStdString();
    EXPECT_LT(zed, acme) << "1002 first";
    EXPECT_LT(acme, landlord) << "then 1003, then 1005";
}

// At the window's first size every date, number and amount shows whole, the largest included.
TEST_F(PrintChecks, TheListsColumnsFitTheirValues) {
    add("zmOVc2a7", "Check", 123456789, 9999999999, "pZed0001", 0);
    auto w = open();
    auto* grid = w->findChild<QTableView*>();
    ASSERT_TRUE(grid);
    const QFontMetrics metrics(grid->font());
    for (const int c : {CheckListModel::Date, CheckListModel::CheckNo, CheckListModel::Amount}) {
        for (int r = 0; r < w->model().rowCount(); ++r) {
            const QString text = w->model().index(r, c).data().toString();
            EXPECT_GT(grid->columnWidth(c), metrics.horizontalAdvance(text)) << text.toStdString();
        }
    }
    EXPECT_GT(grid->columnWidth(CheckListModel::Payee), 0);
}

namespace {

// Two queries that never end, each in the layout the row filter needs: a recursive WITH without a
// bottom, walked before the register (so it runs away for no check too), and the register joined to
// itself four ways.
const QString kRecursive = QStringLiteral(
    "WITH RECURSIVE t(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM t)\n"
    "SELECT Register.RegisterID, Register.CheckNo, Register.TransDate, Register.Amount, Payee.Payee, t.n\n"
    "FROM t CROSS JOIN Register\n"
    "LEFT OUTER JOIN Payee ON (Payee.PayeeID = Register.PayeeID)\n"
    "LEFT OUTER JOIN Memo ON (Memo.MemoID = Register.MemoID)\n"
    "GROUP BY Register.RegisterID\n"
    "ORDER BY Register.CheckNo");
const QString kCrossJoin = QStringLiteral(
    "SELECT Register.RegisterID, Register.CheckNo, Register.TransDate, Register.Amount, Payee.Payee\n"
    "FROM Register, Register AS r2, Register AS r3, Register AS r4\n"
    "LEFT OUTER JOIN Payee ON (Payee.PayeeID = Register.PayeeID)\n"
    "LEFT OUTER JOIN PayType ON (PayType.PayTypeID = Register.PayTypeID)\n"
    "LEFT OUTER JOIN Memo ON (Memo.MemoID = Register.MemoID)\n"
    "GROUP BY Register.RegisterID\n"
    "ORDER BY Register.CheckNo");

class Runaway : public PrintChecks {
protected:
    void SetUp() override {
        PrintChecks::SetUp();
        // Enough transactions that four of them joined never end.
        db->exec(QStringLiteral("BEGIN"));
        for (int i = 0; i < 2000; ++i) {
            add(qPrintable(QStringLiteral("zmR%1").arg(i, 5, 10, QLatin1Char('0'))), "ATM", 0, 100,
                "pAcme001", 0);
        }
        db->exec(QStringLiteral("COMMIT"));
    }
    // Opens Print Checks on a template of that query with check 1003 ticked.
    std::unique_ptr<ui::TfrmPrintChecks> openOn(const QString& sql) {
        const QString id = addTemplate(QStringLiteral("Runaway"), threePerPage(sql));
        auto w = open();
        w->templates()->setCurrentIndex(w->templates()->findData(id));
        tick(*w, {1003});
        return w;
    }
};

} // namespace

// Cancel in the progress window stops the query at once: nothing prints, nothing is said, and the
// window goes on working.
TEST_F(Runaway, CancelStopsTheQueryAndTheWindowStaysUsable) {
    for (const QString& sql : {kRecursive, kCrossJoin}) {
        SCOPED_TRACE(sql.toStdString());
        auto w = openOn(sql);
        QString shown;
        tv::test::whenModal<QProgressDialog>(
            [&shown](QProgressDialog* d) {
                shown = d->labelText();
                d->cancel();
            },
            2000);
        w->preview();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("Running the check template's query...")))
            << shown.toStdString();
        EXPECT_TRUE(prompter.texts(ScriptedPrompter::Kind::Error).isEmpty());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the progress window is gone";
        EXPECT_EQ(printed(), QStringLiteral("zmOVc2a2"));
        // The same window prints through a template that ends.
        w->templates()->setCurrentIndex(w->templates()->findData(laser));
        previewAnd(*w, true);
        EXPECT_EQ(shownPages, 1);
        EXPECT_EQ(printed(), QStringLiteral("zmOVc2a1,zmOVc2a2"));
        markPrinted(*db, {QStringLiteral("zmOVc2a1")}, false);
    }
}

// Left alone, the query is stopped at the time limit of the settings and says so; the alignment page
// runs the query under the same watch.
TEST_F(Runaway, TheTimeLimitStopsTheQueryAndSaysSo) {
    settings.write(keys::checkQueryTimeLimit, 1);
    EXPECT_EQ(queryTimeLimit(settings), 1);
    for (const QString& sql : {kRecursive, kCrossJoin}) {
        SCOPED_TRACE(sql.toStdString());
        auto w = openOn(sql);
        const qsizetype before = prompter.texts(ScriptedPrompter::Kind::Error).size();
        w->preview();
        if (sql == kRecursive) {
            w->printAlignmentPage();
        }
        const QStringList errors = prompter.texts(ScriptedPrompter::Kind::Error).mid(before);
        ASSERT_EQ(errors.size(), sql == kRecursive ? 2 : 1);
        for (const QString& e : errors) {
            EXPECT_TRUE(
                e.startsWith(QStringLiteral("The check template's query did not finish within 1 seconds "
                                            "and was stopped.")))
                << e.toStdString();
        }
        EXPECT_EQ(printed(), QStringLiteral("zmOVc2a2"));
    }
    // The designer's field list only prepares the query: it answers at once.
    db::QueryWatch watch(1);
    EXPECT_EQ(queryFields(*db, kCrossJoin, watch).size(), 5);
    settings.write(keys::checkQueryTimeLimit, 0);
    EXPECT_EQ(queryTimeLimit(settings), 30) << "no limit below a second";
}

// A query that counts the register reads no column of it, and prints.
TEST_F(PrintChecks, ATemplateThatCountsTheRegisterPrints) {
    const QString sql =
        QString(kDataSql).replace(QStringLiteral("Payee.Payee\n"),
                                  QStringLiteral("Payee.Payee, (SELECT count(*) FROM Register) AS N\n"));
    const QString id = addTemplate(QStringLiteral("Counting"), threePerPage(sql));
    auto w = open();
    w->templates()->setCurrentIndex(w->templates()->findData(id));
    tick(*w, {1003});
    previewAnd(*w, false);
    EXPECT_EQ(shownPages, 1);
    EXPECT_TRUE(prompter.texts(ScriptedPrompter::Kind::Error).isEmpty());
}
