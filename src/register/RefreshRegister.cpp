#include "register/RefreshRegister.h"

#include "ledger/Records.h"
#include "platform/db/Database.h"
#include "register/RegisterOrder.h"
#include "register/RegisterView.h"
#include "register/RowSort.h"
#include "register/SortOrder.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>

namespace tv {

namespace {

// More written rows than this are read faster by the whole query.
constexpr qsizetype kMostRowsToMerge = 2000;

std::optional<RowFilter> savedFilter(SavedFilters* filters, const QString& name) {
    if (!filters || name.trimmed().isEmpty()) {
        return std::nullopt;
    }
    return filters->load(name.trimmed());
}

// The columns a sort order can name from the sort window or a title: their stored forms are
// checked as rows are read, so that a new sort can be followed in memory.
const ViewColumnSet& sortableColumns() {
    static const ViewColumnSet columns = [] {
        ViewColumnSet out;
        out.set(std::size_t(ViewColumn::RegisterID));
        for (const SortField& f : sortFields()) {
            if (const auto c = viewColumnOf(f.expression)) {
                out.set(std::size_t(*c));
            }
        }
        return out;
    }();
    return columns;
}

bool viewOrderMode(int mode) {
    return mode == 0 || mode == 1;
}

bool takesPartByFilter(const RefreshSettings& s, bool filterActive) {
    return s.calculatedOnlyUnhidden && filterActive;
}

// Whether the balance engine overwrites the four derived values of every row; if not, the rows it
// leaves alone show what is stored.
bool engineSetsEveryRow(const RefreshSettings& s, bool filterActive) {
    const bool known = (viewOrderMode(s.calc.balanceMode) || s.calc.balanceMode == 2) &&
                       (viewOrderMode(s.calc.bankMode) || s.calc.bankMode == 2);
    return known && !takesPartByFilter(s, filterActive);
}

void clearDerived(std::vector<RegisterRow>& rows) {
    for (RegisterRow& r : rows) {
        r.incomeCalc.reset(), r.expenseCalc.reset(), r.balance.reset(), r.bank.reset();
    }
}

void setFooter(RefreshResult& result, const QLocale& locale) {
    result.beginningText = QCoreApplication::translate("RefreshRegister", "Beginning %1")
                               .arg(result.totals.beginning.toCurrency(locale));
    result.actualText = QCoreApplication::translate("RefreshRegister", "Actual %1")
                            .arg(result.totals.actual.toCurrency(locale));
    result.bankText =
        QCoreApplication::translate("RefreshRegister", "Bank %1").arg(result.totals.bank.toCurrency(locale));
}

void keepTotals(RegisterSource& source, const RefreshResult& result) {
    source.totals = result.totals;
    source.unreadableAmounts = result.unreadableAmounts;
}

// Balances over the rows, the footer texts and the stored file balance.
void calculate(db::Database& db, const FileRecord& file, const QString& fileId, const RefreshSettings& s,
               std::vector<RegisterRow>& rows, const RowFilter& filter, const QLocale& locale,
               RefreshResult& result) {
    std::vector<bool> takesPart;
    if (takesPartByFilter(s, bool(filter))) {
        takesPart.reserve(rows.size());
        for (const RegisterRow& r : rows) {
            takesPart.push_back(filter(r));
        }
    }
    result.unreadableAmounts = int(std::count_if(rows.begin(), rows.end(), [](const RegisterRow& r) {
        return r.isNull(RegisterRow::AmountUnreadable);
    }));
    try {
        result.totals = calculateBalances(rows, file.beginBal, s.calc, takesPart);
    } catch (const MoneyOverflow&) {
        // Shown without derived values rather than with some of them.
        clearDerived(rows);
        throw;
    }
    setFooter(result, locale);
    // A write costs a disk flush; an unchanged balance needs none.
    if (file.balance != result.totals.actual || file.fileId.isEmpty()) {
        UpdateFileBalance(db, fileId, result.totals.actual);
    }
}

RefreshResult startResult(const RefreshSettings& s, const RegisterSource& source) {
    RefreshResult result;
    result.orderByLine = BuildRegisterOrderBy(s.sort);
    result.moveEnabled = moveCommandsEnabled(s.sort);
    if (source.filterActive) {
        result.filterPanel =
            QCoreApplication::translate("RefreshRegister", "Filter is %1").arg(source.filterName);
        result.filterActive = true;
    }
    return result;
}

bool anyIrregular(const std::vector<RegisterRow>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const RegisterRow& r) { return r.irregular; });
}

