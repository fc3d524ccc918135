#pragma once

#include <QCoreApplication>
#include <functional>

namespace tv::db {
class Database;
}

namespace tv::tessafix {

class UtilitySession;

// "Fix Lookup": after a backup, the payee memory table is repaired and filled again from each
// payee's most recent transaction, and the payee, memo and file tables get their indexes again.
class FixLookup {
    Q_DECLARE_TR_FUNCTIONS(FixLookup)
public:
    explicit FixLookup(UtilitySession& session) : s_(session) {}
    void run();

    // Adds a payee memory row for every payee that has none, from its newest transaction in a file
    // that is some user's last-opened one. Returns the rows added. The caller holds the transaction.
    static int refillLookup(db::Database& db);

private:
    // One table's steps in one transaction; false (after the message) when the table cannot be repaired.
    bool fixTable(const char* table, const QString& failure, const std::function<void()>& steps,
                  std::initializer_list<int> marks);

    UtilitySession& s_;
};

} // namespace tv::tessafix
