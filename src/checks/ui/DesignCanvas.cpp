#include "checks/ui/DesignCanvas.h"

#include "platform/report/Render.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace tv::checks::ui {

using report::ElementKind;

namespace {

constexpr int kHandle = 3;    // half a handle's side, in pixels
constexpr int kEdgeReach = 3; // how near the bottom of a band the mouse takes its height
constexpr int kDragStart = 2; // pixels the mouse must travel before a click becomes a drag
const QColor kSilver(192, 192, 192);

// The eight handles clockwise from the top-left corner.
QPointF handlePoint(const QRectF& r, int i) {
    const double xs[] = {r.left(),  r.center().x(), r.right(), r.right(),
                         r.right(), r.center().x(), r.left(),  r.left()};
    const double ys[] = {r.top(),    r.top(),    r.top(),    r.center().y(),
                         r.bottom(), r.bottom(), r.bottom(), r.center().y()};
    return {xs[i], ys[i]};
}

} // namespace

DesignCanvas::DesignCanvas(DesignerModel& model, QWidget* parent) : QWidget(parent), model_(model) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    refresh();
}

double DesignCanvas::scale() const {
    return model_.zoom() / 100.0 * logicalDpiX() / 72.0;
}

void DesignCanvas::setShowGrid(bool on) {
    showGrid_ = on;
    update();
}

void DesignCanvas::setTool(std::optional<ElementKind> tool) {
    tool_ = tool;
    setCursor(tool ? Qt::CrossCursor : Qt::ArrowCursor);
}

void DesignCanvas::refresh() {
    page_ = designPage(model_.report());
    const QSizeF size = page_.document.pageSize * scale();
    setFixedSize(int(std::ceil(size.width())) + 1, int(std::ceil(size.height())) + 1);
    update();
}

QPointF DesignCanvas::toPage(QPoint pos) const {
    return QPointF(pos) / scale();
}

QPoint DesignCanvas::toWidget(QPointF point) const {
    return (point * scale()).toPoint();
}

const BandPlace* DesignCanvas::bandAt(double y) const {
    for (const BandPlace& b : page_.bands) {
        if (y >= b.top && y < b.top + b.height) {
            return &b;
        }
    }
    return nullptr;
}

const BandPlace* DesignCanvas::placeOf(BandRef ref) const {
    for (const BandPlace& b : page_.bands) {
        if (b.ref == ref) {
            return &b;
        }
    }
    return nullptr;
}

std::optional<ElementRef> DesignCanvas::elementAt(QPointF point) const {
    const report::Report& r = model_.report();
    for (auto b = page_.bands.rbegin(); b != page_.bands.rend(); ++b) {
        const auto& elements = findBand(r, b->ref)->elements;
        for (int i = int(elements.size()) - 1; i >= 0; --i) {
            if (pageRect(r, *b, elements[i]).adjusted(-1, -1, 1, 1).contains(point)) {
                return ElementRef{b->ref, i};
            }
        }
    }
    return std::nullopt;
}

std::optional<QRectF> DesignCanvas::rectOf(ElementRef ref) const {
    const BandPlace* b = placeOf(ref.band);
    return b && model_.element(ref)
               ? std::optional<QRectF>(pageRect(model_.report(), *b, *model_.element(ref)))
               : std::nullopt;
}

std::optional<QRectF> DesignCanvas::selectedRect() const {
    const auto sel = model_.selection();
    return sel ? rectOf(*sel) : std::nullopt;
}

int DesignCanvas::handleAt(QPoint pos) const {
    const auto r = selectedRect();
    for (int i = 0; r && i < 8; ++i) {
        const QPoint h = toWidget(handlePoint(*r, i));
        if (std::abs(pos.x() - h.x()) <= kHandle + 1 && std::abs(pos.y() - h.y()) <= kHandle + 1) {
            return i;
        }
    }
    return -1;
}

void DesignCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPointF at = toPage(event->position().toPoint());
    const BandPlace* band = bandAt(at.y());
    if (tool_) {
        const ElementKind kind = *tool_;
        setTool(std::nullopt);
        if (!band) {
            emit noBandThere();
            return;
        }
        const auto ref = model_.insertElement(kind, band->ref,
                                              at - QPointF(model_.report().page.margins.left(), band->top));
        refresh();
        emit edited();
        if (ref) {
            emit placed(*ref);
        }
        return;
    }
    startDrag(event);
}

