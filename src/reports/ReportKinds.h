#pragma once

#include <QString>
#include <vector>

namespace tv::reports {

// In the order the wizard lists them.
enum class ReportKind { Category, CheckbookRegister, Memo, Payee, Subcategory };

// How much a list report shows; the code is what the criteria record stores.
enum class Information { Totals, Summary, Detail };

struct KindEntry {
    ReportKind kind;
    const char* name; // as the settings keep it; translated where shown
};

// Every kind, listed alphabetically.
const std::vector<KindEntry>& reportKinds();
// The stored name of a kind.
QString kindName(ReportKind kind);
// The name shown for a kind.
QString kindText(ReportKind kind);
// The kind a stored name names, without regard to case; the first kind when none does.
ReportKind kindNamed(const QString& name);

// The criteria of the wizard's second page, in the order they stack.
enum class Criterion {
    Dates,
    File,
    Payee,
    Memo,
    Cleared,
    Tax,
    Category,
    Subcategory,
    IncomeOrExpense,
    Information,
    Show
};

// The criteria a kind shows, in stacking order.
std::vector<Criterion> criteriaShown(ReportKind kind);
// The checkbook register covers the main window's file only.
inline bool fileFixed(ReportKind kind) {
    return kind == ReportKind::CheckbookRegister;
}

} // namespace tv::reports
