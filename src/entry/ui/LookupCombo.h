#pragma once

#include "entry/LookupLists.h"

#include <QComboBox>
#include <functional>

namespace tv::ui {

// A drop-down of one lookup list that accepts only its entries. Typing searches the list
// case-sensitively; a text that matches no entry goes to the not-in-list hook, which may add it.
class LookupCombo final : public QComboBox {
    Q_OBJECT
public:
    // The new entry's identifier, or nothing when the text is refused. `failed`: adding it raised an
    // error (already shown), so the box keeps the typed text for another try.
    struct Answer {
        std::optional<QString> id;
        bool failed = false;
    };
    using NotInList = std::function<Answer(const QString& typed)>;

    LookupCombo(ListKind kind, QWidget* parent = nullptr);

    ListKind kind() const { return kind_; }
    void setItems(const std::vector<ListItem>& items);
    void setNotInList(NotInList hook) { notInList_ = std::move(hook); }
    void setClearable(bool on) { clearable_ = on; }
    // The chosen entry's identifier; empty when none.
    QString currentId() const;
    void setCurrentId(const QString& id);
    // Resolves the typed text: an entry, empty, or the not-in-list rule. True when the text was accepted.
    bool commitText();
    // The last commit could not add the typed text because of an error; the text is still shown.
    bool commitFailed() const { return commitFailed_; }
    // Typing stops at the list's field width; line breaks and tabs pasted in become spaces.
    void setMaxLength(int length);

signals:
    void idChanged(const QString& id);

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void completeTyped(const QString& typed);
    Answer askNotInList(const QString& text);

    ListKind kind_;
    NotInList notInList_;
    bool clearable_ = true;
    QString committedId_;
    QString lastTyped_;
    bool commitFailed_ = false;
    // The not-in-list hook is running: the question it shows takes the focus from this box, and
    // that must not ask a second time.
    bool committing_ = false;
};

} // namespace tv::ui
