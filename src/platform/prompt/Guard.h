#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace tv {

class Prompter;

// Runs the work of one window handler. Whatever it raises (an engine error, a sum too large) is
// shown through the prompter and stops there: an exception that left an event handler would end
// the program. Returns false when the work raised, so the handler keeps the dialog as the user left it.
bool guarded(Prompter& prompter, const std::function<void()>& work) noexcept;

// The text shown for an exception that is not one of ours.
QString unexpectedErrorText(const char* what);

// What the user reads for a failure: for an engine error, what could not be done, why in plain
// words, and the engine's own text last; for anything else its own text.
QString errorMessage(const std::exception& e);

} // namespace tv
