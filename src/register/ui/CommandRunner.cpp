#include "register/ui/CommandRunner.h"

#include "platform/prompt/ErrorLog.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"

#include <QTimer>
#include <exception>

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
    try {
        const CommandOutcome outcome = work();
        if (outcome.refresh) {
            refresh_(outcome.selectRegisterId, outcome.changes);
        }
    } catch (const std::exception& e) {
        logError("command failed:", e);
        prompter_.error(errorMessage(e));
        refreshAfterError();
    } catch (...) {
        prompter_.error(unexpectedErrorText(nullptr));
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