void DesignCanvas::startDrag(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const QPointF at = toPage(pos);
    pressPoint_ = at;
    dragRect_.reset();
    handle_ = handleAt(pos);
    if (handle_ >= 0) {
        drag_ = Drag::Resize;
        startRect_ = *selectedRect();
        return;
    }
    if (const auto hit = elementAt(at);
        hit && event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)) {
        model_.toggleSelected(*hit);
        drag_ = Drag::None;
    } else if (hit) {
        // A press on one of several selected elements drags them all.
        if (!model_.isSelected(*hit)) {
            model_.select(hit);
        }
        drag_ = Drag::Move;
        startRect_ = *rectOf(*hit);
    } else if (const BandPlace* b = bandAt(at.y() - kEdgeReach / scale());
               b && std::abs((b->top + b->height) * scale() - pos.y()) <= kEdgeReach) {
        model_.selectBand(b->ref);
        drag_ = Drag::BandHeight;
        dragBand_ = b->ref;
        startRect_ = QRectF(0, b->top, 0, b->height);
    } else {
        const BandPlace* inside = bandAt(at.y());
        model_.selectBand(inside ? std::optional<BandRef>(inside->ref) : std::nullopt);
        drag_ = Drag::None;
    }
    update();
    emit selectionChanged();
}

QRectF DesignCanvas::draggedRect(QPointF point) const {
    const QPointF d = point - pressPoint_;
    QRectF r = startRect_;
    switch (drag_) {
    case Drag::Move:
        return r.translated(d);
    case Drag::BandHeight:
        r.setHeight(std::max(DesignerModel::kSmallest, r.height() + d.y()));
        return r;
    case Drag::Resize:
        if (handle_ == 0 || handle_ == 6 || handle_ == 7) {
            r.setLeft(r.left() + d.x());
        }
        if (handle_ >= 2 && handle_ <= 4) {
            r.setRight(r.right() + d.x());
        }
        if (handle_ <= 2) {
            r.setTop(r.top() + d.y());
        }
        if (handle_ >= 4 && handle_ <= 6) {
            r.setBottom(r.bottom() + d.y());
        }
        return r.normalized();
    case Drag::None:
        break;
    }
    return r;
}

void DesignCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (drag_ == Drag::None) {
        return;
    }
    const QPointF at = toPage(event->position().toPoint());
    if (!dragRect_ && (at - pressPoint_).manhattanLength() * scale() < kDragStart) {
        return;
    }
    dragRect_ = draggedRect(at);
    update();
}

void DesignCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && drag_ != Drag::None) {
        if (dragRect_) {
            dragRect_ = draggedRect(toPage(event->position().toPoint()));
            finishDrag();
        }
        drag_ = Drag::None;
        dragRect_.reset();
        refresh();
    }
}

void DesignCanvas::finishDrag() {
    const auto sel = model_.selection();
    const report::Report& r = model_.report();
    const QPointF margin(r.page.margins.left(), 0);
    if (drag_ == Drag::BandHeight) {
        model_.setBandHeight(dragBand_, dragRect_->height());
    } else if (drag_ == Drag::Move && model_.selectedElements().size() > 1) {
        model_.moveSelection(dragRect_->topLeft() - startRect_.topLeft());
    } else if (const BandPlace* from = sel ? placeOf(sel->band) : nullptr; from && drag_ == Drag::Move) {
        // The element goes to the band where the mouse lets go of it.
        const BandPlace* to = bandAt(dragRect_->top() + (pressPoint_.y() - startRect_.top()));
        const BandPlace* target = to ? to : from;
        model_.moveElement(*sel, target->ref, dragRect_->topLeft() - margin - QPointF(0, target->top));
    } else if (from && drag_ == Drag::Resize) {
        model_.resizeElement(*sel, dragRect_->translated(-margin - QPointF(0, from->top)));
    }
    emit edited();
    emit selectionChanged();
}

