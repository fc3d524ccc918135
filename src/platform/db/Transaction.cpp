#include "platform/db/Transaction.h"

#include "platform/db/Database.h"

namespace tv::db {

Transaction::Transaction(Database& db) : db_(db) {
    db_.exec(QStringLiteral("BEGIN IMMEDIATE"));
}

Transaction::~Transaction() {
    if (open_) {
        db_.tryExec(QStringLiteral("ROLLBACK"));
    }
}

void Transaction::commit() {
    db_.exec(QStringLiteral("COMMIT"));
    open_ = false;
}

} // namespace tv::db
