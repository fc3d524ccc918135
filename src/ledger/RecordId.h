#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace tv::db {
class Database;
}

namespace tv {

class Clock;

// The eight-character identifier for a moment, e.g. 2024-03-07 14:05:09.250 -> "zlQbq7Bc".
QString encodeRecordId(const QDateTime& moment);

// Identifiers count in 20 ms steps of local wall-clock time ("slots"); years the code cannot tell
// apart share one span of slots, so that slot order and identifier order are the same.
qint64 recordIdSlot(const QDateTime& moment);
QString recordIdOfSlot(qint64 slot);
// The slot an identifier stands for; nothing for a text that is no identifier.
std::optional<qint64> slotOfRecordId(const QString& id);

// Hands out identifiers made from the clock, each after the one before it: from the clock's slot,
// or from the slot after the last one handed out when the clock has not passed it (after a batch,
// or when the clock was set back).
class RecordIdGenerator {
public:
    // Without a clock it follows appClock().
    explicit RecordIdGenerator(Clock* clock = nullptr) : clock_(clock) {}
    // One identifier for a single insert, then a wait of 20 ms.
    QString next();
    // An identifier of a batch: no wait, so consecutive calls take consecutive slots, ahead of the
    // clock when they must.
    QString take();
    // The slot after the last one, without reading the clock (it costs a look at the time zone).
    QString takeFollowing();
    // Never hands out an identifier at or below the highest one the database holds or recorded.
    void resume(db::Database& db);
    // Records the last identifier handed out in the database, inside the caller's transaction.
    void record(db::Database& db) const;
    QString last() const { return last_ ? recordIdOfSlot(*last_) : QString(); }

private:
    Clock& clock() const;
    qint64 nextSlot() const;

    Clock* clock_;
    std::optional<qint64> last_;
    // Only what this process handed out needs recording; what it resumed after is already stored.
    bool handedOut_ = false;
};

// The process-wide generator over appClock().
RecordIdGenerator& recordIds();
QString NewRecordID();

// The identifiers of rows written together (import, save-as, posting, due closing): taken without
// a wait per row. record() before the batch commits, so the next start resumes after them even when
// their rows are gone by then.
class RecordIdBatch {
public:
    explicit RecordIdBatch(db::Database& db, RecordIdGenerator& generator = recordIds())
        : db_(db), generator_(generator) {}
    // The first identifier from the clock, after every one the database holds (read inside the
    // caller's write transaction, so another process cannot take the same), the others in the slots
    // after it.
    QString next() {
        if (taken_) {
            return generator_.takeFollowing();
        }
        taken_ = true;
        generator_.resume(db_);
        return generator_.take();
    }
    void record() const;

private:
    db::Database& db_;
    RecordIdGenerator& generator_;
    bool taken_ = false;
};

} // namespace tv
