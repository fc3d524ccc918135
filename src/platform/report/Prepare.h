#pragma once

#include "platform/report/DataTable.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/report/Value.h"

#include <functional>
#include <optional>

namespace tv::report {

// Told how many rows are done every few hundred rows; returns false to stop.
using PrepareProgress = std::function<bool(qint64 rows)>;

// Lays the report's bands out on pages over the rows: each page has its header (and column header)
// and footer, the title opens page 1, groups break where their expression's value changes, the summary
// follows the last row, and a band that does not fit on the page starts the next one. Returns nothing
// when the progress callback stopped it; throws ReportError for an expression it cannot use.
std::optional<Document> prepare(const Report& report, RowSource& rows, const PrepareProgress& progress = {});

// A report without rows: title, page furniture and summary.
Document prepare(const Report& report);

} // namespace tv::report
