/*
 * TfrmMain is the register window. It lays out the grid, a footer of total panels and a status bar
 * of three panels, and applies the stored MainSettings. Each feature belongs to a controller, and
 * all the controllers share one FeatureContext built over the window's session, model, grid,
 * actions and settings. Load() opens a file through Loader and starts the posting timer.
 * RefreshRegister() reloads the model's changed rows, resets the footer, filter panel and move
 * commands, and reselects a row. On close any controller may refuse; the first accepted close
 * stores placement, columns and the user's file, then runs the automatic backup.
 */
#include "register/ui/TfrmMain.h"

#include "ledger/RecordId.h"
#include "ledger/Records.h"
#include "platform/db/Database.h"
#include "platform/prompt/Guard.h"
#include "platform/prompt/Prompter.h"
#include "register/ColumnList.h"
#include "register/TitleSort.h"
#include "register/ui/AccountController.h"
#include "register/ui/ChartController.h"
#include "register/ui/CheckController.h"
#include "register/ui/HelpController.h"
#include "register/ui/InterchangeController.h"
#include "register/ui/MaintenanceController.h"
#include "register/ui/ReconcileController.h"
#include "register/ui/RegisterController.h"
#include "register/ui/RegisterGrid.h"
#include "register/ui/ReportController.h"
#include "register/ui/ScheduleController.h"
#include "register/ui/SettingsController.h"
#include "register/ui/ViewController.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QVBoxLayout>

namespace tv::ui {

namespace {

// Freezes the grid and shows the wait cursor for one scope, also when it is left by an error.
class Frozen {
public:
    // Each Frozen pushes one override cursor and pops one, so nested scopes stay balanced on Qt's
    // cursor stack.
    explicit Frozen(QWidget* w) : w_(w) {
        w_->setUpdatesEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~Frozen() {
        QApplication::restoreOverrideCursor();
        w_->setUpdatesEnabled(true);
    }

private:
    QWidget* w_;
};

} // namespace

// runner_ gets a callback that refreshes the register with the id and row changes it reports, so
// postings made on the timer show in the grid.
TfrmMain::TfrmMain(Context context, QWidget* parent)
    : QMainWindow(parent), context_(std::move(context)), grid_(new RegisterGrid(&model_)),
      actions_(new MainActions(this)),
      runner_(postingTimer_, *context_.prompter,
              [this](const QString& id, const RowChanges& changes) { RefreshRegister(id, changes); }),
      filterFile_(context_.folders.filterFile) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tessavorn"));
    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(grid_, 1);
    layout->addWidget(buildFooter());
    setCentralWidget(central);
    buildStatusBar();
    // Settings must be read before applySettings uses them and before the controllers are built
    // over them.
    settings_ = MainSettings::read(*context_.settings, logicalDpiY());
    applySettings();
    addControllers();
    wireGrid();
    // A repair asked for on the command line runs during construction, so before TessavornStart
    // calls Load and opens any file.
    if (context_.commandLine.repair) {
        maintenance_->repairBeforeLoad();
    }
}

TfrmMain::~TfrmMain() = default;

QWidget* TfrmMain::buildFooter() {
    auto* footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("pnlFooter"));
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(6, 4, 6, 4);
    // footer_ is walked by reference so each slot receives its new label; each panel gets stretch
    // 1, so they share the width equally.
    for (QLabel*& label : footer_) {
        label = new QLabel(footer);
        label->setAlignment(Qt::AlignCenter);
        label->setFrameShape(QFrame::StyledPanel);
        row->addWidget(label, 1);
    }
    footer->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(footer, &QWidget::customContextMenuRequested, this,
            [this, footer](const QPoint& p) { actions_->footerPopup()->exec(footer->mapToGlobal(p)); });
    return footer;
}

void TfrmMain::buildStatusBar() {
    const int widths[] = {250, 175, 175};
    for (int i = 0; i < 3; ++i) {
        status_[i] = new QLabel(this);
        // Minimum widths are given for 96 dpi and scaled, e.g. at 144 dpi the first panel gets
        // 250*144/96 = 375 pixels. Only the first panel stretches.
        status_[i]->setMinimumWidth(widths[i] * logicalDpiX() / 96);
        statusBar()->addWidget(status_[i], i == 0 ? 1 : 0);
    }
    // Starts with the filter text of a default RefreshResult, the same text retranslate shows when
    // no file is open.
    status_[2]->setText(RefreshResult().filterPanel);
}

