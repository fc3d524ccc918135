/*
 * Creates one QAction per Cmd and places it in the menu bar, the toolbar and two pop-up menus,
 * reusing the same action wherever a command appears twice. make() is the single place where an
 * action is created and recorded in actions_, allowed_ and sources_. The untranslated texts are
 * kept so that retranslate() can rebuild every caption, hint, menu title and toolbar caption after
 * a language change. The constructor disables every action; an action is enabled only once wire()
 * gives it a handler and while setAllowed() has not turned it off.
 */
#include "register/ui/MainActions.h"

#include "register/ui/ToolIcons.h"

#include <QAction>
#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace tv::ui {

Hint Hint::parse(const QString& hint) {
    // Only the first bar splits: "Up|Move Transaction Up" gives "Up" and "Move Transaction Up",
    // and "a|b|c" gives "a" and "b|c".
    const int bar = hint.indexOf(QLatin1Char('|'));
    if (bar < 0) {
        // With no bar, the tooltip and the status bar show the same text.
        return {hint, hint};
    }
    return {hint.left(bar), hint.mid(bar + 1)};
}

MainActions::MainActions(QMainWindow* window) : QObject(window), window_(window) {
    // Order matters: the Reports, toolbar and pop-up builders reuse actions that the earlier
    // builders made.
    buildFileMenu(window);
    buildToolsMenu(window);
    buildReportsMenu(window);
    buildHelpMenu(window);
    buildToolbar(window);
    buildPopups(window);
    // Every action starts disabled and is added to the window, so its window-wide shortcut belongs
    // to the main window itself.
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        it.value()->setEnabled(false);
        window->addAction(it.value());
    }
}

QAction* MainActions::make(Cmd cmd, const char* text, const QKeySequence& key, const char* hint) {
    // Parented to the window, which owns and deletes it.
    auto* a = new QAction(window_);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    // Inserting replaces any earlier action for the same command, so the font and colour menus
    // check contains() before calling make() a second time.
    actions_.insert(cmd, a);
    // A command is allowed by default; only setAllowed() can forbid it.
    allowed_.insert(cmd, true);
    sources_.insert(cmd, {text, hint});
    translate(cmd);
    // The handler is looked up when the action fires, so a later wire() replaces it and an unwired
    // command does nothing.
    connect(a, &QAction::triggered, this, [this, cmd] {
        if (const auto handler = wired_.value(cmd)) {
            handler();
        }
    });
    return a;
}

void MainActions::translate(Cmd cmd) {
    const Source source = sources_.value(cmd);
    const QString text = tr(source.text);
    QAction* a = actions_.value(cmd);
    // With the Insert shortcut on, Add shows "\tIns" after its text only as a label; the key
    // itself belongs to Add using date.
    a->setText(cmd == Cmd::Add && insertShortcut_ ? text + QStringLiteral("\tIns") : text);
    // Without its own hint, the hint comes from the text with the accelerator and every "..."
    // removed, so "&Open..." becomes "Open".
    setHint(cmd, source.hint != nullptr
                     ? tr(source.hint)
                     : QString(text).remove(QLatin1Char('&')).remove(QStringLiteral("...")));
}

QMenu* MainActions::menu(QWidget* parent, const char* title) {
    auto* m = new QMenu(tr(title), parent);
    // The menu is held by a QPointer, so retranslate() skips any menu that has been destroyed.
    menuTitles_.append({m, title});
    return m;
}

void MainActions::retranslate() {
    // Every action make() created has a source entry, so each gets its text and hint again.
    for (auto it = sources_.cbegin(); it != sources_.cend(); ++it) {
        translate(it.key());
    }
    for (const auto& [m, title] : std::as_const(menuTitles_)) {
        if (m) {
            m->setTitle(tr(title));
        }
    }
    // Toolbar captions are kept apart from the action texts because they are shorter.
    for (auto it = iconTexts_.cbegin(); it != iconTexts_.cend(); ++it) {
        action(it.key())->setIconText(tr(it.value()));
    }
    // Needs toolbar_, which the constructor has already built.
    toolbar_->setWindowTitle(tr("Toolbar"));
}

