#pragma once

#include "platform/report/DataTable.h"
#include "reports/BuildReport.h"
#include "reports/Layouts.h"

#include <vector>

namespace tv::reports {

// The report table read by the engine, money as ten-thousandths; it lives as long as the preparation.
class ReportTableRows final : public report::RowSource {
public:
    explicit ReportTableRows(ReportTable table) : table_(std::move(table)) {
        for (const ReportField& f : table_.fields()) {
            columns_.push_back({f.name, f.type == FieldType::Money ? 4 : 0});
        }
    }
    const std::vector<report::Column>& columns() const override { return columns_; }
    const QVariant* next() override { return at_ < table_.rowCount() ? table_.row(at_++).data() : nullptr; }

private:
    ReportTable table_;
    std::vector<report::Column> columns_;
    std::size_t at_ = 0;
};

// The layout of a kind at a level of detail.
Layout layoutOf(ReportKind kind, Information level);
// The title, title-band lines and summary values the built report gives its layout.
LayoutTexts layoutTexts(const ReportData& data);

} // namespace tv::reports
