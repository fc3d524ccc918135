/*
 * Serves the chart window from the main window's register. Every request takes a fresh snapshot of
 * the rows the model currently shows and passes it to the free chart functions, so edits and
 * filter changes appear on the next request. Spending alone reads the database, and is narrowed to
 * the shown rows only while a filter is active.
 */
#include "charts/Charts.h"

#include "register/RegisterModel.h"

namespace tv::charts {

// db_ and model_ are references, so this source must not outlive the database or the model it was
// given.
RegisterChartSource::RegisterChartSource(db::Database& db, QString userId, QString fileId,
                                         const RegisterModel& model, Money beginning)
    : db_(db), userId_(std::move(userId)), fileId_(std::move(fileId)), model_(model), beginning_(beginning) {}

BalanceChart RegisterChartSource::balance(const DateRange& range) {
    return balanceChart(shownRows(model_), beginning_, range);
}

SpendingChart RegisterChartSource::spending(const DateRange& range,
                                            const std::optional<QString>& withinCategory) {
    // With no filter every row counts, so the query gets no row list and no temporary table of
    // identifiers is built.
    if (!model_.filter()) {
        return spendingChart(db_, userId_, fileId_, range, withinCategory);
    }
    const ShownRows shown = shownRows(model_);
    return spendingChart(db_, userId_, fileId_, range, withinCategory, &shown);
}

MonthChart RegisterChartSource::months(const DateRange& range) {
    return monthChart(shownRows(model_), range);
}

PayeeChart RegisterChartSource::payees(const DateRange& range, bool income, int top) {
    return payeeChart(shownRows(model_), range, income, top);
}

DateRange RegisterChartSource::span() {
    return shownSpan(shownRows(model_));
}

} // namespace tv::charts