void MainActions::setHint(Cmd cmd, const QString& hint) {
    // cmd must be one that make() has created, since the action is used without a check.
    QAction* a = actions_.value(cmd);
    const Hint h = Hint::parse(hint);
    a->setToolTip(h.shortText);
    a->setStatusTip(h.longText);
}

void MainActions::wire(Cmd cmd, std::function<void()> handler) {
    // A second wire() for the same command replaces the first handler.
    wired_.insert(cmd, std::move(handler));
    refreshEnabled(cmd);
}

void MainActions::setAllowed(Cmd cmd, bool allowed) {
    allowed_.insert(cmd, allowed);
    refreshEnabled(cmd);
}

void MainActions::refreshEnabled(Cmd cmd) {
    // A command missing from allowed_ counts as allowed.
    actions_.value(cmd)->setEnabled(wired_.contains(cmd) && allowed_.value(cmd, true));
}

void MainActions::setInsertShortcut(bool on) {
    // The Insert key itself runs Add using date; the Add items only show it.
    action(Cmd::Add)->setShortcut({});
    insertShortcut_ = on;
    translate(Cmd::Add);
    // F11 stays in both cases; Insert is added only when on.
    action(Cmd::AddUsingDate)
        ->setShortcuts(on ? QList<QKeySequence>{Qt::Key_F11, Qt::Key_Insert}
                          : QList<QKeySequence>{Qt::Key_F11});
}

void MainActions::buildFileMenu(QMainWindow* w) {
    // QT_TR_NOOP only marks the text for extraction; menu() and translate() do the translating,
    // both now and on a language change.
    QMenu* m = menu(w, QT_TR_NOOP("&File"));
    w->menuBar()->addMenu(m);
    m->addAction(make(Cmd::NewFile, QT_TR_NOOP("&New..."), Qt::CTRL | Qt::Key_N,
                      QT_TR_NOOP("New Checkbook Register File")));
    m->addAction(make(Cmd::OpenFile, QT_TR_NOOP("&Open..."), Qt::CTRL | Qt::Key_O,
                      QT_TR_NOOP("Open Checkbook Register File")));
    // No hint is given, so the hint becomes "Save Transactions As", derived from the text.
    m->addAction(make(Cmd::SaveAs, QT_TR_NOOP("&Save Transactions As..."), Qt::CTRL | Qt::Key_S));
    m->addSeparator();
    m->addAction(make(Cmd::Backup, QT_TR_NOOP("&Backup Database..."), Qt::CTRL | Qt::Key_B));
    m->addAction(make(Cmd::Restore, QT_TR_NOOP("&Restore Database..."), Qt::CTRL | Qt::Key_R));
    m->addAction(make(Cmd::Export, QT_TR_NOOP("&Export..."), Qt::Key_F8));
    m->addAction(make(Cmd::Repair, QT_TR_NOOP("Repair &Database")));
    m->addSeparator();
    m->addAction(make(Cmd::PrintSetup, QT_TR_NOOP("Print Setup")));
    m->addAction(make(Cmd::Reports, QT_TR_NOOP("&Print Reports..."), Qt::CTRL | Qt::Key_P,
                      QT_TR_NOOP("Print Reports")));
    // An empty key sequence is passed so that a hint can be given without a shortcut.
    m->addAction(make(Cmd::Checks, QT_TR_NOOP("Print Checks..."), {}, QT_TR_NOOP("Print Checks")));
    m->addSeparator();
    m->addAction(make(Cmd::CreateFilter, QT_TR_NOOP("Create New Filter"), {}, QT_TR_NOOP("Set Filter")));
    m->addAction(make(Cmd::LoadFilter, QT_TR_NOOP("Load/Delete Saved Filter")));
    m->addAction(make(Cmd::CancelFilter, QT_TR_NOOP("Cancel Active Filter")));
    m->addSeparator();
    m->addAction(make(Cmd::Exit, QT_TR_NOOP("E&xit Tessavorn"), Qt::CTRL | Qt::Key_X));
}

