#pragma once

#include "tessafix/ui/TfrmDataUtility.h"

#include <memory>

namespace tv {
struct AppEnvironment;
class Prompter;
class SettingsStore;
} // namespace tv

namespace tv::tessafix {

// Start-up of the data utility: its folders and settings file, the engine's temp folder, the warning
// when the main program runs, the connection, the window.
class UtilityStart {
public:
    // `restore001` reads older archives; without it the "Restore 001" button is off.
    UtilityStart(const AppEnvironment& env, const QString& configFolder, SettingsStore& mainSettings,
                 Prompter& prompter, Restore001 restore001 = {},
                 const QString& procRoot = QStringLiteral("/proc"));
    ~UtilityStart();
    TfrmDataUtility& window() { return *window_; }
    UtilitySession& session() { return *session_; }

private:
    std::unique_ptr<SettingsStore> ini_;
    std::unique_ptr<UtilitySession> session_;
    std::unique_ptr<TfrmDataUtility> window_;
};

} // namespace tv::tessafix
