#pragma once

#include "register/BalanceEngine.h"
#include "register/RegisterModel.h"
#include "register/RowChanges.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

namespace tv::db {
class Database;
}

namespace tv {

// The saved filters, by name; nothing when the name or the filters file is not there.
class SavedFilters {
public:
    virtual ~SavedFilters() = default;
    virtual std::optional<RowFilter> load(const QString& name) = 0;
};

// What a recalculation reads from the settings.
struct RefreshSettings {
    CalcSettings calc;
    QString sort = QStringLiteral("Register.RegisterID= ASC");
    QString filterName;
    bool calculatedOnlyUnhidden = false;
};

// What it leaves for the window: the footer and filter panel texts and the order commands' state.
struct RefreshResult {
    Totals totals;
    QString beginningText, actualText, bankText;
    QString filterPanel = QCoreApplication::translate("RefreshRegister", "No Filter");
    bool filterActive = false;
    bool moveEnabled = true;
    QString orderByLine;
    // Only the written transactions were read (none for a new sort followed in memory); otherwise
    // the whole register was.
    bool rowsMerged = false;
    // Transactions whose stored amount cannot be read; they count as 0.
    int unreadableAmounts = 0;
};

// Reloads the file's register view into the model with the saved sort, computes the balances and
// totals, stores the file's balance and applies the saved filter again. Engine errors reach the
// caller; the grid then shows no rows, as a view that could not be reopened. A running total that
// cannot be held (MoneyOverflow) leaves the rows shown without their derived values.
RefreshResult RefreshRegister(db::Database& db, const QString& fileId, const RefreshSettings& settings,
                              RegisterModel& model, SavedFilters* filters, const QLocale& locale = QLocale());

// The register after a command, as RefreshRegister leaves it. When the model was read for the same
// file, sort and filter and the command says which transactions it wrote, only those are read
// again (the view's query restricted to them) and put where the view's order puts them; the
// balances are then computed over the rows in memory. Otherwise this is RefreshRegister.
RefreshResult RefreshChangedRows(db::Database& db, const QString& fileId, const RefreshSettings& settings,
                                 RegisterModel& model, SavedFilters* filters, const RowChanges& changes,
                                 const QLocale& locale = QLocale());

} // namespace tv
