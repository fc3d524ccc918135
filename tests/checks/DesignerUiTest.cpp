#include "DesignFixture.h"

#include "checks/CheckPrinting.h"
#include "checks/ShippedTemplates.h"
#include "checks/ui/DatasetDialog.h"
#include "checks/ui/DesignCanvas.h"
#include "checks/ui/DesignRuler.h"
#include "checks/ui/DesignerOptions.h"
#include "checks/ui/ElementDialog.h"
#include "checks/ui/TfrmDesigner.h"
#include "ledger/SettingKeys.h"
#include "ledger/SettingsStore.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "support/ModalDriver.h"
#include "support/TestFolder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace tv;
using namespace tv::checks;
using tv::checks::ui::DatasetDialog;
using tv::checks::ui::ElementDialog;
using tv::checks::ui::TfrmDesigner;
using Button = TfrmDesigner::Button;

namespace {

const BandRef kDetail{BandKind::Detail};
constexpr double kDetailTop = 36 + 48; // below the top margin and the title band

class Designer : public ::testing::Test {
protected:
    Designer() { designer.setTemplate(test::designedCheck(), QStringLiteral("Business")); }

    // The widget pixel of a point on the design page.
    QPoint at(double x, double y) const { return designer.canvas()->toWidget(QPointF(x, y)); }
    const report::Element& detailElement(int i) { return *designer.model().element({kDetail, i}); }

    test::TestFolder folder;
    SettingsStore settings{folder.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    QStringList asked; // the queries whose fields were listed
    TfrmDesigner designer{{prompter, settings, [this](const QString& sql) {
                               asked << sql;
                               if (sql.contains(QStringLiteral("nothing"))) {
                                   throw std::runtime_error("no such table: nothing");
                               }
                               return QStringList{QStringLiteral("RegisterID"), QStringLiteral("Amount"),
                                                  QStringLiteral("Payee")};
                           }}};
};

TEST_F(Designer, TheToolbarHasItsCaptionsAndHints) {
    const std::tuple<Button, const char*, const char*> buttons[] = {
        {Button::DB, "DB", "Database Options"},
        {Button::Label, "Label", "Add New Label"},
        {Button::Data, "Data", "Add New Expression"},
        {Button::Memo, "Memo", "Add New Memo"},
        {Button::Shape, "Shape", "Add New Shape"},
        {Button::Image, "Image", "Add New Image"},
        {Button::Band, "Band", "Add New Band"},
        {Button::Select, "Select", "Select/Move Element"},
        {Button::Cut, "Cut", "Cut Element to Clipboard"},
        {Button::Copy, "Copy", "Copy Element to Clipboard"},
        {Button::Paste, "Paste", "Paste Element from Clipboard"},
        {Button::Undo, "Undo", "Undo Changes"},
        {Button::Back, "Back", "Send Element to Back"},
        {Button::Front, "Front", "Bring Element to Front"},
        {Button::Report, "Report", "Report Options"},
        {Button::View, "View", "View Options"},
        {Button::ZoomIn, "In", "Zoom In"},
        {Button::ZoomOut, "Out", "Zoom Out"},
        {Button::Close, "Close", "Close Editor"},
    };
    auto* bar = designer.findChild<QToolBar*>();
    ASSERT_EQ(bar->actions().size(), std::size(buttons));
    for (std::size_t i = 0; i < std::size(buttons); ++i) {
        const auto& [button, caption, hint] = buttons[i];
        EXPECT_EQ(bar->actions()[int(i)], designer.action(button)) << caption << " in its place";
        EXPECT_EQ(designer.action(button)->text(), QLatin1String(caption));
        EXPECT_EQ(designer.action(button)->toolTip(), QLatin1String(hint));
        EXPECT_EQ(designer.action(button)->statusTip(), QLatin1String(hint));
    }
}

TEST_F(Designer, ATemplateShownAndReadBackUneditedIsTheSameAndUnchanged) {
    designer.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(designer.windowTitle(), QStringLiteral("Check Template Editor - Business"));
    EXPECT_FALSE(designer.changed());
    EXPECT_TRUE(designer.currentTemplate().sameDefinition(test::designedCheck()));
    designer.action(Button::Close)->trigger();
    EXPECT_FALSE(designer.isVisible());
    EXPECT_FALSE(designer.changed());
}

TEST_F(Designer, ZoomingIsAChangeAndRedrawsThePageLarger) {
    const int width = designer.canvas()->width();
    designer.action(Button::ZoomIn)->trigger();
    EXPECT_TRUE(designer.changed());
    EXPECT_EQ(designer.currentTemplate().designerZoom, 110);
    EXPECT_GT(designer.canvas()->width(), width);
    designer.action(Button::ZoomOut)->trigger();
    EXPECT_EQ(designer.currentTemplate().designerZoom, 100);
    EXPECT_TRUE(designer.changed()) << "zoomed back is still a change";
}

TEST_F(Designer, ADataFieldPlacedWithTheMouseOpensItsEditorAndTakesTheFieldChosen) {
    designer.action(Button::Data)->trigger();
    QStringList offered;
    test::whenModal<ElementDialog>([&offered](ElementDialog* d) {
        for (int i = 0; i < d->fieldBox()->count(); ++i) {
            offered << d->fieldBox()->itemText(i);
        }
        d->fieldBox()->setCurrentText(QStringLiteral("Payee"));
        d->accept();
    });
    QTest::mouseClick(designer.canvas(), Qt::LeftButton, {}, at(36 + 101, kDetailTop + 19));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("RegisterID"), QStringLiteral("Amount"),
                                    QStringLiteral("Payee"), kAmountInWords, QStringLiteral("PAGENUMBER"),
                                    QStringLiteral("COLUMNNUMBER"), QStringLiteral("REPORTTITLE")}))
        << "the query's fields, the calculated ones and the report's functions";
    EXPECT_EQ(asked, QStringList{test::designedCheck().data()->sql});
    ASSERT_EQ(designer.model().report().detail->elements.size(), 3u);
    const report::Element& placed = detailElement(2);
    EXPECT_EQ(placed.kind, report::ElementKind::DataField);
    EXPECT_EQ(placed.text, QStringLiteral("Payee"));
    EXPECT_EQ(placed.rect.topLeft(), QPointF(100, 20)) << "on the grid";
    EXPECT_TRUE(designer.action(Button::Select)->isChecked()) << "one placement per press of the button";
    EXPECT_TRUE(designer.changed());
}

