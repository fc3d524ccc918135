#include "checks/DesignerModel.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace tv::checks {

using report::Band;
using report::Element;
using report::ElementKind;
using report::Report;

namespace {

constexpr double kBandHeight = 36; // half an inch

QString translated(const char* text) {
    return QCoreApplication::translate("tv::checks::DesignerModel", text);
}

std::optional<Band>* slotOf(Report& r, BandRef ref) {
    const auto group = [&r, &ref]() -> report::Group* {
        return ref.group >= 0 && std::size_t(ref.group) < r.groups.size() ? &r.groups[ref.group] : nullptr;
    };
    switch (ref.kind) {
    case BandKind::Title:
        return &r.titleBand;
    case BandKind::PageHeader:
        return &r.pageHeader;
    case BandKind::ColumnHeader:
        return &r.columnHeader;
    case BandKind::GroupHeader:
        return group() ? &group()->header : nullptr;
    case BandKind::Detail:
        return &r.detail;
    case BandKind::GroupFooter:
        return group() ? &group()->footer : nullptr;
    case BandKind::Summary:
        return &r.summary;
    case BandKind::PageFooter:
        return &r.pageFooter;
    }
    return nullptr;
}

// The bands that exist, top to bottom as they print on a page.
std::vector<BandRef> bandOrder(const Report& r) {
    std::vector<BandRef> refs{{BandKind::PageHeader}, {BandKind::Title}, {BandKind::ColumnHeader}};
    for (int g = 0; g < int(r.groups.size()); ++g) {
        refs.push_back({BandKind::GroupHeader, g});
    }
    refs.push_back({BandKind::Detail});
    for (int g = int(r.groups.size()) - 1; g >= 0; --g) {
        refs.push_back({BandKind::GroupFooter, g});
    }
    refs.push_back({BandKind::Summary});
    refs.push_back({BandKind::PageFooter});
    std::erase_if(refs, [&r](BandRef ref) { return findBand(r, ref) == nullptr; });
    return refs;
}

QString stemOf(ElementKind kind) {
    static const char* const stems[] = {"Label", "Data", "Expression", "Memo",
                                        "Shape", "Line", "Image",      "CheckBox"};
    return QString::fromLatin1(stems[int(kind)]);
}

QSizeF defaultSize(ElementKind kind) {
    switch (kind) {
    case ElementKind::Memo:
        return {128, 48};
    case ElementKind::Shape:
        return {64, 32};
    case ElementKind::Image:
        return {64, 64};
    case ElementKind::DataField:
    case ElementKind::Expression:
        return {96, 16};
    default:
        return {64, 16};
    }
}

QRectF atLeastSmallest(QRectF r) {
    r.setWidth(std::max(r.width(), DesignerModel::kSmallest));
    r.setHeight(std::max(r.height(), DesignerModel::kSmallest));
    return r;
}

} // namespace

QPointF DesignerModel::keptInside(BandRef ref, const QSizeF& size, QPointF at) const {
    const report::PageSettings& page = tmpl_.report.page;
    const double width = page.orientedSize().width() - page.margins.left() - page.margins.right();
    const Band* b = findBand(tmpl_.report, ref);
    const double height = b ? b->height : 0;
    return {std::clamp(at.x(), 0.0, std::max(0.0, width - size.width())),
            std::clamp(at.y(), 0.0, std::max(0.0, height - size.height()))};
}

