/*
 * Holds the main program's small commands. Two confirm and then write a main settings key; the
 * others build texts for About and for the warning shown when the main program runs.
 */
#include "tessafix/SmallCommands.h"

#include "ledger/SettingsStore.h"
#include "platform/prompt/Prompter.h"
#include "tessafix/UtilitySession.h"

namespace tv::tessafix {

void SmallCommands::clearPosition(UtilitySession& session) {
    if (session.prompter().confirm(tr("Clear main screen Left and Top?"))) {
        // Both keys are written, to 1, and only after the user confirms.
        session.mainSettings().write(keys::mainLeft, 1);
        session.mainSettings().write(keys::mainTop, 1);
    }
}

void SmallCommands::deleteSorting(UtilitySession& session) {
    if (session.prompter().confirm(tr("Clear Sorting?"))) {
        // The sort key is set to an empty string rather than removed.
        session.mainSettings().write(keys::sort, QString());
    }
}

QString SmallCommands::versionText() {
    return tr("Version ") + QCoreApplication::applicationVersion();
}

void SmallCommands::about(UtilitySession& session) {
    session.prompter().information(tr("Data Utility for Tessavorn") + QLatin1Char('\n') + versionText());
}

QString SmallCommands::runningWarning() {
    return tr("It appears that Tessavorn is also running.") + QStringLiteral("\n\n") +
           tr("Make sure Tessavorn is closed before using the command buttons.");
}

} // namespace tv::tessafix
