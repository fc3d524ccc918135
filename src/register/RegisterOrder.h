#pragma once

#include "register/RegisterRow.h"
#include "register/RegisterView.h"

#include <QString>
#include <vector>

namespace tv {

// The view's ORDER BY line as a comparison of rows in memory, so that a changed row can be put
// where the query puts it. Only a line whose every column is held by the rows, and which ends ties
// by identifier, can be followed: see placeable().
class RegisterOrder {
public:
    explicit RegisterOrder(const QString& orderByLine);

    bool placeable() const { return placeable_; }
    // The columns the line orders by; their stored form must be checked as rows are read.
    std::vector<ViewColumn> columns() const;
    bool uses(ViewColumn column) const;
    // Negative, zero or positive as `a` comes before, with or after `b` in the view.
    int compare(const RegisterRow& a, const RegisterRow& b) const;
    bool less(const RegisterRow& a, const RegisterRow& b) const { return compare(a, b) < 0; }

    struct Term {
        ViewColumn column;
        bool descending;
        bool recordIdOrder; // the TVID collation of identifiers
    };
    const std::vector<Term>& terms() const { return terms_; }

private:
    std::vector<Term> terms_;
    bool placeable_ = false;
};

// SQLite's BINARY order of two texts: by code point, a null text before every other.
int compareViewText(const QString& a, const QString& b);

} // namespace tv
