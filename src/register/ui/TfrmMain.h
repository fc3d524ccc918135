#pragma once

#include "ledger/Folders.h"
#include "ledger/Startup.h"
#include "register/FilterFile.h"
#include "register/MainSettings.h"
#include "register/RefreshRegister.h"
#include "register/RegisterModel.h"
#include "register/ui/FeatureController.h"

#include <QMainWindow>
#include <QTimer>
#include <memory>
#include <vector>

class QLabel;

namespace tv::ui {

class AccountController;
class MaintenanceController;
class ScheduleController;

// What the program hands the main window at start.
struct MainWindowContext {
    Folders folders;
    SettingsStore* settings = nullptr;
    Prompter* prompter = nullptr;
    CommandLine commandLine;
    QString firstUserName;
};

// The program's home window: the register grid, its footer and status bar, the refresh, and the
// feature controllers that own the commands. It holds the database connection, the current user
// and file and the posting timer for the whole run.
class TfrmMain final : public QMainWindow, private MainHost {
    Q_OBJECT
public:
    using Context = MainWindowContext;

    explicit TfrmMain(Context context, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Load: false when the program is to end. Engine errors are shown and the window stays.
    bool Load();
    // Recalculates the register, keeping the row of `selectRegisterId` selected. Only the written
    // transactions are read again when `changes` names them and the sort and filter are unchanged.
    void RefreshRegister(const QString& selectRegisterId = {},
                         const RowChanges& changes = RowChanges::everything()) override;
    QString selectedRegisterId() const override;
    void postingTick();

    const Session& session() const { return session_; }
    const MainSettings& settings() const { return settings_; }
    QTimer& postingTimer() { return postingTimer_; }
    RegisterModel& model() { return model_; }
    RegisterGrid* grid() const { return grid_; }
    MainActions& actions() { return *actions_; }
    const RefreshResult& lastRefresh() const { return lastRefresh_; }
    Choosers& choosers() { return choosers_; }
    QString footerText(int panel) const;
    QString statusText(int panel) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildFooter();
    void buildStatusBar();
    void applySettings() override;
    void addControllers();
    void wireGrid();
    // Every text of the window again, after a language change.
    void retranslate();
    void showCurrentFile() override;
    bool reload() override;
    void showFileCaption();
    void updateRowCaptions();
    void updateMoveCommands();
    void storeOnClose();
    RefreshSettings refreshSettings() const;

    Context context_;
    MainSettings settings_;
    Session session_;
    RegisterModel model_;
    RegisterGrid* grid_;
    MainActions* actions_;
    QLabel* footer_[3];
    QLabel* status_[3];
    QTimer postingTimer_;
    CommandRunner runner_;
    RefreshResult lastRefresh_;
    FilterFile filterFile_;
    Choosers choosers_;
    std::unique_ptr<FeatureContext> features_;
    std::vector<std::unique_ptr<FeatureController>> controllers_;
    AccountController* accounts_ = nullptr;
    ScheduleController* schedule_ = nullptr;
    MaintenanceController* maintenance_ = nullptr;
    bool closedOnce_ = false;
    bool retranslatePending_ = false;
};

} // namespace tv::ui
