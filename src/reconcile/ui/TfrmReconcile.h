#pragma once

#include "reconcile/Culprits.h"
#include "reconcile/ReconcileModel.h"

#include <QDialog>
#include <QTimer>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableView;

namespace tv {
class Prompter;
class SettingsStore;
} // namespace tv

namespace tv::ui {
class DateBox;
class MoneyBox;
} // namespace tv::ui

namespace tv::reconcile::ui {

// "Reconcile": the statement's date and ending balance, the uncleared transactions up to that date
// to tick, the live totals, the likely culprits while they differ, and Finish, Later or an adjustment.
class TfrmReconcile final : public QDialog {
    Q_OBJECT
public:
    // What the adjustment button asks: the pay type and category; nothing when cancelled.
    struct AdjustmentChoice {
        QString payTypeId, categoryId;
    };
    using AskAdjustment = std::function<std::optional<AdjustmentChoice>(Money difference, QWidget* parent)>;

    TfrmReconcile(Reconciler& reconciler, Prompter& prompter, SettingsStore& settings,
                  QWidget* parent = nullptr);

    void setAskAdjustment(AskAdjustment ask) { askAdjustment_ = std::move(ask); }
    // The transactions Finish cleared; empty until then.
    const QStringList& clearedIds() const { return cleared_; }
    // An adjustment was added, so the register has a new row whatever the window's end.
    const QString& adjustmentId() const { return adjustment_; }

    ReconcileModel& model() { return model_; }
    const Reconciler& reconciler() const { return reconciler_; }
    QTableView* grid() const { return grid_; }
    tv::ui::DateBox* dateBox() const { return date_; }
    tv::ui::MoneyBox* balanceBox() const { return balance_; }
    QLineEdit* searchBox() const { return search_; }
    QPushButton* finishButton() const { return finish_; }
    QPushButton* laterButton() const { return later_; }
    QPushButton* adjustButton() const { return adjust_; }
    QLabel* differenceLabel() const { return difference_; }
    QListWidget* hints() const { return hints_; }
    // The culprits as last shown.
    const Culprits& culprits() const { return culprits_; }
    void showCulprits();

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTop();
    QWidget* buildTotals();
    QWidget* buildButtons();
    void sizeColumns();
    void dateEntered();
    void balanceEntered();
    void showTotals();
    void finish();
    void later();
    void adjust();
    void goToHint();
    QString describe(const Row& r) const;

    Reconciler& reconciler_;
    Prompter& prompter_;
    SettingsStore& settings_;
    ReconcileModel model_;
    tv::ui::DateBox* date_ = nullptr;
    tv::ui::MoneyBox* balance_ = nullptr;
    QLineEdit* search_ = nullptr;
    QTableView* grid_ = nullptr;
    QLabel* clearedLabel_ = nullptr;
    QLabel* statementLabel_ = nullptr;
    QLabel* difference_ = nullptr;
    QListWidget* hints_ = nullptr;
    QPushButton* finish_ = nullptr;
    QPushButton* later_ = nullptr;
    QPushButton* adjust_ = nullptr;
    QTimer hintTimer_;
    QTimer searchTimer_;
    Culprits culprits_;
    AskAdjustment askAdjustment_;
    QStringList cleared_;
    QString adjustment_;
    bool ticksChanged_ = false;
};

} // namespace tv::reconcile::ui