// Called for the Tools menu and again for the grid pop-up; the second call reuses the two font
// actions instead of making new ones.
QMenu* MainActions::fontMenu(QWidget* parent) {
    QMenu* m = menu(parent, QT_TR_NOOP("Font"));
    m->addAction(actions_.contains(Cmd::TitleFont) ? action(Cmd::TitleFont)
                                                   : make(Cmd::TitleFont, QT_TR_NOOP("Grid Title Font")));
    m->addAction(actions_.contains(Cmd::GridFont) ? action(Cmd::GridFont)
                                                  : make(Cmd::GridFont, QT_TR_NOOP("Grid Font")));
    return m;
}

QMenu* MainActions::colorMenu(QWidget* parent) {
    // Like the font menu, the second call reuses the colour actions already made.
    static const std::pair<Cmd, const char*> items[] = {
        {Cmd::ColorFocus, QT_TR_NOOP("Selected Row Color")},
        {Cmd::ColorIncome, QT_TR_NOOP("Income Text Color")},
        {Cmd::ColorExpense, QT_TR_NOOP("Expense Text Color")},
        {Cmd::ColorNegative, QT_TR_NOOP("Negative Balance Text Color")},
        {Cmd::ColorTag, QT_TR_NOOP("Tag Row Color")},
        {Cmd::ColorAlternate, QT_TR_NOOP("Alternating Row Color")},
        {Cmd::ColorBackground, QT_TR_NOOP("Grid Background Color")},
        {Cmd::ColorUncleared, QT_TR_NOOP("Uncleared Row Color")},
    };
    QMenu* m = menu(parent, QT_TR_NOOP("Color"));
    for (const auto& [cmd, text] : items) {
        m->addAction(actions_.contains(cmd) ? action(cmd) : make(cmd, text));
    }
    return m;
}

void MainActions::buildToolsMenu(QMainWindow* w) {
    // tools_ is kept so that toolsMenu() can hand the menu out.
    QMenu* m = tools_ = menu(w, QT_TR_NOOP("&Tools"));
    w->menuBar()->addMenu(m);
    // This Insert shortcut lasts only until setInsertShortcut() is called.
    m->addAction(
        make(Cmd::Add, QT_TR_NOOP("Add Transaction..."), Qt::Key_Insert, QT_TR_NOOP("Add New Transaction")));
    m->addAction(make(Cmd::AddUsingDate, QT_TR_NOOP("Add Transaction Using Date..."), Qt::Key_F11));
    m->addAction(make(Cmd::Edit, QT_TR_NOOP("Edit Transaction..."), Qt::CTRL | Qt::Key_E,
                      QT_TR_NOOP("Edit Selected Transaction")));
    m->addAction(make(Cmd::Delete, QT_TR_NOOP("Delete Transaction"), Qt::Key_Delete,
                      QT_TR_NOOP("Delete Selected Transaction")));
    m->addAction(make(Cmd::Cleared, QT_TR_NOOP("Cleared"), Qt::Key_F2));
    m->addAction(
        make(Cmd::Copy, QT_TR_NOOP("Copy Transaction"), Qt::Key_F9, QT_TR_NOOP("Copy Selected Transaction")));
    m->addAction(make(Cmd::Tag, QT_TR_NOOP("Tag"), Qt::Key_F3));
    m->addAction(make(Cmd::TagAll, QT_TR_NOOP("Tag All")));
    m->addAction(make(Cmd::UntagAll, QT_TR_NOOP("Untag All")));
    m->addSeparator();
    m->addAction(
        make(Cmd::Find, QT_TR_NOOP("Find..."), Qt::CTRL | Qt::Key_F, QT_TR_NOOP("Find Value in Register")));
    m->addAction(make(Cmd::Sort, QT_TR_NOOP("Sort..."), Qt::Key_F5, QT_TR_NOOP("Sort Transactions")));
    m->addAction(make(Cmd::Password, QT_TR_NOOP("Password..."), Qt::Key_F6));
    m->addAction(make(Cmd::Import, QT_TR_NOOP("Import Wizard..."), Qt::Key_F7, QT_TR_NOOP("Import Wizard")));
    m->addAction(make(Cmd::Reoccur, QT_TR_NOOP("Reoccurring Transactions..."), Qt::Key_F10,
                      QT_TR_NOOP("Manage Reoccurring Transactions")));
    m->addAction(make(Cmd::Reconcile, QT_TR_NOOP("&Reconcile..."), Qt::CTRL | Qt::SHIFT | Qt::Key_R,
                      QT_TR_NOOP("Reconcile with a Bank Statement")));
    m->addAction(make(Cmd::Reconciliations, QT_TR_NOOP("Reconciliations...")));
    m->addAction(
        make(Cmd::Calculator, QT_TR_NOOP("Calculator"), Qt::CTRL | Qt::Key_C, QT_TR_NOOP("Open Calculator")));
    m->addSeparator();
    m->addMenu(fontMenu(m));
    m->addMenu(colorMenu(m));
    QMenu* language = menu(m, QT_TR_NOOP("Language"));
    m->addMenu(language);
    // A QActionGroup is exclusive by default, so only one language can be checked.
    auto* languages = new QActionGroup(this);
    for (const auto& [cmd, text] : {std::pair{Cmd::LanguageEnglish, QT_TR_NOOP("English")},
                                    std::pair{Cmd::LanguageSpanish, QT_TR_NOOP("Spanish")}}) {
        QAction* a = make(cmd, text);
        a->setCheckable(true);
        languages->addAction(a);
        language->addAction(a);
    }
    m->addSeparator();
    m->addAction(make(Cmd::Settings, QT_TR_NOOP("&Settings"), Qt::Key_F4));
}

