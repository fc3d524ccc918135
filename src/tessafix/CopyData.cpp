/*
 * Copies the rows of a fixed set of user tables from another data folder's database into the
 * session's, replacing the target's rows in one transaction. run confirms the action, lets the
 * user pick a folder, opens that folder's database read-only, asks chooseTables which tables to
 * copy and hands them to copyTables. copyTables copies each table through copyTable, then copies
 * the added tables that belong to it, then resumes record ids. Columns are matched by name, so
 * databases with different layouts copy the columns both share.
 */
#include "tessafix/CopyData.h"

#include "ledger/AddedTables.h"
#include "ledger/Folders.h"
#include "ledger/RecordId.h"
#include "ledger/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"
#include "tessafix/UtilitySession.h"

#include <QDir>
#include <QFileInfo>

namespace tv::tessafix {

namespace {

QStringList columnsOf(db::Database& db, const QString& table) {
    db::Statement st(db, QStringLiteral("SELECT name FROM pragma_table_info(:table)"));
    st.bind(":table", table);
    QStringList names;
    while (st.step()) {
        names << st.text(0);
    }
    return names;
}

// True when the table has at least one row.
bool holdsRows(db::Database& db, const QString& table) {
    db::Statement st(db, QStringLiteral("SELECT 1 FROM %1 LIMIT 1").arg(db::quotedName(table)));
    return st.step();
}

bool isAdded(const QString& table) {
    const auto& added = addedTables();
    return std::any_of(added.begin(), added.end(),
                       [&](const AddedTable& t) { return table == QLatin1String(t.name); });
}

// Added tables are all created together by createAddedTables. Other tables are made from the
// schema only when absent, so an existing target table keeps its own columns, which is why the
// columns are intersected below.
void copyTable(db::Database& source, db::Database& target, const QString& table) {
    if (isAdded(table)) {
        createAddedTables(target);
    } else if (!target.tableExists(table)) {
        schema::createTable(target, schema::table(table));
    }
    const QStringList targetColumns = columnsOf(target, table);
    QStringList common, params;
    for (const QString& c : columnsOf(source, table)) {
        // Names are matched without regard to case, and the source's spelling goes into the SQL.
        // Parameters are numbered in order: source columns A, B, C with B missing from the target
        // give columns A and C bound to :v0 and :v1.
        if (targetColumns.contains(c, Qt::CaseInsensitive)) {
            common << db::quotedName(c);
            params << QStringLiteral(":v") + QString::number(params.size());
        }
    }
    // The target's rows are deleted even when no columns are shared, so the table then ends up
    // empty.
    target.exec(QStringLiteral("DELETE FROM %1").arg(db::quotedName(table)));
    if (common.isEmpty()) {
        return;
    }
    const QString list = common.join(QLatin1Char(','));
    db::Statement read(source, QStringLiteral("SELECT %1 FROM %2").arg(list, db::quotedName(table)));
    db::Statement write(target, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(db::quotedName(table), list, params.join(QLatin1Char(','))));
    // The parameter names are turned into Latin-1 once, because bindColumnOf takes a const char*;
    // the vector keeps those bytes alive for the whole loop.
    std::vector<QByteArray> names;
    for (const QString& p : params) {
        names.push_back(p.toLatin1());
    }
    while (read.step()) {
        // The insert is reset before each row is bound again.
        write.reset();
        for (int i = 0; i < int(names.size()); ++i) {
            write.bindColumnOf(names[std::size_t(i)].constData(), read, i);
        }
        write.run();
    }
}

} // namespace

// The ten tables a user keeps; the category, subcategory, split and checkupdate tables are not
// among them.
const QStringList& CopyData::copiedTables() {
    static const QStringList names{QStringLiteral("check"),   QStringLiteral("due"),
                                   QStringLiteral("file"),    QStringLiteral("lookup"),
                                   QStringLiteral("memo"),    QStringLiteral("payee"),
                                   QStringLiteral("paytype"), QStringLiteral("register"),
                                   QStringLiteral("reoccur"), QStringLiteral("user")};
    return names;
}

void CopyData::copyTables(db::Database& source, db::Database& target, const QStringList& tables,
                          const std::function<void(int)>& tableDone) {
    // All or nothing: a copy cut short leaves the old rows of every table.
    db::Transaction tx(target);
    int done = 0;
    for (const QString& table : tables) {
        copyTable(source, target, table);
        // Rows that hang off the copied ones come along; those of the replaced rows would be orphans.
        for (const AddedTable& added : addedTables()) {
            const QString name = QString::fromLatin1(added.name);
            if (table == QLatin1String(added.belongsTo) && source.tableExists(name)) {
                copyTable(source, target, name);
            }
        }
        // tableDone gets the count of named tables finished; the added tables copied along with
        // them are not counted.
        if (tableDone) {
            tableDone(++done);
        }
    }
    // Copied identifiers may lie past those this folder handed out.
    recordIds().resume(target);
    tx.commit();
}

// A table the source lacks is left out and its target rows stay untouched. The question is asked
// only when some target table already holds rows.
std::optional<QStringList> CopyData::chooseTables(db::Database& source, db::Database& target) {
    QStringList present, holdingData;
    for (const QString& table : copiedTables()) {
        if (source.tableExists(table)) {
            present << table;
            if (target.tableExists(table) && holdsRows(target, table)) {
                holdingData << table;
            }
        }
    }
    // One question for all: the copy is one transaction, so it is all of these tables or none.
    if (!holdingData.isEmpty() &&
        !s_.prompter().askYesNo(
            tr("These tables of the data folder hold data, which the tables of the folder "
               "you chose will replace:") +
            QStringLiteral("\n\n") + holdingData.join(QStringLiteral(", ")) + QStringLiteral("\n\n") +
            tr("Replace them?"))) {
        return std::nullopt;
    }
    return present;
}

void CopyData::run() {
    if (!s_.prompter().okCancel(tr("This copies files from the directory that you select") +
                                QStringLiteral("\n\n") + tr("to your existing data folder.") +
                                QStringLiteral("\n\n") +
                                tr("This can replace your existing data.  Continue?"))) {
        return;
    }
    const auto folder = s_.prompter().chooseFolder(tr("Browse For Folder"), s_.folders().program);
    if (!folder || folder->isEmpty()) {
        return;
    }
    // chosen starts as an empty list, not as nothing; it becomes nothing only when the user
    // declines the replacement, and that is the only path to "Nothing was copied.".
    std::optional<QStringList> chosen = QStringList();
    guarded(s_.prompter(), [&] {
        db::Database& target = s_.openOrCreate();
        const QString sourcePath = databasePath(*folder);
        if (!QFileInfo::exists(sourcePath)) {
            return;
        }
        // Canonical paths are compared so that another spelling of the same file is still refused.
        if (QFileInfo(sourcePath).canonicalFilePath() == QFileInfo(target.path()).canonicalFilePath()) {
            s_.prompter().error(tr("The folder you chose is the data folder itself."));
            return;
        }
        db::Database source(sourcePath, db::Database::Mode::ReadOnly);
        chosen = chooseTables(source, target);
        if (chosen) {
            // Progress is a whole percent of the tables copied: with 10 tables, 3 finished gives
            // 30.
            copyTables(source, target, *chosen,
                       [&](int done) { s_.progress(done * 100 / int(chosen->size())); });
        }
    });
    if (!chosen) {
        s_.prompter().information(tr("Nothing was copied."));
        return;
    }
    s_.progress(100);
    s_.prompter().information(tr("Finished copying tables from ") + QStringLiteral("\n\n") +
                              QDir::toNativeSeparators(*folder) + QStringLiteral("\n\n") + tr(" to ") +
                              QStringLiteral("\n\n") + s_.dataFolderText());
}

} // namespace tv::tessafix
