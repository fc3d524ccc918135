#pragma once

#include "register/ui/TessavornApp.h"

#include <QString>
#include <memory>

namespace tv::test {

// The program started on a data folder, with its lock and program folders inside `scratch`.
inline std::unique_ptr<ui::TessavornStart> startProgram(const QString& scratch, const QString& dataFolder,
                                                        SettingsStore& settings, Prompter& prompter) {
    ui::AppEnvironment env;
    env.programFolder = scratch + QStringLiteral("bin");
    env.arguments = {dataFolder};
    return std::make_unique<ui::TessavornStart>(env, settings, prompter);
}

} // namespace tv::test
