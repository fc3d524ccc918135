/*
 * Builds the data utility's dialog: a grid of command buttons, a "More Commands" button whose menu
 * holds the same actions as the window's right-click menu, and a progress bar that the session
 * drives through a progress handler. Every button and menu action goes through run(), which
 * switches off all buttons and the context menu, runs the command under guarded() with the
 * session's prompter, clears the bar, and switches everything back on. "Restore 001" stays off
 * whenever no restore001 function was handed in. The window's width and height are read from the
 * session's ini at construction and written back in done(), both with the screen's logical DPI.
 */
#include "tessafix/ui/TfrmDataUtility.h"

#include "ledger/SettingsStore.h"
#include "platform/prompt/Guard.h"
#include "tessafix/BackupData.h"
#include "tessafix/CopyData.h"
#include "tessafix/FixIndexes.h"
#include "tessafix/FixLookup.h"
#include "tessafix/PrimaryKeys.h"
#include "tessafix/RepairData.h"
#include "tessafix/RestoreData.h"
#include "tessafix/SmallCommands.h"
#include "tessafix/UtilitySession.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tv::tessafix {

TfrmDataUtility::TfrmDataUtility(Context context, QWidget* parent)
    : QDialog(parent), c_(std::move(context)), bar_(new QProgressBar(this)) {
    setWindowTitle(tr("Data Utility - ") + c_.session->dataFolderText());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(SmallCommands::versionText(), this));
    addButtons();
    bar_->setRange(0, 100);
    bar_->setValue(0);
    layout->addWidget(bar_);
    layout->addStretch();
    addMenu();
    // The handler captures this, so the destructor replaces it with an empty one before the window
    // goes away.
    c_.session->setProgressHandler([this](int percent) { showProgress(percent); });
    // Both the read here and the write in done() pass the same logical DPI, so stored sizes are
    // handled consistently on each side.
    const int dpi = logicalDpiY();
    resize(c_.session->ini().read(keys::utilityWindow.width, dpi),
           c_.session->ini().read(keys::utilityWindow.height, dpi));
}

TfrmDataUtility::~TfrmDataUtility() {
    // The session outlives the window.
    c_.session->setProgressHandler({});
}

void TfrmDataUtility::addButtons() {
    UtilitySession& s = *c_.session;
    // The texts are only marked with QT_TR_NOOP here and are translated by tr() when each button
    // is made, so button() must be given translated text.
    const struct {
        const char* text;
        std::function<void()> command;
    } commands[] = {
        {QT_TR_NOOP("Backup Data"), [&s] { BackupData(s).run(); }},
        {QT_TR_NOOP("Restore Data"), [&s] { RestoreData(s).run(); }},
        {QT_TR_NOOP("Repair Data"), [&s] { RepairData(s).run(); }},
        {QT_TR_NOOP("Copy Data"), [&s] { CopyData(s).run(); }},
        {QT_TR_NOOP("Restore 001"), [this] { restore001(); }},
        {QT_TR_NOOP("Clear Position"), [&s] { SmallCommands::clearPosition(s); }},
        {QT_TR_NOOP("Fix Indexes"), [&s] { FixIndexes(s).run(); }},
        {QT_TR_NOOP("About"), [&s] { SmallCommands::about(s); }},
    };
    auto* grid = new QGridLayout;
    for (const auto& c : commands) {
        auto* b = new QPushButton(tr(c.text), this);
        // Only Exit is the default button, so Enter closes the window rather than starting a
        // command.
        b->setAutoDefault(false);
        // The command is copied into the slot because the table is local and is gone once
        // addButtons returns.
        connect(b, &QPushButton::clicked, this, [this, command = c.command] { run(command); });
        // Three buttons per row, by position: the eight commands take indices 0 to 7, which is
        // rows 0 to 2, and Exit, at index 8, lands in row 2, column 2.
        grid->addWidget(b, int(buttons_.size()) / 3, int(buttons_.size()) % 3);
        buttons_ << b;
    }
    button(tr("Restore 001"))->setEnabled(bool(c_.restore001));
    auto* exit = new QPushButton(tr("Exit"), this);
    exit->setDefault(true);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    grid->addWidget(exit, int(buttons_.size()) / 3, int(buttons_.size()) % 3);
    buttons_ << exit;
    // The cast holds only because the constructor set a QVBoxLayout on this dialog before calling
    // addButtons.
    static_cast<QVBoxLayout*>(layout())->addLayout(grid);
}

