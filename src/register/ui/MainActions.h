#pragma once

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

namespace tv::ui {

// Every command of the main window. One action per command serves the menu, the pop-up menu,
// the toolbar and the keyboard.
enum class Cmd {
    NewFile,
    OpenFile,
    SaveAs,
    Backup,
    Restore,
    Export,
    Repair,
    PrintSetup,
    Reports,
    Checks,
    CreateFilter,
    LoadFilter,
    CancelFilter,
    Exit,
    Add,
    AddUsingDate,
    Edit,
    Delete,
    Cleared,
    Copy,
    Tag,
    TagAll,
    UntagAll,
    Find,
    Sort,
    Password,
    Import,
    Reoccur,
    Calculator,
    TitleFont,
    GridFont,
    ColorFocus,
    ColorIncome,
    ColorExpense,
    ColorNegative,
    ColorTag,
    ColorAlternate,
    ColorBackground,
    ColorUncleared,
    LanguageEnglish,
    LanguageSpanish,
    Settings,
    HelpContents,
    CheckUpdate,
    About,
    MoveUp,
    MoveDown,
    ClearDatePlus,
    ClearDateMinus,
    ClearTimePlus,
    ClearTimeMinus,
    TimePlus,
    TimeMinus,
    Due,
    Categories,
    PayTypes,
    Payees,
    Memos,
    Subcategories,
    FooterBold,
    Reconcile,
    Reconciliations,
    ChartBalance,
    ChartSpending,
    ChartIncomeExpense,
    ChartPayees
};

// Splits a hint "short|long": the tooltip shows the short part, the status bar the long one.
struct Hint {
    QString shortText, longText;
    static Hint parse(const QString& hint);
};

// Builds the actions, menus, toolbar and pop-ups. A command is enabled only once a handler is
// wired to it and while its condition allows it.
class MainActions final : public QObject {
    Q_OBJECT
public:
    explicit MainActions(QMainWindow* window);

    QAction* action(Cmd cmd) const { return actions_.value(cmd); }
    void wire(Cmd cmd, std::function<void()> handler);
    bool isWired(Cmd cmd) const { return wired_.contains(cmd); }
    void setAllowed(Cmd cmd, bool allowed);
    void setHint(Cmd cmd, const QString& hint);
    // With "Insert Shortcut" off, Insert is no shortcut of the add commands.
    void setInsertShortcut(bool on);

    QMenu* toolsMenu() const { return tools_; }
    QMenu* gridPopup() const { return popup_; }
    QMenu* footerPopup() const { return footerPopup_; }
    QToolBar* toolbar() const { return toolbar_; }
    // Sets every text again in the language now installed.
    void retranslate();

private:
    // `text` and `hint` are untranslated texts, kept so that a language change can translate them again.
    QAction* make(Cmd cmd, const char* text, const QKeySequence& key = {}, const char* hint = nullptr);
    void translate(Cmd cmd);
    QMenu* menu(QWidget* parent, const char* title);
    void buildFileMenu(QMainWindow* w);
    void buildToolsMenu(QMainWindow* w);
    void buildReportsMenu(QMainWindow* w);
    void buildHelpMenu(QMainWindow* w);
    void buildToolbar(QMainWindow* w);
    void buildPopups(QMainWindow* w);
    QMenu* fontMenu(QWidget* parent);
    QMenu* colorMenu(QWidget* parent);
    void refreshEnabled(Cmd cmd);

    QMainWindow* window_;
    QHash<Cmd, QAction*> actions_;
    QHash<Cmd, bool> allowed_;
    QHash<Cmd, std::function<void()>> wired_;
    struct Source {
        const char* text = nullptr;
        const char* hint = nullptr;
    };
    QHash<Cmd, Source> sources_;
    QHash<Cmd, const char*> iconTexts_;
    QList<std::pair<QPointer<QMenu>, const char*>> menuTitles_;
    bool insertShortcut_ = false;
    QMenu* tools_ = nullptr;
    QMenu* popup_ = nullptr;
    QMenu* footerPopup_ = nullptr;
    QToolBar* toolbar_ = nullptr;
};

} // namespace tv::ui
