#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>
#include <variant>
#include <vector>

// A prepared report: its pages as drawn, in points (1/72 inch) from the page's top-left corner. The
// renderer draws it and every exporter writes it; nothing here knows the report's bands or data.
namespace tv::report {

struct TextItem {
    QRectF rect;
    QString text;
    QFont font;
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop;
    QColor color = Qt::black;
    bool wordWrap = false;
};

struct LineItem {
    QLineF line;
    double width = 0.5;
    QColor color = Qt::black;
};

enum class ShapeKind { Rectangle, RoundedRectangle, Ellipse };

struct ShapeItem {
    QRectF rect;
    ShapeKind kind = ShapeKind::Rectangle;
    QColor fill = Qt::transparent; // a band's shading is a filled rectangle without a border
    QColor border = Qt::transparent;
    double borderWidth = 0.5;
};

struct ImageItem {
    QRectF rect;
    QImage image;
};

struct CheckItem {
    QRectF rect;
    bool checked = false;
};

using Item = std::variant<TextItem, LineItem, ShapeItem, ImageItem, CheckItem>;

// One printed band: what it drew on its page. Data exports (text, CSV, XML, spreadsheet) write one
// row per band, its texts left to right.
struct BandPrint {
    QString kind; // "title", "pageHeader", "columnHeader", "groupHeader", "detail", "groupFooter", "summary",
                  // "pageFooter"
    double top = 0;
    double height = 0;
    std::vector<Item> items;
};

struct Page {
    std::vector<BandPrint> bands;
};

struct Document {
    QString title;
    QSizeF pageSize{612, 792}; // Letter, portrait
    std::vector<Page> pages;
};

// Told before each page is written or printed (from 1); false stops the work.
using PageProgress = std::function<bool(int page, int pageCount)>;

// The user stopped a long write; the file was left as it was.
struct WriteCancelled {};

inline void nextPage(const PageProgress& progress, std::size_t page, std::size_t pageCount) {
    if (progress && !progress(int(page) + 1, int(pageCount))) {
        throw WriteCancelled{};
    }
}

} // namespace tv::report
