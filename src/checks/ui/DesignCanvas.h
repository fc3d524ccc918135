#pragma once

#include "checks/DesignPage.h"
#include "checks/DesignerModel.h"

#include <QWidget>
#include <optional>

namespace tv::checks::ui {

// The template's page at the designer's zoom: bands with their names, elements as they print,
// the selection with its handles. The mouse places, moves and resizes; Shift or Ctrl and click selects
// several, which then move together; the arrow keys move and Delete takes the selection away.
class DesignCanvas final : public QWidget {
    Q_OBJECT
public:
    DesignCanvas(DesignerModel& model, QWidget* parent = nullptr);

    // Screen pixels per point at the template's zoom.
    double scale() const;
    void setShowGrid(bool on);
    bool showGrid() const { return showGrid_; }
    // The next click on a band places an element of this kind; none goes back to selecting.
    void setTool(std::optional<report::ElementKind> tool);
    std::optional<report::ElementKind> tool() const { return tool_; }
    // The model changed under the canvas: lay the page out again.
    void refresh();
    QPointF toPage(QPoint pos) const;
    QPoint toWidget(QPointF point) const;

signals:
    void edited();
    void selectionChanged();
    void placed(ElementRef ref);
    void editRequested(ElementRef ref);
    void bandEditRequested(BandRef ref);
    void noBandThere();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    enum class Drag { None, Move, Resize, BandHeight };
    const BandPlace* bandAt(double y) const;
    const BandPlace* placeOf(BandRef ref) const;
    std::optional<ElementRef> elementAt(QPointF point) const;
    std::optional<QRectF> rectOf(ElementRef ref) const;
    std::optional<QRectF> selectedRect() const;
    int handleAt(QPoint pos) const;
    void startDrag(QMouseEvent* event);
    void finishDrag();
    void paintGrid(QPainter& painter) const;
    void paintBands(QPainter& painter) const;
    void paintSelection(QPainter& painter) const;
    QRectF draggedRect(QPointF point) const;

    DesignerModel& model_;
    DesignPage page_;
    bool showGrid_ = true;
    std::optional<report::ElementKind> tool_;
    Drag drag_ = Drag::None;
    int handle_ = -1;
    QPointF pressPoint_;
    QRectF startRect_;
    std::optional<QRectF> dragRect_;
    BandRef dragBand_;
};

} // namespace tv::checks::ui
