#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QPrinter;

namespace tv::report::ui {

// What the print system made of a job: printed or still in the queue, or failed and why.
struct JobOutcome {
    bool failed = false;
    QString reason;
};

// Follows the job a printer is about to send. The print system takes the job when the painter ends,
// and may still refuse it while its filters and backend run ("Filter failed"), so a sent job is not yet
// a printed one. A printer writing to a file is not followed.
class PrintJobWatch {
public:
    // Notes the printer's newest job before anything is sent.
    explicit PrintJobWatch(const QPrinter& printer);

    // Waits until the job has printed or failed, or has waited in the queue `patienceMs` without
    // failing. `keepWaiting` is asked between looks; when it says no, the job is left in the queue.
    // A failed job is cancelled, so that it cannot print later unrecorded.
    JobOutcome wait(const std::function<bool()>& keepWaiting, int patienceMs = 60000) const;

private:
    QByteArray printer_; // empty when the job is not followed
    int lastJob_ = 0;
};

} // namespace tv::report::ui
