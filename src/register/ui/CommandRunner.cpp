#include "register/ui/CommandRunner.h"

#include "platform/prompt/Guard.h"

#include <QTimer>

namespace tv::ui {

void CommandRunner::run(const std::function<CommandOutcome()>& work) {
    const bool wasRunning = timer_.isActive();
    timer_.stop();
    struct Restart {
        QTimer& timer;
        bool on;
        ~Restart() {
            if (on) {
                timer.start();
            }
        }
    } restart{timer_, wasRunning};
    // The same guard as every dialog's handler: one message and one log line for whatever is raised.
    const bool done = guarded(prompter_, [&] {
        const CommandOutcome outcome = work();
        if (outcome.refresh) {
            refresh_(outcome.selectRegisterId, outcome.changes);
        }
    });
    if (!done) {
        refreshAfterError();
    }
}

void CommandRunner::refreshAfterError() noexcept {
    try {
        refresh_({}, RowChanges::everything());
    } catch (...) {
        // The first message says what went wrong; the grid keeps its rows.
    }
}

} // namespace tv::ui
