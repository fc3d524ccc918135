#include "platform/ui/GuardedApplication.h"

#include "platform/prompt/Guard.h"
#include "platform/ui/DialogPrompter.h"

namespace tv::ui {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    DialogPrompter prompter;
    guarded(prompter, [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

} // namespace tv::ui
