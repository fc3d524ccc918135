#pragma once

#include "checks/CheckTemplate.h"

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTableWidget;

namespace tv {
class Prompter;
}

namespace tv::checks::ui {

// The fields a query yields; throws with the reason for a query that cannot run.
using FieldLister = std::function<QStringList(const QString& sql)>;

// The tables a template's query may read.
QStringList offeredTables();

// "Database Options": the template's datasets, each with its query and calculated fields.
class DatasetDialog final : public QDialog {
    Q_OBJECT
public:
    DatasetDialog(std::vector<Dataset> datasets, FieldLister fieldsOf, Prompter& prompter,
                  QWidget* parent = nullptr);

    std::vector<Dataset> datasets();
    void addDataset();
    void renameDataset();
    void removeDataset();
    // A starting query over the table chosen in the list of tables.
    void startQuery();
    void listFields();
    void addCalculated();
    void removeCalculated();

    QListWidget* datasetList() const { return list_; }
    QListWidget* tableList() const { return tables_; }
    QListWidget* fieldList() const { return fields_; }
    QPlainTextEdit* sqlBox() const { return sql_; }
    QTableWidget* calculatedTable() const { return calculated_; }
    // What the query of "Data" must look like.
    QLabel* layoutNote() const { return layout_; }

private:
    QWidget* buildDatasetPart();
    QWidget* buildQueryPart();
    QWidget* buildCalculatedPart();
    void keepCurrent();
    void showCurrent();
    int current() const;
    std::optional<QString> askName(const QString& caption, const QString& initial);
    QStringList fieldsOf(const QString& sql);

    std::vector<Dataset> datasets_;
    FieldLister fieldsOf_;
    Prompter& prompter_;
    int shown_ = -1;
    QListWidget* list_ = nullptr;
    QListWidget* tables_ = nullptr;
    QListWidget* fields_ = nullptr;
    QPlainTextEdit* sql_ = nullptr;
    QTableWidget* calculated_ = nullptr;
    QLabel* layout_ = nullptr;
};

} // namespace tv::checks::ui