TEST_F(Designer, AnImagePlacedTakesTheFileChosenAndTheDeleteKeyTakesItAway) {
    designer.show();
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString png = folder.file(QStringLiteral("logo.png"));
    ASSERT_TRUE(picture.save(png));
    prompter.answer(std::optional<QString>(folder.file(QStringLiteral("notes.txt"))));
    test::writeFile(folder.file(QStringLiteral("notes.txt")), "not an image");
    prompter.answer(std::optional<QString>(png));
    designer.action(Button::Image)->trigger();
    test::whenModal<ElementDialog>([](ElementDialog* d) {
        d->chooseImage();
        d->chooseImage();
        d->accept();
    });
    QTest::mouseClick(designer.canvas(), Qt::LeftButton, {}, at(36 + 200, kDetailTop + 100));
    ASSERT_EQ(prompter.texts(ScriptedPrompter::Kind::Error),
              QStringList{QStringLiteral("notes.txt is not an image that can be read.")});
    ASSERT_EQ(designer.model().report().detail->elements.size(), 3u);
    EXPECT_EQ(detailElement(2).image.pixelColor(0, 0), QColor(Qt::red));
    designer.canvas()->setFocus();
    QTest::keyClick(designer.canvas(), Qt::Key_Delete);
    EXPECT_EQ(designer.model().elementNames(),
              (QStringList{QStringLiteral("PayTo"), QStringLiteral("Amount")}));
}

TEST_F(Designer, AFieldTheQueryDoesNotYieldIsRefusedInTheEditor) {
    designer.action(Button::Data)->trigger();
    bool stayed = false;
    test::whenModal<ElementDialog>([&stayed](ElementDialog* d) {
        d->fieldBox()->setCurrentText(QStringLiteral("Payees"));
        d->accept();
        stayed = d->isVisible();
        d->sourceBox()->setCurrentIndex(1);
        d->fieldBox()->setCurrentText(QStringLiteral("IF(Amount = 0, 'VOID', Payee)"));
        d->accept();
    });
    QTest::mouseClick(designer.canvas(), Qt::LeftButton, {}, at(36 + 100, kDetailTop + 20));
    EXPECT_TRUE(stayed);
    ASSERT_EQ(prompter.texts(ScriptedPrompter::Kind::Error).size(), 1);
    EXPECT_TRUE(prompter.texts(ScriptedPrompter::Kind::Error).first().contains(QStringLiteral("Payees")));
    EXPECT_EQ(detailElement(2).kind, report::ElementKind::Expression);
    EXPECT_EQ(detailElement(2).text, QStringLiteral("IF(Amount = 0, 'VOID', Payee)"));
}

