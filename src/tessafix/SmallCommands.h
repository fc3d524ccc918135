#pragma once

#include <QCoreApplication>

namespace tv::tessafix {

class UtilitySession;

// The commands that change the main program's settings, and About.
class SmallCommands {
    Q_DECLARE_TR_FUNCTIONS(SmallCommands)
public:
    // "Clear Position": the main window opens at the top left corner next time.
    static void clearPosition(UtilitySession& session);
    // "Delete Sorting": the register opens in its natural order next time.
    static void deleteSorting(UtilitySession& session);
    static void about(UtilitySession& session);
    static QString versionText();
    // Said at start when the main program runs beside this one.
    static QString runningWarning();
};

} // namespace tv::tessafix
