#include "DesignFixture.h"

#include "checks/DesignerModel.h"

#include <functional>
#include <gtest/gtest.h>

using namespace tv::checks;
using tv::report::ElementKind;

namespace {

const BandRef kDetail{BandKind::Detail};
const BandRef kTitle{BandKind::Title};

CheckTemplate checkTemplate() {
    return tv::test::designedCheck();
}

struct Designing : ::testing::Test {
    Designing() { model.load(checkTemplate()); }
    const tv::report::Element& at(BandRef band, int i) { return *model.element({band, i}); }
    DesignerModel model;
};

TEST_F(Designing, ALoadedTemplateIsUnchangedAndEveryCommandChangesIt) {
    EXPECT_FALSE(model.changed());
    EXPECT_FALSE(model.canUndo());
    const std::pair<const char*, std::function<void(DesignerModel&)>> commands[] = {
        {"insert element",
         [](DesignerModel& m) {
             m.insertElement(ElementKind::Memo, kDetail, {0, 0});
         }},
        {"insert band", [](DesignerModel& m) { m.insertBand(BandKind::Summary); }},
        {"move",
         [](DesignerModel& m) {
             m.moveElement({kDetail, 0}, kDetail, {40, 40});
         }},
        {"resize",
         [](DesignerModel& m) {
             m.resizeElement({kDetail, 0}, {8, 40, 200, 16});
         }},
        {"arrow",
         [](DesignerModel& m) {
             m.select(ElementRef{kDetail, 0}), m.nudgeSelection(1, 0);
         }},
        {"delete",
         [](DesignerModel& m) {
             m.select(ElementRef{kDetail, 0}), m.deleteSelection();
         }},
        {"cut",
         [](DesignerModel& m) {
             m.select(ElementRef{kDetail, 0}), m.cut();
         }},
        {"front",
         [](DesignerModel& m) {
             m.select(ElementRef{kDetail, 0}), m.bringToFront();
         }},
        {"back",
         [](DesignerModel& m) {
             m.select(ElementRef{kDetail, 1}), m.sendToBack();
         }},
        {"zoom in", [](DesignerModel& m) { m.zoomIn(); }},
        {"zoom out", [](DesignerModel& m) { m.zoomOut(); }},
        {"band height", [](DesignerModel& m) { m.setBandHeight(kTitle, 60); }},
        {"band properties",
         [](DesignerModel& m) {
             m.setBandProperties(kTitle, {60, {}, false, true});
         }},
        {"datasets", [](DesignerModel& m) { m.setDatasets({}); }},
        {"report options",
         [](DesignerModel& m) { m.setReportOptions(QStringLiteral("Checks"), m.report().page); }},
    };
    for (const auto& [name, command] : commands) {
        model.load(checkTemplate());
        command(model);
        EXPECT_TRUE(model.changed()) << name;
    }
}

TEST_F(Designing, CopyingAndSelectingChangeNothing) {
    model.select(ElementRef{kDetail, 0});
    model.copy();
    model.selectByName(QStringLiteral("Amount"));
    model.setReportOptions(model.report().title, model.report().page);
    model.setDatasets(model.tmpl().datasets);
    model.setBandProperties(kTitle, model.bandProperties(kTitle));
    EXPECT_FALSE(model.changed());
    EXPECT_TRUE(model.tmpl().sameDefinition(checkTemplate()));
}

TEST_F(Designing, PlacingAndResizingSnapToTheGridAndKeepTheSmallestSize) {
    const auto ref = model.insertElement(ElementKind::Label, kDetail, {13, 6});
    ASSERT_TRUE(ref);
    EXPECT_EQ(at(kDetail, ref->index).rect.topLeft(), QPointF(12, 8));
    EXPECT_EQ(at(kDetail, ref->index).name, QStringLiteral("Label1"));
    struct Case {
        bool snap;
        QRectF asked, got;
    };
    const Case cases[] = {
        {true, {10.9, 7, 30, 2.5}, {12, 8, 28, 5}}, // edges snap, the height becomes the smallest
        {true, {0, 0, 3, 3}, {0, 0, 5, 5}},         // a grid cell is smaller than the smallest element
        {true, {41, 39, 62, 18}, {40, 40, 64, 16}},
        {false, {10.9, 7, 30, 2.5}, {10.9, 7, 30, 5}},
    };
    for (const Case& c : cases) {
        model.setSnapToGrid(c.snap);
        model.resizeElement({kDetail, 0}, c.asked);
        EXPECT_EQ(at(kDetail, 0).rect, c.got) << c.asked.x() << "," << c.asked.width();
    }
}

TEST_F(Designing, ArrowsMoveByOneUnitAndStayInsideTheBand) {
    model.select(ElementRef{kDetail, 0});
    model.nudgeSelection(1, 0);
    model.nudgeSelection(0, -1);
    EXPECT_EQ(at(kDetail, 0).rect.topLeft(), QPointF(9, 39)) << "not snapped";
    model.resizeElement({kDetail, 0}, {0, 0, 100, 16});
    const int steps = model.undoDepth();
    model.nudgeSelection(-1, 0);
    EXPECT_EQ(at(kDetail, 0).rect.topLeft(), QPointF(0, 0));
    EXPECT_EQ(model.undoDepth(), steps) << "a move that goes nowhere is no step";
    model.moveElement({kDetail, 0}, kDetail, {0, 400});
    EXPECT_EQ(at(kDetail, 0).rect.bottom(), 252) << "dropped below the band, it stays at its foot";
}

TEST_F(Designing, AnElementDroppedOnAnotherBandMovesThere) {
    model.moveElement({kDetail, 1}, kTitle, {20, 10});
    ASSERT_EQ(findBand(model.report(), kTitle)->elements.size(), 1u);
    EXPECT_EQ(at(kTitle, 0).name, QStringLiteral("Amount"));
    EXPECT_EQ(at(kTitle, 0).rect.topLeft(), QPointF(20, 12));
    EXPECT_EQ(findBand(model.report(), kDetail)->elements.size(), 1u);
    EXPECT_EQ(model.selection(), (ElementRef{kTitle, 0}));
}

TEST_F(Designing, UndoGoesBackTenStepsAndNoFurther) {
    model.select(ElementRef{kDetail, 0});
    for (int i = 1; i <= 11; ++i) {
        model.nudgeSelection(1, 0);
    }
    EXPECT_EQ(at(kDetail, 0).rect.x(), 8 + 11);
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(model.undo()) << i;
    }
    EXPECT_FALSE(model.undo());
    EXPECT_EQ(at(kDetail, 0).rect.x(), 8 + 1) << "the first step is beyond the ten kept";
    EXPECT_TRUE(model.changed());
    EXPECT_EQ(model.selection(), (ElementRef{kDetail, 0})) << "still selected";
}

