#pragma once

#include "register/RowChanges.h"
#include "register/ui/CommandRunner.h"
#include "register/ui/MainActions.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>

class QMainWindow;

namespace tv {
class FilterFile;
class Prompter;
class RegisterModel;
class SettingsStore;
struct Folders;
struct MainSettings;
struct RefreshResult;
struct Session;
} // namespace tv

namespace tv::ui {

class RegisterGrid;

// What the main window does for its features.
class MainHost {
public:
    virtual void RefreshRegister(const QString& selectRegisterId, const RowChanges& changes) = 0;
    virtual QString selectedRegisterId() const = 0;
    // Caption, status bar and a recalculation for the current file.
    virtual void showCurrentFile() = 0;
    // The stored look again: fonts, colours, footer, shortcuts.
    virtual void applySettings() = 0;
    // The start-up load again, on a connection that has been closed: false when the program ends.
    virtual bool reload() = 0;

protected:
    ~MainHost() = default;
};

// Stand-ins for the colour and font dialogs, so that tests can answer them.
struct Choosers {
    std::function<QColor(const QColor& current, const QString& title)> color;
    std::function<QFont(const QFont& current, bool* ok)> font;
};

// The part of the main window a feature may use.
struct FeatureContext {
    QMainWindow& window;
    MainHost& host;
    Session& session;
    Prompter& prompter;
    SettingsStore& store;
    MainSettings& settings;
    const Folders& folders;
    RegisterModel& model;
    RegisterGrid& grid;
    MainActions& actions;
    CommandRunner& runner;
    FilterFile& filterFile;
    const RefreshResult& lastRefresh;
    Choosers& choosers;
};

// One feature's commands of the main window. A new feature is one controller, added to the
// main window's list.
class FeatureController {
public:
    explicit FeatureController(FeatureContext& context) : c_(context) {}
    virtual ~FeatureController() = default;
    FeatureController(const FeatureController&) = delete;
    FeatureController& operator=(const FeatureController&) = delete;

    // False while the feature is in the middle of work that closing the window would break.
    virtual bool canClose() const { return true; }

protected:
    enum class Needs {
        Nothing,
        Database, // a data folder is open
        Rows      // and the register shows at least one row
    };
    // Wires `cmd` to `work` run through the command runner; nothing happens until `needs` holds.
    void command(Cmd cmd, Needs needs, std::function<CommandOutcome()> work);
    bool holds(Needs needs) const;

    FeatureContext& c_;
};

} // namespace tv::ui