void TfrmMain::applySettings() {
    // Stored placement that no longer fits the screen is brought back onto it.
    QRect placed(settings_.left, settings_.top, settings_.width, settings_.height);
    const QScreen* screen = QGuiApplication::screenAt(placed.center());
    if (!screen) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen) {
        const QRect area = screen->availableGeometry();
        // The size is capped at the available area and raised to at least 320x240, then the
        // position is clamped. E.g. in a 1920-wide area a 1000-wide window at left 1500 moves to
        // 1919-1000 = 919. qMax keeps the upper bound from falling below the lower one when the
        // window fills the area. With no screen at all the stored rectangle is used as it is.
        placed.setSize(placed.size().boundedTo(area.size()).expandedTo(QSize(320, 240)));
        placed.moveLeft(qBound(area.left(), placed.left(), qMax(area.left(), area.right() - placed.width())));
        placed.moveTop(qBound(area.top(), placed.top(), qMax(area.top(), area.bottom() - placed.height())));
    }
    setGeometry(placed);
    // Maximizing after setGeometry leaves the stored rectangle as the normal geometry that
    // storeOnClose reads back.
    if (settings_.maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
    postingTimer_.setInterval(settings_.timer);
    model_.setColors(settings_.colors);
    model_.setColumns(parseRegisterColumns(settings_.columns));
    grid_->setFonts(settings_.gridFont.toQFont(), settings_.titleFont.toQFont());
    // The model parses the stored column list first, and the grid then lays out from the model's
    // columns.
    grid_->applyColumns(model_.columns());
    grid_->setProportional(settings_.proportionalColumnResize);
    grid_->setIndicator(settings_.indicator);
    actions_->setInsertShortcut(settings_.insertShortcut);
    actions_->action(Cmd::FooterBold)->setChecked(settings_.footerBold);
    for (QLabel* label : footer_) {
        QFont f = label->font();
        f.setBold(settings_.footerBold);
        label->setFont(f);
    }
}

// accounts_, schedule_ and maintenance_ point into controllers_, which owns them. Load needs
// accounts_, postingTick needs schedule_, and repair and close need maintenance_.
void TfrmMain::addControllers() {
    features_.reset(new FeatureContext{*this, *this, session_, *context_.prompter, *context_.settings,
                                       settings_, context_.folders, model_, *grid_, *actions_, runner_,
                                       filterFile_, lastRefresh_, choosers_});
    auto accounts = std::make_unique<AccountController>(*features_);
    auto schedule = std::make_unique<ScheduleController>(*features_, postingTimer_);
    accounts_ = accounts.get();
    schedule_ = schedule.get();
    controllers_.push_back(std::move(accounts));
    controllers_.push_back(std::move(schedule));
    controllers_.push_back(std::make_unique<RegisterController>(*features_));
    controllers_.push_back(std::make_unique<ViewController>(*features_));
    controllers_.push_back(std::make_unique<SettingsController>(*features_));
    controllers_.push_back(std::make_unique<InterchangeController>(*features_));
    controllers_.push_back(std::make_unique<ReportController>(*features_));
    controllers_.push_back(std::make_unique<ChartController>(*features_));
    controllers_.push_back(std::make_unique<CheckController>(*features_));
    controllers_.push_back(std::make_unique<ReconcileController>(*features_));
    controllers_.push_back(std::make_unique<HelpController>(*features_));
    auto maintenance = std::make_unique<MaintenanceController>(*features_);
    maintenance_ = maintenance.get();
    controllers_.push_back(std::move(maintenance));
}

void TfrmMain::wireGrid() {
    // The Cleared and Tag captions depend on the current row, so they are set just before the
    // Tools menu or the grid popup opens rather than on every selection change.
    connect(actions_->toolsMenu(), &QMenu::aboutToShow, this, &TfrmMain::updateRowCaptions);
    grid_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        updateRowCaptions();
        updateMoveCommands();
        actions_->gridPopup()->exec(grid_->viewport()->mapToGlobal(pos));
    });
    connect(grid_, &QAbstractItemView::doubleClicked, this,
            [this] { actions_->action(Cmd::Edit)->trigger(); });
    // The header asks for each column which sort arrow to draw, using the sort settings and the
    // order of the last refresh.
    grid_->header()->setArrowSource([this](int column) {
        return sortArrowIndex(model_.fieldAt(column), settings_.sort, lastRefresh_.orderByLine);
    });
}

RefreshSettings TfrmMain::refreshSettings() const {
    return refreshSettingsOf(settings_);
}

