/*
 * Brings an older database up to the current layout at each start. Each table keeps its own stored
 * version, and upgradeRows lists steps in order: each names a table, a step number and operations
 * built from the schema description. A step runs while it is within lastStep and the table's
 * stored minor version is not above its number; the version the step writes moves the table past
 * it. Indexes naming the old collation are rebuilt before the steps, and the added tables are made
 * after them. Errors are logged rather than thrown, so loading goes on.
 */
#include "ledger/Upgrade.h"

#include "ledger/AddedTables.h"
#include "ledger/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/db/UserVersion.h"
#include "platform/prompt/ErrorLog.h"

#include <functional>
#include <vector>

namespace tv {

namespace {

using db::Database;
using Op = std::function<void(Database&)>;

// Double quotes make SQL read the name as an identifier, so a column named Select, which is a
// keyword, can still be renamed.
QString q(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

// The captured pointers are string literals from upgradeRows. Adding a column the schema does not
// list, or one already present, does nothing, so a step can safely run twice.
Op addColumn(const char* table, const char* column) {
    return
        [=](Database& db) { addMissingColumn(db, QString::fromLatin1(table), QString::fromLatin1(column)); };
}

Op renameColumn(const char* table, const char* from, const char* to) {
    return [=](Database& db) {
        renameOldColumn(db, QString::fromLatin1(table), QString::fromLatin1(from), QString::fromLatin1(to));
    };
}

// Only an index the schema lists under this table is created, so an unknown name runs nothing. An
// error, such as the index already existing, is logged by runRow.
Op createIndex(const char* table, const char* index) {
    return [=](Database& db) {
        const auto& t = schema::table(QString::fromLatin1(table));
        for (const auto& i : t.indexes) {
            if (qstrcmp(i.name, index) == 0) {
                db.exec(schema::createIndexSql(t, i));
            }
        }
    };
}

// IF EXISTS lets the drop of an index that was never made pass; a drop followed by createIndex
// rebuilds the index from the current schema.
Op dropIndex(const char* table, const char* index) {
    return [=](Database& db) {
        db.exec(QStringLiteral("DROP INDEX IF EXISTS %1")
                    .arg(q(schema::indexSqlName(QString::fromLatin1(table), QString::fromLatin1(index)))));
    };
}

Op version(const char* table, int minor) {
    return [=](Database& db) { db::writeUserVersion(db, QString::fromLatin1(table), {4, minor}); };
}

// A restructure brings every field of the current layout and the given version.
Op restructure(const char* table, int minor) {
    return [=](Database& db) {
        for (const auto& f : schema::table(QString::fromLatin1(table)).fields) {
            addColumn(table, f.name)(db);
        }
        version(table, minor)(db);
    };
}

// n is the step number: the row runs while the table's minor version is n or less. For register at
// minor 5, the rows for 5, 6 and 7 run in turn, each check reading the version the row before
// wrote; at minor 7, only the row for 7 runs.
struct Row {
    const char* table;
    int n;
    std::vector<Op> ops;
};

std::vector<Row> upgradeRows() {
    return {
        {"category", 5, {addColumn("category", "Category"), version("category", 6)}},
        {"check", 5, {addColumn("check", "CheckName"), version("check", 6)}},
        {"checkupdate", 5, {addColumn("checkupdate", "CheckName"), version("checkupdate", 6)}},
        {"due",
         5,
         {addColumn("due", "CategoryID"), addColumn("due", "SubcategoryID"), addColumn("due", "Tax"),
          version("due", 6)}},
        {"file", 5, {addColumn("file", "Balance"), version("file", 6)}},
        {"lookup", 5, {addColumn("lookup", "UserID"), version("lookup", 6)}},
        {"memo",
         5,
         {renameColumn("memo", "Memo2", "Description1"), renameColumn("memo", "Memo3", "Description2"),
          renameColumn("memo", "Memo4", "Description3"), restructure("memo", 6)}},
        {"payee",
         5,
         {addColumn("payee", "Payee2"), addColumn("payee", "Payee3"), addColumn("payee", "Payee4"),
          restructure("payee", 6)}},
        {"paytype", 5, {addColumn("paytype", "Paytype"), version("paytype", 6)}},
        {"register",
         5,
         {addColumn("register", "Bank"), addColumn("register", "Balance"),
          addColumn("register", "CategoryID"), addColumn("register", "Tax"), addColumn("register", "Note1"),
          addColumn("register", "Note2"), addColumn("register", "Note3"), addColumn("register", "TransTime"),
          renameColumn("register", "Select", "Tag"), createIndex("register", "TransDateTime"),
          addColumn("register", "SubcategoryID"), version("register", 6)}},
        {"reoccur",
         5,
         {addColumn("reoccur", "CategoryID"), addColumn("reoccur", "SubcategoryID"),
          addColumn("reoccur", "Tax"), version("reoccur", 6)}},
        {"split", 5, {addColumn("split", "Tax"), version("split", 6)}},
        {"subcategory", 5, {addColumn("subcategory", "Subcategory"), version("subcategory", 6)}},
        {"user", 5, {addColumn("user", "FileID"), version("user", 6)}},
        {"register",
         6,
         {dropIndex("register", "TransDateTime"), createIndex("register", "TransDateTime"),
          createIndex("register", "PayTypeID"), createIndex("register", "PayeeID"),
          createIndex("register", "MemoID"), createIndex("register", "CategoryID"),
          createIndex("register", "SubcategoryID"), addColumn("register", "ClearTime"),
          addColumn("register", "IncomeCalc"), addColumn("register", "ExpenseCalc"), version("register", 7),
          createIndex("register", "ClearDateTime")}},
        {"register",
         7,
         {addColumn("register", "IncomeCalc"), addColumn("register", "ExpenseCalc"), version("register", 8)}},
        {"payee",
         8,
         {dropIndex("payee", "PayeeIdx"), createIndex("payee", "PayeeIdx"), restructure("payee", 9)}},
        {"memo", 8, {dropIndex("memo", "MemoIdx"), createIndex("memo", "MemoIdx"), restructure("memo", 9)}},
    };
}

} // namespace

// The column's name and SQL type come from the schema, so a column the schema does not list is
// never added.
void addMissingColumn(Database& db, const QString& table, const QString& column) {
    const auto* field = schema::table(table).field(column);
    if (field && !db.columnExists(table, column)) {
        db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                    .arg(q(table), q(QString::fromLatin1(field->name)), schema::sqlType(field->type)));
    }
}

// Renames only when the old name is present and the new one is not; when both exist, neither is
// touched.
void renameOldColumn(Database& db, const QString& table, const QString& from, const QString& to) {
    if (db.columnExists(table, from) && !db.columnExists(table, to)) {
        db.exec(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(q(table), q(from), q(to)));
    }
}

// A table with no stored version, a major version below 4, or an error while reading counts as not
// current, so its steps run. For example, a stored 4.6 is current for step 5 but not for step 6.
bool TableIsCurrent(Database& db, const QString& table, int n) {
    try {
        if (!db.tableExists(table)) {
            return true;
        }
        const auto v = db::readUserVersion(db, table);
        return v && v->major >= 4 && v->minor > n;
    } catch (const db::DbError&) {
        return false;
    }
}

namespace {

// A step and the version it writes are one transaction, so a step cut short is done again next time.
void runRow(Database& db, const Row& row) {
    // A failing operation is logged and skipped while the others go on, so the version is still
    // written and the row counts as done once committed.
    try {
        db::Transaction tx(db);
        for (const Op& op : row.ops) {
            try {
                op(db);
            } catch (const db::DbError& e) {
                logError("upgrade step skipped:", e);
            }
        }
        tx.commit();
    } catch (const db::DbError& e) {
        // Nothing of the step was kept; the next start tries again.
        logError("upgrade step undone:", e);
    }
}

// Indexes written by earlier versions named our own collation, which no standard tool knows.
void convertCollations(Database& db) {
    // Holds table and index names as flat pairs; the block ends the statement before any index is
    // dropped.
    QStringList stale;
    {
        db::Statement st(db,
                         QStringLiteral("SELECT tbl_name, name FROM main.sqlite_master WHERE type = 'index' "
                                        "AND sql LIKE '%COLLATE UNOCASE%'"));
        while (st.step()) {
            stale << st.text(0) << st.text(1);
        }
    }
    if (stale.isEmpty()) {
        return;
    }
    // All the drops and creates share one transaction, so a failure leaves every old index in
    // place.
    db::Transaction tx(db);
    for (qsizetype i = 0; i + 1 < stale.size(); i += 2) {
        db.exec(QStringLiteral("DROP INDEX %1").arg(q(stale[i + 1])));
        // An index on a table the schema does not list is dropped and not made again; index names
        // are compared without regard to case.
        const auto* t = schema::findTable(stale[i]);
        for (const auto& index : t ? t->indexes : std::vector<schema::Index>{}) {
            if (schema::indexSqlName(QString::fromLatin1(t->name), QString::fromLatin1(index.name))
                    .compare(stale[i + 1], Qt::CaseInsensitive) == 0) {
                db.exec(schema::createIndexSql(*t, index));
            }
        }
    }
    tx.commit();
}

} // namespace

void upgradeTables(Database& db, int lastStep) {
    try {
        convertCollations(db);
    } catch (const db::DbError& e) {
        // Left as it was; the next start tries again.
        logError("index conversion undone:", e);
    }
    for (const Row& row : upgradeRows()) {
        const QString table = QString::fromLatin1(row.table);
        // A missing table counts as current and is left alone.
        if (row.n <= lastStep && !TableIsCurrent(db, table, row.n)) {
            runRow(db, row);
        }
    }
    try {
        createAddedTables(db);
    } catch (const db::DbError& e) {
        // The features that use them say so when they are opened; the next start tries again.
        logError("added tables not made:", e);
    }
}

// Removes Lookup rows for payees with no name, Reoccur rows with no ID, and Due rows with no file;
// each delete is run as its own statement.
void cleanUpTables(Database& db) {
    db.tryExec(QStringLiteral("DELETE FROM Lookup WHERE PayeeID IN "
                              "(SELECT PayeeID FROM Payee WHERE Payee IS NULL OR Payee = '')"));
    db.tryExec(QStringLiteral("DELETE FROM Reoccur WHERE ReoccurID IS NULL"));
    db.tryExec(QStringLiteral("DELETE FROM Due WHERE FileID IS NULL"));
}

} // namespace tv