// A width or height typed below the smallest element is refused with the smallest, and the editor stays.
TEST_F(Designer, AWidthOrHeightBelowTheSmallestIsRefused) {
    const QRectF before = detailElement(0).rect;
    test::whenModal<ElementDialog>([](ElementDialog* d) {
        auto boxes = d->findChildren<QDoubleSpinBox*>();
        ASSERT_EQ(boxes.size(), 4);
        boxes[2]->setValue(0);
        d->accept();
        EXPECT_TRUE(d->isVisible());
        boxes[2]->setValue(1);
        boxes[3]->setValue(0.05);
        d->accept();
        EXPECT_TRUE(d->isVisible());
        boxes[3]->setValue(0.069); // the smallest, as the box shows it
        d->accept();
    });
    designer.editElement({kDetail, 0});
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Error),
              (QStringList{"The width must be at least 0.069 in.", "The height must be at least 0.069 in."}));
    EXPECT_EQ(detailElement(0).rect, QRectF(before.topLeft(), QSizeF(72, DesignerModel::kSmallest)));
}

// "Save changes?" and the like are asked while the designer is still on screen.
TEST_F(Designer, TheClosingRuleRunsWhileTheWindowIsShown) {
    designer.show();
    designer.action(Button::ZoomIn)->trigger();
    bool shownThen = false;
    bool changedThen = false;
    designer.setClosing([&](const CheckTemplate& edited, bool changed) {
        shownThen = designer.isVisible();
        changedThen = changed && edited.designerZoom == 110;
    });
    designer.action(Button::Close)->trigger();
    EXPECT_TRUE(shownThen);
    EXPECT_TRUE(changedThen);
    EXPECT_FALSE(designer.isVisible());
}

TEST_F(Designer, ADataFieldWhoseEditorIsCancelledIsNotPlaced) {
    designer.action(Button::Data)->trigger();
    test::whenModal<ElementDialog>([](ElementDialog* d) { d->reject(); });
    QTest::mouseClick(designer.canvas(), Qt::LeftButton, {}, at(36 + 100, kDetailTop + 20));
    EXPECT_EQ(designer.model().report().detail->elements.size(), 2u);
}

TEST_F(Designer, AClickOutsideEveryBandPlacesNothingAndSaysWhy) {
    designer.setTemplate(CheckTemplate{}, QStringLiteral("Untitled"));
    designer.action(Button::Label)->trigger();
    QTest::mouseClick(designer.canvas(), Qt::LeftButton, {}, at(100, 100));
    EXPECT_EQ(prompter.texts(ScriptedPrompter::Kind::Information).size(), 1);
    EXPECT_FALSE(designer.changed());
    EXPECT_TRUE(designer.model().elementNames().isEmpty());
}

TEST_F(Designer, TheMouseMovesAndResizesOnTheGridAndTheArrowsMoveByOneUnit) {
    designer.show();
    QWidget* canvas = designer.canvas();
    // PayTo spans 8..108 by 40..56 in the detail band.
    QTest::mousePress(canvas, Qt::LeftButton, {}, at(36 + 50, kDetailTop + 48));
    QTest::mouseMove(canvas, at(36 + 60, kDetailTop + 52));
    QTest::mouseMove(canvas, at(36 + 82, kDetailTop + 60));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(36 + 82, kDetailTop + 60));
    EXPECT_EQ(detailElement(0).rect, QRectF(40, 52, 100, 16));
    EXPECT_EQ(designer.positionText(), QStringLiteral("X: 0.556 in  Y: 0.722 in"));

    const QPoint corner = at(36 + 140, kDetailTop + 68); // the bottom-right handle
    QTest::mousePress(canvas, Qt::LeftButton, {}, corner);
    QTest::mouseMove(canvas, corner + QPoint(20, 5));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(36 + 180, kDetailTop + 77));
    EXPECT_EQ(detailElement(0).rect, QRectF(40, 52, 140, 24));

    QTest::keyClick(canvas, Qt::Key_Right);
    QTest::keyClick(canvas, Qt::Key_Up);
    EXPECT_EQ(detailElement(0).rect.topLeft(), QPointF(41, 51));
    designer.action(Button::Undo)->trigger();
    designer.action(Button::Undo)->trigger();
    EXPECT_EQ(detailElement(0).rect.topLeft(), QPointF(40, 52));
}

