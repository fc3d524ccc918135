#pragma once

#include "ledger/Folders.h"
#include "ledger/SettingsStore.h"
#include "ledger/Startup.h"
#include "register/MainSettings.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>

class QLabel;

namespace tv {
class Prompter;
}

namespace tv::ui {

// The program's home window. It owns the database connection, the current user and file, and
// the posting timer for the whole run.
class TfrmMain final : public QMainWindow, public LoadHooks {
    Q_OBJECT
public:
    struct Context {
        Folders folders;
        const SettingsStore* settings = nullptr;
        Prompter* prompter = nullptr;
        CommandLine commandLine;
        QString firstUserName;
        // Runs the repair asked for with "-r"; empty until a repair is available.
        std::function<void(const Folders&)> repair;
    };

    explicit TfrmMain(Context context, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // Load: false when the program is to end. Engine errors are shown and the window stays.
    bool Load();

    const Session& session() const { return session_; }
    const MainSettings& settings() const { return settings_; }
    QTimer& postingTimer() { return postingTimer_; }

    // LoadHooks
    std::optional<QString> login(db::Database& db) override;
    std::optional<QString> chooseFile(db::Database& db, const UserRecord& user,
                                      const QString& currentFileId) override;
    bool editNewFile(db::Database& db, FileRecord& file) override;
    void fileOpened(const FileRecord& file) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void applyPlacement();
    void storeOnClose();

    Context context_;
    MainSettings settings_;
    Session session_;
    QTimer postingTimer_;
    QLabel* userPanel_;
    QLabel* filterPanel_;
    bool closedOnce_ = false;
};

} // namespace tv::ui
