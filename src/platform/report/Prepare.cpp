#include "platform/report/Prepare.h"

#include "platform/report/Expression.h"
#include "platform/report/PrintFont.h"

#include <QFontMetricsF>

namespace tv::report {

namespace {

constexpr qint64 kProgressRows = 256;

// A band with its expressions compiled once for the whole run.
struct Compiled {
    const Band* band = nullptr;
    QString kind;
    std::vector<Expression> expressions; // one per element; empty for fixed ones
    int sumFrom = 0;
    int sumTo = 0;
    bool stretches = false;
};

bool usesExpression(ElementKind k) {
    return k == ElementKind::DataField || k == ElementKind::Expression || k == ElementKind::CheckBox;
}

bool stretching(const Element& e) {
    return e.autoStretch && (e.kind == ElementKind::Memo || e.kind == ElementKind::Expression);
}

// An empty memo takes no room: a band that stretches for its lines is as short as its other elements.
double textHeight(const Element& e, const QString& text) {
    if (text.isEmpty()) {
        return 0;
    }
    const QFontMetricsF metrics = printMetrics(e.font);
    if (e.wordWrap) {
        const QRectF r(0, 0, e.rect.width(), 1e9);
        return metrics.boundingRect(r, int(e.align) | Qt::TextWordWrap, text).height();
    }
    return double(text.count(u'\n') + 1) * metrics.lineSpacing();
}

} // namespace

class Preparer {
public:
    Preparer(const Report& report, RowSource& rows) : report_(report), rows_(rows) {
        context_.columns = &rows.columns();
        context_.sums = &sums_;
        context_.reportTitle = report.title;
        doc_.title = report.title;
        doc_.pageSize = report.page.orientedSize();
        compileAll();
    }

    // Lays out up to `limit` rows; false when the rows ran out before.
    bool step(qint64 limit);
    // The end of the report after its last row, and the page count written where it is marked.
    void finish();
    qint64 rowsDone() const { return count_; }
    int pagesReady() const { return std::max(0, int(doc_.pages.size()) - 1); }
    const Document& document() const { return doc_; }
    Document take() { return std::move(doc_); }

private:
    Compiled compile(const std::optional<Band>& band, const char* kind) {
        Compiled c;
        if (!band) {
            return c;
        }
        c.band = &*band;
        c.kind = QString::fromLatin1(kind);
        c.sumFrom = int(sums_.size());
        for (const Element& e : band->elements) {
            c.expressions.push_back(
                usesExpression(e.kind) ? Expression::compile(e.text, rows_.columns(), &sums_) : Expression());
            c.stretches = c.stretches || stretching(e);
        }
        c.sumTo = int(sums_.size());
        return c;
    }

    void compileAll() {
        title_ = compile(report_.titleBand, "title");
        pageHeader_ = compile(report_.pageHeader, "pageHeader");
        columnHeader_ = compile(report_.columnHeader, "columnHeader");
        pageFooter_ = compile(report_.pageFooter, "pageFooter");
        for (const Group& g : report_.groups) {
            groupExpr_.push_back(Expression::compile(g.expression, rows_.columns()));
            headers_.push_back(compile(g.header, "groupHeader"));
            footers_.push_back(compile(g.footer, "groupFooter"));
        }
        detail_ = compile(report_.detail, "detail");
        summary_ = compile(report_.summary, "summary");
    }

    double left() const { return report_.page.margins.left(); }
    double width() const { return doc_.pageSize.width() - left() - report_.page.margins.right(); }
    double footerTop() const {
        const double bottom = doc_.pageSize.height() - report_.page.margins.bottom();
        return pageFooter_.band ? bottom - pageFooter_.band->height : bottom;
    }

    QString elementText(const Compiled& c, std::size_t i) const {
        const Element& e = c.band->elements[i];
        return usesExpression(e.kind) ? c.expressions[i].evaluate(context_).text() : e.text;
    }

    // What an element prints, after its hook.
    ElementState stateOf(const Compiled& c, std::size_t i) const {
        const Element& e = c.band->elements[i];
        ElementState s{context_.page, {}, e.color, e.fill, false, true, continued_};
        if (e.kind == ElementKind::CheckBox) {
            s.checked = c.expressions[i].evaluate(context_).truthy();
        } else {
            s.text = elementText(c, i);
        }
        if (e.beforePrint) {
            e.beforePrint(s);
        }
        return s;
    }

    double heightOf(const Compiled& c) const {
        double h = c.band->height;
        if (c.stretches) {
            for (std::size_t i = 0; i < c.band->elements.size(); ++i) {
                const Element& e = c.band->elements[i];
                if (stretching(e)) {
                    if (const ElementState s = stateOf(c, i); s.visible) {
                        h = std::max(h, e.rect.top() + textHeight(e, s.text));
                    }
                }
            }
        }
        return h;
    }

