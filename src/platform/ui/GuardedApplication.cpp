#include "platform/ui/GuardedApplication.h"

#include "platform/prompt/Guard.h"
#include "platform/ui/DialogPrompter.h"

namespace tv::ui {

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        DialogPrompter().error(errorMessage(e));
    } catch (...) {
        DialogPrompter().error(unexpectedErrorText(nullptr));
    }
    return false;
}

} // namespace tv::ui
