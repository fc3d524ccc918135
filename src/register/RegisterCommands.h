#pragma once

#include "entry/TransactionEditor.h"
#include "register/RegisterRow.h"
#include "register/RowChanges.h"

#include <QString>
#include <optional>

namespace tv::db {
class Database;
}

namespace tv {

class Clock;

// What the register commands work on: the database, the current file and user, the clock.
struct CommandContext {
    db::Database& db;
    QString fileId;
    QString userId;
    const Clock& clock;
    bool checkNoDate = false;
};

// The commands on the transactions of the current file. Each writes in one database transaction:
// all of it or nothing, and says which transactions it wrote and which one it was about.
class RegisterCommands {
public:
    explicit RegisterCommands(CommandContext ctx) : ctx_(std::move(ctx)) {}

    // A new transaction dated today, or with the selected row's date (`selected` given).
    TransactionEditor beginAdd(const EntrySettings& settings, const RegisterRow* selected = nullptr) const;
    // The selected transaction; nothing when it is gone.
    std::optional<TransactionEditor> beginEdit(const EntrySettings& settings,
                                               const QString& registerId) const;
    // After Ok: completes the row and stores it; its focus is the stored row.
    RowChanges save(TransactionEditor& editor) const;

    // Deletes the transaction and its splits.
    RowChanges remove(const QString& registerId) const;
    // A copy dated now, with its splits; its focus is the copy.
    RowChanges copy(const QString& registerId) const;
    RowChanges toggleCleared(const QString& registerId) const;
    RowChanges toggleTag(const QString& registerId) const;
    RowChanges setTagAll(bool tag) const;
    RowChanges shiftClearDate(const QString& registerId, int days) const;
    // Shifts the time (or the cleared time) by whole hours; the date never changes.
    RowChanges shiftTime(const QString& registerId, int hours, bool clearTime) const;
    // Exchanges the identifiers of two transactions, their splits following; its focus is the
    // moved transaction's new identifier. Nothing changes when both are the same.
    RowChanges exchange(const QString& moving, const QString& neighbour) const;

private:
    CommandContext ctx_;
};

} // namespace tv
