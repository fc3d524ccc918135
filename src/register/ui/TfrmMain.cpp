#include "register/ui/TfrmMain.h"

#include "ledger/Records.h"
#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "platform/prompt/Prompter.h"

#include <QCloseEvent>
#include <QLabel>
#include <QStatusBar>

namespace tv::ui {

TfrmMain::TfrmMain(Context context, QWidget* parent)
    : QMainWindow(parent), context_(std::move(context)), userPanel_(new QLabel(this)),
      filterPanel_(new QLabel(QStringLiteral("No Filter"), this)) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tessavorn"));
    statusBar()->addPermanentWidget(userPanel_);
    statusBar()->addPermanentWidget(filterPanel_);
    settings_ = MainSettings::read(*context_.settings, logicalDpiY());
    applyPlacement();
    postingTimer_.setInterval(settings_.timer);
    if (context_.commandLine.repair && context_.repair) {
        context_.repair(context_.folders);
    }
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::applyPlacement() {
    setGeometry(settings_.left, settings_.top, settings_.width, settings_.height);
    if (settings_.maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

bool TfrmMain::Load() {
    postingTimer_.stop();
    try {
        Loader loader(context_.folders, *context_.prompter, *this, context_.firstUserName);
        if (loader.run(session_) == LoadOutcome::EndProgram) {
            return false;
        }
    } catch (const db::DbError& e) {
        show();
        context_.prompter->error(e.message());
        return true;
    }
    postingTimer_.start();
    return true;
}

std::optional<QString> TfrmMain::login(db::Database&) {
    context_.prompter->error(
        QStringLiteral("This data folder needs a login, which this version cannot show yet."));
    return std::nullopt;
}

std::optional<QString> TfrmMain::chooseFile(db::Database&, const UserRecord&, const QString& currentFileId) {
    return currentFileId;
}

bool TfrmMain::editNewFile(db::Database&, FileRecord&) {
    return false;
}

void TfrmMain::fileOpened(const FileRecord& file) {
    setWindowTitle(QStringLiteral("Tessavorn - ") + file.fileName);
    userPanel_->setText(QStringLiteral("User: ") + session_.user.name);
    show();
}

void TfrmMain::storeOnClose() {
    postingTimer_.stop();
    settings_.maximized = isMaximized();
    const QRect normal = normalGeometry();
    settings_.left = normal.x();
    settings_.top = normal.y();
    settings_.width = normal.width();
    settings_.height = normal.height();
    settings_.write(*context_.settings, logicalDpiY());
    if (session_.db && !session_.file.fileId.isEmpty()) {
        try {
            storeUserFile(*session_.db, session_.user.userId, session_.file.fileId);
        } catch (const db::DbError& e) {
            context_.prompter->error(e.message());
        }
    }
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (!closedOnce_) {
        closedOnce_ = true;
        storeOnClose();
    }
    event->accept();
}

} // namespace tv::ui
