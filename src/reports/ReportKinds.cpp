/*
 * Holds the one table of report kinds with their stored names, and maps kinds to stored names,
 * shown texts and the criteria each shows. Names stay untranslated in the table and are translated
 * only when kindText shows them, so the settings keep the same name in any language.
 */
#include "reports/ReportKinds.h"

#include <QCoreApplication>
#include <algorithm>

namespace tv::reports {

const std::vector<KindEntry>& reportKinds() {
    static const std::vector<KindEntry> kinds = {
        {ReportKind::Category, QT_TRANSLATE_NOOP("Reports", "Category Report")},
        {ReportKind::CheckbookRegister, QT_TRANSLATE_NOOP("Reports", "Checkbook Register Report")},
        {ReportKind::Memo, QT_TRANSLATE_NOOP("Reports", "Memo Report")},
        {ReportKind::Payee, QT_TRANSLATE_NOOP("Reports", "Payee Report")},
        {ReportKind::Subcategory, QT_TRANSLATE_NOOP("Reports", "Subcategory Report")},
    };
    return kinds;
}

QString kindName(ReportKind kind) {
    const auto& kinds = reportKinds();
    const auto it =
        std::find_if(kinds.begin(), kinds.end(), [&](const KindEntry& e) { return e.kind == kind; });
    // Every ReportKind value has an entry in the table, so the search always finds one.
    return QString::fromLatin1(it->name);
}

QString kindText(ReportKind kind) {
    // The stored name is looked up in the same Reports context the table marked it with.
    return QCoreApplication::translate("Reports", kindName(kind).toLatin1().constData());
}

ReportKind kindNamed(const QString& name) {
    const auto& kinds = reportKinds();
    const QString wanted = name.trimmed();
    for (const KindEntry& e : kinds) {
        if (wanted.compare(QLatin1String(e.name), Qt::CaseInsensitive) == 0) {
            return e.kind;
        }
    }
    // An unknown or empty name gives Category, the table's first entry.
    return kinds.front().kind;
}

std::vector<Criterion> criteriaShown(ReportKind kind) {
    using C = Criterion;
    switch (kind) {
    case ReportKind::Category:
        return {C::Dates, C::File, C::Cleared, C::Tax, C::Category, C::IncomeOrExpense, C::Information};
    case ReportKind::Subcategory:
        return {C::Dates, C::File, C::Cleared, C::Tax, C::Subcategory, C::IncomeOrExpense, C::Information};
    case ReportKind::Payee:
        return {C::Dates, C::File, C::Payee, C::Cleared, C::Tax, C::IncomeOrExpense, C::Information};
    case ReportKind::Memo:
        return {C::Dates, C::File, C::Memo, C::Cleared, C::Tax, C::IncomeOrExpense, C::Information};
    case ReportKind::CheckbookRegister:
        break;
    }
    // The checkbook register alone lists Payee and Memo together and adds Show, but offers neither
    // Income or Expense nor Information.
    return {C::Dates, C::File, C::Payee, C::Memo, C::Cleared, C::Tax, C::Show};
}

} // namespace tv::reports
