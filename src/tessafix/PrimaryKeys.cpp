/*
 * Gives every row of every layout table a new key and rewrites each reference to it. keyedTables
 * takes each layout table the database holds, with its first column as key. For each table,
 * mapKeys fills Memory.tv_keymap with old and new keys, and follow rewrites the key column plus
 * every like-named column of the other tables and the added tables. All indexes are dropped before
 * the updates and made again after them, in one transaction. The keymap table is created before
 * that transaction and dropped after the commit.
 */
#include "tessafix/PrimaryKeys.h"

#include "ledger/AddedTables.h"
#include "ledger/RecordId.h"
#include "ledger/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/prompt/Prompter.h"
#include "tessafix/BackupData.h"
#include "tessafix/RepairData.h"
#include "tessafix/UtilitySession.h"

#include <QStringList>

namespace tv::tessafix {

namespace {

// A table with the name of its first column, which is used as its key.
struct KeyedTable {
    QString name;
    QString key;
};

// The layout's tables the database holds, in name order, with their key as the database spells it.
std::vector<KeyedTable> keyedTables(db::Database& db) {
    std::vector<KeyedTable> found;
    QStringList names = schema::tableNames();
    // Sorting case-insensitively gives the name order in which tables are renumbered.
    names.sort(Qt::CaseInsensitive);
    for (const QString& name : names) {
        if (!db.tableExists(name)) {
            continue;
        }
        db::Statement first(
            db, QStringLiteral("SELECT name FROM pragma_table_info(:table) ORDER BY cid LIMIT 1"));
        first.bind(":table", name);
        if (first.step()) {
            found.push_back({name, first.text(0)});
        }
    }
    return found;
}

// Memory.tv_keymap: each old key of the table beside its new one, handed out in creation order.
void mapKeys(db::Database& db, const KeyedTable& t, RecordIdBatch& ids) {
    // Emptied for each table, so one table's old keys can never rewrite columns that follow
    // another table's key.
    db.exec(QStringLiteral("DELETE FROM Memory.tv_keymap"));
    // Rows with a NULL key get no new key. Old keys are read in TVID collation order, so the new
    // keys come out in that same order.
    db::Statement old(db, QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL ORDER BY %1 COLLATE TVID")
                              .arg(db::quotedName(t.key), db::quotedName(t.name)));
    db::Statement add(
        db, QStringLiteral("INSERT OR IGNORE INTO Memory.tv_keymap (OldID, NewID) VALUES (:old, :new)"));
    while (old.step()) {
        add.reset();
        add.bindColumnOf(":old", old, 0);
        add.bind(":new", ids.next());
        add.run();
    }
}

// Changes only values that have an entry in the keymap; every other value in the column stays as
// it is.
void follow(db::Database& db, const QString& table, const QString& column) {
    db.exec(QStringLiteral("UPDATE %1 SET %2 = m.NewID FROM Memory.tv_keymap AS m WHERE %1.%2 = m.OldID")
                .arg(db::quotedName(table), db::quotedName(column)));
}

// Matches column names without regard to case, so every spelling is returned. A table the database
// lacks gives an empty list.
QStringList columnsNamed(db::Database& db, const QString& table, const QString& name) {
    db::Statement st(
        db, QStringLiteral("SELECT name FROM pragma_table_info(:table) WHERE name = :name COLLATE NOCASE"));
    st.bind(":table", table);
    st.bind(":name", name);
    QStringList found;
    while (st.step()) {
        found << st.text(0);
    }
    return found;
}

// Uses the layout's index names; IF EXISTS lets an index that is already gone pass.
void dropIndexes(db::Database& db, const QString& table) {
    for (const schema::Index& index : schema::table(table).indexes) {
        db.exec(QStringLiteral("DROP INDEX IF EXISTS %1")
                    .arg(db::quotedName(schema::indexSqlName(table, QString::fromLatin1(index.name)))));
    }
}

void createIndexes(db::Database& db, const QString& table) {
    const schema::Table& t = schema::table(table);
    for (const schema::Index& index : t.indexes) {
        db.exec(schema::createIndexSql(t, index));
    }
}

} // namespace

void UpdatePrimaryKeys::renumber(db::Database& db, const std::function<void(int)>& progress) {
    const std::vector<KeyedTable> tables = keyedTables(db);
    // Created before the transaction opens, and dropped only after it commits.
    db.exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS Memory.tv_keymap (OldID TEXT PRIMARY KEY, NewID TEXT)"));
    db::Transaction tx(db);
    // Every key column changes in every row: the indexes are quicker made again than kept up.
    for (const KeyedTable& t : tables) {
        // Every table's indexes are dropped before any key changes, not only the indexes of the
        // table being renumbered.
        dropIndexes(db, t.name);
    }
    RecordIdBatch ids(db);
    int done = 0;
    for (const KeyedTable& t : tables) {
        mapKeys(db, t, ids);
        follow(db, t.name, t.key);
        // Example: for a key named PaytypeID, a column PayTypeID in another table is rewritten
        // through the same map.
        for (const KeyedTable& other : tables) {
            if (other.name == t.name) {
                continue;
            }
            for (const QString& column : columnsNamed(db, other.name, t.key)) {
                follow(db, other.name, column);
            }
        }
        // The added tables are not renumbered themselves, but their columns named like the key
        // follow it.
        for (const AddedTable& added : addedTables()) {
            const QString name = QString::fromLatin1(added.name);
            for (const QString& column : columnsNamed(db, name, t.key)) {
                follow(db, name, column);
            }
        }
        if (progress) {
            // Integer share of tables done: after 3 of 7 tables, 300 / 7 gives 42. With no tables
            // the loop never runs, so there is no division by zero.
            progress(++done * 100 / int(tables.size()));
        }
    }
    for (const KeyedTable& t : tables) {
        // Indexes are made again only after every table and every reference has its new keys.
        createIndexes(db, t.name);
    }
    ids.record();
    tx.commit();
    db.exec(QStringLiteral("DROP TABLE IF EXISTS Memory.tv_keymap"));
}

void UpdatePrimaryKeys::run() {
    // Ends at once when there is no connection or no table, since tables() is empty in both cases.
    if (s_.tables().isEmpty()) {
        return;
    }
    Prompter& p = s_.prompter();
    if (!p.askYesNo(tr("This gives every row of every table a new identifier. A backup will be made first. "
                       "Make sure Tessavorn is closed. Do you want to continue?"))) {
        return;
    }
    // The message at the end says a backup was made: without one nothing changes.
    if (BackupData(s_).make().isEmpty()) {
        p.error(tr("Error creating backup! Backup required before fixing primary keys"));
        return;
    }
    // The repair reopens the connection, so renumber takes s_.db() only afterwards.
    RepairData::repairTables(s_);
    renumber(*s_.db(), [this](int percent) { s_.progress(percent); });
    s_.prompter().information(tr("Finished backing up, repairing, fixing primary keys."));
    s_.progress(100);
}

} // namespace tv::tessafix