// Print Reports stays in the File menu too: one action in both.
void MainActions::buildReportsMenu(QMainWindow* w) {
    QMenu* m = menu(w, QT_TR_NOOP("&Reports"));
    w->menuBar()->addMenu(m);
    // Reuses the action made in buildFileMenu(), which must run first.
    m->addAction(action(Cmd::Reports));
    m->addSeparator();
    m->addAction(make(Cmd::ChartBalance, QT_TR_NOOP("Balance Over Time...")));
    m->addAction(make(Cmd::ChartSpending, QT_TR_NOOP("Spending by Category...")));
    m->addAction(make(Cmd::ChartIncomeExpense, QT_TR_NOOP("Income and Expense by Month...")));
    m->addAction(make(Cmd::ChartPayees, QT_TR_NOOP("Payees Ranked...")));
}

void MainActions::buildHelpMenu(QMainWindow* w) {
    QMenu* m = menu(w, QT_TR_NOOP("&Help"));
    w->menuBar()->addMenu(m);
    m->addAction(make(Cmd::HelpContents, QT_TR_NOOP("&Contents"), Qt::Key_F1));
    m->addAction(make(Cmd::CheckUpdate, QT_TR_NOOP("Check for Update...")));
    m->addAction(make(Cmd::About, QT_TR_NOOP("&About Tessavorn..."), Qt::CTRL | Qt::Key_A));
}

void MainActions::buildToolbar(QMainWindow* w) {
    // Move up and move down have no menu item here; they appear in the toolbar and the grid
    // pop-up, and their hints give the toolbar the short "Up" and "Down".
    make(Cmd::MoveUp, QT_TR_NOOP("Move Transaction Up"), Qt::CTRL | Qt::Key_U,
         QT_TR_NOOP("Up|Move Transaction Up"));
    make(Cmd::MoveDown, QT_TR_NOOP("Move Transaction Down"), Qt::CTRL | Qt::Key_D,
         QT_TR_NOOP("Down|Move Transaction Down"));
    // Translated here once and again in retranslate().
    toolbar_ = w->addToolBar(tr("Toolbar"));
    // QMainWindow needs an object name for each toolbar to save and restore its state.
    toolbar_->setObjectName(QStringLiteral("tbMain"));
    toolbar_->setMovable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->setIconSize(QSize(32, 32));
    // Each command in this table must already exist, since action() returns the stored action
    // without making one.
    const std::pair<Cmd, const char*> buttons[] = {
        {Cmd::NewFile, QT_TR_NOOP("New")},     {Cmd::OpenFile, QT_TR_NOOP("Open")},
        {Cmd::Reports, QT_TR_NOOP("Reports")}, {Cmd::Checks, QT_TR_NOOP("Checks")},
        {Cmd::Add, QT_TR_NOOP("Add")},         {Cmd::Edit, QT_TR_NOOP("Edit")},
        {Cmd::Delete, QT_TR_NOOP("Delete")},   {Cmd::Copy, QT_TR_NOOP("Copy")},
        {Cmd::Find, QT_TR_NOOP("Find")},       {Cmd::Import, QT_TR_NOOP("Import")},
        {Cmd::Sort, QT_TR_NOOP("Sort")},       {Cmd::CreateFilter, QT_TR_NOOP("Filter")},
        {Cmd::Reoccur, QT_TR_NOOP("Reoccur")}, {Cmd::Reconcile, QT_TR_NOOP("Reconcile")},
        {Cmd::Calculator, QT_TR_NOOP("Calc")}, {Cmd::MoveUp, QT_TR_NOOP("Up")},
        {Cmd::MoveDown, QT_TR_NOOP("Down")},
    };
    for (const auto& [cmd, caption] : buttons) {
        QAction* a = action(cmd);
        a->setIconText(tr(caption));
        // The images are named by the English caption.
        a->setIcon(toolIcon(QString::fromLatin1(caption)));
        // The raw caption is kept so that retranslate() can translate it again.
        iconTexts_.insert(cmd, caption);
        toolbar_->addAction(a);
    }
}

