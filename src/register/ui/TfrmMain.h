#pragma once

#include "ledger/Folders.h"
#include "ledger/SettingsStore.h"
#include "ledger/Startup.h"
#include "register/MainSettings.h"
#include "register/RefreshRegister.h"
#include "register/RegisterCommands.h"
#include "register/RegisterFilter.h"
#include "register/RegisterModel.h"
#include "register/ui/CommandRunner.h"
#include "register/ui/MainActions.h"

#include <QMainWindow>
#include <QTimer>
#include <functional>

class QLabel;

namespace tv {
class FilterFile;
class Prompter;
} // namespace tv

namespace tv::ui {

class RegisterGrid;

// The program's home window. It owns the database connection, the current user and file, the
// register view and the posting timer for the whole run.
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
    // Recalculates the register, keeping the row of `selectRegisterId` selected. Only the written
    // transactions are read again when `changes` names them and the sort and filter are unchanged.
    void RefreshRegister(const QString& selectRegisterId = {},
                         const RowChanges& changes = RowChanges::everything());

    const Session& session() const { return session_; }
    const MainSettings& settings() const { return settings_; }
    QTimer& postingTimer() { return postingTimer_; }
    RegisterModel& model() { return model_; }
    RegisterGrid* grid() const { return grid_; }
    MainActions& actions() { return *actions_; }
    const RefreshResult& lastRefresh() const { return lastRefresh_; }
    // Stand-ins for the colour and font dialogs, so that tests can answer them.
    std::function<QColor(const QColor& current, const QString& title)> colorChooser;
    std::function<QFont(const QFont& current, bool* ok)> fontChooser;
    QString footerText(int panel) const;
    QString statusText(int panel) const;
    QString selectedRegisterId() const;
    // A click on a column title, as the header reports it.
    void titleClicked(int column);
    // A tick of the posting timer: the posting pass, then the review of what came due. Nothing
    // happens while a dialog of this window is open.
    void postingTick();

    // LoadHooks
    std::optional<QString> login(db::Database& db) override;
    std::optional<QString> chooseFile(db::Database& db, const UserRecord& user,
                                      const QString& currentFileId) override;
    bool editNewFile(db::Database& db, FileRecord& file) override;
    void fileOpened(const FileRecord& file) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildFooter();
    void buildStatusBar();
    void applySettings();
    void wireCommands();
    void wireTransactionCommands();
    RegisterCommands commands() const;
    EntrySettings entrySettings() const;
    // Runs a command on the selected transaction; nothing happens on an empty register.
    void onSelected(const std::function<CommandOutcome(const QString& registerId)>& work);
    void addTransactions(bool usingDate);
    void editTransaction();
    void moveTransaction(int step);
    void openListFromRegister(ListKind kind);
    void wireAccountCommands();
    void wireFilterCommands();
    void createFilter();
    // Names and saves a filter typed in the filter window; false when it could not be saved.
    bool keepFilter(RegisterFilter typed, QString& savedName);
    void sortRegister();
    // Shows the register in a new sort order and stores it; the old order stays when it fails.
    void applySort(const QString& sort);
    void findTransaction();
    void wireSettingsCommands();
    void openSettings();
    // Shows `columns` in place of `shown` when they differ.
    void showColumns(const std::vector<GridColumn>& columns, const std::vector<GridColumn>& shown);
    void quickColor(QColor GridColors::*member, const QString& title);
    void quickFont(bool titles);
    // The grid's colours, background, indicator and shared widths from the settings.
    void applyGridLook();
    void loadSavedFilter();
    // Makes `name` the active filter (empty: none) and moves to the last row.
    CommandOutcome useFilter(const QString& name);
    void wireScheduleCommands();
    void openReoccurList();
    // The due window, or with "No Due Prompt" on for a posting pass, every new due row entered.
    CommandOutcome reviewDue(bool fromPass);
    void wireInterchangeCommands();
    void wireLanguageCommands();
    // The Language menu's tick on the language in use.
    void showLanguage();
    // Every text of the window again, after a language change.
    void retranslate();
    // Caption, status bar and a recalculation for the current file.
    void showCurrentFile();
    void showFileCaption();
    // Shows the transaction dialog; true on Ok.
    bool runTransactionDialog(TransactionEditor& editor, bool* repeat);
    // The outcome of a transaction dialog's command, which wrote `changes` unless lists were edited.
    CommandOutcome afterDialog(const QString& select, const RowChanges& changes) const;
    void updateRowCaptions();
    void updateMoveCommands();
    void showGridPopup(const QPoint& pos);
    void printSetup();
    void selectStartupPrinter();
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
    std::unique_ptr<FilterFile> filterFile_;
    bool closedOnce_ = false;
    bool posting_ = false;
    bool retranslatePending_ = false;
    // A lookup list window was opened from the transaction dialog now running.
    bool listsOpened_ = false;
};

} // namespace tv::ui
