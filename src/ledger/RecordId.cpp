/*
 * Turns moments into eight-character record identifiers and back, and hands them out in increasing
 * order. A moment maps to a slot, a count of 20 ms steps from the Julian day count, and a slot
 * encodes as 'z' followed by one character each for year, month, day, hour, minute, second and 20
 * ms step. RecordIdGenerator keeps the last slot it handed out; resume raises it past what the
 * database holds, record writes it to tv_record_id, and RecordIdBatch calls resume before its
 * first identifier.
 */
#include "ledger/RecordId.h"

#include "ledger/Clock.h"
#include "ledger/Schema.h"
#include "platform/db/Database.h"
#include "platform/db/Statement.h"

namespace tv {

namespace {

constexpr int kWaitMs = 20;
// 86,400,000 ms a day in 20 ms steps: 4,320,000 slots per day.
constexpr qint64 kSlotsPerDay = 86400000 / kWaitMs;
// The years the code keeps apart; the leap years on either side stand for all years before and after.
constexpr int kFirstYear = 2013;
constexpr int kLastYear = 2030;
constexpr int kYearBefore = 2012;
constexpr int kYearAfter = 2032;

QChar yearCode(int year) {
    if (year < kFirstYear) {
        // 'Z' sorts below and 's' just above the letters 'a' to 'r' that 2013 to 2030 take, so
        // identifier order follows year order.
        return QLatin1Char('Z');
    }
    if (year > kLastYear) {
        return QLatin1Char('s');
    }
    return QLatin1Char(char('a' + (year - kFirstYear)));
}

QChar dayCode(int day) {
    // Days 1 to 5 take 'V' to 'Z' and days 6 to 31 'a' to 'z'; 'Z' sorts below 'a', so byte order
    // is day order.
    return day <= 5 ? QLatin1Char(char('V' + day - 1)) : QLatin1Char(char('a' + day - 6));
}

// Minutes and seconds: 0-7 digits 2-9, 8-33 A-Z, 34-59 a-z.
QChar sixtyCode(int n) {
    if (n < 8) {
        return QLatin1Char(char('2' + n));
    }
    if (n < 34) {
        return QLatin1Char(char('A' + n - 8));
    }
    return QLatin1Char(char('a' + n - 34));
}

// Milliseconds / 20: 0-9 digits, 10-35 a-z, 36-49 A-N.
QChar slotCode(int n) {
    // The last range, 'A' to 'N', sorts below the lowercase letters by byte, so a final character
    // must be decoded to compare slots.
    if (n < 10) {
        return QLatin1Char(char('0' + n));
    }
    if (n < 36) {
        return QLatin1Char(char('a' + n - 10));
    }
    return QLatin1Char(char('A' + n - 36));
}

// The value of one character within [from, from + count), or -1.
int rangeValue(char c, char from, int count, int base) {
    return c >= from && c < from + count ? base + (c - from) : -1;
}

int firstOf(std::initializer_list<int> values) {
    for (int v : values) {
        if (v >= 0) {
            return v;
        }
    }
    return -1;
}

int yearValue(char c) {
    if (c == 'Z') {
        return kYearBefore;
    }
    return c == 's' ? kYearAfter : rangeValue(c, 'a', kLastYear - kFirstYear + 1, kFirstYear);
}

int sixtyValue(char c) {
    return firstOf({rangeValue(c, '2', 8, 0), rangeValue(c, 'A', 26, 8), rangeValue(c, 'a', 26, 34)});
}

int slotValue(char c) {
    return firstOf({rangeValue(c, '0', 10, 0), rangeValue(c, 'a', 26, 10), rangeValue(c, 'A', 14, 36)});
}

// E.g. 2012-12-31 23:59:59.999 encodes as "zZZzzzzN": year before the range, December, day 31,
// hour 23, minute and second 59, step 49.
QString encode(const QDate& d, const QTime& t) {
    QString id;
    id.reserve(8);
    id += QLatin1Char('z');
    id += yearCode(d.year());
    id += QLatin1Char(char('O' + d.month() - 1));
    id += dayCode(d.day());
    id += QLatin1Char(char('c' + t.hour()));
    id += sixtyCode(t.minute());
    id += sixtyCode(t.second());
    id += slotCode(t.msec() / kWaitMs);
    return id;
}

// The highest identifier among a table's keys. Keys sort by bytes in their index, and identifiers
// sort so too in all but their last character: the highest one shares its first seven characters
// with the highest key that starts like an identifier. Keys that are no identifier are passed over.
std::optional<qint64> highestInTable(db::Database& db, const QString& table, const QString& key) {
    db::Statement top(db, QStringLiteral("SELECT \"%2\" FROM \"%1\" WHERE \"%2\" >= 'z' AND \"%2\" < :below "
                                         "ORDER BY \"%2\" DESC LIMIT 1")
                              .arg(table, key));
    db::Statement same(db,
                       QStringLiteral("SELECT \"%2\" FROM \"%1\" WHERE \"%2\" >= :prefix AND \"%2\" < :end")
                           .arg(table, key));
    // '{' follows 'z' by byte, so the first round covers every key starting with 'z'.
    QString below = QStringLiteral("{");
    for (;;) {
        top.reset();
        top.bind(":below", below);
        if (!top.step()) {
            return std::nullopt;
        }
        // All keys sharing the top key's first seven characters are decoded, since the last
        // character does not sort by slot; when none of them is an identifier, the next round
        // looks only below that prefix.
        const QString prefix = top.text(0).left(7);
        same.reset();
        same.bind(":prefix", prefix);
        same.bind(":end", prefix + QLatin1Char('{'));
        std::optional<qint64> best;
        while (same.step()) {
            if (const auto slot = slotOfRecordId(same.text(0)); slot && (!best || *slot > *best)) {
                best = slot;
            }
        }
        if (best) {
            return best;
        }
        below = prefix;
    }
}

std::optional<qint64> recordedMark(db::Database& db) {
    if (!db.tableExists(QStringLiteral("tv_record_id"))) {
        return std::nullopt;
    }
    db::Statement st(db, QStringLiteral("SELECT LastID FROM tv_record_id WHERE Name = 'last'"));
    return st.step() ? slotOfRecordId(st.text(0)) : std::nullopt;
}

} // namespace

QString encodeRecordId(const QDateTime& moment) {
    return encode(moment.date(), moment.time());
}

qint64 recordIdSlot(const QDateTime& moment) {
    QDate d = moment.date();
    if (d.year() < kFirstYear || d.year() > kLastYear) {
        d = QDate(d.year() < kFirstYear ? kYearBefore : kYearAfter, d.month(), d.day());
    }
    // Years outside 2013 to 2030 move to 2012 or 2032, as their encoding does, so slot and
    // identifier agree; both are leap years, so 29 February stays valid.
    return d.toJulianDay() * kSlotsPerDay + moment.time().msecsSinceStartOfDay() / kWaitMs;
}

QString recordIdOfSlot(qint64 slot) {
    // The inverse of recordIdSlot for the kept years: the day from the quotient, the time from the
    // remainder times 20 ms.
    const QDate d = QDate::fromJulianDay(slot / kSlotsPerDay);
    return encode(d, QTime::fromMSecsSinceStartOfDay(int(slot % kSlotsPerDay) * kWaitMs));
}

std::optional<qint64> slotOfRecordId(const QString& id) {
    if (id.size() != 8 || id[0] != QLatin1Char('z')) {
        return std::nullopt;
    }
    // A character outside Latin-1 becomes one no range accepts; any -1 or an impossible date such
    // as 30 February refuses the text.
    const QByteArray c = id.toLatin1();
    const int year = yearValue(c[1]);
    const int month = rangeValue(c[2], 'O', 12, 1);
    const int day = firstOf({rangeValue(c[3], 'V', 5, 1), rangeValue(c[3], 'a', 26, 6)});
    const int hour = rangeValue(c[4], 'c', 24, 0);
    const int minute = sixtyValue(c[5]);
    const int second = sixtyValue(c[6]);
    const int slot = slotValue(c[7]);
    const QDate date(year, month, day);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || slot < 0 ||
        !date.isValid()) {
        return std::nullopt;
    }
    // Computed as recordIdSlot does, with 50 slots per second, so the two agree for a kept year.
    return date.toJulianDay() * kSlotsPerDay + ((hour * 60 + minute) * 60 + second) * (1000 / kWaitMs) + slot;
}

