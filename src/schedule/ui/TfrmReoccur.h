#pragma once

#include "schedule/ReoccurEditor.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace tv {
class Clock;
class Prompter;
class SettingsStore;
} // namespace tv

namespace tv::db {
class Database;
}

namespace tv::ui {

class DateBox;
class LookupCombo;
class LookupRows;
class MoneyBox;

// The editor of one reoccurring transaction. It binds its controls to a ReoccurEditor, which holds
// every rule; Ok stores the template.
class TfrmReoccur final : public QDialog {
    Q_OBJECT
public:
    TfrmReoccur(db::Database& db, ReoccurEditor& editor, Prompter& prompter, SettingsStore& settings,
                const Clock& clock, QWidget* parent = nullptr);
    ~TfrmReoccur() override;

    void accept() override;
    void done(int result) override;
    // A lookup list window (F5, F6, F7, F9, F10) was opened: names shown elsewhere may have changed.
    bool listsOpened() const { return listsOpened_; }

    DateBox* nextDateBox() const { return nextDate_; }
    LookupCombo* box(ListKind kind) const;
    MoneyBox* amountBox() const { return amount_; }
    QComboBox* repeatBox() const { return repeat_; }
    QSpinBox* daysBeforeBox() const { return daysBefore_; }
    QComboBox* fileBox() const { return file_; }
    QRadioButton* expenseButton() const { return expense_; }
    QRadioButton* incomeButton() const { return income_; }
    QPushButton* editButton(ListKind kind) const;
    QAction* promptAction(ListKind kind) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // One grid of labels, fields and buttons, so that every field starts in the same place.
    void buildLookups(QGridLayout* grid);
    void buildDetails(QGridLayout* grid);
    void loadLists();
    void showRow();
    // Copies the controls into the template. Strict: a date or amount that cannot be read is refused.
    bool readControls(bool strict);
    void updateEnabling();

    db::Database& db_;
    ReoccurEditor& editor_;
    Prompter& prompter_;
    SettingsStore& settings_;
    const Clock& clock_;
    DateBox* nextDate_ = nullptr;
    QDate shownDate_;
    LookupRows* rows_ = nullptr;
    MoneyBox* amount_ = nullptr;
    QComboBox* repeat_ = nullptr;
    QSpinBox* daysBefore_ = nullptr;
    QComboBox* file_ = nullptr;
    QCheckBox* tax_ = nullptr;
    QRadioButton* expense_ = nullptr;
    QRadioButton* income_ = nullptr;
    bool listsOpened_ = false;
    bool stored_ = false;
};

} // namespace tv::ui
