#pragma once

#include <QString>

namespace tv::tessafix {

// Whether a process of this user runs a program file named "tessavorn" (letter case aside), as
// the process folders under `procRoot` show it.
bool tessavornRunning(const QString& procRoot = QStringLiteral("/proc"));

} // namespace tv::tessafix
