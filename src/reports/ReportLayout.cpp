/*
 * Turns a kind and level into a printed layout, and copies out of a built report the title,
 * title-band lines and register summary texts that the layout prints.
 */
#include "reports/ReportLayout.h"

namespace tv::reports {

Layout layoutOf(ReportKind kind, Information level) {
    // Totals, Summary and Detail are 0, 1 and 2, so each list kind's three layouts must follow one
    // another in that order; for example Payee at Summary gives PayeeTotals plus 1.
    const int offset = int(level);
    switch (kind) {
    case ReportKind::Category:
        return Layout(int(Layout::CategoryTotals) + offset);
    case ReportKind::Subcategory:
        return Layout(int(Layout::SubcategoryTotals) + offset);
    case ReportKind::Payee:
        return Layout(int(Layout::PayeeTotals) + offset);
    case ReportKind::Memo:
        return Layout(int(Layout::MemoTotals) + offset);
    case ReportKind::CheckbookRegister:
        break;
    }
    return Layout::Register;
}

LayoutTexts layoutTexts(const ReportData& data) {
    LayoutTexts t;
    t.title = data.title;
    const TitleLines& l = data.lines;
    if (!l.reportLine.isEmpty()) {
        t.lines << l.reportLine;
    }
    t.lines << l.user << l.dateRange << l.file << l.criteria << l.cleared << l.tax;
    if (const auto& s = data.registerSummary) {
        t.noteHeading = s->noteHeading;
        t.noteField = s->noteField;
        t.beginning = s->beginning;
        t.actual = s->actual;
        t.bank = s->bank;
    }
    return t;
}

} // namespace tv::reports
