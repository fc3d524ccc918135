/*
 * Fills a data folder with a synthetic checkbook. It first creates the folder from resources, then
 * opens it. In one transaction it inserts numbered payees, memos and subcategories, reads back the
 * categories, pay types, the Void pay type and the file id, and inserts `transactions` register
 * rows. Every random choice comes from one mt19937 seeded with `seed`. A single SyntheticIds gives
 * ids to every table. Failures come back as text, and an empty result means success.
 */
#include "RegisterGenerator.h"

#include "ledger/DataFiles.h"
#include "ledger/Money.h"
#include "ledger/RecordId.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

#include <QStringList>
#include <random>

namespace tv::bench {

namespace {

// Identifiers from a synthetic clock, 20 ms apart, so that a large file is written in seconds.
class SyntheticIds {
public:
    // The clock moves 20 ms before each encoding, so no two calls encode the same instant and the
    // first id is already 20 ms past the start.
    QString next() {
        t_ = t_.addMSecs(20);
        return encodeRecordId(t_);
    }

private:
    // A fixed start rather than the current time, so the ids do not depend on when the generator
    // runs.
    QDateTime t_{QDate(2020, 1, 1), QTime(0, 0)};
};

// One prepared statement is reset and rerun per name. `:expense` is bound only when the SQL has
// more than two parameters: payee and memo do, subcategory does not. `rng() % 5 != 0` makes about
// four in five of those expenses. The returned ids follow the order of `names`.
QStringList insertList(db::Database& db, SyntheticIds& ids, const QString& sql, const QStringList& names,
                       std::mt19937& rng) {
    QStringList made;
    db::Statement st(db, sql);
    for (const QString& name : names) {
        // Reset before binding, so the statement that just ran can take new values and run again.
        st.reset();
        const QString id = ids.next();
        st.bind(":id", id);
        st.bind(":name", name);
        if (st.parameterCount() > 2) {
            st.bind(":expense", rng() % 5 != 0);
        }
        st.run();
        made << id;
    }
    return made;
}

// Collects the first column of every result row as text, in the order the query returns them;
// empty when there are none.
QStringList column(db::Database& db, const QString& sql) {
    db::Statement st(db, sql);
    QStringList out;
    while (st.step()) {
        out << st.text(0);
    }
    return out;
}

// `numbered("Payee", 3)` gives "Payee 1", "Payee 2", "Payee 3".
QStringList numbered(const char* stem, int count) {
    QStringList out;
    for (int i = 1; i <= count; ++i) {
        out << QStringLiteral("%1 %2").arg(QLatin1String(stem)).arg(i);
    }
    return out;
}

} // namespace

QString generateDataFolder(const QString& folder, int transactions, unsigned seed) {
    // A non-empty result from creating the folder ends the generation and is returned as the
    // failure.
    const QString created = CreateDataFilesFromResources(folder, QStringLiteral("Bench"));
    if (!created.isEmpty()) {
        return created;
    }
    try {
        auto db = openDataFolder(folder);
        std::mt19937 rng(seed);
        SyntheticIds ids;
        // All inserts share this one transaction, and `commit` is reached only after the last
        // register row.
        db::Transaction tx(*db);
        const QStringList payees = insertList(
            *db, ids,
            QStringLiteral("INSERT INTO payee (PayeeID, Payee, Expense) VALUES (:id, :name, :expense)"),
            numbered("Payee", 60), rng);
        const QStringList memos = insertList(
            *db, ids,
            QStringLiteral("INSERT INTO memo (MemoID, Memo, Expense) VALUES (:id, :name, :expense)"),
            numbered("Memo", 40), rng);
        const QStringList subcategories = insertList(
            *db, ids,
            QStringLiteral("INSERT INTO subcategory (SubcategoryID, Subcategory) VALUES (:id, :name)"),
            numbered("Subcategory", 12), rng);
        const QStringList categories = column(*db, QStringLiteral("SELECT CategoryID FROM category"));
        // Ordered by name, so an index drawn from `rng` picks the same pay type on every run with
        // the same seed.
        const QStringList payTypes =
            column(*db, QStringLiteral("SELECT PaytypeID FROM paytype ORDER BY Paytype"));
        const QString voidType =
            column(*db, QStringLiteral("SELECT PaytypeID FROM paytype WHERE Paytype = 'Void'")).value(0);
        const QString fileId = column(*db, QStringLiteral("SELECT FileID FROM \"file\"")).value(0);
        db::Statement ins(*db, QStringLiteral("INSERT INTO register (RegisterID, FileID, PayTypeID, PayeeID, "
                                              "MemoID, TransDate, CheckNo, Amount, "
                                              "ClearDate, Expense, Tag, Print, Note1, Tax, CategoryID, "
                                              "TransTime, SubcategoryID, ClearTime) VALUES "
                                              "(:id, :file, :pt, :payee, :memo, :date, :check, :amount, "
                                              ":clear, :expense, :tag, 0, :note, 0, :cat, "
                                              ":time, :sub, :ctime)"));
        // The date moves one day on about one row in four. 100,000 rows therefore span roughly
        // 25,000 days.
        QDate date(2015, 1, 1);
        qint64 checkNo = 1000;
        for (int i = 0; i < transactions; ++i) {
            if (rng() % 4 == 0) {
                date = date.addDays(1);
            }
            const QString pt = payTypes[int(rng() % payTypes.size())];
            const bool expense = rng() % 6 != 0;
            // The cutoff is the start plus transactions/4 days, about where the last row lands.
            // Rows dated more than 20 days before it are always cleared, and later ones only one
            // time in three. With 1,000 rows the cutoff is day 250, so rows before day 230 are
            // cleared.
            const bool cleared =
                date.daysTo(QDate(2015, 1, 1).addDays(transactions / 4)) > 20 || rng() % 3 == 0;
            ins.reset();
            ins.bind(":id", ids.next());
            ins.bind(":file", fileId);
            ins.bind(":pt", pt);
            ins.bind(":payee", payees[int(rng() % payees.size())]);
            ins.bind(":memo", memos[int(rng() % memos.size())]);
            ins.bind(":date", date);
            // Every Void row and about a third of the others get a check number, counting up from
            // 1001.
            ins.bind(":check",
                     (pt == voidType || rng() % 3 == 0) ? std::optional<qint64>(++checkNo) : std::nullopt);
            // Expenses run from 100 to 40,099 cents and income from 5,000 to 304,999 cents.
            ins.bind(":amount",
                     Money::fromCents(expense ? qint64(rng() % 40000 + 100) : qint64(rng() % 300000 + 5000)));
            // The clear date is three days after the transaction, or an invalid QDate when the row
            // is not cleared.
            ins.bind(":clear", cleared ? date.addDays(3) : QDate());
            ins.bind(":expense", expense);
            ins.bind(":tag", rng() % 20 == 0);
            ins.bind(":note", rng() % 10 == 0 ? QStringLiteral("Note %1").arg(i) : QString());
            ins.bind(":cat", categories[int(rng() % categories.size())]);
            ins.bind(":time", QTime(int(rng() % 24), int(rng() % 60)));
            // About half the rows get a subcategory; the rest bind an empty text.
            ins.bind(":sub", rng() % 2 ? subcategories[int(rng() % subcategories.size())] : QString());
            ins.bind(":ctime", cleared ? QTime(int(rng() % 24), 0) : QTime());
            ins.run();
        }
        tx.commit();
    } catch (const db::DbError& e) {
        // Any DbError thrown from opening the folder through the commit ends up here as text.
        return e.message();
    }
    return {};
}

} // namespace tv::bench
