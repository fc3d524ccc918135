#pragma once

#include "platform/report/Prepare.h"
#include "platform/report/Report.h"

#include <QStringList>

namespace tv::reports {

// The thirteen fixed layouts: four lists at three levels of detail, and the checkbook register.
enum class Layout {
    CategoryTotals,
    CategorySummary,
    CategoryDetail,
    SubcategoryTotals,
    SubcategorySummary,
    SubcategoryDetail,
    PayeeTotals,
    PayeeSummary,
    PayeeDetail,
    MemoTotals,
    MemoSummary,
    MemoDetail,
    Register
};

// What the wizard sets in a layout before it prints.
struct LayoutTexts {
    QString title;
    // The title band's lines from the top: the report line, user, date range, file, the kind's own
    // criterion (the register: payee, then memo), cleared status, tax.
    QStringList lines;
    // The register's note column: "Note" over Note1, or "Category" over Category.
    QString noteHeading = QStringLiteral("Note");
    QString noteField = QStringLiteral("Note1");
    // The register's summary values, already in the currency format.
    QString beginning, actual, bank;
};

// The columns a layout reads, by name; amounts are integers of ten-thousandths (decimals 4).
report::Report makeLayout(Layout layout, const LayoutTexts& texts);

// "1234.5000" as the system's currency; a text that is no amount stays as it is.
QString asMoney(const QString& plain);

} // namespace tv::reports
