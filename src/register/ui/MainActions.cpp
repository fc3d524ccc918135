#include "register/ui/MainActions.h"

#include "register/ui/ToolIcons.h"

#include <QAction>
#include <QMainWindow>
#include <QMenuBar>
#include <QToolBar>

namespace tv::ui {

Hint Hint::parse(const QString& hint) {
    const int bar = hint.indexOf(QLatin1Char('|'));
    if (bar < 0) {
        return {hint, hint};
    }
    return {hint.left(bar), hint.mid(bar + 1)};
}

MainActions::MainActions(QMainWindow* window) : QObject(window), window_(window) {
    buildFileMenu(window);
    buildToolsMenu(window);
    buildHelpMenu(window);
    buildToolbar(window);
    buildPopups(window);
    for (auto it = actions_.cbegin(); it != actions_.cend(); ++it) {
        it.value()->setEnabled(false);
        window->addAction(it.value());
    }
}

QAction* MainActions::make(Cmd cmd, const QString& text, const QKeySequence& key, const QString& hint) {
    auto* a = new QAction(text, window_);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    actions_.insert(cmd, a);
    allowed_.insert(cmd, true);
    setHint(cmd,
            hint.isEmpty() ? QString(text).remove(QLatin1Char('&')).remove(QStringLiteral("...")) : hint);
    connect(a, &QAction::triggered, this, [this, cmd] {
        if (const auto handler = wired_.value(cmd)) {
            handler();
        }
    });
    return a;
}

void MainActions::setHint(Cmd cmd, const QString& hint) {
    QAction* a = actions_.value(cmd);
    const Hint h = Hint::parse(hint);
    a->setToolTip(h.shortText);
    a->setStatusTip(h.longText);
}

void MainActions::wire(Cmd cmd, std::function<void()> handler) {
    wired_.insert(cmd, std::move(handler));
    refreshEnabled(cmd);
}

void MainActions::setAllowed(Cmd cmd, bool allowed) {
    allowed_.insert(cmd, allowed);
    refreshEnabled(cmd);
}

void MainActions::refreshEnabled(Cmd cmd) {
    actions_.value(cmd)->setEnabled(wired_.contains(cmd) && allowed_.value(cmd, true));
}

void MainActions::setInsertShortcut(bool on) {
    // The Insert key itself runs Add using date; the Add items only show it.
    action(Cmd::Add)->setShortcut({});
    action(Cmd::Add)->setText(on ? QStringLiteral("Add Transaction...\tIns")
                                 : QStringLiteral("Add Transaction..."));
    action(Cmd::AddUsingDate)
        ->setShortcuts(on ? QList<QKeySequence>{Qt::Key_F11, Qt::Key_Insert}
                          : QList<QKeySequence>{Qt::Key_F11});
}

void MainActions::buildFileMenu(QMainWindow* w) {
    QMenu* m = w->menuBar()->addMenu(QStringLiteral("&File"));
    m->addAction(make(Cmd::NewFile, QStringLiteral("&New..."), Qt::CTRL | Qt::Key_N,
                      QStringLiteral("New Checkbook Register File")));
    m->addAction(make(Cmd::OpenFile, QStringLiteral("&Open..."), Qt::CTRL | Qt::Key_O,
                      QStringLiteral("Open Checkbook Register File")));
    m->addAction(make(Cmd::SaveAs, QStringLiteral("&Save Transactions As..."), Qt::CTRL | Qt::Key_S));
    m->addSeparator();
    m->addAction(make(Cmd::Backup, QStringLiteral("&Backup Database..."), Qt::CTRL | Qt::Key_B));
    m->addAction(make(Cmd::Restore, QStringLiteral("&Restore Database..."), Qt::CTRL | Qt::Key_R));
    m->addAction(make(Cmd::Export, QStringLiteral("&Export..."), Qt::Key_F8));
    m->addAction(make(Cmd::Repair, QStringLiteral("Repair &Database")));
    m->addSeparator();
    m->addAction(make(Cmd::PrintSetup, QStringLiteral("Print Setup")));
    m->addAction(make(Cmd::Reports, QStringLiteral("&Print Reports..."), Qt::CTRL | Qt::Key_P,
                      QStringLiteral("Print Reports")));
    m->addAction(make(Cmd::Checks, QStringLiteral("Print Checks..."), {}, QStringLiteral("Print Checks")));
    m->addSeparator();
    m->addAction(
        make(Cmd::CreateFilter, QStringLiteral("Create New Filter"), {}, QStringLiteral("Set Filter")));
    m->addAction(make(Cmd::LoadFilter, QStringLiteral("Load/Delete Saved Filter")));
    m->addAction(make(Cmd::CancelFilter, QStringLiteral("Cancel Active Filter")));
    m->addSeparator();
    m->addAction(make(Cmd::Exit, QStringLiteral("E&xit Tessavorn"), Qt::CTRL | Qt::Key_X));
}

QMenu* MainActions::fontMenu(QWidget* parent) {
    auto* m = new QMenu(QStringLiteral("Font"), parent);
    m->addAction(actions_.contains(Cmd::TitleFont) ? action(Cmd::TitleFont)
                                                   : make(Cmd::TitleFont, QStringLiteral("Grid Title Font")));
    m->addAction(actions_.contains(Cmd::GridFont) ? action(Cmd::GridFont)
                                                  : make(Cmd::GridFont, QStringLiteral("Grid Font")));
    return m;
}

QMenu* MainActions::colorMenu(QWidget* parent) {
    static const std::pair<Cmd, const char*> items[] = {
        {Cmd::ColorFocus, "Selected Row Color"},
        {Cmd::ColorIncome, "Income Text Color"},
        {Cmd::ColorExpense, "Expense Text Color"},
        {Cmd::ColorNegative, "Negative Balance Text Color"},
        {Cmd::ColorTag, "Tag Row Color"},
        {Cmd::ColorAlternate, "Alternating Row Color"},
        {Cmd::ColorBackground, "Grid Background Color"},
        {Cmd::ColorUncleared, "Uncleared Row Color"},
    };
    auto* m = new QMenu(QStringLiteral("Color"), parent);
    for (const auto& [cmd, text] : items) {
        m->addAction(actions_.contains(cmd) ? action(cmd) : make(cmd, QString::fromLatin1(text)));
    }
    return m;
}

void MainActions::buildToolsMenu(QMainWindow* w) {
    QMenu* m = tools_ = w->menuBar()->addMenu(QStringLiteral("&Tools"));
    m->addAction(make(Cmd::Add, QStringLiteral("Add Transaction..."), Qt::Key_Insert,
                      QStringLiteral("Add New Transaction")));
    m->addAction(make(Cmd::AddUsingDate, QStringLiteral("Add Transaction Using Date..."), Qt::Key_F11));
    m->addAction(make(Cmd::Edit, QStringLiteral("Edit Transaction..."), Qt::CTRL | Qt::Key_E,
                      QStringLiteral("Edit Selected Transaction")));
    m->addAction(make(Cmd::Delete, QStringLiteral("Delete Transaction"), Qt::Key_Delete,
                      QStringLiteral("Delete Selected Transaction")));
    m->addAction(make(Cmd::Cleared, QStringLiteral("Cleared"), Qt::Key_F2));
    m->addAction(make(Cmd::Copy, QStringLiteral("Copy Transaction"), Qt::Key_F9,
                      QStringLiteral("Copy Selected Transaction")));
    m->addAction(make(Cmd::Tag, QStringLiteral("Tag"), Qt::Key_F3));
    m->addAction(make(Cmd::TagAll, QStringLiteral("Tag All")));
    m->addAction(make(Cmd::UntagAll, QStringLiteral("Untag All")));
    m->addSeparator();
    m->addAction(make(Cmd::Find, QStringLiteral("Find..."), Qt::CTRL | Qt::Key_F,
                      QStringLiteral("Find Value in Register")));
    m->addAction(make(Cmd::Sort, QStringLiteral("Sort..."), Qt::Key_F5, QStringLiteral("Sort Transactions")));
    m->addAction(make(Cmd::Password, QStringLiteral("Password..."), Qt::Key_F6));
    m->addAction(
        make(Cmd::Import, QStringLiteral("Import Wizard..."), Qt::Key_F7, QStringLiteral("Import Wizard")));
    m->addAction(make(Cmd::Reoccur, QStringLiteral("Reoccurring Transactions..."), Qt::Key_F10,
                      QStringLiteral("Manage Reoccurring Transactions")));
    m->addAction(make(Cmd::Calculator, QStringLiteral("Calculator"), Qt::CTRL | Qt::Key_C,
                      QStringLiteral("Open Calculator")));
    m->addSeparator();
    m->addMenu(fontMenu(m));
    m->addMenu(colorMenu(m));
    QMenu* language = m->addMenu(QStringLiteral("Language"));
    language->addAction(make(Cmd::LanguageEnglish, QStringLiteral("English")));
    language->addAction(make(Cmd::LanguageSpanish, QStringLiteral("Spanish")));
    m->addSeparator();
    m->addAction(make(Cmd::Settings, QStringLiteral("&Settings"), Qt::Key_F4));
}

void MainActions::buildHelpMenu(QMainWindow* w) {
    QMenu* m = w->menuBar()->addMenu(QStringLiteral("&Help"));
    m->addAction(make(Cmd::HelpContents, QStringLiteral("&Contents"), Qt::Key_F1));
    m->addAction(make(Cmd::CheckUpdate, QStringLiteral("Check for Update...")));
    m->addAction(make(Cmd::About, QStringLiteral("&About Tessavorn..."), Qt::CTRL | Qt::Key_A));
}

void MainActions::buildToolbar(QMainWindow* w) {
    make(Cmd::MoveUp, QStringLiteral("Move Transaction Up"), Qt::CTRL | Qt::Key_U,
         QStringLiteral("Up|Move Transaction Up"));
    make(Cmd::MoveDown, QStringLiteral("Move Transaction Down"), Qt::CTRL | Qt::Key_D,
         QStringLiteral("Down|Move Transaction Down"));
    toolbar_ = w->addToolBar(QStringLiteral("Toolbar"));
    toolbar_->setObjectName(QStringLiteral("tbMain"));
    toolbar_->setMovable(false);
    toolbar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar_->setIconSize(QSize(32, 32));
    const std::pair<Cmd, const char*> buttons[] = {
        {Cmd::NewFile, "New"},     {Cmd::OpenFile, "Open"},   {Cmd::Reports, "Reports"},
        {Cmd::Checks, "Checks"},   {Cmd::Add, "Add"},         {Cmd::Edit, "Edit"},
        {Cmd::Delete, "Delete"},   {Cmd::Copy, "Copy"},       {Cmd::Find, "Find"},
        {Cmd::Import, "Import"},   {Cmd::Sort, "Sort"},       {Cmd::CreateFilter, "Filter"},
        {Cmd::Reoccur, "Reoccur"}, {Cmd::Calculator, "Calc"}, {Cmd::MoveUp, "Up"},
        {Cmd::MoveDown, "Down"},
    };
    for (const auto& [cmd, caption] : buttons) {
        QAction* a = action(cmd);
        a->setIconText(QString::fromLatin1(caption));
        a->setIcon(toolIcon(QString::fromLatin1(caption)));
        toolbar_->addAction(a);
    }
}

void MainActions::buildPopups(QMainWindow* w) {
    popup_ = new QMenu(w);
    popup_->addAction(action(Cmd::Add));
    popup_->addAction(action(Cmd::Edit));
    popup_->addAction(action(Cmd::Delete));
    popup_->addAction(action(Cmd::Cleared));
    popup_->addSeparator();
    popup_->addAction(
        make(Cmd::ClearDatePlus, QStringLiteral("Increase Cleared Date 1 Day"), Qt::CTRL | Qt::Key_PageUp));
    popup_->addAction(make(Cmd::ClearDateMinus, QStringLiteral("Decrease Cleared Date 1 Day"),
                           Qt::CTRL | Qt::Key_PageDown));
    popup_->addAction(make(Cmd::ClearTimePlus, QStringLiteral("Increase Cleared Time By 1 Hour"),
                           Qt::CTRL | Qt::ALT | Qt::Key_M));
    popup_->addAction(make(Cmd::ClearTimeMinus, QStringLiteral("Decrease Cleared Time By 1 Hour"),
                           Qt::CTRL | Qt::ALT | Qt::Key_L));
    popup_->addAction(make(Cmd::TimePlus, QStringLiteral("Increase Time By 1 Hour"), Qt::CTRL | Qt::Key_M));
    popup_->addAction(make(Cmd::TimeMinus, QStringLiteral("Decrease Time By 1 Hour"), Qt::CTRL | Qt::Key_L));
    popup_->addAction(action(Cmd::Tag));
    popup_->addSeparator();
    popup_->addAction(make(Cmd::Due, QStringLiteral("Due Transactions")));
    popup_->addAction(make(Cmd::Categories, QStringLiteral("Categories")));
    popup_->addAction(make(Cmd::PayTypes, QStringLiteral("Pay Types")));
    popup_->addAction(make(Cmd::Payees, QStringLiteral("Payees")));
    popup_->addAction(make(Cmd::Memos, QStringLiteral("Memos")));
    popup_->addAction(make(Cmd::Subcategories, QStringLiteral("Subcategories")));
    popup_->addSeparator();
    popup_->addMenu(fontMenu(popup_));
    popup_->addMenu(colorMenu(popup_));
    popup_->addSeparator();
    popup_->addAction(action(Cmd::MoveUp));
    popup_->addAction(action(Cmd::MoveDown));

    footerPopup_ = new QMenu(w);
    QAction* bold = make(Cmd::FooterBold, QStringLiteral("Bold"));
    bold->setCheckable(true);
    footerPopup_->addAction(bold);
}

} // namespace tv::ui
