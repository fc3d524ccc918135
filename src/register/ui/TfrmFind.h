#pragma once

#include "register/FindQuery.h"

#include <QAbstractTableModel>
#include <QDialog>

class QLineEdit;
class QRadioButton;
class QTableView;

namespace tv {
class Prompter;
class SettingsStore;
} // namespace tv

namespace tv::ui {

// The found transactions; cells holding the searched text are drawn in blue.
class FindModel final : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit FindModel(const FindQuery& query, QObject* parent = nullptr);
    // The found rows as positions in the query's rows.
    void setResults(std::vector<quint32> results, const QString& searched);
    const RegisterRow& at(int row) const { return query_.row(results_[std::size_t(row)]); }
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString text(const RegisterRow& r, int column) const;
    const FindQuery& query_;
    std::vector<quint32> results_;
    QString searched_;
    QLocale locale_;
    QString dateFormat_;
};

// "Find": searches the file's transactions as the user types and picks one.
class TfrmFind final : public QDialog {
    Q_OBJECT
public:
    TfrmFind(const FindQuery& query, Prompter& prompter, SettingsStore& settings, const QDate& today,
             QWidget* parent = nullptr);

    QLineEdit* searchBox() const { return search_; }
    QRadioButton* scopeButton(FindScope scope) const;
    const FindModel& results() const { return model_; }
    // The transaction chosen with Ok; empty when none.
    QString chosenId() const;
    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void search();
    FindScope scope() const;

    const FindQuery& query_;
    Prompter& prompter_;
    SettingsStore& settings_;
    QDate today_;
    FindModel model_;
    QLineEdit* search_;
    QRadioButton* scopes_[3];
    QTableView* grid_;
};

} // namespace tv::ui
