#include "register/ui/CommandRunner.h"

#include "platform/db/DbError.h"
#include "platform/prompt/Prompter.h"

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
    try {
        const CommandOutcome outcome = work();
        if (outcome.refresh) {
            refresh_(outcome.selectRegisterId);
        }
    } catch (const db::DbError& e) {
        prompter_.error(e.message());
        try {
            refresh_({});
        } catch (const db::DbError&) {
            // The first message says what went wrong; the grid keeps its rows.
        }
    }
}

} // namespace tv::ui
