#pragma once

#include <QString>
#include <optional>

namespace tv::bench {

// One start of tvopen: from the process started to the register drawn, and its peak memory then.
struct OpenFigures {
    double seconds = 0;
    double peakMB = 0;
    int rows = 0;
};

// Starts `tvopen` on `dataFolder` as a separate process, offscreen, with fresh settings: `home` is
// emptied and made its home, configuration, data and runtime folders. Waits for it to end.
// Nothing, and `failure` says why, when it did not draw the register.
std::optional<OpenFigures> openInChild(const QString& tvopen, const QString& dataFolder, const QString& home,
                                       QString& failure);

} // namespace tv::bench