void TfrmDataUtility::addMenu() {
    UtilitySession& s = *c_.session;
    const struct {
        const char* text;
        std::function<void()> command;
    } items[] = {
        {QT_TR_NOOP("Update Primary Keys"), [&s] { UpdatePrimaryKeys(s).run(); }},
        {QT_TR_NOOP("Fix indexes"), [&s] { FixIndexes(s).run(); }},
        {QT_TR_NOOP("Fix Lookup"), [&s] { FixLookup(s).run(); }},
        {QT_TR_NOOP("Delete Sorting"), [&s] { SmallCommands::deleteSorting(s); }},
    };
    // A right-click menu nobody knows of: its commands are also behind a button on the window.
    auto* more = new QPushButton(tr("More Commands"), this);
    more->setAutoDefault(false);
    auto* menu = new QMenu(more);
    for (const auto& item : items) {
        // The actions are added to the window as well as to the menu, so the ActionsContextMenu
        // policy shows them on right-click and menuAction() finds them.
        auto* action = new QAction(tr(item.text), this);
        connect(action, &QAction::triggered, this, [this, command = item.command] { run(command); });
        addAction(action);
        menu->addAction(action);
    }
    more->setMenu(menu);
    // At this point the layout ends with the progress bar and the stretch, so count minus 2 puts
    // the button just above the bar.
    static_cast<QVBoxLayout*>(layout())->insertWidget(layout()->count() - 2, more);
    // Kept in buttons_ so run() switches it off with the others while a command works.
    buttons_ << more;
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Compares against the shown, translated text and returns the first match, or nullptr when none
// matches.
QPushButton* TfrmDataUtility::button(const QString& text) const {
    for (QPushButton* b : buttons_) {
        if (b->text() == text) {
            return b;
        }
    }
    return nullptr;
}

QAction* TfrmDataUtility::menuAction(const QString& text) const {
    for (QAction* a : actions()) {
        if (a->text() == text) {
            return a;
        }
    }
    return nullptr;
}

int TfrmDataUtility::progressValue() const {
    return bar_->value();
}

void TfrmDataUtility::run(const std::function<void()>& command) {
    for (QPushButton* b : buttons_) {
        b->setEnabled(false);
    }
    // With the context menu off, the right-click actions cannot start a second command while this
    // one runs.
    setContextMenuPolicy(Qt::NoContextMenu);
    guarded(c_.session->prompter(), command);
    showProgress(0);
    for (QPushButton* b : buttons_) {
        // Each button is re-enabled except "Restore 001", which comes back only when a restore001
        // function exists.
        b->setEnabled(b->text() != tr("Restore 001") || bool(c_.restore001));
    }
    setContextMenuPolicy(Qt::ActionsContextMenu);
    // reject() finishes the dialog, and main() connects finished to quit, so this ends the
    // program.
    if (c_.session->endRequested()) {
        reject();
    }
}

void TfrmDataUtility::restore001() {
    UtilitySession& s = *c_.session;
    // The restore runs with the session's connection closed and receives the data folder, the
    // start folder BackupData picks and a callback that drives this window's bar.
    s.withConnectionClosed([&] {
        c_.restore001(s.prompter(), s.folders().data, BackupData::startFolder(s),
                      [this](int percent) { showProgress(percent); });
    });
}

void TfrmDataUtility::showProgress(int percent) {
    // The bar starts again once the work is done.
    bar_->setValue(percent >= 100 ? 0 : qBound(0, percent, 100));
    // Input events are left out so the bar repaints during long work without a click starting
    // anything.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// done() is reached from both accept() and reject(), so the size is saved however the window
// closes.
void TfrmDataUtility::done(int result) {
    const int dpi = logicalDpiY();
    c_.session->ini().write(keys::utilityWindow.width, width(), dpi);
    c_.session->ini().write(keys::utilityWindow.height, height(), dpi);
    QDialog::done(result);
}

} // namespace tv::tessafix
