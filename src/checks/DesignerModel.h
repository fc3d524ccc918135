#pragma once

#include "checks/CheckTemplate.h"

#include <QStringList>
#include <deque>
#include <optional>

// The check template designer's editing, without a widget: the template, the selection and every
// edit as one command that can be undone. Positions and sizes are in points, the engine's unit; the
// grid and the smallest element are counted in them too.
namespace tv::checks {

enum class BandKind {
    Title,
    PageHeader,
    ColumnHeader,
    GroupHeader,
    Detail,
    GroupFooter,
    Summary,
    PageFooter
};

// A band of the report; `group` counts only for group headers and footers.
struct BandRef {
    BandKind kind = BandKind::Detail;
    int group = 0;

    bool operator==(const BandRef&) const = default;
};

// What the band dialog edits; the expression is its group's.
struct BandProperties {
    double height = 0;
    QString expression;
    bool onFirstPage = true;
    bool onLastPage = true;

    bool operator==(const BandProperties&) const = default;
};

struct ElementRef {
    BandRef band;
    int index = 0;

    bool operator==(const ElementRef&) const = default;
};

// Where a band shows on the design page, in points from the page's top.
struct BandPlace {
    BandRef ref;
    double top = 0;
    double height = 0;
};

QString bandName(const report::Report& report, BandRef ref);
// The bands in the order they print, stacked from the top margin.
std::vector<BandPlace> stackBands(const report::Report& report);
const report::Band* findBand(const report::Report& report, BandRef ref);

class DesignerModel {
public:
    static constexpr double kGrid = 4;
    static constexpr double kSmallest = 5;
    static constexpr int kUndoLevels = 10;
    static constexpr int kZoomStep = 10;
    static constexpr int kZoomMin = 20;
    static constexpr int kZoomMax = 400;

    // A template just loaded is unchanged and has nothing to undo.
    void load(const CheckTemplate& tmpl);
    const CheckTemplate& tmpl() const { return tmpl_; }
    const report::Report& report() const { return tmpl_.report; }
    bool changed() const { return changed_; }

    bool snapToGrid() const { return snap_; }
    void setSnapToGrid(bool on) { snap_ = on; }
    double snapped(double v) const;

    // The element selected last, or else the band; others may be selected beside it.
    std::optional<ElementRef> selection() const { return selection_; }
    // Every element selected, the last one selected first.
    std::vector<ElementRef> selectedElements() const;
    bool isSelected(ElementRef ref) const;
    // Shift (or Ctrl) and click: adds the element to the selection or takes it out.
    void toggleSelected(ElementRef ref);
    std::optional<BandRef> selectedBand() const;
    const report::Element* selectedElement() const;
    const report::Element* element(ElementRef ref) const;
    void select(std::optional<ElementRef> ref);
    void selectBand(std::optional<BandRef> ref);
    QStringList elementNames() const;
    bool selectByName(const QString& name);
    // Whether no element but `except` is named so.
    bool nameFree(const QString& name, std::optional<ElementRef> except = std::nullopt) const;

    // Each of these is one step of undo and marks the template changed.
    // A new element of `kind` at `at` (snapped) in `band`, with a name of its own; it is selected.
    std::optional<ElementRef> insertElement(report::ElementKind kind, BandRef band, QPointF at);
    // False when the report already has that band; group bands add a group unless the last one
    // with that expression lacks that band.
    bool insertBand(BandKind kind, const QString& groupExpression = {});
    // Moves the element's top-left corner (snapped) into `band`, which may be another one; it stays
    // inside the band.
    void moveElement(ElementRef ref, BandRef band, QPointF topLeft);
    // Snapped, and never smaller than the smallest element.
    void resizeElement(ElementRef ref, const QRectF& rect);
    // Every element selected by the same distance; the last one selected lands on the grid.
    void moveSelection(QPointF delta);
    // By whole units, not snapped, inside the band: the arrow keys, for every element selected.
    void nudgeSelection(int dx, int dy);
    void setBandHeight(BandRef ref, double height);
    BandProperties bandProperties(BandRef ref) const;
    // The height as typed (never below the smallest); nothing changes when nothing differs.
    void setBandProperties(BandRef ref, const BandProperties& properties);
    void replaceElement(ElementRef ref, const report::Element& element);
    void deleteSelection();
    void cut();
    void copy();
    // Into the selected band; false when there is nothing to paste or no band.
    bool paste();
    bool hasClipboard() const { return !clipboard_.empty(); }
    void sendToBack();
    void bringToFront();
    void setDatasets(const std::vector<Dataset>& datasets);
    void setReportOptions(const QString& title, const report::PageSettings& page);
    // Off for stock that has the MICR line printed already.
    void setPrintMicrLine(bool on);

    // The zoom is kept with the template: changing it is a change, but no step of undo.
    int zoom() const { return tmpl_.designerZoom; }
    void zoomIn();
    void zoomOut();

    bool canUndo() const { return !undo_.empty(); }
    int undoDepth() const { return int(undo_.size()); }
    bool undo();

private:
    void remember();
    // Where an element of `size` placed at `at` stays inside the band and the printable width.
    QPointF keptInside(BandRef ref, const QSizeF& size, QPointF at) const;
    report::Band* band(BandRef ref);
    report::Element* mutableElement(ElementRef ref);
    QString freshName(const QString& stem) const;
    void setZoom(int zoom);

    CheckTemplate tmpl_;
    std::deque<CheckTemplate> undo_;
    std::vector<report::Element> clipboard_;
    std::optional<ElementRef> selection_;
    std::vector<ElementRef> others_; // selected beside selection_
    std::optional<BandRef> band_;
    bool changed_ = false;
    bool snap_ = true;
};

} // namespace tv::checks
