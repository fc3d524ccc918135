#pragma once

#include "schedule/DueReview.h"

#include <QDialog>
#include <memory>

class QRadioButton;
class QTableView;

namespace tv {
class Clock;
class Prompter;
class ScheduleGridModel;
class SettingsStore;
} // namespace tv

namespace tv::ui {

// The review of the open file's due transactions: the user ticks the ones to enter; closing the
// window by any means enters the ticked ones and marks the others reviewed.
class TfrmDue final : public QDialog {
    Q_OBJECT
public:
    struct Context {
        PostingScope scope;
        QString fileName;
        bool checkNoDate = false;
    };
    TfrmDue(db::Database& db, Context context, Prompter& prompter, SettingsStore& settings,
            const Clock& clock, QWidget* parent = nullptr);
    ~TfrmDue() override;

    // The transactions the closing entered, in the order entered.
    const QStringList& entered() const { return entered_; }
    DueView view() const;
    void setView(DueView view);
    // Flips the tick of a row of the current view.
    void toggle(int row);
    // Ticks or clears every row of the current view; the cursor stays where it was.
    void selectAll(bool on);
    void deleteSelected();
    QTableView* grid() const { return grid_; }
    const ScheduleGridModel& model() const { return *model_; }
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildViews();
    void buildPopup();
    void reload();
    QString currentId() const;
    void storeSettings();

    db::Database& db_;
    Context context_;
    Prompter& prompter_;
    SettingsStore& settings_;
    const Clock& clock_;
    std::unique_ptr<DueReview> review_;
    ScheduleGridModel* model_;
    QTableView* grid_;
    QRadioButton* views_[3] = {};
    QStringList entered_;
    bool closed_ = false;
};

} // namespace tv::ui
