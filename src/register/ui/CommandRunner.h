#pragma once

#include "register/RowChanges.h"

#include <QString>
#include <functional>

class QTimer;

namespace tv {
class Prompter;
}

namespace tv::ui {

// What a command reports back: whether the register must be recalculated, which row to select, and
// which transactions it wrote (by default it cannot say, and the whole register is read again).
struct CommandOutcome {
    bool refresh = false;
    QString selectRegisterId;
    RowChanges changes;
};

// The one rule of every main-window command: stop the posting timer, do the work, recalculate and
// reselect when asked, show the message of whatever went wrong, and start the timer again whatever
// happened.
class CommandRunner {
public:
    using Refresh = std::function<void(const QString& selectRegisterId, const RowChanges& changes)>;
    CommandRunner(QTimer& timer, Prompter& prompter, Refresh refresh)
        : timer_(timer), prompter_(prompter), refresh_(std::move(refresh)) {}

    void run(const std::function<CommandOutcome()>& work);

private:
    void refreshAfterError() noexcept;

    QTimer& timer_;
    Prompter& prompter_;
    Refresh refresh_;
};

} // namespace tv::ui
