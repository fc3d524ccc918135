#include "ledger/RecordId.h"

#include "ledger/Clock.h"

namespace tv {

namespace {

constexpr int kWaitMs = 20;

QChar yearCode(int year) {
    if (year < 2013) {
        return QLatin1Char('Z');
    }
    if (year > 2030) {
        return QLatin1Char('s');
    }
    return QLatin1Char(char('a' + (year - 2013)));
}

QChar dayCode(int day) {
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
QChar msCode(int ms) {
    const int n = ms / 20;
    if (n < 10) {
        return QLatin1Char(char('0' + n));
    }
    if (n < 36) {
        return QLatin1Char(char('a' + n - 10));
    }
    return QLatin1Char(char('A' + n - 36));
}

} // namespace

QString encodeRecordId(const QDateTime& moment) {
    const QDate d = moment.date();
    const QTime t = moment.time();
    QString id;
    id.reserve(8);
    id += QLatin1Char('z');
    id += yearCode(d.year());
    id += QLatin1Char(char('O' + d.month() - 1));
    id += dayCode(d.day());
    id += QLatin1Char(char('c' + t.hour()));
    id += sixtyCode(t.minute());
    id += sixtyCode(t.second());
    id += msCode(t.msec());
    return id;
}

QString RecordIdGenerator::next() {
    // One reading of the clock per identifier: reading it per character could mix two moments
    // across a second or day boundary.
    Clock& clock = clock_ ? *clock_ : appClock();
    QString candidate = encodeRecordId(clock.now());
    while (candidate == last_) {
        clock.sleepMs(kWaitMs);
        candidate = encodeRecordId(clock.now());
    }
    clock.sleepMs(kWaitMs);
    last_ = candidate;
    return candidate;
}

QString NewRecordID() {
    static RecordIdGenerator generator;
    return generator.next();
}

} // namespace tv
