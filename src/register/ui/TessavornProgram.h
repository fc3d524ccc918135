#pragma once

#include "ledger/SettingsStore.h"
#include "platform/ui/DialogPrompter.h"
#include "register/ui/TessavornApp.h"

#include <memory>

namespace tv::ui {

class TfrmMain;

// What tessavorn's main() holds while the program runs. Made after the application object, it names
// the application, sets the style and language the settings ask for and, for an installed program,
// keeps a log of its runs.
class TessavornProgram {
public:
    TessavornProgram();
    // The folders from the command line, the login and the first file; nothing when the start ended.
    TfrmMain* start();

private:
    // In this order: the settings' place follows the application's name, and the message boxes
    // come after the language.
    bool named_;
    SettingsStore settings_;
    std::unique_ptr<DialogPrompter> prompter_;
    std::unique_ptr<TessavornStart> start_;
};

} // namespace tv::ui
