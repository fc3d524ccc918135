#include "platform/report/Report.h"

#include <algorithm>

namespace tv::report {

namespace {

template <typename T> bool sameOptional(const std::optional<T>& a, const std::optional<T>& b) {
    return a.has_value() == b.has_value() && (!a || a->sameDefinition(*b));
}

template <typename T> bool sameList(const std::vector<T>& a, const std::vector<T>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const T& x, const T& y) { return x.sameDefinition(y); });
}

} // namespace

// Hooks are code: they take no part in comparing definitions.
bool Element::sameDefinition(const Element& o) const {
    return kind == o.kind && name == o.name && rect == o.rect && text == o.text && font == o.font &&
           align == o.align && color == o.color && fill == o.fill && wordWrap == o.wordWrap &&
           autoStretch == o.autoStretch && shape == o.shape && lineWidth == o.lineWidth && image == o.image;
}

bool Band::sameDefinition(const Band& o) const {
    return height == o.height && fill == o.fill && onFirstPage == o.onFirstPage &&
           onLastPage == o.onLastPage && sameList(elements, o.elements);
}

bool Group::sameDefinition(const Group& o) const {
    return expression == o.expression && sameOptional(header, o.header) && sameOptional(footer, o.footer);
}

bool Report::sameDefinition(const Report& o) const {
    return title == o.title && page == o.page && sameOptional(titleBand, o.titleBand) &&
           sameOptional(pageHeader, o.pageHeader) && sameOptional(columnHeader, o.columnHeader) &&
           sameList(groups, o.groups) && sameOptional(detail, o.detail) && sameOptional(summary, o.summary) &&
           sameOptional(pageFooter, o.pageFooter);
}

} // namespace tv::report
