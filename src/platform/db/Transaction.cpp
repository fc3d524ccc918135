#include "platform/db/Transaction.h"

#include "platform/db/Database.h"

#include <sqlite3.h>

namespace tv::db {

Transaction::Transaction(Database& db) : db_(db) {
    if (sqlite3_get_autocommit(db_.handle()) != 0) {
        db_.exec(QStringLiteral("BEGIN IMMEDIATE"));
        return;
    }
    static int counter = 0;
    savepoint_ = "tv_sp_" + QByteArray::number(++counter);
    db_.exec(QStringLiteral("SAVEPOINT ") + QString::fromLatin1(savepoint_));
}

Transaction::~Transaction() {
    if (!open_) {
        return;
    }
    if (savepoint_.isEmpty()) {
        db_.tryExec(QStringLiteral("ROLLBACK"));
    } else {
        const QString name = QString::fromLatin1(savepoint_);
        db_.tryExec(QStringLiteral("ROLLBACK TO ") + name);
        db_.tryExec(QStringLiteral("RELEASE ") + name);
    }
}

void Transaction::commit() {
    db_.exec(savepoint_.isEmpty() ? QStringLiteral("COMMIT")
                                  : QStringLiteral("RELEASE ") + QString::fromLatin1(savepoint_));
    open_ = false;
}

} // namespace tv::db
