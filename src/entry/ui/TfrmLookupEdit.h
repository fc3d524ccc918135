#pragma once

#include "entry/LookupLists.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QLineEdit;

namespace tv::ui {

// The edit dialog of one lookup-list entry; one class serves the five lists.
class TfrmLookupEdit final : public QDialog {
    Q_OBJECT
public:
    // `check` runs at Ok and may refuse (it shows its own message).
    TfrmLookupEdit(ListKind kind, const QString& caption, ListItem entry, bool nameFixed,
                   std::function<bool(const ListItem&)> check, QWidget* parent = nullptr);

    ListItem entry() const;
    QLineEdit* nameBox() const { return name_; }
    QCheckBox* defaultBox() const { return default_; }
    void accept() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    ListKind kind_;
    ListItem entry_;
    std::function<bool(const ListItem&)> check_;
    QLineEdit* name_;
    QLineEdit* extras_[3] = {};
    QCheckBox* default_ = nullptr;
    QCheckBox* cleared_ = nullptr;
};

} // namespace tv::ui
