/*
 * Keeps the process-wide clock pointer, which starts at the system clock; setting null puts it
 * back.
 */
#include "ledger/Clock.h"

#include <QThread>

namespace tv {

namespace {
SystemClock systemClock;
Clock* current = &systemClock;
} // namespace

void SystemClock::sleepMs(int ms) {
    QThread::msleep(ulong(ms));
}

Clock& appClock() {
    return *current;
}

void setAppClock(Clock* clock) {
    current = clock ? clock : &systemClock;
}

} // namespace tv
