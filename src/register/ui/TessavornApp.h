#pragma once

#include "ledger/Environment.h"

#include <QString>
#include <memory>

namespace tv {
class Prompter;
class SettingsStore;
} // namespace tv

namespace tv::ui {

class TfrmMain;

using tv::AppEnvironment;
using tv::systemEnvironment;

// Start-up up to the running main window: folders, the single-copy lock, settings, Load.
// Returns the window when the program is to run on, or nothing when it is to end.
class TessavornStart {
public:
    TessavornStart(AppEnvironment env, SettingsStore& settings, Prompter& prompter);
    ~TessavornStart();
    // Nothing: the program ends (another copy runs, or Load ended it).
    TfrmMain* start();

private:
    // Settings are the user's alone, and a write that fails is told once.
    bool lockDataFolder(const QString& dataFolder);
    void watchSettingsWrites();

    AppEnvironment env_;
    SettingsStore& settings_;
    Prompter& prompter_;
    struct Held;
    std::unique_ptr<Held> held_;
};

} // namespace tv::ui
