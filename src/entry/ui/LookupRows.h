#pragma once

#include "entry/LookupLists.h"
#include "entry/TransactionEditor.h"
#include "entry/ui/LookupCombo.h"

#include <QObject>
#include <functional>
#include <optional>

class QAction;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace tv {
class Prompter;
class SettingsStore;
} // namespace tv

namespace tv::db {
class Database;
}

namespace tv::ui {

// The five lookup rows of the transaction dialog and the template editor: label, box stopping at its
// field's width, Edit button with its function key, the "New ... Prompt" switches with their settings,
// and the payee autofill. The dialog says what its rows are bound to through Hooks.
class LookupRows final : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        // Copies the controls into the row, leniently, before anything looks at it.
        std::function<void()> readControls;
        std::function<std::optional<QString>(ListKind kind, const QString& typed)> notInList;
        // Leaving the payee box: the editor fills the rest of the row from the payee.
        std::function<void(const QString& payee)> payeeLeft;
        // Shows the row in every control of the dialog.
        std::function<void()> showRow;
        std::function<bool()> expenseChosen;
        // The transaction dialog shows its whole row again after a typed name was added.
        bool showRowAfterNewEntry = false;
    };
    // The hooks of a dialog bound to a TransactionEditor or a ReoccurEditor.
    template <class Editor>
    static Hooks editorHooks(Editor& editor, Prompter& prompter, std::function<void()> readControls,
                             std::function<void()> showRow) {
        Hooks h;
        h.readControls = std::move(readControls);
        h.notInList = [&editor, &prompter](ListKind kind, const QString& typed) {
            return editor.notInList(kind, typed, prompter);
        };
        h.payeeLeft = [&editor](const QString& payee) { editor.payeeLeft(payee); };
        h.showRow = std::move(showRow);
        h.expenseChosen = [&editor] { return editor.expenseChosen(); };
        return h;
    }
    using OpenList = std::function<void(ListKind kind, const QString& currentId, bool expense)>;

    // Reads the prompt switches into `prompts`, each from its setting or else from `defaults`.
    LookupRows(QWidget* dialog, db::Database& db, Prompter& prompter, SettingsStore& settings,
               EntrySettings& prompts, const EntrySettings& defaults, Hooks hooks);

    // Puts the rows into `grid` from `row` on; with `detailLines` three lines under payee and memo
    // show the entry's further texts. Returns the next free row.
    int addTo(QGridLayout* grid, int row, bool detailLines);

    LookupCombo* box(ListKind kind) const { return at(boxes_, kind); }
    QPushButton* editButton(ListKind kind) const { return at(edits_, kind); }
    QAction* promptAction(ListKind kind) const { return at(prompts_, kind); }
    QLabel* label(ListKind kind) const { return at(labels_, kind); }

    // The Edit buttons and their keys work once given.
    void setOpenList(OpenList openList);
    void setPayTypeEnabled(bool on);

    // Fills the boxes, payees and memos of the chosen direction only.
    void loadLists();
    template <class Row> void show(Row& row) {
        for (ListKind kind : kListKinds) {
            box(kind)->setCurrentId(lookupId(row, kind));
        }
        updateDetailLines();
    }
    template <class Row> void read(Row& row) const {
        for (ListKind kind : kListKinds) {
            lookupId(row, kind) = box(kind)->currentId();
        }
    }
    // Ok: every box takes its typed text; false when one could not (its error was shown).
    bool commitTyped();
    // Closing: the prompt switches go back to the settings.
    void storePrompts() const;

private:
    template <class T> static T* at(T* const (&items)[5], ListKind kind) {
        return items[static_cast<int>(kind)];
    }
    void buildRow(ListKind kind);
    void connectBoxes();
    void reloadList(ListKind kind);
    void openList(ListKind kind);
    void updateDetailLines();

    QWidget* dialog_;
    db::Database& db_;
    Prompter& prompter_;
    SettingsStore& settings_;
    EntrySettings& switches_;
    Hooks hooks_;
    OpenList openList_;
    bool payTypeEnabled_ = true;
    LookupCombo* boxes_[5] = {};
    QPushButton* edits_[5] = {};
    QAction* prompts_[5] = {};
    QLabel* labels_[5] = {};
    QLabel* payeeLines_[3] = {};
    QLabel* memoLines_[3] = {};
};

} // namespace tv::ui