    void emitElement(const Compiled& c, std::size_t i, double top, double height,
                     std::vector<Item>& items) const;
    void printBand(const Compiled& c, double top, double height);
    void makeRoom(double height);
    void repeatHeaders();
    void printHere(const Compiled& c, double height);
    void place(const Compiled& c);
    void placeRow();
    void skipPlaces();
    void startPage();
    void finishPage(bool last);
    void startGroups(std::size_t from);
    void endGroups(std::size_t from);

    const Report& report_;
    RowSource& rows_;
    Sums sums_;
    EvalContext context_;
    Document doc_;
    Compiled title_, pageHeader_, columnHeader_, pageFooter_, detail_, summary_;
    std::vector<Expression> groupExpr_;
    std::vector<Compiled> headers_, footers_;
    std::vector<Value> groupValues_;
    std::size_t open_ = 0; // groups whose header printed and whose footer has not
    bool continued_ = false;
    double y_ = 0;
    bool pageHasBody_ = false;
    qint64 count_ = 0;
    struct Mark {
        std::size_t page, band, item;
    };
    std::vector<Mark> marks_;
};

void Preparer::emitElement(const Compiled& c, std::size_t i, double top, double height,
                           std::vector<Item>& items) const {
    const Element& e = c.band->elements[i];
    const ElementState s = stateOf(c, i);
    if (!s.visible) {
        return;
    }
    QRectF r = e.rect.translated(left(), e.fromBottom ? top + height - c.band->height : top);
    if (stretching(e)) {
        r.setHeight(std::max(r.height(), textHeight(e, s.text)));
    }
    if (s.fill.alpha() > 0 && e.kind != ElementKind::Shape) {
        items.push_back(ShapeItem{r, ShapeKind::Rectangle, s.fill, Qt::transparent, 0});
    }
    switch (e.kind) {
    case ElementKind::Shape:
        items.push_back(ShapeItem{r, e.shape, s.fill, s.color, e.lineWidth});
        break;
    case ElementKind::Line:
        items.push_back(LineItem{QLineF(r.topLeft(), r.bottomRight()), e.lineWidth, s.color});
        break;
    case ElementKind::Image:
        items.push_back(ImageItem{r, e.image});
        break;
    case ElementKind::CheckBox:
        items.push_back(CheckItem{r, s.checked});
        break;
    default:
        items.push_back(TextItem{r, s.text, e.font, e.align, s.color, e.wordWrap});
    }
}

void Preparer::printBand(const Compiled& c, double top, double height) {
    BandPrint print{c.kind, top, height, {}};
    print.items.reserve(c.band->elements.size() + 1);
    BandState state{context_.page, c.band->fill, continued_};
    if (c.band->beforePrint) {
        c.band->beforePrint(state);
    }
    if (state.fill.alpha() > 0) {
        print.items.push_back(ShapeItem{QRectF(left(), top, width(), height), ShapeKind::Rectangle,
                                        state.fill, Qt::transparent, 0});
    }
    for (std::size_t i = 0; i < c.band->elements.size(); ++i) {
        emitElement(c, i, top, height, print.items);
    }
    std::vector<BandPrint>& bands = doc_.pages.back().bands;
    for (std::size_t i = 0; i < print.items.size(); ++i) {
        const auto* t = std::get_if<TextItem>(&print.items[i]);
        if (t && t->text.contains(kPageCountMark)) {
            marks_.push_back({doc_.pages.size() - 1, bands.size(), i});
        }
    }
    bands.push_back(std::move(print));
}

void Preparer::makeRoom(double height) {
    if (y_ + height > footerTop() && pageHasBody_) {
        finishPage(false);
        startPage();
        repeatHeaders();
    }
}

// A group that runs on to a new page is named again at its top, with its column headings.
void Preparer::repeatHeaders() {
    continued_ = true;
    for (std::size_t k = 0; k < open_; ++k) {
        if (report_.groups[k].repeatHeader && headers_[k].band) {
            printHere(headers_[k], heightOf(headers_[k]));
        }
    }
    continued_ = false;
}

void Preparer::printHere(const Compiled& c, double height) {
    printBand(c, y_, height);
    y_ += height;
    pageHasBody_ = true;
}

void Preparer::place(const Compiled& c) {
    if (c.band) {
        const double h = heightOf(c);
        makeRoom(h);
        printHere(c, h);
    }
}

// The row counts on the page its detail prints on.
void Preparer::placeRow() {
    const double h = detail_.band ? heightOf(detail_) : 0;
    if (detail_.band) {
        makeRoom(h);
    }
    sums_.accumulate(context_, 0, int(sums_.size()));
    if (detail_.band) {
        printHere(detail_, h);
    }
}

// A count past the places of the first sheet goes round it rather than leave a sheet blank.
void Preparer::skipPlaces() {
    const double h = detail_.band ? heightOf(detail_) : 0;
    const int places = h > 0 ? int((footerTop() - y_) / h) : 0;
    const int skip = places > 0 ? report_.skipPlaces % places : 0;
    for (int i = 0; i < skip; ++i) {
        makeRoom(h);
        y_ += h;
        pageHasBody_ = true;
    }
}

void Preparer::startPage() {
    doc_.pages.emplace_back();
    context_.page = int(doc_.pages.size());
    sums_.reset(pageHeader_.sumFrom, pageHeader_.sumTo);
    sums_.reset(pageFooter_.sumFrom, pageFooter_.sumTo);
    y_ = report_.page.margins.top();
    if (pageHeader_.band && (context_.page > 1 || pageHeader_.band->onFirstPage)) {
        printBand(pageHeader_, y_, pageHeader_.band->height);
        y_ += pageHeader_.band->height;
    }
    if (context_.page == 1 && title_.band) {
        const double h = heightOf(title_);
        printBand(title_, y_, h);
        y_ += h;
    }
    if (columnHeader_.band) {
        printBand(columnHeader_, y_, columnHeader_.band->height);
        y_ += columnHeader_.band->height;
    }
    pageHasBody_ = false;
}

void Preparer::finishPage(bool last) {
    const Band* f = pageFooter_.band;
    if (f && (!last || f->onLastPage) && (context_.page > 1 || f->onFirstPage)) {
        printBand(pageFooter_, footerTop(), f->height);
    }
}

void Preparer::startGroups(std::size_t from) {
    if (from < headers_.size()) {
        // Headers keep with their first row: none is left alone at the foot of a page.
        double together = detail_.band ? heightOf(detail_) : 0;
        for (std::size_t k = from; k < headers_.size(); ++k) {
            together += headers_[k].band ? heightOf(headers_[k]) : 0;
        }
        open_ = from;
        makeRoom(together);
    }
    for (std::size_t k = from; k < headers_.size(); ++k) {
        sums_.reset(headers_[k].sumFrom, headers_[k].sumTo);
        sums_.reset(footers_[k].sumFrom, footers_[k].sumTo);
        open_ = k;
        place(headers_[k]);
        open_ = k + 1;
    }
}

void Preparer::endGroups(std::size_t from) {
    for (std::size_t k = footers_.size(); k-- > from;) {
        open_ = k + 1;
        place(footers_[k]);
        open_ = k;
    }
}

bool Preparer::step(qint64 limit) {
    if (count_ == 0 && doc_.pages.empty()) {
        startPage();
    }
    for (qint64 done = 0; done < limit; ++done) {
        const QVariant* row = rows_.next();
        if (!row) {
            return false;
        }
        const QVariant* previous = context_.row;
        context_.row = row;
        std::size_t broken = groupExpr_.size();
        for (std::size_t k = 0; k < groupExpr_.size(); ++k) {
            Value v = groupExpr_[k].evaluate(context_);
            if (broken == groupExpr_.size() && (!previous || !(v == groupValues_[k]))) {
                broken = k;
            }
            groupValues_.resize(groupExpr_.size());
            groupValues_[k] = std::move(v);
        }
        if (previous && broken < groupExpr_.size()) {
            context_.row = previous; // a footer shows its group's last row
            endGroups(broken);
            context_.row = row;
        }
        startGroups(broken);
        if (count_ == 0) {
            skipPlaces();
        }
        placeRow();
        ++count_;
    }
    return true;
}

void Preparer::finish() {
    if (doc_.pages.empty()) {
        startPage();
    }
    if (context_.row) {
        endGroups(0);
    }
    place(summary_);
    finishPage(true);
    const QString count = QString::number(doc_.pages.size());
    for (const Mark& m : marks_) {
        std::get<TextItem>(doc_.pages[m.page].bands[m.band].items[m.item])
            .text.replace(kPageCountMark, count);
    }
}

Preparation::Preparation(std::shared_ptr<const Report> report, std::shared_ptr<RowSource> rows,
                         qint64 rowCount)
    : report_(std::move(report)), rows_(std::move(rows)),
      preparer_(std::make_unique<Preparer>(*report_, *rows_)), rowCount_(rowCount) {}

Preparation::~Preparation() = default;

bool Preparation::advance(qint64 rows) {
    if (!finished_ && !preparer_->step(rows)) {
        preparer_->finish();
        finished_ = true;
    }
    return finished_;
}

qint64 Preparation::rowsDone() const {
    return preparer_->rowsDone();
}

int Preparation::pagesReady() const {
    return finished_ ? int(preparer_->document().pages.size()) : preparer_->pagesReady();
}

const Document& Preparation::document() const {
    return preparer_->document();
}

Document Preparation::take() {
    return preparer_->take();
}

std::optional<Document> prepare(const Report& report, RowSource& rows, const PrepareProgress& progress) {
    Preparer preparer(report, rows);
    while (preparer.step(kProgressRows)) {
        if (progress && !progress(preparer.rowsDone())) {
            return std::nullopt;
        }
    }
    preparer.finish();
    return preparer.take();
}

Document prepare(const Report& report) {
    DataTable none;
    TableRows rows(none);
    return *prepare(report, rows);
}

} // namespace tv::report
