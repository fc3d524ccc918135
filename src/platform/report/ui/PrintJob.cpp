#include "platform/report/ui/PrintJob.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QThread>
#include <cups/cups.h>

namespace tv::report::ui {

namespace {

constexpr int kLookMs = 200;
// How long the print system may take to list a job Qt handed it.
constexpr int kListedMs = 10000;

struct Job {
    int id = 0;
    ipp_jstate_t state = IPP_JSTATE_PENDING;
};

// The user's jobs on the printer after `after`, the first of them; none when there is none.
Job firstJobAfter(const QByteArray& printer, int after) {
    cups_job_t* jobs = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.constData(), 1, CUPS_WHICHJOBS_ALL);
    Job first;
    for (int i = 0; i < n; ++i) {
        if (jobs[i].id > after && (first.id == 0 || jobs[i].id < first.id)) {
            first = {jobs[i].id, jobs[i].state};
        }
    }
    cupsFreeJobs(n, jobs);
    return first;
}

int newestJob(const QByteArray& printer) {
    cups_job_t* jobs = nullptr;
    const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, printer.constData(), 1, CUPS_WHICHJOBS_ALL);
    int newest = 0;
    for (int i = 0; i < n; ++i) {
        newest = std::max(newest, jobs[i].id);
    }
    cupsFreeJobs(n, jobs);
    return newest;
}

// The printer's state message when it has stopped; empty while it runs.
QString stoppedPrinter(const QByteArray& printer) {
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.constData(), nullptr);
    if (!dest) {
        return {};
    }
    const char* state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const char* message = cupsGetOption("printer-state-message", dest->num_options, dest->options);
    QString stopped;
    if (state && QByteArray(state).toInt() == IPP_PSTATE_STOPPED) {
        stopped = message && *message ? QString::fromUtf8(message)
                                      : QCoreApplication::translate("PrintJob", "The printer is stopped.");
    }
    cupsFreeDests(1, dest);
    return stopped;
}

QString failedState(ipp_jstate_t state) {
    switch (state) {
    case IPP_JSTATE_STOPPED:
        return QCoreApplication::translate("PrintJob", "The print system stopped the job.");
    case IPP_JSTATE_CANCELED:
        return QCoreApplication::translate("PrintJob", "The job was cancelled.");
    case IPP_JSTATE_ABORTED:
        return QCoreApplication::translate("PrintJob", "The print system could not print the job.");
    default:
        return {};
    }
}

} // namespace

PrintJobWatch::PrintJobWatch(const QPrinter& printer) {
    if (printer.outputFileName().isEmpty() && printer.outputFormat() == QPrinter::NativeFormat &&
        !printer.printerName().isEmpty()) {
        printer_ = printer.printerName().toUtf8();
        lastJob_ = newestJob(printer_);
    }
}

JobOutcome PrintJobWatch::wait(const std::function<bool()>& keepWaiting, int patienceMs) const {
    if (printer_.isEmpty()) {
        return {};
    }
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const Job job = firstJobAfter(printer_, lastJob_);
        if (job.id == 0 && waited.elapsed() > kListedMs) {
            return {true, QCoreApplication::translate("PrintJob", "The print system took no job.")};
        }
        if (job.id != 0) {
            if (job.state == IPP_JSTATE_COMPLETED) {
                return {};
            }
            QString failed = failedState(job.state);
            if (failed.isEmpty()) {
                failed = stoppedPrinter(printer_);
            }
            if (!failed.isEmpty()) {
                cupsCancelJob2(CUPS_HTTP_DEFAULT, printer_.constData(), job.id, 0);
                return {true, failed};
            }
            if (waited.elapsed() > patienceMs) {
                return {};
            }
        }
        if (keepWaiting && !keepWaiting()) {
            return {};
        }
        QThread::msleep(kLookMs);
    }
}

} // namespace tv::report::ui