// Does nothing without an open database. An empty id keeps the current selection; if that row is
// not among the visible rows, the first row is selected. The selection is made after Frozen ends,
// once updates are on again.
void TfrmMain::RefreshRegister(const QString& selectRegisterId, const RowChanges& changes) {
    if (!session_.db) {
        return;
    }
    const QString keep = selectRegisterId.isEmpty() ? selectedRegisterId() : selectRegisterId;
    {
        Frozen frozen(grid_);
        // lastRefresh_ feeds the footer texts, the filter panel, the move commands and the
        // header's sort arrows.
        lastRefresh_ = tv::RefreshChangedRows(*session_.db, session_.file.fileId, refreshSettings(), model_,
                                              &filterFile_, changes);
        footer_[0]->setText(lastRefresh_.beginningText);
        footer_[1]->setText(lastRefresh_.actualText);
        footer_[2]->setText(lastRefresh_.bankText);
        status_[2]->setText(lastRefresh_.filterPanel);
        actions_->action(Cmd::CreateFilter)
            ->setIcon(style()->standardIcon(lastRefresh_.filterActive ? QStyle::SP_DialogApplyButton
                                                                      : QStyle::SP_FileDialogListView));
        updateMoveCommands();
    }
    const int row = model_.visibleRowOf(keep);
    grid_->selectVisibleRow(row >= 0 ? row : 0);
    // Repaints the header so its sort arrows follow the new order.
    grid_->header()->viewport()->update();
}

void TfrmMain::updateMoveCommands() {
    // Move Up and Move Down are allowed only when the last refresh allows moving and the model has
    // at least one row.
    const bool on = lastRefresh_.moveEnabled && model_.rowCount() > 0;
    actions_->setAllowed(Cmd::MoveUp, on);
    actions_->setAllowed(Cmd::MoveDown, on);
    actions_->setHint(Cmd::MoveUp,
                      on ? tr("Move Transaction Up|Move Transaction Up")
                         : tr("Move Transaction Up Disabled|Enable: Sort button && remove all Sort Order"));
    actions_->setHint(Cmd::MoveDown,
                      on ? tr("Move Transaction Down|Move Transaction Down")
                         : tr("Move Transaction Down Disabled|Enable: Sort button && remove all Sort Order"));
}

// Empty when no row is current or the grid's row lies past the model's rows.
QString TfrmMain::selectedRegisterId() const {
    const int row = grid_->currentVisibleRow();
    return row >= 0 && row < model_.rowCount() ? model_.rowAt(row).registerId : QString();
}

void TfrmMain::updateRowCaptions() {
    const int row = grid_->currentVisibleRow();
    const bool has = row >= 0 && row < model_.rowCount();
    const bool cleared = has && model_.rowAt(row).isCleared();
    const bool tagged = has && model_.rowAt(row).tag;
    actions_->action(Cmd::Cleared)
        ->setText(cleared ? tr("Set Transaction Uncleared") : tr("Set Transaction Cleared"));
    actions_->action(Cmd::Tag)->setText(tagged ? tr("Untag Transaction") : tr("Tag Transaction"));
}

// Clears the pending flag first, so a language change arriving during this pass schedules another
// one. The header is told every column changed so it asks for its titles again.
void TfrmMain::retranslate() {
    retranslatePending_ = false;
    actions_->retranslate();
    updateRowCaptions();
    updateMoveCommands();
    if (model_.columnCount() > 0) {
        emit model_.headerDataChanged(Qt::Horizontal, 0, model_.columnCount() - 1);
    }
    if (session_.db && !session_.file.fileId.isEmpty()) {
        showFileCaption();
        // The totals and the filter panel are texts of the refresh; the rows in memory suffice.
        guarded(*context_.prompter, [this] { RefreshRegister({}, RowChanges::none()); });
    } else {
        status_[2]->setText(RefreshResult().filterPanel);
    }
}

void TfrmMain::changeEvent(QEvent* event) {
    // Installing a translator sends one event per translator: the texts are set again once.
    if (event->type() == QEvent::LanguageChange && !retranslatePending_) {
        retranslatePending_ = true;
        QTimer::singleShot(0, this, &TfrmMain::retranslate);
    }
    QMainWindow::changeEvent(event);
}

bool TfrmMain::event(QEvent* event) {
    // Action status tips go to the first panel, indented by two spaces, and an empty tip clears
    // it. Returning true keeps QMainWindow from showing the tip as a status bar message over the
    // panels.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent*>(event)->tip();
        status_[0]->setText(tip.isEmpty() ? QString() : QStringLiteral("  ") + tip);
        return true;
    }
    return QMainWindow::event(event);
}

