#pragma once

#include <QDate>
#include <QDateTime>

namespace tv {

// All reads of "now" and "today" go through this, so identifiers and dated defaults are testable.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    virtual void sleepMs(int ms) = 0;
    QDate today() const { return now().date(); }
};

class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    void sleepMs(int ms) override;
};

// A clock that stands still until told to move; sleeping moves it.
class ManualClock final : public Clock {
public:
    explicit ManualClock(QDateTime start) : now_(std::move(start)) {}
    QDateTime now() const override { return now_; }
    void sleepMs(int ms) override { now_ = now_.addMSecs(ms); }
    void set(QDateTime t) { now_ = std::move(t); }

private:
    QDateTime now_;
};

// The process's clock; tests may replace it.
Clock& appClock();
void setAppClock(Clock* clock);

} // namespace tv
