#include "register/ui/CommandRunner.h"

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
        // Engine errors and totals that cannot be held both carry their text.
        prompter_.error(QString::fromUtf8(e.what()));
        try {
            refresh_({}, RowChanges::everything());
        } catch (const std::exception&) {
            // The first message says what went wrong; the grid keeps its rows.
        }
    }
}

} // namespace tv::ui