TEST_F(Designer, ShiftAndClickSelectsSeveralThatTheMouseMovesTogether) {
    designer.show();
    QWidget* canvas = designer.canvas();
    QTest::mouseClick(canvas, Qt::LeftButton, {}, at(36 + 50, kDetailTop + 48));
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ShiftModifier, at(36 + 440, kDetailTop + 48));
    ASSERT_EQ(designer.model().selectedElements().size(), 2u);
    QTest::mousePress(canvas, Qt::LeftButton, {}, at(36 + 50, kDetailTop + 48));
    QTest::mouseMove(canvas, at(36 + 60, kDetailTop + 60));
    QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(36 + 66, kDetailTop + 72));
    EXPECT_EQ(detailElement(0).rect.topLeft(), QPointF(24, 64));
    EXPECT_EQ(detailElement(1).rect.topLeft(), QPointF(416, 64));
    EXPECT_EQ(designer.model().undoDepth(), 1) << "one step";
}

TEST_F(Designer, ABandIsMadeTallerByDraggingItsFoot) {
    designer.show();
    const QPoint foot = at(300, kDetailTop + 252);
    QTest::mousePress(designer.canvas(), Qt::LeftButton, {}, foot);
    QTest::mouseMove(designer.canvas(), foot + QPoint(0, 10));
    QTest::mouseRelease(designer.canvas(), Qt::LeftButton, {}, at(300, kDetailTop + 252 + 29));
    EXPECT_EQ(designer.model().report().detail->height, 252 + 28) << "snapped to the grid";
}

TEST_F(Designer, ADoubleClickOnABandEditsItsHeightAndItsGroupsExpression) {
    designer.model().insertBand(BandKind::GroupHeader, QStringLiteral("PayeeID"));
    designer.model().insertBand(BandKind::PageFooter);
    designer.canvas()->refresh();
    designer.show();
    test::whenModal<ui::BandPropertiesDialog>([](ui::BandPropertiesDialog* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("Group Header: PayeeID"));
        EXPECT_EQ(d->firstPageBox(), nullptr) << "only page furniture skips pages";
        d->heightBox()->setValue(1);
        d->expressionBox()->setText(QStringLiteral("CheckNo"));
        d->accept();
    });
    QTest::mouseDClick(designer.canvas(), Qt::LeftButton, {}, at(300, kDetailTop + 10)); // below the title
    const auto& group = designer.model().report().groups.at(0);
    EXPECT_EQ(group.expression, QStringLiteral("CheckNo"));
    EXPECT_EQ(group.header->height, 72);
    const double footerTop = kDetailTop + 72 + 252;
    test::whenModal<ui::BandPropertiesDialog>([](ui::BandPropertiesDialog* d) {
        d->firstPageBox()->setChecked(false);
        d->accept();
    });
    QTest::mouseDClick(designer.canvas(), Qt::LeftButton, {}, at(300, footerTop + 10));
    EXPECT_FALSE(designer.model().report().pageFooter->onFirstPage);
    EXPECT_EQ(designer.model().report().pageFooter->height, 36) << "the height left alone";
}

TEST_F(Designer, TheElementListFillsAsItDropsDownAndSelectsTheOneChosen) {
    designer.show();
    QComboBox* box = designer.elementBox();
    box->showPopup();
    box->hidePopup();
    ASSERT_EQ(box->count(), 2);
    const int amount = box->findText(QStringLiteral("Amount"));
    ASSERT_GE(amount, 0);
    box->setCurrentIndex(amount);
    emit box->activated(amount);
    EXPECT_EQ(designer.model().selection(), (ElementRef{kDetail, 1}));
    EXPECT_EQ(designer.elementInfo(), QStringLiteral("Amount: Data Field \"Amount\""));
    EXPECT_EQ(designer.positionText(), QStringLiteral("X: 5.556 in  Y: 0.556 in"));
    EXPECT_FALSE(designer.changed());
}

