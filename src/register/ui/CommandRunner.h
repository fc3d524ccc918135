#pragma once

#include <QString>
#include <functional>

class QTimer;

namespace tv {
class Prompter;
}

namespace tv::ui {

// What a command reports back: whether the register must be recalculated, and which row to select.
struct CommandOutcome {
    bool refresh = false;
    QString selectRegisterId;
};

// The one rule of every main-window command: stop the posting timer, do the work, recalculate and
// reselect when asked, show an engine error's message, and start the timer again whatever happened.
class CommandRunner {
public:
    using Refresh = std::function<void(const QString& selectRegisterId)>;
    CommandRunner(QTimer& timer, Prompter& prompter, Refresh refresh)
        : timer_(timer), prompter_(prompter), refresh_(std::move(refresh)) {}

    void run(const std::function<CommandOutcome()>& work);

private:
    QTimer& timer_;
    Prompter& prompter_;
    Refresh refresh_;
};

} // namespace tv::ui