QString bandName(const Report& report, BandRef ref) {
    static const char* const names[] = {QT_TRANSLATE_NOOP("tv::checks::DesignerModel", "Title"),
                                        QT_TRANSLATE_NOOP("tv::checks::DesignerModel", "Page Header"),
                                        QT_TRANSLATE_NOOP("tv::checks::DesignerModel", "Column Header"),
                                        QT_TRANSLATE_NOOP("tv::checks::DesignerModel", "Group Header: %1"),
                                        QT_TRANSLATE_NOOP("tv::checks::DesignerModel", "Detail"),
                                        QT_TRANSLATE_NOOP("tv::checks::DesignerModel", "Group Footer: %1"),
                                        QT_TRANSLATE_NOOP("tv::checks::DesignerModel", "Summary"),
                                        QT_TRANSLATE_NOOP("tv::checks::DesignerModel", "Page Footer")};
    const QString name = translated(names[int(ref.kind)]);
    const bool group = ref.kind == BandKind::GroupHeader || ref.kind == BandKind::GroupFooter;
    return group ? name.arg(report.groups[ref.group].expression) : name;
}

const Band* findBand(const Report& report, BandRef ref) {
    const std::optional<Band>* slot = slotOf(const_cast<Report&>(report), ref);
    return slot && *slot ? &**slot : nullptr;
}

std::vector<BandPlace> stackBands(const Report& report) {
    std::vector<BandPlace> places;
    double top = report.page.margins.top();
    for (BandRef ref : bandOrder(report)) {
        const double height = findBand(report, ref)->height;
        places.push_back({ref, top, height});
        top += height;
    }
    return places;
}

void DesignerModel::load(const CheckTemplate& tmpl) {
    tmpl_ = tmpl;
    undo_.clear();
    selection_.reset();
    others_.clear();
    band_.reset();
    changed_ = false;
}

double DesignerModel::snapped(double v) const {
    return snap_ ? std::round(v / kGrid) * kGrid : v;
}

Band* DesignerModel::band(BandRef ref) {
    return const_cast<Band*>(findBand(tmpl_.report, ref));
}

const Element* DesignerModel::element(ElementRef ref) const {
    const Band* b = findBand(tmpl_.report, ref.band);
    return b && ref.index >= 0 && std::size_t(ref.index) < b->elements.size() ? &b->elements[ref.index]
                                                                              : nullptr;
}

Element* DesignerModel::mutableElement(ElementRef ref) {
    return const_cast<Element*>(element(ref));
}

std::optional<BandRef> DesignerModel::selectedBand() const {
    return selection_ ? std::optional<BandRef>(selection_->band) : band_;
}

const Element* DesignerModel::selectedElement() const {
    return selection_ ? element(*selection_) : nullptr;
}

std::vector<ElementRef> DesignerModel::selectedElements() const {
    std::vector<ElementRef> all;
    if (selection_) {
        all.push_back(*selection_);
        all.insert(all.end(), others_.begin(), others_.end());
    }
    return all;
}

bool DesignerModel::isSelected(ElementRef ref) const {
    const auto all = selectedElements();
    return std::find(all.begin(), all.end(), ref) != all.end();
}

void DesignerModel::toggleSelected(ElementRef ref) {
    if (!element(ref)) {
        return;
    }
    if (!selection_) {
        select(ref);
    } else if (const auto it = std::find(others_.begin(), others_.end(), ref); it != others_.end()) {
        others_.erase(it);
    } else if (ref == *selection_) {
        selection_.reset();
        if (!others_.empty()) {
            selection_ = others_.back();
            others_.pop_back();
        }
    } else {
        others_.push_back(*selection_);
        selection_ = ref;
        band_ = ref.band;
    }
}

void DesignerModel::select(std::optional<ElementRef> ref) {
    others_.clear();
    selection_ = ref && element(*ref) ? ref : std::nullopt;
    if (selection_) {
        band_ = selection_->band;
    }
}

void DesignerModel::selectBand(std::optional<BandRef> ref) {
    selection_.reset();
    others_.clear();
    band_ = ref && findBand(tmpl_.report, *ref) ? ref : std::nullopt;
}

QStringList DesignerModel::elementNames() const {
    QStringList names;
    for (BandRef ref : bandOrder(tmpl_.report)) {
        for (const Element& e : findBand(tmpl_.report, ref)->elements) {
            names << e.name;
        }
    }
    return names;
}