TEST_F(Designing, ZoomIsAChangeButNoStepOfUndo) {
    model.zoomIn();
    model.zoomIn();
    EXPECT_EQ(model.zoom(), 120);
    EXPECT_FALSE(model.canUndo());
    model.select(ElementRef{kDetail, 0});
    model.nudgeSelection(0, 1);
    model.zoomOut();
    model.undo();
    EXPECT_EQ(model.zoom(), 110) << "undoing the move keeps the zoom";
    EXPECT_EQ(at(kDetail, 0).rect.y(), 40);
    for (int i = 0; i < 100; ++i) {
        model.zoomOut();
    }
    EXPECT_EQ(model.zoom(), DesignerModel::kZoomMin);
}

TEST_F(Designing, CutAndPasteMoveAnElementToTheSelectedBand) {
    model.selectByName(QStringLiteral("PayTo"));
    model.cut();
    EXPECT_EQ(findBand(model.report(), kDetail)->elements.size(), 1u);
    model.selectBand(kTitle);
    ASSERT_TRUE(model.paste());
    EXPECT_EQ(at(kTitle, 0).name, QStringLiteral("PayTo")) << "its name is free again";
    EXPECT_EQ(at(kTitle, 0).text, QStringLiteral("Pay to the order of"));
    EXPECT_EQ(at(kTitle, 0).rect, QRectF(8, 32, 100, 16)) << "inside the title band, 48 high";
    ASSERT_TRUE(model.paste());
    EXPECT_EQ(at(kTitle, 1).name, QStringLiteral("Label1")) << "a second copy takes a new name";
    EXPECT_EQ(at(kTitle, 1).rect, at(kTitle, 0).rect.translated(4, 0)) << "beside the first, still inside";
    model.selectBand(std::nullopt);
    EXPECT_FALSE(model.paste()) << "no band to paste into";
}

// Copies pasted again and again step aside only as far as the band's corner, as a drag stops there.
TEST_F(Designing, PastedCopiesStayInsideTheirBand) {
    model.selectByName(QStringLiteral("PayTo"));
    model.copy();
    model.selectBand(kDetail);
    const double width = 612 - 36 - 36; // Letter inside its margins
    for (int i = 0; i < 60; ++i) {
        ASSERT_TRUE(model.paste());
        model.selectBand(kDetail);
    }
    const auto& elements = findBand(model.report(), kDetail)->elements;
    ASSERT_EQ(elements.size(), 62u);
    for (const auto& e : elements) {
        EXPECT_GE(e.rect.top(), 0);
        EXPECT_LE(e.rect.bottom(), 252) << e.name.toStdString();
        EXPECT_LE(e.rect.right(), width) << e.name.toStdString();
    }
    EXPECT_EQ(elements.back().rect, QRectF(8 + 4 * 60, 252 - 16, 100, 16)) << "along the band's foot";
}

