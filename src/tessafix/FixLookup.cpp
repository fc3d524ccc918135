/*
 * Repairs the lookup (payee memory) table, then rebuilds one index on each of the payee, memo and
 * file tables. run makes a backup first and changes nothing if that step returns an empty result.
 * Each table goes through fixTable: one transaction, with repairTable before and after its steps,
 * and any DbError shown to the user. The lookup table's steps are to add a missing column, rebuild
 * an index, write its version, delete rows for nameless payees and refill it. refillLookup reads
 * register rows newest first and inserts one row per payee that has none yet.
 */
#include "tessafix/FixLookup.h"

#include "ledger/RecordId.h"
#include "ledger/Upgrade.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/db/UserVersion.h"
#include "platform/prompt/ErrorLog.h"
#include "platform/prompt/Prompter.h"
#include "tessafix/BackupData.h"
#include "tessafix/TableSteps.h"
#include "tessafix/UtilitySession.h"

#include <QSet>

namespace tv::tessafix {

namespace {

// Collects the payee IDs that already have a lookup row. NULLs are left out, so they never match a
// register payee, and a QSet keeps each ID once.
QSet<QString> payeesRemembered(db::Database& db) {
    QSet<QString> ids;
    db::Statement st(db, QStringLiteral("SELECT PayeeID FROM lookup WHERE PayeeID IS NOT NULL"));
    while (st.step()) {
        ids.insert(st.text(0));
    }
    return ids;
}

} // namespace

int FixLookup::refillLookup(db::Database& db) {
    // The set is seeded with existing rows, so those payees are left untouched, and it grows
    // inside the loop, so only the first (newest) row of each payee inserts.
    QSet<QString> remembered = payeesRemembered(db);
    // Newest first, so each payee's memory comes from its most recent transaction.
    db::Statement rows(db,
                       QStringLiteral("SELECT register.PayeeID, register.Amount, register.MemoID, "
                                      "\"user\".UserID, payee.Payee "
                                      "FROM register "
                                      "JOIN payee ON register.PayeeID = payee.PayeeID "
                                      "JOIN file ON file.FileID = register.FileID "
                                      "JOIN \"user\" ON \"user\".FileID = file.FileID "
                                      "LEFT JOIN memo ON memo.MemoID = register.MemoID "
                                      "WHERE payee.Payee <> '' "
                                      "ORDER BY register.TransDate DESC, register.RegisterID COLLATE TVID"));
    // Prepared once, then reset and rebound for each inserted row.
    db::Statement add(db, QStringLiteral("INSERT INTO lookup (LookupID, UserID, PayeeID, MemoID, Amount) "
                                         "VALUES (:id, :user, :payee, :memo, :amount)"));
    // Each insert takes its LookupID from ids.next(), and record() is called once, after the last
    // insert.
    RecordIdBatch ids(db);
    int added = 0;
    while (rows.step()) {
        const QString payee = rows.text(0);
        // Example: payee P has register rows dated the 10th and the 3rd. The 10th comes first, is
        // inserted and P is remembered, so the row of the 3rd is skipped here.
        if (remembered.contains(payee)) {
            continue;
        }
        remembered.insert(payee);
        add.reset();
        add.bind(":id", ids.next());
        // These column indexes follow the SELECT list: 0 PayeeID, 1 Amount, 2 MemoID, 3 UserID.
        add.bindColumnOf(":user", rows, 3);
        add.bindColumnOf(":payee", rows, 0);
        add.bindColumnOf(":memo", rows, 2);
        add.bindColumnOf(":amount", rows, 1);
        add.run();
        ++added;
    }
    ids.record();
    // Zero when every payee already had a lookup row.
    return added;
}

// `marks` must hold at least one value, because its first and last elements are read. The first is
// reported after the opening check and the last only after a commit. Only db::DbError is caught;
// any other exception leaves with the transaction never committed.
bool FixLookup::fixTable(const char* table, const QString& failure, const std::function<void()>& steps,
                         std::initializer_list<int> marks) {
    db::Database& db = *s_.db();
    const QString name = QString::fromLatin1(table);
    try {
        db::Transaction tx(db);
        // Checking before the steps stops a damaged or missing table before anything is changed.
        repairTable(db, name);
        s_.progress(*marks.begin());
        steps();
        // The second check must pass before commit, so steps that leave the table unsound are
        // never committed.
        repairTable(db, name);
        tx.commit();
    } catch (const db::DbError& e) {
        // Logged and shown; the false return makes run stop before any later table.
        logError("fix lookup stopped:", e);
        s_.prompter().error(failure);
        return false;
    }
    s_.progress(*(marks.end() - 1));
    return true;
}

void FixLookup::run() {
    if (BackupData(s_).make().isEmpty()) {
        return;
    }
    db::Database& db = *s_.db();
    const QString lookup = QStringLiteral("lookup");
    const bool lookupFixed =
        fixTable("lookup", tr("Could not repair Lookup table. Make sure Tessavorn is closed."),
                 [&] {
                     // The UserID column may already exist. That engine error is passed over as
                     // long as the transaction is still open.
                     passingOverErrors(db, [&] { addMissingColumn(db, lookup, QStringLiteral("UserID")); });
                     s_.progress(32);
                     rebuildIndex(db, lookup, QStringLiteral("PayeeIDIdx"));
                     db::writeUserVersion(db, lookup, {4, 9});
                     s_.progress(48);
                     // Removes memory for payees with a NULL or empty name. The refill skips such
                     // payees too (Payee <> ''), so they are not added back.
                     db.exec(QStringLiteral("DELETE FROM lookup WHERE PayeeID IN "
                                            "(SELECT PayeeID FROM payee WHERE Payee IS NULL OR Payee = '')"));
                     s_.progress(64);
                     refillLookup(db);
                     s_.progress(85);
                 },
                 {16, 100});
    // The other tables are left alone when the lookup table could not be fixed.
    if (!lookupFixed) {
        return;
    }
    // QT_TR_NOOP only marks the messages for translation; tr() translates them where they are
    // used.
    const struct {
        const char* table;
        const char* index;
        const char* failure;
    } others[] = {
        {"payee", "PayeeIdx", QT_TR_NOOP("Could not repair Payee table. Make sure Tessavorn is closed.")},
        {"memo", "MemoIdx", QT_TR_NOOP("Could not repair Memo table. Make sure Tessavorn is closed.")},
        {"file", "UserIDIdx", QT_TR_NOOP("Could not repair File table. Make sure Tessavorn is closed.")},
    };
    for (const auto& o : others) {
        const auto rebuild = [&] {
            rebuildIndex(db, QString::fromLatin1(o.table), QString::fromLatin1(o.index));
            s_.progress(85);
        };
        // The first table that fails ends the command, so later tables stay untouched and no
        // finish message appears.
        if (!fixTable(o.table, tr(o.failure), rebuild, {16, 100})) {
            return;
        }
    }
    // Reached only when all four tables were fixed.
    s_.prompter().information(tr("Finished fixing table indexes."));
    s_.progress(100);
}

} // namespace tv::tessafix