TEST_F(Designer, TheDatabaseDialogEditsAQueryAndAddsACalculatedField) {
    const QString sql = QStringLiteral("SELECT Register.Amount, Payee.Payee\nFROM Register\n"
                                       "LEFT JOIN Payee ON Payee.PayeeID = Register.PayeeID");
    prompter.answer(std::optional<QString>(QStringLiteral("Memo2")));
    test::whenModal<DatasetDialog>([&sql](DatasetDialog* d) {
        EXPECT_EQ(d->datasetList()->count(), 1);
        EXPECT_EQ(d->sqlBox()->toPlainText(), test::designedCheck().data()->sql);
        EXPECT_EQ(d->tableList()->count(), 7);
        d->sqlBox()->setPlainText(sql);
        d->listFields();
        EXPECT_EQ(d->fieldList()->count(), 3);
        d->addCalculated();
        EXPECT_EQ(d->calculatedTable()->rowCount(), 2);
        d->accept();
    });
    designer.action(Button::DB)->trigger();
    const CheckTemplate edited = designer.currentTemplate();
    const Dataset* data = edited.data();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->sql, sql);
    EXPECT_EQ(data->calculated,
              (std::vector<CalculatedField>{{kAmountInWords, 255}, {QStringLiteral("Memo2"), 255}}));
    EXPECT_TRUE(designer.changed());
}

// Start Query writes the layout the checks print from, and the dialog says what that layout is.
TEST_F(Designer, TheDatabaseDialogStartsAQueryOverAnOfferedTableAndSaysWhyAQueryCannotRun) {
    CheckTemplate blank;
    blank.datasets.push_back({kDataDataset, {}, {}});
    designer.setTemplate(blank, QStringLiteral("Untitled"));
    test::whenModal<DatasetDialog>([](DatasetDialog* d) {
        EXPECT_TRUE(d->layoutNote()->text().contains(QStringLiteral("first five lines")));
        d->tableList()->setCurrentRow(int(ui::offeredTables().indexOf(QStringLiteral("payee"))));
        d->startQuery();
        EXPECT_EQ(d->sqlBox()->toPlainText(), startingQuery(kDataDataset, QStringLiteral("payee")));
        d->tableList()->setCurrentRow(int(ui::offeredTables().indexOf(QStringLiteral("due"))));
        d->sqlBox()->clear();
        d->startQuery(); // "Data" cannot read due: said, and the box stays as it was
        EXPECT_TRUE(d->sqlBox()->toPlainText().isEmpty());
        d->sqlBox()->setPlainText(QStringLiteral("SELECT * FROM nothing"));
        d->listFields();
        EXPECT_EQ(d->fieldList()->count(), 0);
        d->reject();
    });
    designer.action(Button::DB)->trigger();
    const QStringList errors = prompter.texts(ScriptedPrompter::Kind::Error);
    ASSERT_EQ(errors.size(), 2);
    EXPECT_TRUE(errors[0].contains(QStringLiteral("Checks print from the register")))
        << errors[0].toStdString();
    EXPECT_TRUE(errors[1].contains(QStringLiteral("no such table")));
    EXPECT_FALSE(designer.changed()) << "cancelled";
}

