/*
 * Prepares, stores and changes the current file's transactions in the register and split tables,
 * each command answering with the RowChanges that name what it wrote or deleted and which
 * transaction should hold the focus. beginAdd and beginEdit fill a TransactionEditor from a new or
 * stored record, and save writes the finished editor back. Commands that issue several statements
 * (remove, copy, exchange) open a db::Transaction and commit it only after their last statement.
 * Times handed to the editor are cut to the minute.
 */
#include "register/RegisterCommands.h"

#include "ledger/Clock.h"
#include "ledger/RecordId.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace tv {

namespace {

// Drops seconds and milliseconds, so 14:37:52 becomes 14:37; an invalid time stays invalid instead
// of turning into midnight.
QTime toMinute(const QTime& t) {
    return t.isValid() ? QTime(t.hour(), t.minute()) : QTime();
}

// The statement must name the parameter :RegisterID, which is the only one bound here.
void run(db::Database& db, const QString& sql, const QString& registerId) {
    db::Statement st(db, sql);
    st.bind(":RegisterID", registerId);
    st.run();
}

// Both tables are renamed so that the splits keep pointing at their transaction under its new
// identifier.
void renameTransaction(db::Database& db, const QString& from, const QString& to) {
    for (const char* table : {"register", "split"}) {
        db::Statement st(db, QStringLiteral("UPDATE %1 SET RegisterID = :to WHERE RegisterID = :from")
                                 .arg(QLatin1String(table)));
        st.bind(":to", to);
        st.bind(":from", from);
        st.run();
    }
}

} // namespace

TransactionEditor RegisterCommands::beginAdd(const EntrySettings& settings,
                                             const RegisterRow* selected) const {
    // Read once so that the date and the time of the new row and of the cleared fields agree.
    const QDateTime now = ctx_.clock.now();
    TransactionRecord row;
    row.registerId = NewRecordID();
    row.fileId = ctx_.fileId;
    row.transDate = now.date();
    row.transTime = toMinute(now.time());
    // With a selected row the date is that row's; the time is now's minute only when the selected
    // row has a time, otherwise the new row has none either.
    if (selected) {
        row.transDate = selected->transDate;
        row.transTime = selected->transTime.isValid() ? toMinute(now.time()) : QTime();
    }
    row.payTypeId = defaultPayTypeId(ctx_.db);
    row.checkNo = NextCheckNo(ctx_.db, ctx_.fileId, ctx_.checkNoDate);
    row.amount = Money();
    row.tag = false;
    row.expense = true;
    TransactionEditor editor(ctx_.db, TransactionEditor::Mode::Add, row, ctx_.userId, settings);
    // Matches row.expense above, so the editor opens on the expense side.
    editor.setExpense(true);
    // Preset for when the user ticks Cleared; clearedTicked stays unset, so the new row starts
    // uncleared.
    editor.clearedDate = now.date();
    editor.clearedTime = toMinute(now.time());
    return editor;
}

std::optional<TransactionEditor> RegisterCommands::beginEdit(const EntrySettings& settings,
                                                             const QString& registerId) const {
    auto row = loadTransaction(ctx_.db, registerId);
    if (!row) {
        return std::nullopt;
    }
    // A row whose expense flag is unknown is treated as not an expense and so gets the default pay
    // type.
    const bool expense = row->expense.value_or(false);
    if (!expense) {
        row->payTypeId = defaultPayTypeId(ctx_.db);
    }
    if (!row->checkNo) {
        row->checkNo = NextCheckNo(ctx_.db, row->fileId, ctx_.checkNoDate);
    }
    TransactionEditor editor(ctx_.db, TransactionEditor::Mode::Edit, *row, ctx_.userId, settings);
    editor.setExpense(expense);
    const QDateTime now = ctx_.clock.now();
    // A stored clear date opens the editor ticked with the stored values; otherwise the fields are
    // preset to now and left unticked.
    if (row->clearDate.isValid()) {
        editor.clearedTicked = true;
        editor.clearedDate = row->clearDate;
        editor.clearedTime = toMinute(row->clearTime);
    } else {
        editor.clearedDate = now.date();
        editor.clearedTime = toMinute(now.time());
    }
    return editor;
}