QString TfrmMain::footerText(int panel) const {
    return footer_[panel]->text();
}

QString TfrmMain::statusText(int panel) const {
    return status_[panel]->text();
}

void TfrmMain::postingTick() {
    schedule_->postingTick();
}

// Posting stops while a file loads. EndProgram returns false so the caller ends the program. An
// exception instead shows the window and the error and returns true, so the program runs on.
bool TfrmMain::Load() {
    postingTimer_.stop();
    try {
        Loader loader(context_.folders, *context_.prompter, *accounts_, context_.firstUserName);
        if (loader.run(session_) == LoadOutcome::EndProgram) {
            return false;
        }
    } catch (const std::exception& e) {
        show();
        context_.prompter->error(errorMessage(e));
        return true;
    }
    // The active filter could not be applied: the register shows every row, and the user hears why.
    if (const QString problem = filterFile_.takeProblem(); !problem.isEmpty()) {
        context_.prompter->error(problem);
    }
    postingTimer_.start();
    return true;
}

// Clears the session, the model's rows and its source before loading again. If Load ends the
// program, closedOnce_ is set first so closeEvent stores nothing and skips the backup. quit is
// queued so it runs after this call returns.
bool TfrmMain::reload() {
    session_ = Session();
    model_.setRows({});
    model_.forgetSource();
    if (!Load()) {
        // Nothing to show: the program ends as after a cancelled login at start.
        closedOnce_ = true;
        close();
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
        return false;
    }
    return true;
}

void TfrmMain::showFileCaption() {
    setWindowTitle(tr("Tessavorn - %1").arg(session_.file.fileName));
    status_[1]->setText(tr("User: %1").arg(session_.user.name));
}

void TfrmMain::showCurrentFile() {
    showFileCaption();
    // An engine error, or a balance that cannot be held: shown, and the window stays.
    guarded(*context_.prompter, [this] { RefreshRegister(); });
    // Reports the unreadable amounts counted by the refresh: one gives the singular message, more
    // give the count, and zero says nothing.
    if (lastRefresh_.unreadableAmounts == 1) {
        context_.prompter->error(tr("One transaction of this file holds an amount that cannot be read. It "
                                    "shows \"unreadable\" and counts as 0 until you correct it; Repair "
                                    "Database lists it."));
    } else if (lastRefresh_.unreadableAmounts > 1) {
        context_.prompter->error(tr("%1 transactions of this file hold an amount that cannot be read. They "
                                    "show \"unreadable\" and count as 0 until you correct them; Repair "
                                    "Database lists them.")
                                     .arg(lastRefresh_.unreadableAmounts));
    }
}

// Posting stops first so no timed posting starts while settings and the database are written. The
// normal, unmaximized geometry is stored so a maximized window comes back at its last normal size.
void TfrmMain::storeOnClose() {
    postingTimer_.stop();
    settings_.maximized = isMaximized();
    const QRect normal = normalGeometry();
    settings_.left = normal.x();
    settings_.top = normal.y();
    settings_.width = normal.width();
    settings_.height = normal.height();
    settings_.columns = formatColumnList(grid_->currentColumns());
    settings_.write(*context_.settings, logicalDpiY());
    if (session_.db && !session_.file.fileId.isEmpty()) {
        // Each database step is guarded separately, so a failure storing the user's file does not
        // skip recording the identifiers.
        guarded(*context_.prompter,
                [this] { storeUserFile(*session_.db, session_.user.userId, session_.file.fileId); });
    }
    if (session_.db) {
        // An identifier handed out ahead of the clock (after a batch) whose row was then deleted
        // must not come again at the next start.
        guarded(*context_.prompter, [this] { recordIds().record(*session_.db); });
    }
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // The pass's progress window lets events through while its transaction is open; closing then
    // would write inside it.
    for (const auto& controller : controllers_) {
        // The first controller that refuses ends the check; nothing is stored, and the user can
        // try to close again later.
        if (!controller->canClose()) {
            event->ignore();
            return;
        }
    }
    // closedOnce_ makes the store and the backup happen once even if close arrives again, and not
    // at all after reload has ended the program.
    if (!closedOnce_) {
        closedOnce_ = true;
        storeOnClose();
        maintenance_->automaticBackup();
    }
    event->accept();
}

} // namespace tv::ui