bool DesignerModel::selectByName(const QString& name) {
    for (BandRef ref : bandOrder(tmpl_.report)) {
        const auto& elements = findBand(tmpl_.report, ref)->elements;
        for (int i = 0; i < int(elements.size()); ++i) {
            if (elements[i].name == name) {
                select(ElementRef{ref, i});
                return true;
            }
        }
    }
    return false;
}

bool DesignerModel::nameFree(const QString& name, std::optional<ElementRef> except) const {
    for (BandRef ref : bandOrder(tmpl_.report)) {
        const auto& elements = findBand(tmpl_.report, ref)->elements;
        for (int i = 0; i < int(elements.size()); ++i) {
            if (elements[i].name.compare(name, Qt::CaseInsensitive) == 0 && except != ElementRef{ref, i}) {
                return false;
            }
        }
    }
    return true;
}

QString DesignerModel::freshName(const QString& stem) const {
    for (int n = 1;; ++n) {
        const QString name = stem + QString::number(n);
        if (nameFree(name)) {
            return name;
        }
    }
}

void DesignerModel::remember() {
    undo_.push_back(tmpl_);
    if (undo_.size() > std::size_t(kUndoLevels)) {
        undo_.pop_front();
    }
    changed_ = true;
}

bool DesignerModel::undo() {
    if (undo_.empty()) {
        return false;
    }
    const int zoom = tmpl_.designerZoom;
    tmpl_ = std::move(undo_.back());
    tmpl_.designerZoom = zoom;
    undo_.pop_back();
    // What was selected stays selected where it still is.
    const std::optional<BandRef> band = band_;
    std::vector<ElementRef> others = std::move(others_);
    select(selection_);
    if (!selection_) {
        selectBand(band);
    } else {
        std::erase_if(others, [this](ElementRef r) { return !element(r); });
        others_ = std::move(others);
    }
    return true;
}

std::optional<ElementRef> DesignerModel::insertElement(ElementKind kind, BandRef ref, QPointF at) {
    if (!band(ref)) {
        return std::nullopt;
    }
    Element e;
    e.kind = kind;
    e.name = freshName(stemOf(kind));
    e.font = QFont(QStringLiteral("Arial"), 10);
    e.rect =
        QRectF(QPointF(std::max(0.0, snapped(at.x())), std::max(0.0, snapped(at.y()))), defaultSize(kind));
    if (kind == ElementKind::Label) {
        e.text = e.name;
    }
    e.wordWrap = kind == ElementKind::Memo;
    remember();
    band(ref)->elements.push_back(e);
    const ElementRef added{ref, int(band(ref)->elements.size()) - 1};
    select(added);
    return added;
}

bool DesignerModel::insertBand(BandKind kind, const QString& groupExpression) {
    Report& r = tmpl_.report;
    Band fresh;
    fresh.height = kBandHeight;
    if (kind == BandKind::GroupHeader || kind == BandKind::GroupFooter) {
        const bool header = kind == BandKind::GroupHeader;
        auto open = std::find_if(r.groups.rbegin(), r.groups.rend(), [&](const report::Group& g) {
            return g.expression == groupExpression && !(header ? g.header : g.footer);
        });
        remember();
        if (open == r.groups.rend()) {
            r.groups.push_back({groupExpression, {}, {}});
            open = r.groups.rbegin();
        }
        (header ? open->header : open->footer) = fresh;
        selectBand(BandRef{kind, int(r.groups.rend() - open) - 1});
        return true;
    }
    std::optional<Band>* slot = slotOf(r, {kind});
    if (*slot) {
        return false;
    }
    remember();
    *slot = fresh;
    selectBand(BandRef{kind});
    return true;
}

