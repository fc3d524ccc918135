#pragma once

#include "ledger/Startup.h"
#include "register/ui/FeatureController.h"

namespace tv::ui {

// Logins, users and checkbook files: the load's dialogs and the New, Open and Password commands.
class AccountController final : public FeatureController, public LoadHooks {
public:
    explicit AccountController(FeatureContext& context);

    // LoadHooks
    std::optional<QString> login(db::Database& db) override;
    std::optional<QString> chooseFile(db::Database& db, const UserRecord& user,
                                      const QString& currentFileId) override;
    bool editNewFile(db::Database& db, FileRecord& file) override;
    void fileOpened(const FileRecord& file) override;
    void dataOpened(db::Database& db) override;
    bool repairData(const QString& dataFolder) override;

private:
    CommandOutcome newFile();
    CommandOutcome openFile();
    CommandOutcome editPassword();
};

} // namespace tv::ui
