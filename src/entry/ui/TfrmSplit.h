#pragma once

#include "entry/LookupLists.h"
#include "entry/Splits.h"

#include <QDialog>
#include <functional>

class QLabel;
class QStandardItemModel;
class QTableView;

namespace tv {
class Prompter;
class SettingsStore;
} // namespace tv

namespace tv::db {
class Database;
}

namespace tv::ui {

// The splits of one stored transaction: list, total, Add, Edit, Delete, Up, Down.
class TfrmSplit final : public QDialog {
    Q_OBJECT
public:
    TfrmSplit(db::Database& db, QString registerId, const QStringList& header, Prompter& prompter,
              SettingsStore& settings, QWidget* parent = nullptr);

    // Runs the split detail dialog on a split; true on Ok with the edited split.
    std::function<bool(SplitRow& split)> editDetail;
    // Opens the category or subcategory list from the detail dialog.
    std::function<void(ListKind)> openList;

    void addSplit();
    void editSplit();
    void deleteSplit();
    void moveSplit(int step);
    QString currentSplitId() const;
    int rowCount() const;
    QString totalText() const;
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reload(const QString& keep);
    bool runDetail(SplitRow& split, const std::function<void(const SplitRow&)>& store);

    db::Database& db_;
    QString registerId_;
    Prompter& prompter_;
    SettingsStore& settings_;
    QTableView* grid_;
    QStandardItemModel* model_;
    QLabel* total_;
    std::vector<SplitRow> rows_;
};

} // namespace tv::ui