void DesignerModel::moveElement(ElementRef ref, BandRef to, QPointF topLeft) {
    if (!element(ref) || !band(to)) {
        return;
    }
    remember();
    others_.clear();
    Element e = *element(ref);
    e.rect.moveTopLeft(keptInside(to, e.rect.size(), QPointF(snapped(topLeft.x()), snapped(topLeft.y()))));
    if (to == ref.band) {
        *mutableElement(ref) = e;
        select(ref);
        return;
    }
    band(ref.band)->elements.erase(band(ref.band)->elements.begin() + ref.index);
    band(to)->elements.push_back(e);
    select(ElementRef{to, int(band(to)->elements.size()) - 1});
}

void DesignerModel::resizeElement(ElementRef ref, const QRectF& rect) {
    if (!element(ref)) {
        return;
    }
    remember();
    const QPointF topLeft(snapped(rect.left()), snapped(rect.top()));
    const QPointF bottomRight(snapped(rect.right()), snapped(rect.bottom()));
    mutableElement(ref)->rect = atLeastSmallest(QRectF(topLeft, bottomRight).normalized());
    select(ref);
}

void DesignerModel::nudgeSelection(int dx, int dy) {
    std::vector<std::pair<ElementRef, QPointF>> moves;
    for (ElementRef ref : selectedElements()) {
        const QRectF& r = element(ref)->rect;
        const QPointF to = keptInside(ref.band, r.size(), r.topLeft() + QPointF(dx, dy));
        if (to != r.topLeft()) {
            moves.emplace_back(ref, to);
        }
    }
    if (moves.empty()) {
        return;
    }
    remember();
    for (const auto& [ref, to] : moves) {
        mutableElement(ref)->rect.moveTopLeft(to);
    }
}

void DesignerModel::moveSelection(QPointF delta) {
    const Element* lead = selectedElement();
    if (!lead) {
        return;
    }
    const QPointF leadTo(snapped(lead->rect.x() + delta.x()), snapped(lead->rect.y() + delta.y()));
    const QPointF moved = leadTo - lead->rect.topLeft();
    if (moved.isNull()) {
        return;
    }
    remember();
    for (ElementRef ref : selectedElements()) {
        Element* e = mutableElement(ref);
        e->rect.moveTopLeft(keptInside(ref.band, e->rect.size(), e->rect.topLeft() + moved));
    }
}

void DesignerModel::setBandHeight(BandRef ref, double height) {
    if (!band(ref)) {
        return;
    }
    remember();
    band(ref)->height = std::max(kSmallest, snapped(height));
}

BandProperties DesignerModel::bandProperties(BandRef ref) const {
    const Band* b = findBand(tmpl_.report, ref);
    if (!b) {
        return {};
    }
    const bool group = ref.kind == BandKind::GroupHeader || ref.kind == BandKind::GroupFooter;
    return {b->height, group ? tmpl_.report.groups[ref.group].expression : QString(), b->onFirstPage,
            b->onLastPage};
}

void DesignerModel::setBandProperties(BandRef ref, const BandProperties& p) {
    if (!band(ref) || p == bandProperties(ref)) {
        return;
    }
    remember();
    Band* b = band(ref);
    b->height = std::max(kSmallest, p.height);
    b->onFirstPage = p.onFirstPage;
    b->onLastPage = p.onLastPage;
    if (ref.kind == BandKind::GroupHeader || ref.kind == BandKind::GroupFooter) {
        tmpl_.report.groups[ref.group].expression = p.expression;
    }
}

void DesignerModel::replaceElement(ElementRef ref, const Element& e) {
    if (!element(ref)) {
        return;
    }
    remember();
    *mutableElement(ref) = e;
    mutableElement(ref)->rect = atLeastSmallest(e.rect);
}

