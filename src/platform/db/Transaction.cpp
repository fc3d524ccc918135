/*
 * Keeps writes together across nested calls. The outermost Transaction begins an immediate
 * transaction, and any opened while one is active becomes a numbered savepoint instead. commit
 * ends whichever was opened. The destructor rolls back anything not committed and reports a failed
 * rollback only as a log warning.
 */
#include "platform/db/Transaction.h"

#include "platform/db/Database.h"

#include <QLoggingCategory>
#include <sqlite3.h>

Q_LOGGING_CATEGORY(lcTransaction, "tessavorn.db")

namespace tv::db {

Transaction::Transaction(Database& db) : db_(db) {
    // A nonzero autocommit flag means no transaction is open. IMMEDIATE takes the write lock at
    // once rather than at the first write.
    if (sqlite3_get_autocommit(db_.handle()) != 0) {
        db_.exec(QStringLiteral("BEGIN IMMEDIATE"));
        return;
    }
    // The counter is shared by every Transaction in the process, giving names such as tv_sp_1 and
    // then tv_sp_2.
    static int counter = 0;
    savepoint_ = "tv_sp_" + QByteArray::number(++counter);
    db_.exec(QStringLiteral("SAVEPOINT ") + QString::fromLatin1(savepoint_));
}

Transaction::~Transaction() {
    if (!open_) {
        return;
    }
    bool undone = true;
    if (savepoint_.isEmpty()) {
        undone = db_.tryExec(QStringLiteral("ROLLBACK"));
    } else {
        const QString name = QString::fromLatin1(savepoint_);
        // ROLLBACK TO undoes the savepoint's writes but leaves it open, so RELEASE is needed to
        // remove it. The && skips the release when the rollback fails.
        undone = db_.tryExec(QStringLiteral("ROLLBACK TO ") + name) &&
                 db_.tryExec(QStringLiteral("RELEASE ") + name);
    }
    if (!undone) {
        // The engine ends a transaction itself after some errors; a rollback that fails for any other
        // reason leaves a trace.
        qCWarning(lcTransaction) << "rollback failed:" << QString::fromUtf8(sqlite3_errmsg(db_.handle()));
    }
}

void Transaction::commit() {
    db_.exec(savepoint_.isEmpty() ? QStringLiteral("COMMIT")
                                  : QStringLiteral("RELEASE ") + QString::fromLatin1(savepoint_));
    // Cleared only after exec returns. If the commit throws, the destructor still rolls back.
    open_ = false;
}

} // namespace tv::db
