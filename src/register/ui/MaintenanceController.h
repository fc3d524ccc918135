#pragma once

#include "register/ui/FeatureController.h"

class QWidget;

namespace tv::ui {

// Backup, restore and repair of the data folder, and the backup made when the window closes.
class MaintenanceController final : public FeatureController {
public:
    explicit MaintenanceController(FeatureContext& context);

    // The backup of a closing window, when the settings ask for it. Never stops the closing.
    void automaticBackup();
    // The repair asked for on the command line, before the data is loaded.
    void repairBeforeLoad();
    // Repairs the data folder under a progress window and shows what it found; false when it could
    // not. Used by the command, the command line and the load that finds tables missing.
    static bool repairWithProgress(QWidget* parent, Prompter& prompter, const QString& dataFolder);

private:
    CommandOutcome backupDatabase();
    CommandOutcome restoreDatabase();
    CommandOutcome repairDatabase();
    QString backupFolder() const;
    void rememberBackupFolder(const QString& archive);
};

} // namespace tv::ui