RowChanges RegisterCommands::save(TransactionEditor& editor) const {
    editor.complete();
    // Only the first save of an Add inserts; once posted is set, saving the same editor again
    // updates the row it inserted.
    if (editor.mode() == TransactionEditor::Mode::Add && !editor.posted) {
        insertTransaction(ctx_.db, editor.row());
    } else {
        updateTransaction(ctx_.db, editor.row());
    }
    editor.posted = true;
    return RowChanges::wrote({editor.row().registerId}, editor.row().registerId);
}

RowChanges RegisterCommands::remove(const QString& registerId) const {
    db::Transaction tx(ctx_.db);
    run(ctx_.db, QStringLiteral("DELETE FROM Register WHERE RegisterID = :RegisterID"), registerId);
    run(ctx_.db, QStringLiteral("DELETE FROM Split WHERE RegisterID = :RegisterID"), registerId);
    tx.commit();
    RowChanges changes = RowChanges::none();
    // Listed as deleted rather than written, so a merging refresh drops the row without reading
    // anything.
    changes.deleted << registerId;
    return changes;
}

RowChanges RegisterCommands::copy(const QString& registerId) const {
    auto row = loadTransaction(ctx_.db, registerId);
    if (!row) {
        return RowChanges::none();
    }
    db::Transaction tx(ctx_.db);
    const QDateTime now = ctx_.clock.now();
    // The copy keeps every field but its identifier, date and time; the check number is renewed
    // only when the pay type's name is "Check", and the time keeps its seconds.
    TransactionRecord copy = *row;
    copy.registerId = NewRecordID();
    if (payTypeName(ctx_.db, row->payTypeId) == QLatin1String("Check")) {
        copy.checkNo = NextCheckNo(ctx_.db, row->fileId, ctx_.checkNoDate);
    }
    copy.transDate = now.date();
    copy.transTime = now.time();
    insertTransaction(ctx_.db, copy);
    QStringList splits;
    {
        db::Statement st(
            ctx_.db,
            QStringLiteral(
                "SELECT SplitID FROM Split WHERE RegisterID = :RegisterID ORDER BY SplitID COLLATE TVID"));
        st.bind(":RegisterID", registerId);
        while (st.step()) {
            splits << st.text(0);
        }
    }
    db::Statement ins(
        ctx_.db,
        QStringLiteral("INSERT INTO split (SplitID, RegisterID, CategoryID, SubcategoryID, "
                       "SplitDescription1, SplitDescription2, "
                       "SplitDescription3, Amount, Tax) SELECT :newId, :copy, CategoryID, SubcategoryID, "
                       "SplitDescription1, "
                       "SplitDescription2, SplitDescription3, Amount, Tax FROM split WHERE SplitID = :old"));
    // Each copied split gets a fresh identifier; the reused statement is reset before it is bound
    // again.
    for (const QString& split : splits) {
        ins.reset();
        ins.bind(":newId", NewRecordID());
        ins.bind(":copy", copy.registerId);
        ins.bind(":old", split);
        ins.run();
    }
    tx.commit();
    return RowChanges::wrote({copy.registerId}, copy.registerId);
}

RowChanges RegisterCommands::toggleCleared(const QString& registerId) const {
    const auto row = loadTransaction(ctx_.db, registerId);
    if (!row) {
        return RowChanges::none();
    }
    // A cleared transaction loses both its clear date and its clear time; an uncleared one gets
    // today and the current time with its seconds.
    if (row->clearDate.isValid()) {
        run(ctx_.db,
            QStringLiteral(
                "UPDATE Register\nSET ClearDate = NULL,\nClearTime = NULL\nWHERE RegisterID = :RegisterID"),
            registerId);
        return RowChanges::wrote({registerId}, registerId);
    }
    db::Statement st(ctx_.db,
                     QStringLiteral("UPDATE Register\nSET ClearDate = :ClearDate,\nClearTime = :ClearTime\n"
                                    "WHERE RegisterID = :RegisterID"));
    st.bind(":ClearDate", ctx_.clock.today());
    st.bind(":ClearTime", ctx_.clock.now().time());
    st.bind(":RegisterID", registerId);
    st.run();
    return RowChanges::wrote({registerId}, registerId);
}

