// Identifiers of batch writes: no wait per row, and still unique and increasing in creation order,
// within a batch, across batches and across restarts.
#include "ledger/RecordId.h"

#include "ledger/Clock.h"
#include "platform/db/RecordIdOrder.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "support/LedgerFixture.h"

#include <gtest/gtest.h>

using namespace tv;

namespace {

// Builds a local date and time from its parts, with hour, minute, second and millisecond
// defaulting to zero, so the cases below read as calendar values.
QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

// Compares neighbours with db::recordIdLess, the order the database applies, and reports the first
// pair out of order as a non-fatal failure naming both texts; the false return also makes the
// caller's EXPECT_TRUE fail. A list of zero or one identifier passes.
bool strictlyIncreasing(const QStringList& ids) {
    for (qsizetype i = 1; i < ids.size(); ++i) {
        if (!db::recordIdLess(ids[i - 1], ids[i])) {
            ADD_FAILURE() << qPrintable(ids[i - 1]) << " is not before " << qPrintable(ids[i]);
            return false;
        }
    }
    return true;
}

TEST(RecordIdSlots, SlotsAndIdentifiersMapBothWays) {
    const QDateTime moments[] = {at(2024, 3, 7, 14, 5, 9, 250),
                                 at(2012, 12, 31, 23, 59, 59, 999),
                                 at(2013, 1, 1),
                                 at(2024, 2, 29, 12, 0, 0, 980),
                                 at(2031, 1, 6),
                                 at(2099, 2, 28, 7, 45, 30, 40),
                                 at(1999, 2, 28, 23, 59, 59, 990)};
    // Three of the moments (250, 999 and 990 ms) are not multiples of 20 ms, so these checks also
    // require that a moment inside a slot encodes exactly like the slot itself.
    for (const QDateTime& m : moments) {
        const qint64 slot = recordIdSlot(m);
        EXPECT_EQ(recordIdOfSlot(slot), encodeRecordId(m)) << qPrintable(m.toString(Qt::ISODateWithMs));
        EXPECT_EQ(slotOfRecordId(encodeRecordId(m)), slot) << qPrintable(m.toString(Qt::ISODateWithMs));
    }
}

TEST(RecordIdSlots, TextsThatAreNoIdentifierHaveNoSlot) {
    // Covers the empty text, lengths of seven and nine characters against the eight of encoded
    // identifiers, and eight-character texts that each differ from a valid identifier in one or
    // two places; none may yield a slot.
    for (const char* text : {"Check", "", "zlQbq7B", "zlQbq7Bcc", "ZlQbq7Bc", "zzQbq7Bc", "zlAbq7Bc",
                             "zlQbq7BO", "zlQbq1Bc", "zlPzc220" /* 31 February */}) {
        EXPECT_EQ(slotOfRecordId(QString::fromLatin1(text)), std::nullopt) << text;
    }
}

TEST(RecordIdBatch, TakesConsecutiveSlotsWithoutWaitingAcrossEveryBoundary) {
    // Each case gives a start moment and how many identifiers one generator takes from it without
    // the clock moving.
    struct Case {
        QDateTime start;
        int count;
    } cases[] = {{at(2024, 3, 7, 14, 5, 9, 250), 10000},
                 {at(2024, 12, 31, 23, 59, 59, 960), 5},  // into the next year
                 {at(2024, 2, 28, 23, 59, 59, 980), 3},   // into 29 February
                 {at(2012, 12, 31, 23, 59, 59, 980), 3}}; // into the first year with its own letter
    // take() hands out slots 20 ms apart from the clock's moment; for 10000 identifiers the last
    // lies 9999 × 20 = 199980 ms after the start, and the 2024-12-31 23:59:59.960 case ends at
    // 00:00:00.040 the next day after four steps.
    for (const Case& c : cases) {
        ManualClock clock(c.start);
        RecordIdGenerator gen(&clock);
        QStringList ids;
        for (int i = 0; i < c.count; ++i) {
            ids << gen.take();
        }
        // take() must leave the manual clock where it was, since any sleep would show as a later
        // now().
        EXPECT_EQ(clock.now(), c.start) << "a batch must not wait";
        EXPECT_EQ(ids.first(), encodeRecordId(c.start));
        EXPECT_EQ(ids.last(), encodeRecordId(c.start.addMSecs(qint64(c.count - 1) * 20)));
        EXPECT_TRUE(strictlyIncreasing(ids));
    }
}

TEST(RecordIdBatch, ASingleIdentifierAfterABatchFollowsIt) {
    ManualClock clock(at(2024, 3, 7, 14, 5, 9, 0));
    RecordIdGenerator gen(&clock);
    QStringList ids;
    // 500 takes from 14:05:09.000 reach 14:05:18.980 while the clock stays at 14:05:09.000.
    for (int i = 0; i < 500; ++i) {
        ids << gen.take();
    }
    ids << gen.next(); // the clock is 10 s behind the batch: no waiting for it
    clock.sleepMs(1000);
    ids << gen.take() << gen.next();
    EXPECT_TRUE(strictlyIncreasing(ids));
    // The expected end is the start plus the 1000 ms sleep plus 40 ms, so the two next() calls
    // moved the clock 20 ms each and never waited for it to reach the batch.
    EXPECT_EQ(clock.now(), at(2024, 3, 7, 14, 5, 10, 40));
}

// Writes go to the fixture's database and clock; a generator made by started() plays one process,
// and each firstAfterRestart() plays a fresh one that learns past identifiers only through
// resume().
class RecordIdRestart : public test::LedgerFixture {
protected:
    // A batch of due rows written in one transaction, committed or not.
    QStringList writeBatch(RecordIdGenerator& gen, int count, bool commit) {
        // Transaction, batch and statement all use *db, and record() is called inside tx, so
        // whatever it writes through the database is committed or left out together with the rows.
        db::Transaction tx(*db);
        RecordIdBatch batch(*db, gen);
        db::Statement st(*db, QStringLiteral("INSERT INTO due (DueID, UserID, FileID) VALUES (:id, :u, :f)"));
        QStringList ids;
        for (int i = 0; i < count; ++i) {
            ids << batch.next();
            // The one prepared INSERT is reset before each new binding so it can run again for
            // every row.
            st.reset();
            st.bind(":id", ids.last());
            st.bind(":u", user.userId);
            st.bind(":f", file.fileId);
            st.run();
        }
        batch.record();
        if (commit) {
            tx.commit();
        }
        return ids;
    }
    // A process started at the present moment of the clock: it knows only what the database tells it.
    RecordIdGenerator started() {
        RecordIdGenerator gen(&clock);
        // Without resume() a generator has only its clock to go by, like stranger further down.
        gen.resume(*db);
        return gen;
    }
    QString firstAfterRestart() { return started().take(); }
    // Collects identifiers from four tables, including keys that are no identifiers such as the
    // seeded pay type keys, and sorts them in the database's identifier order so the last is the
    // greatest; category is not read.
    QString highestInDatabase() {
        QStringList ids;
        for (const char* sql : {"SELECT DueID FROM due", "SELECT RegisterID FROM register",
                                "SELECT PaytypeID FROM paytype", "SELECT FileID FROM \"file\""}) {
            db::Statement st(*db, QString::fromLatin1(sql));
            while (st.step()) {
                ids << st.text(0);
            }
        }
        std::sort(ids.begin(), ids.end(), db::recordIdLess);
        return ids.last();
    }
};

TEST_F(RecordIdRestart, TheNextStartResumesAfterABatchAheadOfTheClock) {
    // The clock never moves in these tests, so a fresh generator's own slot lies before the
    // batch's end; only what resume() reads from the database can put next past it.
    RecordIdGenerator gen = started();
    const QStringList ids = writeBatch(gen, 3000, true); // one minute ahead of the clock
    const QString next = firstAfterRestart();
    EXPECT_TRUE(db::recordIdLess(ids.last(), next)) << qPrintable(ids.last() + u' ' + next);
}

TEST_F(RecordIdRestart, RowsDeletedBeforeTheRestartLeaveTheirIdentifiersUsed) {
    RecordIdGenerator gen = started();
    const QStringList ids = writeBatch(gen, 3000, true);
    // After the delete no due row holds the batch's identifiers, yet the next start must still
    // pass them.
    db->exec(QStringLiteral("DELETE FROM due"));
    const QString next = firstAfterRestart();
    EXPECT_TRUE(db::recordIdLess(ids.last(), next)) << qPrintable(ids.last() + u' ' + next);
}

TEST_F(RecordIdRestart, ARowWithASingleIdentifierAheadOfTheClockIsFound) {
    RecordIdGenerator gen = started();
    writeBatch(gen, 3000, true);
    // next() after the batch continues past it; the single identifier goes into category rather
    // than due, and the new start must still see it.
    const QString single = gen.next();
    db::Statement st(*db, QStringLiteral("INSERT INTO category (CategoryID, Category) VALUES (:id, 'Late')"));
    st.bind(":id", single);
    st.run();
    const QString next = firstAfterRestart();
    EXPECT_TRUE(db::recordIdLess(single, next)) << qPrintable(single + u' ' + next);
}

TEST_F(RecordIdRestart, ARolledBackBatchBreaksNeitherOrderNorUniqueness) {
    RecordIdGenerator gen = started();
    const QStringList kept = writeBatch(gen, 1000, true);
    // Without commit the transaction ends unwritten; the check of highestInDatabase below requires
    // that none of these 2000 rows stayed.
    const QStringList dropped = writeBatch(gen, 2000, false);
    // In this process nothing of the dropped batch comes again.
    const QString after = gen.take();
    EXPECT_TRUE(db::recordIdLess(dropped.last(), after));
    // After a restart the dropped identifiers may come again, since nothing holds them, but never
    // one at or below what the database keeps.
    EXPECT_EQ(highestInDatabase(), kept.last());
    const QString next = firstAfterRestart();
    EXPECT_TRUE(db::recordIdLess(kept.last(), next)) << qPrintable(kept.last() + u' ' + next);
}

TEST_F(RecordIdRestart, AGeneratorThatNeverReadTheDatabaseDoesNotLowerItsRecord) {
    RecordIdGenerator ahead = started();
    const QStringList ids = writeBatch(ahead, 2000, true);
    db->exec(QStringLiteral("DELETE FROM due"));
    // stranger never resumes, so its one row gets an identifier from the unmoved clock, far below
    // the 2000-row batch that ran 40 s ahead; after both deletes the next start must still pass
    // that batch.
    RecordIdGenerator stranger(&clock);
    writeBatch(stranger, 1, true);
    db->exec(QStringLiteral("DELETE FROM due"));
    const QString next = firstAfterRestart();
    EXPECT_TRUE(db::recordIdLess(ids.last(), next)) << qPrintable(ids.last() + u' ' + next);
}

TEST_F(RecordIdRestart, KeysThatAreNoIdentifierAreSkipped) {
    // "Check" and "Void" are keys of the seeded pay types; add keys above every identifier in bytes.
    for (const char* key : {"zzzzzzzz", "zsZzzzzO", "{later", "zsOVc22~"}) {
        // Both placeholders share one name, so the single bind fills CategoryID and Category with
        // the key.
        db::Statement st(*db,
                         QStringLiteral("INSERT INTO category (CategoryID, Category) VALUES (:id, :id)"));
        st.bind(":id", QString::fromLatin1(key));
        st.run();
    }
    RecordIdGenerator gen = started();
    const QStringList ids = writeBatch(gen, 10, true);
    // A freshly resumed generator's last() must equal the batch's final identifier, so none of the
    // inserted keys counted as one.
    EXPECT_EQ(started().last(), ids.last());
}

} // namespace
