// The main window's side of logins, users and checkbook files.
#include "accounts/ui/TfrmFile.h"
#include "accounts/ui/TfrmFiles.h"
#include "accounts/ui/TfrmLogin.h"
#include "accounts/ui/TfrmUser.h"
#include "ledger/Clock.h"
#include "platform/db/Database.h"
#include "register/ui/TfrmMain.h"

#include <QAction>
#include <QCoreApplication>

namespace tv::ui {

std::optional<QString> TfrmMain::login(db::Database& db) {
    TfrmLogin dialog(db, *context_.prompter, *context_.settings, this);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.chosenUserId();
}

std::optional<QString> TfrmMain::chooseFile(db::Database& db, const UserRecord& user,
                                            const QString& currentFileId) {
    TfrmFiles files(db, user, currentFileId, *context_.prompter, *context_.settings, appClock(), this);
    files.exec();
    return files.outcome();
}

bool TfrmMain::editNewFile(db::Database& db, FileRecord& file) {
    setWindowTitle(QCoreApplication::translate("AccountCommands", "Tessavorn - Untitled"));
    TfrmFile dialog(db, file, *context_.prompter, appClock(), this);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    file = dialog.file();
    return true;
}

void TfrmMain::wireAccountCommands() {
    actions_->wire(Cmd::NewFile, [this] {
        if (!session_.db) {
            return;
        }
        runner_.run([this] {
            FileRecord fresh{{}, session_.user.userId, untitledFileName(), appClock().today(), {}, {}};
            TfrmFile dialog(*session_.db, fresh, *context_.prompter, appClock(), this);
            if (dialog.exec() != QDialog::Accepted) {
                return CommandOutcome{};
            }
            FileRecord file = dialog.file();
            insertFile(*session_.db, file);
            session_.file = file;
            showCurrentFile();
            return CommandOutcome{};
        });
    });
    actions_->wire(Cmd::OpenFile, [this] {
        if (!session_.db) {
            return;
        }
        runner_.run([this] {
            if (const auto chosen = chooseFile(*session_.db, session_.user, session_.file.fileId)) {
                if (const auto file = fileById(*session_.db, *chosen)) {
                    session_.file = *file;
                }
            }
            // The list may have changed the open file's name or balance, or deleted it.
            if (const auto file = fileById(*session_.db, session_.file.fileId)) {
                session_.file = *file;
            }
            showCurrentFile();
            return CommandOutcome{};
        });
    });
    actions_->setHint(Cmd::Password,
                      QCoreApplication::translate("AccountCommands", "Edit Password Settings"));
    actions_->wire(Cmd::Password, [this] {
        if (!session_.db) {
            return;
        }
        runner_.run([this] {
            TfrmUser dialog(*session_.db, *context_.prompter, session_.user.userId, this);
            if (dialog.exec() == QDialog::Accepted) {
                if (const auto user = userById(*session_.db, session_.user.userId)) {
                    session_.user = *user;
                    showCurrentFile();
                }
            }
            return CommandOutcome{};
        });
    });
}

} // namespace tv::ui
