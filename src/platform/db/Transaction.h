#pragma once

#include <QByteArray>

namespace tv::db {

class Database;

// Rolls back unless committed; never throws from its destructor. Inside another transaction it
// is a savepoint, so functions that each keep their writes together can call one another.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void commit();

private:
    Database& db_;
    QByteArray savepoint_; // empty for the outermost transaction
    bool open_ = true;
};

} // namespace tv::db
