#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <optional>

namespace tv::db {
class Database;
}

namespace tv::tessafix {

class UtilitySession;

// "Copy Data": the rows of the tables a user keeps (transactions, files, users, lists, templates)
// from another data folder's database into this one's. The category, subcategory, split and
// check-update tables stay as they are.
class CopyData {
    Q_DECLARE_TR_FUNCTIONS(CopyData)
public:
    explicit CopyData(UtilitySession& session) : s_(session) {}
    void run();

    static const QStringList& copiedTables();
    // Copies the named tables' rows from `source` (their rows replace the target's) in one
    // transaction, each with the columns both tables have; a table the target lacks is made first.
    static void copyTables(db::Database& source, db::Database& target, const QStringList& tables,
                           const std::function<void(int done)>& tableDone = {});

private:
    // The tables to copy: those the source holds, once the user agreed to replace those that hold
    // data; nothing when not.
    std::optional<QStringList> chooseTables(db::Database& source, db::Database& target);

    UtilitySession& s_;
};

} // namespace tv::tessafix
