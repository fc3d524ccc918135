#pragma once

#include "entry/TransactionEditor.h"
#include "schedule/Reoccur.h"

#include <QDialog>

class QTableView;

namespace tv {
class Clock;
class Prompter;
class ReoccurEditor;
class ScheduleGridModel;
class SettingsStore;
} // namespace tv

namespace tv::db {
class Database;
}

namespace tv::ui {

class SortHeader;

// The list of the user's reoccurring transactions with Add, Edit, Delete and Close; clicking a
// title sorts by that column.
class TfrmReoccurList final : public QDialog {
    Q_OBJECT
public:
    // `entrySettings`: the user's autofill choices, which the template editor follows too.
    TfrmReoccurList(db::Database& db, QString userId, const QString& userName, Prompter& prompter,
                    SettingsStore& settings, const Clock& clock, EntrySettings entrySettings,
                    QWidget* parent = nullptr);
    ~TfrmReoccurList() override;

    void addTemplate();
    void editTemplate();
    void deleteTemplate();
    void titleClicked(int column);

    QString currentId() const;
    int rowCount() const;
    QTableView* grid() const { return grid_; }
    SortHeader* header() const { return header_; }
    const ReoccurOrder& order() const { return order_; }
    // An editor opened a lookup list window, whose changes other windows may show.
    bool listsOpened() const { return listsOpened_; }
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reload(const QString& keep);
    void showArrow();
    // Runs the editor on a template; true when it was stored.
    bool runEditor(ReoccurEditor& editor);

    db::Database& db_;
    QString userId_;
    Prompter& prompter_;
    SettingsStore& settings_;
    const Clock& clock_;
    EntrySettings entrySettings_;
    ScheduleGridModel* model_;
    QTableView* grid_;
    SortHeader* header_;
    ReoccurOrder order_;
    bool listsOpened_ = false;
    bool stored_ = false;
};

} // namespace tv::ui
