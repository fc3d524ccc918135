#pragma once

#include "entry/TransactionEditor.h"

#include <QDialog>

class QAction;
class QActionGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTimeEdit;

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
class TimeBox;

// The window in which one transaction is typed in or changed. It binds its controls to a
// TransactionEditor, which holds every rule.
class TfrmTransaction final : public QDialog {
    Q_OBJECT
public:
    TfrmTransaction(db::Database& db, TransactionEditor& editor, Prompter& prompter, SettingsStore& settings,
                    const Clock& clock, QWidget* parent = nullptr);
    ~TfrmTransaction() override;

    bool repeatTicked() const;
    void setRepeat(bool on);
    // Ok: copies the controls into the row and runs the checks; closes on success.
    void accept() override;
    void done(int result) override;
    // Split (F8): stores the row, opens the split window, then shows the split total.
    void split();

    // The list windows (F5, F6, F7, F9, F10) and the split window (F8); the buttons work once given.
    using OpenList = std::function<void(ListKind kind, const QString& currentId, bool expense)>;
    using OpenSplits = std::function<void(const QStringList& header)>;
    void setOpeners(OpenList openList, OpenSplits openSplits);

    // Controls, named for tests and for the focus setting.
    DateBox* dateBox() const { return date_; }
    LookupCombo* box(ListKind kind) const;
    QSpinBox* checkNoBox() const { return checkNo_; }
    MoneyBox* amountBox() const { return amount_; }
    QLabel* splitTotalLabel() const { return splitTotal_; }
    QRadioButton* expenseButton() const { return expense_; }
    QRadioButton* incomeButton() const { return income_; }
    QCheckBox* clearedBox() const { return cleared_; }
    QString activeControl() const;
    const TransactionEditor& editor() const { return editor_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void buildControls();
    QWidget* buildLookups();
    QWidget* buildAmounts();
    void buildMenu();
    void loadLists();
    void showRow();
    // Copies the controls into the row. Strict: an amount that cannot be read is refused (false).
    bool readControls(bool strict);
    void openSplitWindow();
    void updateEnabling();
    void updateSplitTotal();
    void focusFirstField();

    db::Database& db_;
    TransactionEditor& editor_;
    Prompter& prompter_;
    SettingsStore& settings_;
    const Clock& clock_;
    DateBox* date_ = nullptr;
    TimeBox* time_ = nullptr;
    LookupRows* rows_ = nullptr;
    QSpinBox* checkNo_ = nullptr;
    QLabel* checkNoLabel_ = nullptr;
    QPushButton* splitButton_ = nullptr;
    OpenSplits openSplits_;
    QLineEdit* notes_[3] = {};
    MoneyBox* amount_ = nullptr;
    QLabel* splitTotal_ = nullptr;
    QStackedWidget* amountPlace_ = nullptr;
    QCheckBox* tax_ = nullptr;
    QRadioButton* expense_ = nullptr;
    QRadioButton* income_ = nullptr;
    QCheckBox* cleared_ = nullptr;
    DateBox* clearDate_ = nullptr;
    TimeBox* clearTime_ = nullptr;
    QCheckBox* repeat_ = nullptr;
    QActionGroup* firstField_ = nullptr;
    bool stored_ = false;
};

} // namespace tv::ui
