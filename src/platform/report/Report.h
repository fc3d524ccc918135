#pragma once

#include "platform/report/Document.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// A banded report's definition: what prints where, and which hooks may change it as it prints.
// Everything is in points (1/72 inch); element positions are from the band's top-left corner inside
// the page margins.
namespace tv::report {

enum class ElementKind { Label, DataField, Expression, Memo, Shape, Line, Image, CheckBox };

// What an element is about to print; a hook may change it.
struct ElementState {
    int page = 1;
    QString text;
    QColor color;
    QColor fill; // drawn behind the element
    bool checked = false;
    bool visible = true;
    bool continued = false; // a group header printed again at the top of a page its group runs on to
};

struct BandState {
    int page = 1;
    QColor fill; // the band's shading across the printable width
    bool continued = false;
};

struct Element {
    ElementKind kind = ElementKind::Label;
    QString name;
    QRectF rect;
    // A label's or memo's text, a data field's field name, an expression's or check box's expression.
    QString text;
    QFont font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    QColor color = Qt::black; // text, line or shape border
    QColor fill = Qt::transparent;
    bool wordWrap = false;
    bool autoStretch = false; // a memo (or expression) grows, with its band, to show all its lines
    ShapeKind shape = ShapeKind::Rectangle;
    double lineWidth = 0.5;
    QImage image;
    std::function<void(ElementState&)> beforePrint; // code: not saved with the definition
    // Keeps its distance from the band's bottom as a memo stretches the band (a rule under an
    // address). Set by code, like the hooks.
    bool fromBottom = false;

    bool sameDefinition(const Element& o) const;
};

struct Band {
    double height = 0;
    QColor fill = Qt::transparent;
    // A page header or footer may leave out the first or the last page.
    bool onFirstPage = true;
    bool onLastPage = true;
    std::vector<Element> elements;
    std::function<void(BandState&)> beforePrint;

    bool sameDefinition(const Band& o) const;
};

// Rows break into a group where its expression's value changes; groups nest in their order.
struct Group {
    QString expression;
    std::optional<Band> header;
    std::optional<Band> footer; // its SUMs count the group's rows
    // The header prints again, marked continued, at the top of each page the group runs on to. Set by
    // code, like the hooks.
    bool repeatHeader = false;

    bool sameDefinition(const Group& o) const;
};

struct PageSettings {
    QSizeF size{612, 792}; // Letter
    bool landscape = false;
    QMarginsF margins{36, 36, 36, 36};

    QSizeF orientedSize() const { return landscape ? size.transposed() : size; }
    bool operator==(const PageSettings&) const = default;
};

struct Report {
    QString title;
    PageSettings page;
    std::optional<Band> titleBand; // first page only, below the page header
    std::optional<Band> pageHeader;
    std::optional<Band> columnHeader; // below the page header, on every page
    std::vector<Group> groups;
    std::optional<Band> detail;  // once per row
    std::optional<Band> summary; // after the last row; its SUMs count every row
    std::optional<Band> pageFooter;
    // Detail places left empty before the first row, on a sheet already partly used (labels, checks);
    // counted round the first page's places. Set when printing; not part of the definition.
    int skipPlaces = 0;

    bool sameDefinition(const Report& o) const;
};

} // namespace tv::report