bool canMerge(const RegisterSource& src, const QString& fileId, const RefreshSettings& s,
              const RowChanges& changes) {
    // Rows the engine leaves alone show their stored values, which the rows in memory no longer
    // hold once calculated; Tag All may turn such rows into ones it leaves alone without a read.
    const bool derivedHeld =
        engineSetsEveryRow(s, src.filterActive) || (src.storedDerived && !changes.tagAll);
    return changes.known && src.placeable && src.fileId == fileId &&
           src.orderByLine == BuildRegisterOrderBy(s.sort) && src.filterName == s.filterName.trimmed() &&
           derivedHeld && changes.written.size() + changes.deleted.size() <= kMostRowsToMerge;
}

// Takes out the written and deleted rows and puts the fresh ones where the order puts them.
void merge(std::vector<RegisterRow>& rows, const RowChanges& changes, std::vector<RegisterRow>& fresh,
           const RegisterOrder& order) {
    QSet<QString> gone(changes.written.begin(), changes.written.end());
    gone.unite(QSet<QString>(changes.deleted.begin(), changes.deleted.end()));
    if (!changes.tagAll && fresh.size() <= 2) {
        // Most commands change a row or two that stay in the file: each takes its old row's place,
        // and no other row moves unless the order says so.
        std::vector<RegisterRow> added;
        for (RegisterRow& r : fresh) {
            const QString id = r.registerId;
            if (replaceRow(rows, std::move(r), order)) {
                gone.remove(id);
            } else {
                added.push_back(std::move(r));
            }
        }
        fresh = std::move(added);
    }
    if (!gone.isEmpty()) {
        // A few identifiers are compared by the keys the rows hold; many are looked up.
        std::vector<SameTransaction> few;
        for (const QString& id : gone) {
            few.emplace_back(id);
        }
        const auto isGone = [&](const RegisterRow& r) {
            if (few.size() > 8) {
                return gone.contains(r.registerId);
            }
            return std::any_of(few.begin(), few.end(), [&](const SameTransaction& s) { return s(r); });
        };
        rows.erase(std::remove_if(rows.begin(), rows.end(), isGone), rows.end());
    }
    if (changes.tagAll) {
        for (RegisterRow& r : rows) {
            r.tag = *changes.tagAll;
            r.nulls &= quint8(~RegisterRow::TagNull);
        }
        if (order.uses(ViewColumn::Tag)) {
            sortRows(rows, order);
        }
    }
    const auto less = [&](const RegisterRow& a, const RegisterRow& b) { return order.less(a, b); };
    std::sort(fresh.begin(), fresh.end(), less);
    if (fresh.size() <= 16) {
        for (RegisterRow& r : fresh) {
            rows.insert(std::upper_bound(rows.begin(), rows.end(), r, less), std::move(r));
        }
        return;
    }
    const auto middle = rows.size();
    rows.insert(rows.end(), std::make_move_iterator(fresh.begin()), std::make_move_iterator(fresh.end()));
    std::inplace_merge(rows.begin(), rows.begin() + qsizetype(middle), rows.end(), less);
}

// Only the saved filter differs from what the rows were read with, and the balances do not depend
// on which rows it hides: the rows in memory serve, and no query runs.
bool onlyFilterChanged(const RegisterSource& src, const QString& fileId, const RefreshSettings& s,
                       const RowChanges& changes) {
    return changes.known && changes.written.isEmpty() && changes.deleted.isEmpty() && !changes.tagAll &&
           !src.fileId.isEmpty() && src.fileId == fileId && src.orderByLine == BuildRegisterOrderBy(s.sort) &&
           src.filterName != s.filterName.trimmed() && !s.calculatedOnlyUnhidden &&
           engineSetsEveryRow(s, false);
}

// Only the sort differs from what the rows were read with, and the rows in memory can follow it.
bool onlySortChanged(const RegisterSource& src, const QString& fileId, const RefreshSettings& s,
                     const RowChanges& changes) {
    if (!changes.known || !changes.written.isEmpty() || !changes.deleted.isEmpty() || changes.tagAll ||
        src.fileId.isEmpty() || src.fileId != fileId || src.filterName != s.filterName.trimmed()) {
        return false;
    }
    const QString line = BuildRegisterOrderBy(s.sort);
    const RegisterOrder order(line);
    const std::vector<ViewColumn> columns = order.columns();
    return line != src.orderByLine && order.placeable() &&
           std::all_of(columns.begin(), columns.end(),
                       [&](ViewColumn c) { return src.orderable[std::size_t(c)]; }) &&
           (engineSetsEveryRow(s, src.filterActive) || src.storedDerived);
}

RefreshResult resort(db::Database& db, const QString& fileId, const RefreshSettings& settings,
                     RegisterModel& model, const QLocale& locale) {
    RegisterSource source = model.source();
    source.orderByLine = BuildRegisterOrderBy(settings.sort);
    source.placeable = true;
    const RegisterOrder order(source.orderByLine);
    RefreshResult result = startResult(settings, source);
    result.rowsMerged = true; // nothing was read
    const FileRecord file = fileById(db, fileId).value_or(FileRecord{});
    try {
        model.updateRows([&](std::vector<RegisterRow>& rows) {
            sortRows(rows, order);
            calculate(db, file, fileId, settings, rows, model.filter(), locale, result);
        });
    } catch (...) {
        model.forgetSource();
        throw;
    }
    keepTotals(source, result);
    model.setSource(std::move(source));
    return result;
}

