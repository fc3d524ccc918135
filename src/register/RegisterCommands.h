#pragma once

#include "entry/TransactionEditor.h"
#include "register/RegisterRow.h"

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
// all of it or nothing.
class RegisterCommands {
public:
    explicit RegisterCommands(CommandContext ctx) : ctx_(std::move(ctx)) {}

    // A new transaction dated today, or with the selected row's date (`selected` given).
    TransactionEditor beginAdd(const EntrySettings& settings, const RegisterRow* selected = nullptr) const;
    // The selected transaction; nothing when it is gone.
    std::optional<TransactionEditor> beginEdit(const EntrySettings& settings,
                                               const QString& registerId) const;
    // After Ok: completes the row and stores it; returns its identifier.
    QString save(TransactionEditor& editor) const;

    // Deletes the transaction and its splits.
    void remove(const QString& registerId) const;
    // A copy dated now, with its splits; returns the copy's identifier.
    QString copy(const QString& registerId) const;
    void toggleCleared(const QString& registerId) const;
    void toggleTag(const QString& registerId) const;
    void setTagAll(bool tag) const;
    void shiftClearDate(const QString& registerId, int days) const;
    // Shifts the time (or the cleared time) by whole hours; the date never changes.
    void shiftTime(const QString& registerId, int hours, bool clearTime) const;
    // Exchanges the identifiers of two transactions, their splits following; returns the moved
    // transaction's new identifier. Nothing changes when both are the same.
    QString exchange(const QString& moving, const QString& neighbour) const;

private:
    CommandContext ctx_;
};

} // namespace tv
