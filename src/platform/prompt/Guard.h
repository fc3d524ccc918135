#pragma once

#include <QString>
#include <functional>

namespace tv {

class Prompter;

// Runs the work of one window handler. Whatever it raises (an engine error, a sum too large) is
// shown through the prompter and stops there: an exception that left an event handler would end
// the program. Returns false when the work raised, so the handler keeps the dialog as the user left it.
bool guarded(Prompter& prompter, const std::function<void()>& work) noexcept;

// The text shown for an exception that is not one of ours.
QString unexpectedErrorText(const char* what);

} // namespace tv