RefreshResult refilter(db::Database& db, const QString& fileId, const RefreshSettings& settings,
                       RegisterModel& model, SavedFilters* filters, const QLocale& locale) {
    const std::optional<RowFilter> filter = savedFilter(filters, settings.filterName);
    RegisterSource source = model.source();
    source.filterName = settings.filterName.trimmed();
    source.filterActive = filter.has_value();
    RefreshResult result = startResult(settings, source);
    const RowFilter rowFilter = filter.value_or(RowFilter());
    if (source.totals) {
        // The balances count every row whatever the filter hides: they stand as calculated.
        result.totals = *source.totals;
        result.unreadableAmounts = source.unreadableAmounts;
        setFooter(result, locale);
    } else {
        const FileRecord file = fileById(db, fileId).value_or(FileRecord{});
        model.updateRows([&](std::vector<RegisterRow>& rows) {
            calculate(db, file, fileId, settings, rows, rowFilter, locale, result);
        });
        keepTotals(source, result);
    }
    model.refilter(rowFilter, source);
    return result;
}

} // namespace

RefreshResult RefreshRegister(db::Database& db, const QString& fileId, const RefreshSettings& settings,
                              RegisterModel& model, SavedFilters* filters, const QLocale& locale) {
    const FileRecord file = fileById(db, fileId).value_or(FileRecord{});
    const std::optional<RowFilter> filter = savedFilter(filters, settings.filterName);
    RegisterSource source;
    source.fileId = fileId;
    source.orderByLine = BuildRegisterOrderBy(settings.sort);
    source.filterName = settings.filterName.trimmed();
    source.filterActive = filter.has_value();
    source.storedDerived = !engineSetsEveryRow(settings, source.filterActive);
    RefreshResult result = startResult(settings, source);
    const RegisterOrder order(result.orderByLine);

    // The view is closed while it reloads, as the grid shows no half-read rows.
    std::vector<RegisterRow> rows = model.takeRows();
    ViewColumnSet irregular;
    loadRegisterView(db, fileId, result.orderByLine, rows,
                     {order.columns(), source.storedDerived, sortableColumns(), &irregular});
    source.placeable = order.placeable() && !anyIrregular(rows);
    source.orderable = sortableColumns() & ~irregular;
    const RowFilter rowFilter = filter.value_or(RowFilter());
    try {
        calculate(db, file, fileId, settings, rows, rowFilter, locale, result);
    } catch (const MoneyOverflow&) {
        source.placeable = false;
        model.setRows(std::move(rows), rowFilter, source);
        throw;
    }
    keepTotals(source, result);
    model.setRows(std::move(rows), rowFilter, source);
    return result;
}

RefreshResult RefreshChangedRows(db::Database& db, const QString& fileId, const RefreshSettings& settings,
                                 RegisterModel& model, SavedFilters* filters, const RowChanges& changes,
                                 const QLocale& locale) {
    const RegisterSource& source = model.source();
    const RegisterOrder order(source.orderByLine);
    if (onlyFilterChanged(source, fileId, settings, changes)) {
        return refilter(db, fileId, settings, model, filters, locale);
    }
    if (onlySortChanged(source, fileId, settings, changes)) {
        return resort(db, fileId, settings, model, locale);
    }
    if (!canMerge(source, fileId, settings, changes)) {
        return RefreshRegister(db, fileId, settings, model, filters, locale);
    }
    std::vector<RegisterRow> fresh;
    ViewColumnSet irregular;
    loadRegisterRows(db, fileId, changes.written, fresh,
                     {order.columns(), source.storedDerived, sortableColumns(), &irregular});
    if (anyIrregular(fresh)) {
        return RefreshRegister(db, fileId, settings, model, filters, locale);
    }
    if (irregular.any()) {
        RegisterSource narrower = source;
        narrower.orderable &= ~irregular;
        model.setSource(std::move(narrower));
    }
    const FileRecord file = fileById(db, fileId).value_or(FileRecord{});
    RefreshResult result = startResult(settings, source);
    result.rowsMerged = true;
    try {
        model.updateRows([&](std::vector<RegisterRow>& rows) {
            merge(rows, changes, fresh, order);
            calculate(db, file, fileId, settings, rows, model.filter(), locale, result);
        });
    } catch (...) {
        model.forgetSource();
        throw;
    }
    RegisterSource updated = model.source();
    keepTotals(updated, result);
    model.setSource(std::move(updated));
    return result;
}

} // namespace tv