Clock& RecordIdGenerator::clock() const {
    return clock_ ? *clock_ : appClock();
}

qint64 RecordIdGenerator::nextSlot() const {
    const qint64 now = recordIdSlot(clock().now());
    // E.g. clock at slot 100 and last 100 gives 101, keeping identifiers rising when the clock
    // lags or was set back.
    return last_ && *last_ >= now ? *last_ + 1 : now;
}

QString RecordIdGenerator::next() {
    // One reading of the clock per identifier: reading it per character could mix two moments
    // across a second or day boundary.
    last_ = nextSlot();
    handedOut_ = true;
    // The wait makes the next call's clock reading fall in a later slot.
    clock().sleepMs(kWaitMs);
    return recordIdOfSlot(*last_);
}

QString RecordIdGenerator::take() {
    last_ = nextSlot();
    handedOut_ = true;
    return recordIdOfSlot(*last_);
}

QString RecordIdGenerator::takeFollowing() {
    // Reads the clock only when nothing was taken yet.
    last_ = last_ ? *last_ + 1 : nextSlot();
    handedOut_ = true;
    return recordIdOfSlot(*last_);
}

void RecordIdGenerator::resume(db::Database& db) {
    std::optional<qint64> highest = recordedMark(db);
    for (const schema::Table& t : schema::tables()) {
        const QString name = QString::fromLatin1(t.name);
        if (!db.tableExists(name)) {
            continue;
        }
        // The first field of each schema table is taken as its key.
        if (const auto slot = highestInTable(db, name, QString::fromLatin1(t.fields.front().name));
            slot && (!highest || *slot > *highest)) {
            highest = slot;
        }
    }
    // last_ is only ever raised here, never lowered.
    if (highest && (!last_ || *highest > *last_)) {
        last_ = highest;
    }
}

void RecordIdGenerator::record(db::Database& db) const {
    // A generator that never read this database could be behind what it recorded.
    if (!handedOut_ || !last_ || *last_ <= recordedMark(db).value_or(-1)) {
        return;
    }
    db.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS tv_record_id (Name TEXT PRIMARY KEY NOT NULL, LastID TEXT)"));
    db::Statement st(
        db, QStringLiteral("INSERT OR REPLACE INTO tv_record_id (Name, LastID) VALUES ('last', :id)"));
    st.bind(":id", last());
    st.run();
}

RecordIdGenerator& recordIds() {
    static RecordIdGenerator generator;
    return generator;
}

QString NewRecordID() {
    return recordIds().next();
}

void RecordIdBatch::record() const {
    if (taken_) {
        generator_.record(db_);
    }
}

} // namespace tv
