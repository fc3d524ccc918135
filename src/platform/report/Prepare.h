#pragma once

#include "platform/report/DataTable.h"
#include "platform/report/Document.h"
#include "platform/report/Report.h"
#include "platform/report/Value.h"

#include <functional>
#include <memory>
#include <optional>

namespace tv::report {

// Told how many rows are done every few hundred rows; returns false to stop.
using PrepareProgress = std::function<bool(qint64 rows)>;

// A text that stands for the report's page count: an element may print it (a page footer's "of m"),
// and it is replaced by the count once the last page is laid out.
inline const QString kPageCountMark = QStringLiteral("\x01pages\x01");

class Preparer;

// A preparation that runs a slice at a time, so the first pages can be shown while the rest are laid
// out. It owns the report and its rows.
class Preparation {
public:
    Preparation(std::shared_ptr<const Report> report, std::shared_ptr<RowSource> rows, qint64 rowCount = -1);
    ~Preparation();
    Preparation(const Preparation&) = delete;
    Preparation& operator=(const Preparation&) = delete;

    // Lays out up to `rows` more rows (and the end of the report after the last); true once it is whole.
    bool advance(qint64 rows);
    bool finished() const { return finished_; }
    qint64 rowsDone() const;
    // As the caller told it; -1 when unknown.
    qint64 rowCount() const { return rowCount_; }
    // Pages that are laid out to their footer. Until the end their page-count marks stand.
    int pagesReady() const;
    const Document& document() const;
    // The whole document; only once finished.
    Document take();

private:
    std::shared_ptr<const Report> report_;
    std::shared_ptr<RowSource> rows_;
    std::unique_ptr<Preparer> preparer_;
    qint64 rowCount_;
    bool finished_ = false;
};

// Lays the report's bands out on pages over the rows: each page has its header (and column header)
// and footer, the title opens page 1, groups break where their expression's value changes, the summary
// follows the last row, and a band that does not fit on the page starts the next one. Returns nothing
// when the progress callback stopped it; throws ReportError for an expression it cannot use.
std::optional<Document> prepare(const Report& report, RowSource& rows, const PrepareProgress& progress = {});

// A report without rows: title, page furniture and summary.
Document prepare(const Report& report);

} // namespace tv::report