RowChanges RegisterCommands::toggleTag(const QString& registerId) const {
    // A tag that is true or unknown becomes false; only a false one becomes true.
    run(ctx_.db,
        QStringLiteral(
            "UPDATE Register SET Tag = CASE WHEN Tag = 0 THEN 1 ELSE 0 END WHERE RegisterID = :RegisterID"),
        registerId);
    return RowChanges::wrote({registerId}, registerId);
}

// Only tagAll is set, with no written list, so a merging refresh applies the tag to every row in
// memory. IS NOT also matches a NULL Tag, so unknown tags are written too.
RowChanges RegisterCommands::setTagAll(bool tag) const {
    // Rows that already carry the value are left unwritten: a large file then writes less.
    db::Statement st(ctx_.db,
                     QStringLiteral("UPDATE REGISTER\nSET Tag = :tag\nWHERE REGISTER.FileID = :FileID "
                                    "AND REGISTER.Tag IS NOT :tag"));
    st.bind(":tag", tag);
    st.bind(":FileID", ctx_.fileId);
    st.run();
    RowChanges changes = RowChanges::none();
    changes.tagAll = tag;
    return changes;
}

RowChanges RegisterCommands::shiftClearDate(const QString& registerId, int days) const {
    auto row = loadTransaction(ctx_.db, registerId);
    if (!row) {
        return RowChanges::none();
    }
    // A cleared transaction moves by whole days; an uncleared one is cleared today, and it gets
    // the current time only when days is positive, so days = -1 sets today's date and leaves the
    // time as stored.
    if (row->clearDate.isValid()) {
        row->clearDate = row->clearDate.addDays(days);
    } else {
        row->clearDate = ctx_.clock.today();
        if (days > 0) {
            row->clearTime = ctx_.clock.now().time();
        }
    }
    updateTransaction(ctx_.db, *row);
    return RowChanges::wrote({registerId}, registerId);
}

RowChanges RegisterCommands::shiftTime(const QString& registerId, int hours, bool clearTime) const {
    auto row = loadTransaction(ctx_.db, registerId);
    if (!row) {
        return RowChanges::none();
    }
    QTime& t = clearTime ? row->clearTime : row->transTime;
    // The field holds a time of day: crossing midnight wraps it and leaves the date alone.
    t = (t.isValid() ? t : QTime(12, 0)).addSecs(hours * 3600);
    updateTransaction(ctx_.db, *row);
    return RowChanges::wrote({registerId}, registerId);
}

RowChanges RegisterCommands::exchange(const QString& moving, const QString& neighbour) const {
    // Nothing is written, and the focus stays on the moving transaction.
    if (moving == neighbour || neighbour.isEmpty()) {
        RowChanges unchanged = RowChanges::none();
        unchanged.focus = moving;
        return unchanged;
    }
    db::Transaction tx(ctx_.db);
    // Going through a temporary identifier means no two transactions share one at any step: with A
    // and B, A becomes T, B becomes A, then T becomes B.
    const QString temporary = NewRecordID();
    renameTransaction(ctx_.db, moving, temporary);
    renameTransaction(ctx_.db, neighbour, moving);
    renameTransaction(ctx_.db, temporary, neighbour);
    tx.commit();
    // Both identifiers now hold other rows, so both are read again; the focus is neighbour, the
    // moved transaction's new identifier.
    return RowChanges::wrote({moving, neighbour}, neighbour);
}

} // namespace tv
