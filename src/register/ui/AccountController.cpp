#include "register/ui/AccountController.h"

#include "accounts/ui/TfrmFile.h"
#include "accounts/ui/TfrmFiles.h"
#include "accounts/ui/TfrmLogin.h"
#include "accounts/ui/TfrmUser.h"
#include "checks/ShippedTemplates.h"
#include "ledger/Clock.h"
#include "platform/db/Database.h"
#include "platform/prompt/ErrorLog.h"
#include "register/ui/MaintenanceController.h"

#include <QCoreApplication>
#include <QMainWindow>

namespace tv::ui {

AccountController::AccountController(FeatureContext& context) : FeatureController(context) {
    command(Cmd::NewFile, Needs::Database, [this] { return newFile(); });
    command(Cmd::OpenFile, Needs::Database, [this] { return openFile(); });
    c_.actions.setHint(Cmd::Password,
                       QCoreApplication::translate("AccountCommands", "Edit Password Settings"));
    command(Cmd::Password, Needs::Database, [this] { return editPassword(); });
}

std::optional<QString> AccountController::login(db::Database& db) {
    TfrmLogin dialog(db, c_.prompter, c_.store, &c_.window);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.chosenUserId();
}

std::optional<QString> AccountController::chooseFile(db::Database& db, const UserRecord& user,
                                                     const QString& currentFileId) {
    TfrmFiles files(db, user, currentFileId, c_.prompter, c_.store, appClock(), &c_.window);
    files.exec();
    return files.outcome();
}

bool AccountController::editNewFile(db::Database& db, FileRecord& file) {
    c_.window.setWindowTitle(QCoreApplication::translate("AccountCommands", "Tessavorn - Untitled"));
    TfrmFile dialog(db, file, c_.prompter, appClock(), &c_.window);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    file = dialog.file();
    return true;
}

// The shipped check templates of a new or older data folder; without them the program still runs.
void AccountController::dataOpened(db::Database& db) {
    try {
        checks::shipTemplates(db);
    } catch (const std::exception& e) {
        logError("shipping the check templates", e);
    }
}

bool AccountController::repairData(const QString& dataFolder) {
    return MaintenanceController::repairWithProgress(&c_.window, c_.prompter, dataFolder);
}

void AccountController::fileOpened(const FileRecord& file) {
    c_.session.file = file;
    c_.host.showCurrentFile();
    c_.window.show();
}

CommandOutcome AccountController::newFile() {
    FileRecord fresh{{}, c_.session.user.userId, untitledFileName(), appClock().today(), {}, {}};
    TfrmFile dialog(*c_.session.db, fresh, c_.prompter, appClock(), &c_.window);
    if (dialog.exec() != QDialog::Accepted) {
        return CommandOutcome{};
    }
    FileRecord file = dialog.file();
    insertFile(*c_.session.db, file);
    c_.session.file = file;
    c_.host.showCurrentFile();
    return CommandOutcome{};
}

CommandOutcome AccountController::openFile() {
    Session& s = c_.session;
    if (const auto chosen = chooseFile(*s.db, s.user, s.file.fileId)) {
        if (const auto file = fileById(*s.db, *chosen)) {
            s.file = *file;
        }
    }
    // The list may have changed the open file's name or balance, or deleted it.
    if (const auto file = fileById(*s.db, s.file.fileId)) {
        s.file = *file;
    }
    c_.host.showCurrentFile();
    return CommandOutcome{};
}

CommandOutcome AccountController::editPassword() {
    Session& s = c_.session;
    TfrmUser dialog(*s.db, c_.prompter, s.user.userId, &c_.window);
    if (dialog.exec() == QDialog::Accepted) {
        if (const auto user = userById(*s.db, s.user.userId)) {
            s.user = *user;
            c_.host.showCurrentFile();
        }
    }
    return CommandOutcome{};
}

} // namespace tv::ui
