/*
 * Keeps the chosen entry as an identifier held apart from the shown text. Typing only edits the
 * text; commitText turns it back into an identifier when Return is pressed, when an item is picked
 * from the drop-down, or when focus leaves while the drop-down is closed. setCurrentId is the only
 * place that changes committedId_, and it moves the shown row along with it. setItems rebuilds the
 * model and then restores the committed identifier. A text that matches no entry goes to the
 * not-in-list hook, and committing_ stops a second commit from starting while that hook runs.
 */
#include "entry/ui/LookupCombo.h"

#include "platform/ui/TextLimits.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTreeView>

namespace tv::ui {

namespace {
// Each row's identifier sits on its first cell under this role, where findData and itemData look
// for it.
constexpr int kIdRole = Qt::UserRole + 1;
}

LookupCombo::LookupCombo(ListKind kind, QWidget* parent) : QComboBox(parent), kind_(kind) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
    // The box owns this model, and setItems casts model() back to QStandardItemModel, so no other
    // model may be set.
    setModel(new QStandardItemModel(this));
    // Payees and memos show four columns in a tree view without root decoration, so the drop-down
    // reads as a table.
    if (kind == ListKind::Payee || kind == ListKind::Memo) {
        auto* view = new QTreeView(this);
        view->setRootIsDecorated(false);
        view->setAllColumnsShowFocus(true);
        view->header()->setStretchLastSection(true);
        setView(view);
    }
    // Our own incremental search: typing completes to the first entry that starts with the text,
    // letter case mattering; the default completer ignores case.
    setCompleter(nullptr);
    // textEdited fires only on user edits, not on setText, so the completion written by
    // completeTyped does not call it again.
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) { completeTyped(typed); });
    connect(lineEdit(), &QLineEdit::returnPressed, this, [this] { commitText(); });
    connect(this, qOverload<int>(&QComboBox::activated), this, [this](int) { commitText(); });
}

void LookupCombo::setItems(const std::vector<ListItem>& items) {
    // Taken before the model is cleared. setCurrentId below then reselects the same entry among
    // the new rows, or drops the choice if the entry is gone.
    const QString keep = committedId_;
    auto* m = static_cast<QStandardItemModel*>(model());
    m->clear();
    const bool columns = kind_ == ListKind::Payee || kind_ == ListKind::Memo;
    if (columns) {
        m->setHorizontalHeaderLabels(
            kind_ == ListKind::Payee
                ? QStringList{tr("Payee"), tr("Payee 2"), tr("Payee 3"), tr("Payee 4")}
                : QStringList{tr("Memo"), tr("Description 1"), tr("Description 2"), tr("Description 3")});
    }
    for (const ListItem& item : items) {
        QList<QStandardItem*> row{new QStandardItem(item.name)};
        row.front()->setData(item.id, kIdRole);
        if (columns) {
            row << new QStandardItem(item.extra1) << new QStandardItem(item.extra2)
                << new QStandardItem(item.extra3);
        }
        m->appendRow(row);
    }
    setCurrentId(keep);
}

QString LookupCombo::currentId() const {
    return committedId_;
}

void LookupCombo::setCurrentId(const QString& id) {
    committedId_ = id;
    // An empty identifier is never looked up: index -1 blanks the box.
    const int index = id.isEmpty() ? -1 : findData(id, kIdRole);
    setCurrentIndex(index);
    // An editable box keeps its text at index -1, so the text is cleared too, and currentId then
    // reports no entry.
    if (index < 0) {
        setEditText(QString());
        committedId_.clear();
    }
}

void LookupCombo::completeTyped(const QString& typed) {
    // Deleting must not bring the completion straight back.
    const bool deleting = typed.size() <= lastTyped_.size() && lastTyped_.startsWith(typed);
    lastTyped_ = typed;
    if (typed.isEmpty() || deleting) {
        return;
    }
    // An entry named exactly as typed wins: "Shell" must not become "Shell Gas" on Tab.
    if (findText(typed, Qt::MatchExactly | Qt::MatchCaseSensitive) >= 0) {
        return;
    }
    // The first entry in model order wins. Example: typing "Sh" before "Shell Gas" shows "Shell
    // Gas" with 7 characters selected from position 2, so the next key replaces them.
    for (int i = 0; i < count(); ++i) {
        const QString name = itemText(i);
        if (name.startsWith(typed, Qt::CaseSensitive) && name.size() > typed.size()) {
            lineEdit()->setText(name);
            lineEdit()->setSelection(int(typed.size()), int(name.size() - typed.size()));
            return;
        }
    }
}

void LookupCombo::setMaxLength(int length) {
    limitText(lineEdit(), length);
}

bool LookupCombo::commitText() {
    // The hook's own dialog takes the focus, and focusOutEvent would otherwise commit again.
    if (committing_) {
        return false;
    }
    commitFailed_ = false;
    const QString text = currentText();
    const int exact = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    QString id;
    if (exact >= 0) {
        id = itemData(exact, kIdRole).toString();
    } else if (text.isEmpty() && clearable_) {
        id.clear();
    } else if (text.isEmpty() || !notInList_) {
        setCurrentId(committedId_);
        return false;
    } else if (const Answer answer = askNotInList(text); answer.id) {
        id = *answer.id;
    } else if (answer.failed) {
        commitFailed_ = true;
        setEditText(text);
        return false;
    } else {
        // Refused: the box shows what it held before.
        const QString before = committedId_;
        setCurrentId(before);
        return false;
    }
    // Compared before setCurrentId overwrites committedId_.
    const bool changed = id != committedId_;
    // A new identifier from the hook is found only if the hook reloaded the items first; otherwise
    // the choice is cleared here.
    setCurrentId(id);
    if (changed) {
        emit idChanged(id);
    }
    return true;
}

LookupCombo::Answer LookupCombo::askNotInList(const QString& text) {
    // The Reset destructor clears the flag even when the hook throws.
    committing_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{committing_};
    return notInList_(text);
}

void LookupCombo::focusOutEvent(QFocusEvent* event) {
    // While the drop-down is open, the pick commits through activated instead.
    if (!view()->isVisible()) {
        commitText();
    }
    QComboBox::focusOutEvent(event);
}

} // namespace tv::ui
