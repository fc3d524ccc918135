/*
 * Checks a running statement against its time limit and a cancel request. stopNow is polled
 * between steps. Once a stop is recorded it stays until start() is called again.
 */
#include "platform/db/QueryWatch.h"

namespace tv::db {

QueryWatch::QueryWatch(int limitSeconds) : limitSeconds_(limitSeconds) {
    clock_.start();
}

void QueryWatch::start() {
    stopped_ = Stopped::No;
    clock_.restart();
}

bool QueryWatch::stopNow() {
    if (stopped_ != Stopped::No) {
        return true;
    }
    const qint64 elapsed = clock_.elapsed();
    // The limit is in seconds and elapsed time in milliseconds, so the limit is widened to 64 bits
    // before scaling; a limit of 0 stops at the first check.
    if (elapsed >= qint64(limitSeconds_) * 1000) {
        stopped_ = Stopped::TimeLimit;
    } else if (cancelled(elapsed)) {
        stopped_ = Stopped::ByUser;
    }
    return stopped_ != Stopped::No;
}

// The base class never cancels; a subclass overrides this to report the user's request.
bool QueryWatch::cancelled(qint64) {
    return false;
}

} // namespace tv::db
