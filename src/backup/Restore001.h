#pragma once

#include <QString>
#include <functional>

namespace tv {
class Prompter;
}

namespace tv::backup {

// Restores the data folder from an older ".001" (or ".bak") backup chosen by the user, asking for
// each further volume. The archive is read whole into a staging folder and checked before it replaces
// anything; the user gets one message, of success or of what went wrong. The caller has closed its
// connection to the data folder's database.
void runRestore001(Prompter& prompter, const QString& dataFolder, const QString& startFolder,
                   const std::function<void(int percent)>& progress);

// The file a typed name means: without an extension of its own, and not there, the ".001" file.
QString withDefaultExtension(const QString& chosen);

} // namespace tv::backup
