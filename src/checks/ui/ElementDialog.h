#pragma once

#include "platform/report/Report.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tv {
class Prompter;
}

namespace tv::checks::ui {

// The property editor of one element: what it shows, its font, alignment, colour, position and
// size in inches, and what belongs to its kind.
class ElementDialog final : public QDialog {
    Q_OBJECT
public:
    // `fields`: what a data field may name; `nameFree`: whether no other element has that name.
    ElementDialog(const report::Element& element, const QStringList& fields, Prompter& prompter,
                  std::function<bool(const QString&)> nameFree, QWidget* parent = nullptr);

    report::Element element() const;
    QLineEdit* nameBox() const { return name_; }
    QLineEdit* textBox() const { return text_; }
    QComboBox* fieldBox() const { return field_; }
    QComboBox* sourceBox() const { return source_; }
    QPlainTextEdit* memoBox() const { return memo_; }
    void accept() override;
    // "Browse...": the image file, through the prompter.
    void chooseImage();

private:
    void buildKindPart(QFormLayout* form);
    void buildPlacement(QFormLayout* form);
    QDoubleSpinBox* inchBox(double points);
    void chooseFont();
    void chooseColor();
    void showFont();
    bool readable(const QString& text);
    bool largeEnough();

    report::Element original_;
    report::Element edited_;
    QStringList fields_;
    Prompter& prompter_;
    std::function<bool(const QString&)> nameFree_;
    QLineEdit* name_ = nullptr;
    QLineEdit* text_ = nullptr;
    QComboBox* source_ = nullptr;
    QComboBox* field_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QCheckBox* wordWrap_ = nullptr;
    QCheckBox* autoStretch_ = nullptr;
    QComboBox* shape_ = nullptr;
    QLabel* imageName_ = nullptr;
    QLabel* fontName_ = nullptr;
    QComboBox* align_ = nullptr;
    QDoubleSpinBox* place_[4] = {};
    double shown_[4] = {};
};

} // namespace tv::checks::ui
