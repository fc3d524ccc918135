#pragma once

#include "platform/report/DataTable.h"
#include "platform/report/Value.h"

#include <memory>
#include <vector>

namespace tv::report {

struct Node;

// The running totals of the SUM(...) calls of one report. Each call owns a slot; the preparation
// adds every row to each slot and empties a group footer's slots when its group starts again.
class Sums {
public:
    int add(std::shared_ptr<const Node> inner);
    std::size_t size() const { return slots_.size(); }
    Decimal total(int slot) const { return slots_[slot].total; }
    void accumulate(const struct EvalContext& context, int from, int to);
    void reset(int from, int to);

private:
    struct Slot {
        std::shared_ptr<const Node> inner;
        Decimal total;
    };
    std::vector<Slot> slots_;
};

// What an expression sees while it is evaluated.
struct EvalContext {
    const QVariant* row = nullptr; // one value per column; null before the first row
    const std::vector<Column>* columns = nullptr;
    const Sums* sums = nullptr;
    int page = 1;
    QString reportTitle;
};

// Field references (case-insensitive; "tbl.Field" reads Field), 'text' and number literals, +,
// = and <>, IF(c, a, b), SUM(x), PAGENUMBER, COLUMNNUMBER and REPORTTITLE.
class Expression {
public:
    Expression() = default;
    // Throws ReportError naming the text when it cannot be read or names an unknown field. SUM
    // calls take their slots in `sums`; without it SUM is refused.
    static Expression compile(const QString& text, const std::vector<Column>& columns, Sums* sums = nullptr);

    Value evaluate(const EvalContext& context) const;
    bool isEmpty() const { return !root_; }

private:
    std::shared_ptr<const Node> root_;
};

} // namespace tv::report