TEST_F(Designing, BackAndFrontChangeTheOrderWithinTheBand) {
    model.insertElement(ElementKind::Shape, kDetail, {0, 0});
    model.sendToBack();
    EXPECT_EQ(at(kDetail, 0).name, QStringLiteral("Shape1"));
    EXPECT_EQ(model.selection(), (ElementRef{kDetail, 0}));
    model.selectByName(QStringLiteral("PayTo"));
    model.bringToFront();
    EXPECT_EQ(model.elementNames(),
              (QStringList{QStringLiteral("Shape1"), QStringLiteral("Amount"), QStringLiteral("PayTo")}));
}

TEST_F(Designing, SeveralSelectedElementsMoveCopyAndGoTogether) {
    model.select(ElementRef{kDetail, 0});
    model.toggleSelected({kDetail, 1});
    EXPECT_EQ(model.selectedElements(), (std::vector<ElementRef>{{kDetail, 1}, {kDetail, 0}}));
    model.nudgeSelection(0, 2);
    EXPECT_EQ(at(kDetail, 0).rect.topLeft(), QPointF(8, 42));
    EXPECT_EQ(at(kDetail, 1).rect.topLeft(), QPointF(400, 42));
    model.moveSelection({-10, 9});
    EXPECT_EQ(at(kDetail, 1).rect.topLeft(), QPointF(392, 52)) << "the last selected lands on the grid";
    EXPECT_EQ(at(kDetail, 0).rect.topLeft(), QPointF(0, 52))
        << "the other keeps its distance, inside the band";
    model.undo();
    EXPECT_EQ(model.selectedElements().size(), 2u) << "undo keeps both selected";
    model.copy();
    model.selectBand(kTitle);
    ASSERT_TRUE(model.paste());
    EXPECT_EQ(findBand(model.report(), kTitle)->elements.size(), 2u);
    EXPECT_EQ(model.selectedElements().size(), 2u) << "what was pasted is selected";
    model.deleteSelection();
    EXPECT_TRUE(findBand(model.report(), kTitle)->elements.empty());
    model.select(ElementRef{kDetail, 0});
    model.toggleSelected({kDetail, 1});
    model.toggleSelected({kDetail, 0});
    EXPECT_EQ(model.selectedElements(), (std::vector<ElementRef>{{kDetail, 1}}))
        << "a second click takes it out";
    model.toggleSelected({kDetail, 0});
    model.deleteSelection();
    EXPECT_TRUE(model.elementNames().isEmpty());
}

TEST_F(Designing, BandsAreAddedOnceAndGroupsTakeTheirExpression) {
    EXPECT_FALSE(model.insertBand(BandKind::Detail));
    EXPECT_TRUE(model.insertBand(BandKind::PageFooter));
    EXPECT_TRUE(model.insertBand(BandKind::GroupHeader, QStringLiteral("PayeeID")));
    EXPECT_TRUE(model.insertBand(BandKind::GroupFooter, QStringLiteral("PayeeID")));
    EXPECT_TRUE(model.insertBand(BandKind::GroupHeader, QStringLiteral("PayeeID")));
    const auto& groups = model.report().groups;
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_TRUE(groups[0].header && groups[0].footer) << "the footer joins the group of its expression";
    EXPECT_TRUE(groups[1].header && !groups[1].footer);
    QStringList order;
    for (const BandPlace& b : stackBands(model.report())) {
        order << bandName(model.report(), b.ref);
    }
    EXPECT_EQ(order.join(u'|'), QStringLiteral("Title|Group Header: PayeeID|Group Header: PayeeID|Detail|"
                                               "Group Footer: PayeeID|Page Footer"));
    model.selectBand(BandRef{BandKind::GroupFooter, 0});
    model.deleteSelection();
    model.selectBand(BandRef{BandKind::GroupHeader, 0});
    model.deleteSelection();
    EXPECT_EQ(model.report().groups.size(), 1u) << "a group without bands goes";
}

TEST_F(Designing, AnEditedTemplateComesBackFromItsStreamAsEdited) {
    model.moveElement({kDetail, 0}, kDetail, {24, 100});
    const auto field = model.insertElement(ElementKind::DataField, kDetail, {200, 200});
    tv::report::Element e = *model.element(*field);
    e.text = kAmountInWords;
    model.replaceElement(*field, e);
    const CheckTemplate edited = model.tmpl();
    const CheckTemplate back = templateFromStream(templateToStream(edited));
    EXPECT_TRUE(back.sameDefinition(edited));
    EXPECT_FALSE(back.sameDefinition(checkTemplate()));
    EXPECT_EQ(back.report.detail->elements.at(0).rect.topLeft(), QPointF(24, 100));
    EXPECT_EQ(back.report.detail->elements.at(2).text, kAmountInWords);
}

} // namespace
