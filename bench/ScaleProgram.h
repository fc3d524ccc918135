#pragma once

#include "DialogDriving.h"

#include "ledger/SettingsStore.h"
#include "platform/prompt/ScriptedPrompter.h"
#include "register/ui/MainActions.h"
#include "register/ui/TessavornApp.h"
#include "register/ui/TfrmMain.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>

namespace tv::bench {

inline constexpr const char* kSavedFilter = "Big P";

// The program started in this process on a data folder, with fresh settings ("Title Sort" on) and
// one saved filter that hides most rows. A row in the middle is selected, as after scrolling.
struct ScaleProgram {
    ScaleProgram(const QString& dataFolder, const QString& scratch);

    SettingsStore settings;
    ScriptedPrompter prompter;
    std::unique_ptr<ui::TessavornStart> start; // ends before the settings it writes to
    ui::TfrmMain* window = nullptr;
};

// Paints the register's rows and footer now, as the user sees them after a command.
void paintRegister(ui::TfrmMain* window);

// Runs `act` and paints the register; the seconds from `act` started to the register painted.
double timeToPainted(ui::TfrmMain* window, const std::function<void()>& act);

// The resident memory of this process in MB.
double residentMB();

// A command whose dialog `drive` fills in: the seconds from its button pressed to the register
// painted again.
template <class Dialog>
double timeDialogCommand(ui::TfrmMain* window, ui::Cmd cmd,
                         const std::function<Clock::time_point(Dialog*)>& drive) {
    Clock::time_point pressed;
    whenShown<Dialog>(drive, pressed);
    window->actions().action(cmd)->trigger();
    paintRegister(window);
    return std::chrono::duration<double>(Clock::now() - pressed).count();
}

} // namespace tv::bench
