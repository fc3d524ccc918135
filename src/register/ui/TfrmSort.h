#pragma once

#include "register/SortOrder.h"

#include <QDialog>

class QListWidget;
class QRadioButton;

namespace tv::ui {

// "Sort": the available fields and the sort order, with the direction of the next key added.
class TfrmSort final : public QDialog {
    Q_OBJECT
public:
    TfrmSort(const QString& sortText, QWidget* parent = nullptr);

    // The "Sort" text of the order as it stands.
    QString sortText() const;
    QListWidget* availableList() const { return available_; }
    QListWidget* orderList() const { return order_; }
    QRadioButton* descendingButton() const { return descending_; }
    void addField();
    void removeField();
    void moveField(int step);

private:
    void sortAvailable();

    QListWidget* available_;
    QListWidget* order_;
    QRadioButton* ascending_;
    QRadioButton* descending_;
};

} // namespace tv::ui
