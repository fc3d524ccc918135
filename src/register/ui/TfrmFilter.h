#pragma once

#include "register/RegisterFilter.h"

#include <QDialog>
#include <QHash>
#include <functional>

class QLineEdit;
class QListWidget;
class QRadioButton;

namespace tv {
class Prompter;
}

namespace tv::ui {

// "Filter Register": one condition box for each field the filter may test, and whether all or
// any of the filled ones must hold. Ok refuses a condition it cannot read, then hands the filter to
// the keeper; either keeps the dialog open with what was typed.
class TfrmFilter final : public QDialog {
    Q_OBJECT
public:
    // Takes the filter at Ok (names and saves it); false keeps the dialog open.
    using Keeper = std::function<bool(const RegisterFilter&)>;
    TfrmFilter(const RegisterFilter& current, Prompter& prompter, QWidget* parent = nullptr);

    RegisterFilter filter() const;
    QLineEdit* conditionBox(const QString& field) const { return boxes_.value(field); }
    void setKeeper(Keeper keeper) { keeper_ = std::move(keeper); }
    void accept() override;

private:
    Prompter& prompter_;
    Keeper keeper_;
    QHash<QString, QLineEdit*> boxes_;
    QRadioButton* all_;
    QRadioButton* any_;
};

// "Select Filter": the saved filters' names. Delete takes a name off the list (after asking); Ok
// (or a double click) says which names went and which one was chosen.
class TfrmSelectFilter final : public QDialog {
    Q_OBJECT
public:
    TfrmSelectFilter(const QStringList& names, Prompter& prompter, QWidget* parent = nullptr);

    QStringList removedNames() const;
    QString chosenName() const;
    void removeSelected();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Prompter& prompter_;
    QStringList all_;
    QListWidget* list_;
};

} // namespace tv::ui
