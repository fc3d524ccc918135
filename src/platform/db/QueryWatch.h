#pragma once

#include <QElapsedTimer>
#include <QString>
#include <stdexcept>

namespace tv::db {

// Why a watched statement ended before it finished.
enum class Stopped { No, ByUser, TimeLimit };

// Looks in on a statement that may run long (a query a user wrote) between its steps: stops it once
// it has run for its time limit, and lets a window show itself and hear Cancel.
class QueryWatch {
public:
    explicit QueryWatch(int limitSeconds);
    virtual ~QueryWatch() = default;
    QueryWatch(const QueryWatch&) = delete;
    QueryWatch& operator=(const QueryWatch&) = delete;

    int limitSeconds() const { return limitSeconds_; }
    Stopped stopped() const { return stopped_; }
    // As the statement starts; the time limit counts from here.
    void start();
    // Between steps: true stops the statement at once.
    bool stopNow();

protected:
    // True when the user asked to stop; `elapsedMs` is the time run so far.
    virtual bool cancelled(qint64 elapsedMs);

private:
    int limitSeconds_;
    Stopped stopped_ = Stopped::No;
    QElapsedTimer clock_;
};

// A watched query that was stopped before it finished, by the user or by its time limit.
class QueryStopped : public std::runtime_error {
public:
    QueryStopped(Stopped why, const QString& message)
        : std::runtime_error(message.toStdString()), why_(why) {}
    Stopped why() const { return why_; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    Stopped why_;
};

} // namespace tv::db
