#include "platform/prompt/Guard.h"

#include "platform/prompt/Prompter.h"

#include <QCoreApplication>
#include <exception>

namespace tv {

QString unexpectedErrorText(const char* what) {
    const QString text = QString::fromUtf8(what ? what : "");
    return text.isEmpty() ? QCoreApplication::translate("Guard", "An unexpected error occurred.") : text;
}

bool guarded(Prompter& prompter, const std::function<void()>& work) noexcept {
    QString message;
    try {
        work();
        return true;
    } catch (const std::exception& e) {
        message = unexpectedErrorText(e.what());
    } catch (...) {
        message = unexpectedErrorText(nullptr);
    }
    try {
        prompter.error(message);
    } catch (...) {
        // Nothing more can be said; the program goes on.
    }
    return false;
}

} // namespace tv