void MainActions::buildPopups(QMainWindow* w) {
    // The grid pop-up mostly reuses existing actions, so enabling one command affects its menu
    // item, button and pop-up item together.
    popup_ = new QMenu(w);
    popup_->addAction(action(Cmd::Add));
    popup_->addAction(action(Cmd::Edit));
    popup_->addAction(action(Cmd::Delete));
    popup_->addAction(action(Cmd::Cleared));
    popup_->addSeparator();
    popup_->addAction(
        make(Cmd::ClearDatePlus, QT_TR_NOOP("Increase Cleared Date 1 Day"), Qt::CTRL | Qt::Key_PageUp));
    popup_->addAction(
        make(Cmd::ClearDateMinus, QT_TR_NOOP("Decrease Cleared Date 1 Day"), Qt::CTRL | Qt::Key_PageDown));
    popup_->addAction(make(Cmd::ClearTimePlus, QT_TR_NOOP("Increase Cleared Time By 1 Hour"),
                           Qt::CTRL | Qt::ALT | Qt::Key_M));
    popup_->addAction(make(Cmd::ClearTimeMinus, QT_TR_NOOP("Decrease Cleared Time By 1 Hour"),
                           Qt::CTRL | Qt::ALT | Qt::Key_L));
    popup_->addAction(make(Cmd::TimePlus, QT_TR_NOOP("Increase Time By 1 Hour"), Qt::CTRL | Qt::Key_M));
    popup_->addAction(make(Cmd::TimeMinus, QT_TR_NOOP("Decrease Time By 1 Hour"), Qt::CTRL | Qt::Key_L));
    popup_->addAction(action(Cmd::Tag));
    popup_->addSeparator();
    popup_->addAction(make(Cmd::Due, QT_TR_NOOP("Due Transactions")));
    popup_->addAction(make(Cmd::Categories, QT_TR_NOOP("Categories")));
    popup_->addAction(make(Cmd::PayTypes, QT_TR_NOOP("Pay Types")));
    popup_->addAction(make(Cmd::Payees, QT_TR_NOOP("Payees")));
    popup_->addAction(make(Cmd::Memos, QT_TR_NOOP("Memos")));
    popup_->addAction(make(Cmd::Subcategories, QT_TR_NOOP("Subcategories")));
    popup_->addSeparator();
    // A second font menu and colour menu are built over the same actions; each is recorded
    // separately for retranslation.
    popup_->addMenu(fontMenu(popup_));
    popup_->addMenu(colorMenu(popup_));
    popup_->addSeparator();
    popup_->addAction(action(Cmd::MoveUp));
    popup_->addAction(action(Cmd::MoveDown));

    footerPopup_ = new QMenu(w);
    // Checkable, so the footer pop-up shows whether bold is on.
    QAction* bold = make(Cmd::FooterBold, QT_TR_NOOP("Bold"));
    bold->setCheckable(true);
    footerPopup_->addAction(bold);
}

} // namespace tv::ui