void DesignerModel::deleteSelection() {
    if (selectedElement()) {
        remember();
        std::vector<ElementRef> refs = selectedElements();
        // From the last of each band, so the indexes still to erase stay right.
        std::sort(refs.begin(), refs.end(), [](ElementRef a, ElementRef b) { return a.index > b.index; });
        for (ElementRef ref : refs) {
            auto& elements = band(ref.band)->elements;
            elements.erase(elements.begin() + ref.index);
        }
        selection_.reset();
        others_.clear();
    } else if (band_ && band(*band_)) {
        remember();
        slotOf(tmpl_.report, *band_)->reset();
        // A group without a band left breaks nothing the user can see.
        std::erase_if(tmpl_.report.groups, [](const report::Group& g) { return !g.header && !g.footer; });
        band_.reset();
    }
}

void DesignerModel::copy() {
    if (selectedElement()) {
        clipboard_.clear();
        for (ElementRef ref : selectedElements()) {
            clipboard_.push_back(*element(ref));
        }
    }
}

void DesignerModel::cut() {
    if (selectedElement()) {
        copy();
        deleteSelection();
    }
}

bool DesignerModel::paste() {
    const std::optional<BandRef> to = selectedBand();
    if (clipboard_.empty() || !to || !band(*to)) {
        return false;
    }
    remember();
    auto& elements = band(*to)->elements;
    for (Element e : clipboard_) {
        if (!nameFree(e.name)) {
            e.name = freshName(stemOf(e.kind));
        }
        // Inside the band, as a drag keeps it; a copy shows beside what it copies until the band's
        // corner stops it.
        e.rect.moveTopLeft(keptInside(*to, e.rect.size(), e.rect.topLeft()));
        while (std::any_of(elements.begin(), elements.end(),
                           [&e](const Element& o) { return o.rect == e.rect; })) {
            const QPointF next = keptInside(*to, e.rect.size(), e.rect.topLeft() + QPointF(kGrid, kGrid));
            if (next == e.rect.topLeft()) {
                break;
            }
            e.rect.moveTopLeft(next);
        }
        elements.push_back(e);
    }
    // Everything pasted is selected.
    const int last = int(elements.size()) - 1;
    select(ElementRef{*to, last});
    for (int i = last - int(clipboard_.size()) + 1; i < last; ++i) {
        others_.push_back({*to, i});
    }
    return true;
}

void DesignerModel::sendToBack() {
    others_.clear(); // their places in the band change
    if (!selectedElement() || selection_->index == 0) {
        return;
    }
    remember();
    auto& elements = band(selection_->band)->elements;
    std::rotate(elements.begin(), elements.begin() + selection_->index,
                elements.begin() + selection_->index + 1);
    selection_->index = 0;
}

void DesignerModel::bringToFront() {
    others_.clear();
    if (!selectedElement()) {
        return;
    }
    auto& elements = band(selection_->band)->elements;
    const int last = int(elements.size()) - 1;
    if (selection_->index == last) {
        return;
    }
    remember();
    std::rotate(elements.begin() + selection_->index, elements.begin() + selection_->index + 1,
                elements.end());
    selection_->index = last;
}

void DesignerModel::setDatasets(const std::vector<Dataset>& datasets) {
    if (datasets != tmpl_.datasets) {
        remember();
        tmpl_.datasets = datasets;
    }
}

void DesignerModel::setReportOptions(const QString& title, const report::PageSettings& page) {
    if (title != tmpl_.report.title || !(page == tmpl_.report.page)) {
        remember();
        tmpl_.report.title = title;
        tmpl_.report.page = page;
    }
}

void DesignerModel::setPrintMicrLine(bool on) {
    if (on != tmpl_.printMicrLine) {
        remember();
        tmpl_.printMicrLine = on;
    }
}

void DesignerModel::setZoom(int zoom) {
    zoom = std::clamp(zoom, kZoomMin, kZoomMax);
    if (zoom != tmpl_.designerZoom) {
        tmpl_.designerZoom = zoom;
        changed_ = true;
    }
}

void DesignerModel::zoomIn() {
    setZoom(tmpl_.designerZoom + kZoomStep);
}

void DesignerModel::zoomOut() {
    setZoom(tmpl_.designerZoom - kZoomStep);
}

} // namespace tv::checks
