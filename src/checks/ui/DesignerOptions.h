#pragma once

#include "checks/DesignerModel.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;

namespace tv {
class Prompter;
}

namespace tv::checks::ui {

// "Report Options": the title, the paper and its margins, in inches.
class ReportOptionsDialog final : public QDialog {
    Q_OBJECT
public:
    ReportOptionsDialog(const report::Report& report, Prompter& prompter, QWidget* parent = nullptr);

    QString title() const;
    report::PageSettings page() const;
    QComboBox* paperBox() const { return paper_; }
    QComboBox* orientationBox() const { return orientation_; }
    QLineEdit* titleBox() const { return title_; }
    QDoubleSpinBox* sizeBox(int which) const { return size_[which]; }

    // A paper that cannot hold one check is refused, and the dialog stays open.
    void accept() override;
    // The template's switch of its MICR line, shown above the buttons.
    void addMicrLineSwitch(bool on);
    QCheckBox* micrLineBox() const { return micrLine_; }

private:
    void paperChosen();

    report::PageSettings original_;
    QSizeF needed_;
    Prompter& prompter_;
    QLineEdit* title_ = nullptr;
    QComboBox* paper_ = nullptr;
    QComboBox* orientation_ = nullptr;
    QDoubleSpinBox* size_[2] = {};
    QDoubleSpinBox* margins_[4] = {};
    QCheckBox* micrLine_ = nullptr;
};

// "View Options": the grid.
class ViewOptionsDialog final : public QDialog {
    Q_OBJECT
public:
    ViewOptionsDialog(bool showGrid, bool snapToGrid, QWidget* parent = nullptr);

    bool showGrid() const;
    bool snapToGrid() const;

private:
    QCheckBox* showGrid_ = nullptr;
    QCheckBox* snapToGrid_ = nullptr;
};

// A band's height in inches, its group's expression, and for page furniture the first and last page.
class BandPropertiesDialog final : public QDialog {
    Q_OBJECT
public:
    BandPropertiesDialog(const QString& name, BandKind kind, const BandProperties& properties,
                         Prompter& prompter, QWidget* parent = nullptr);

    BandProperties properties() const;
    QDoubleSpinBox* heightBox() const { return height_; }
    QLineEdit* expressionBox() const { return expression_; }
    QCheckBox* firstPageBox() const { return firstPage_; }
    void accept() override;

private:
    BandProperties original_;
    Prompter& prompter_;
    QDoubleSpinBox* height_ = nullptr;
    QLineEdit* expression_ = nullptr;
    QCheckBox* firstPage_ = nullptr;
    QCheckBox* lastPage_ = nullptr;
};

// "Add New Band": which band, and a group's expression.
class BandDialog final : public QDialog {
    Q_OBJECT
public:
    BandDialog(const report::Report& report, Prompter& prompter, QWidget* parent = nullptr);

    BandKind kind() const;
    QString expression() const;
    QComboBox* kindBox() const { return kind_; }
    QLineEdit* expressionBox() const { return expression_; }
    void accept() override;

private:
    Prompter& prompter_;
    QComboBox* kind_ = nullptr;
    QLineEdit* expression_ = nullptr;
};

} // namespace tv::checks::ui
