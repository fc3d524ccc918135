#include "register/RefreshRegister.h"

#include "ledger/Records.h"
#include "platform/db/Database.h"
#include "register/RegisterView.h"

namespace tv {

namespace {

std::optional<RowFilter> savedFilter(SavedFilters* filters, const QString& name) {
    if (!filters || name.trimmed().isEmpty()) {
        return std::nullopt;
    }
    return filters->load(name.trimmed());
}

} // namespace

RefreshResult RefreshRegister(db::Database& db, const QString& fileId, const RefreshSettings& settings,
                              RegisterModel& model, SavedFilters* filters, const QLocale& locale) {
    const FileRecord file = fileById(db, fileId).value_or(FileRecord{});
    const Money begin = file.beginBal;
    RefreshResult result;
    result.orderByLine = BuildRegisterOrderBy(settings.sort);
    result.moveEnabled = moveCommandsEnabled(settings.sort);
    // The view is closed while it reloads, as the grid shows no half-read rows.
    std::vector<RegisterRow> rows = model.takeRows();
    loadRegisterView(db, fileId, result.orderByLine, rows);

    const std::optional<RowFilter> filter = savedFilter(filters, settings.filterName);
    std::vector<bool> takesPart;
    if (settings.calculatedOnlyUnhidden && filter) {
        takesPart.reserve(rows.size());
        for (const RegisterRow& r : rows) {
            takesPart.push_back((*filter)(r));
        }
    }
    result.totals = calculateBalances(rows, begin, settings.calc, takesPart);
    result.beginningText = QStringLiteral("Beginning ") + result.totals.beginning.toCurrency(locale);
    result.actualText = QStringLiteral("Actual ") + result.totals.actual.toCurrency(locale);
    result.bankText = QStringLiteral("Bank ") + result.totals.bank.toCurrency(locale);
    // A write costs a disk flush; an unchanged balance needs none.
    if (file.balance != result.totals.actual || file.fileId.isEmpty()) {
        UpdateFileBalance(db, fileId, result.totals.actual);
    }

    model.setFilter({});
    model.setRows(std::move(rows));
    if (filter) {
        model.setFilter(*filter);
        result.filterPanel = QStringLiteral("Filter is ") + settings.filterName.trimmed();
        result.filterActive = true;
    }
    return result;
}

} // namespace tv