void DesignCanvas::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPointF at = toPage(event->position().toPoint());
    if (const auto hit = elementAt(at)) {
        model_.select(hit);
        emit editRequested(*hit);
    } else if (const BandPlace* b = bandAt(at.y())) {
        model_.selectBand(b->ref);
        emit bandEditRequested(b->ref);
    }
}

void DesignCanvas::keyPressEvent(QKeyEvent* event) {
    const std::pair<int, int> steps[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    const int key = event->key();
    if (key >= Qt::Key_Left && key <= Qt::Key_Down && model_.selectedElement()) {
        const auto [dx, dy] = steps[key - Qt::Key_Left];
        model_.nudgeSelection(dx, dy);
        refresh();
        emit edited();
        emit selectionChanged();
        return;
    }
    if (key == Qt::Key_Delete && model_.selectedBand()) {
        model_.deleteSelection();
        refresh();
        emit edited();
        emit selectionChanged();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DesignCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const double s = scale();
    p.fillRect(QRectF(QPointF(0, 0), page_.document.pageSize * s), Qt::white);
    if (showGrid_) {
        paintGrid(p);
    }
    paintBands(p);
    report::renderPage(p, page_.document, 0, s);
    paintSelection(p);
}

void DesignCanvas::paintGrid(QPainter& p) const {
    const double s = scale();
    const double step = DesignerModel::kGrid * (s < 1.5 ? 2 : 1); // dots closer than 6 pixels blur
    const double left = model_.report().page.margins.left();
    const double width = page_.document.pageSize.width() - left - model_.report().page.margins.right();
    QPolygonF dots;
    for (const BandPlace& b : page_.bands) {
        for (double y = 0; y < b.height; y += step) {
            for (double x = 0; x < width; x += step) {
                dots << QPointF((left + x) * s, (b.top + y) * s);
            }
        }
    }
    p.setPen(QPen(QColor(200, 200, 220), 1));
    p.drawPoints(dots);
}

void DesignCanvas::paintBands(QPainter& p) const {
    const double s = scale();
    const double width = page_.document.pageSize.width() * s;
    QFont nameFont = font();
    nameFont.setPointSizeF(8);
    p.setFont(nameFont);
    const QPen border(kSilver, 1, Qt::DashLine);
    for (const BandPlace& b : page_.bands) {
        const double bottom = (b.top + b.height) * s;
        p.setPen(border);
        p.drawLine(QPointF(0, bottom), QPointF(width, bottom));
        p.setPen(kSilver);
        p.drawText(QRectF(2, b.top * s, width - 4, b.height * s), Qt::AlignLeft | Qt::AlignBottom,
                   bandName(model_.report(), b.ref));
        if (!model_.selection() && model_.selectedBand() == b.ref) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
            p.drawRect(QRectF(0, b.top * s, width - 1, b.height * s - 1));
        }
    }
}

void DesignCanvas::paintSelection(QPainter& p) const {
    const double s = scale();
    const QPen dashed(palette().color(QPalette::Highlight), 1, Qt::DashLine);
    if (drag_ == Drag::BandHeight && dragRect_) {
        p.setPen(dashed);
        const double y = dragRect_->bottom() * s;
        p.drawLine(QPointF(0, y), QPointF(width(), y));
    }
    // While several are dragged, each shows where it goes.
    const QPointF moved =
        dragRect_ && drag_ == Drag::Move ? dragRect_->topLeft() - startRect_.topLeft() : QPointF();
    p.setBrush(Qt::NoBrush);
    for (ElementRef ref : model_.selectedElements()) {
        if (const auto r = rectOf(ref)) {
            p.setPen(dashed);
            p.drawRect(QRectF((r->topLeft() + moved) * s, r->size() * s));
        }
    }
    const auto r = dragRect_ && drag_ == Drag::Resize ? dragRect_ : selectedRect();
    if (!r || model_.selectedElements().size() > 1) {
        return;
    }
    const QRectF shown((drag_ == Drag::Move ? r->topLeft() + moved : r->topLeft()) * s, r->size() * s);
    p.setPen(dashed);
    p.drawRect(shown);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    for (int i = 0; i < 8; ++i) {
        const QPointF h = handlePoint(shown, i);
        p.drawRect(QRectF(h.x() - kHandle, h.y() - kHandle, 2 * kHandle, 2 * kHandle));
    }
}

} // namespace tv::checks::ui