TEST_F(Designer, TheWheelScrollsOneStepPerNotchAndTheRulerFollowsTheScroll) {
    designer.model().zoomIn();
    for (int i = 0; i < 20; ++i) {
        designer.action(Button::ZoomIn)->trigger();
    }
    designer.show();
    QCoreApplication::processEvents();
    QScrollBar* down = designer.scrollArea()->verticalScrollBar();
    ASSERT_GT(down->maximum(), 100);
    QWidget* viewport = designer.scrollArea()->viewport();
    const QPointF middle(viewport->width() / 2.0, viewport->height() / 2.0);
    QWheelEvent notch(middle, viewport->mapToGlobal(middle), {}, QPoint(0, -120), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(viewport, &notch);
    EXPECT_EQ(down->value(), down->singleStep());

    QScrollBar* across = designer.scrollArea()->horizontalScrollBar();
    ASSERT_GT(across->maximum(), 100);
    const int origin = designer.horizontalRuler()->origin();
    across->setValue(100);
    EXPECT_EQ(designer.horizontalRuler()->origin(), origin - 100);
    const int top = designer.verticalRuler()->origin();
    down->setValue(down->value() + 50);
    EXPECT_EQ(designer.verticalRuler()->origin(), top - 50);
}

TEST(DesignerWindow, KeepsItsSizeAndIsAsWideAsItsCloseButton) {
    test::TestFolder folder;
    SettingsStore settings{folder.file(QStringLiteral("Tessavorn.ini"))};
    ScriptedPrompter prompter;
    {
        TfrmDesigner shown({prompter, settings, {}});
        shown.show();
        QWidget* close = shown.findChild<QToolBar*>()->widgetForAction(shown.action(Button::Close));
        EXPECT_GE(shown.minimumWidth(), close->mapTo(&shown, QPoint(close->width(), 0)).x());
    }
    {
        // Never shown: the offscreen screen is narrower than the size asked.
        TfrmDesigner designer({prompter, settings, {}});
        const int dpi = designer.logicalDpiY();
        EXPECT_EQ(designer.size(), QSize(std::max(900, designer.minimumWidth()), 700)) << "the defaults";
        designer.resize(1200, 560);
        designer.action(Button::Close)->trigger();
        const auto stored = [&settings](const keys::SizeKey& key) {
            return settings.ReadSettingInteger(QLatin1String(key.section), QLatin1String(key.name), 0);
        };
        EXPECT_EQ(stored(keys::designerWindow.width), qRound(1200 * 96.0 / dpi)) << "as for 96 dots per inch";
        EXPECT_EQ(stored(keys::designerWindow.height), qRound(560 * 96.0 / dpi));
    }
    TfrmDesigner again({prompter, settings, {}});
    EXPECT_EQ(again.height(), 560);
    settings.write(keys::designerWindow.width, 300, again.logicalDpiY());
    TfrmDesigner narrow({prompter, settings, {}});
    EXPECT_EQ(narrow.width(), narrow.minimumWidth()) << "never narrower than its toolbar";
}

} // namespace

// A paper that cannot hold one of the template's checks is refused, with the room it needs; a paper
// that holds one is taken.
TEST(ReportOptions, APaperSmallerThanTheChecksIsRefused) {
    const CheckTemplate check = test::designedCheck();
    ScriptedPrompter prompter;
    ui::ReportOptionsDialog dialog(check.report, prompter);
    dialog.paperBox()->setCurrentIndex(dialog.paperBox()->count() - 1); // Custom
    const std::pair<double, double> sizes[] = {{0, 0}, {8.5, 0.5}, {2, 11}};
    for (const auto& [width, height] : sizes) {
        dialog.sizeBox(0)->setValue(width);
        dialog.sizeBox(1)->setValue(height);
        dialog.accept();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << width << " x " << height;
    }
    ASSERT_EQ(prompter.texts().size(), 3);
    EXPECT_TRUE(prompter.texts().front().startsWith(
        QStringLiteral("The paper is smaller than the template's checks")))
        << prompter.texts().front().toStdString();
    dialog.paperBox()->setCurrentIndex(0); // Letter
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    for (const ShippedTemplate& shipped : shippedTemplates()) {
        ui::ReportOptionsDialog own(shipped.tmpl.report, prompter);
        own.accept();
        EXPECT_EQ(own.result(), QDialog::Accepted) << shipped.name.toStdString();
    }
    EXPECT_EQ(prompter.texts().size(), 3);
}

// Stock with the MICR line printed already: the Report Options switch turns the template's line off,
// as a change that undo takes back.
TEST_F(Designer, ReportOptionsSwitchTheMicrLineOff) {
    ASSERT_TRUE(designer.currentTemplate().printMicrLine);
    bool shownOn = false;
    test::whenModal<ui::ReportOptionsDialog>([&shownOn](ui::ReportOptionsDialog* d) {
        ASSERT_NE(d->micrLineBox(), nullptr);
        shownOn = d->micrLineBox()->isChecked();
        d->micrLineBox()->setChecked(false);
        d->accept();
    });
    designer.action(Button::Report)->trigger();
    EXPECT_TRUE(shownOn);
    EXPECT_FALSE(designer.currentTemplate().printMicrLine);
    EXPECT_TRUE(designer.changed());
    designer.model().undo();
    EXPECT_TRUE(designer.model().tmpl().printMicrLine);
}
