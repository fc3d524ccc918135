#pragma once

#include <QDialog>

class QLineEdit;

namespace tv {
class Prompter;
}

namespace tv::checks::ui {

// "Template Name": one name of at most 50 characters; its button closes it only on a name that is
// not blank, its close box always.
class TfrmTemplateName final : public QDialog {
    Q_OBJECT
public:
    TfrmTemplateName(Prompter& prompter, const QString& name, QWidget* parent = nullptr);

    QString name() const;
    QLineEdit* nameBox() const { return edtName_; }
    void btnCloseClick();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Prompter& prompter_;
    QLineEdit* edtName_;
};

} // namespace tv::checks::ui
