#pragma once

#include "entry/ListRules.h"

#include <QDialog>

class QRadioButton;
class QStandardItemModel;
class QTableView;

namespace tv {
class Prompter;
class SettingsStore;
} // namespace tv

namespace tv::ui {

// The list window of one lookup list: a grid with Add, Edit, Delete, Delete Unused and Close.
// One class serves the five lists.
class TfrmLookupList final : public QDialog {
    Q_OBJECT
public:
    TfrmLookupList(db::Database& db, ListKind kind, Prompter& prompter, SettingsStore& settings,
                   QWidget* parent = nullptr);
    ~TfrmLookupList() override;

    // The Expense/Income choice of payees and memos.
    void setExpense(bool expense);
    void position(const QString& id);
    QString currentId() const;
    int rowCount() const;
    QTableView* grid() const { return grid_; }

    void addEntry();
    void editEntry();
    void deleteEntry();
    void deleteUnused();
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reload(const QString& keep);
    bool expenseShown() const;
    void storeSettings();

    db::Database& db_;
    ListKind kind_;
    ListRules rules_;
    Prompter& prompter_;
    SettingsStore& settings_;
    QTableView* grid_;
    QStandardItemModel* model_;
    QRadioButton* expense_ = nullptr;
    QRadioButton* income_ = nullptr;
    QStringList fields_;
    QStringList titles_; // as stored in the settings, untranslated
    bool stored_ = false;
};

} // namespace tv::ui
