#pragma once

#include <QDateTime>
#include <QString>

namespace tv {

class Clock;

// The eight-character identifier for a moment, e.g. 2024-03-07 14:05:09.250 -> "zlQbq7Bc".
QString encodeRecordId(const QDateTime& moment);

// Hands out identifiers made from the clock, never the same one twice, at least 20 ms apart.
class RecordIdGenerator {
public:
    // Without a clock it follows appClock().
    explicit RecordIdGenerator(Clock* clock = nullptr) : clock_(clock) {}
    QString next();
    QString last() const { return last_; }

private:
    Clock* clock_;
    QString last_;
};

// The process-wide generator over appClock().
QString NewRecordID();

} // namespace tv
