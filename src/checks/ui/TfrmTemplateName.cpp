#include "checks/ui/TfrmTemplateName.h"

#include "platform/prompt/Prompter.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tv::checks::ui {

namespace {

constexpr int kNameWidth = 50; // `check.CheckName`

} // namespace

TfrmTemplateName::TfrmTemplateName(Prompter& prompter, const QString& name, QWidget* parent)
    : QDialog(parent), prompter_(prompter), edtName_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("frmTemplateName"));
    setWindowTitle(tr("Template Name"));
    edtName_->setMaxLength(kNameWidth);
    edtName_->setText(name.left(kNameWidth));
    auto* label = new QLabel(tr("&Name"), this);
    label->setBuddy(edtName_);
    auto* close = new QPushButton(tr("&Close"), this);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &TfrmTemplateName::btnCloseClick);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(edtName_, 1);
    layout->addLayout(row);
    layout->addWidget(close, 0, Qt::AlignRight);
    setMinimumWidth(360);
}

QString TfrmTemplateName::name() const {
    return edtName_->text();
}

void TfrmTemplateName::btnCloseClick() {
    if (edtName_->text().trimmed().isEmpty()) {
        prompter_.error(tr("'Template' Name cannot be blank."));
        edtName_->setFocus();
        return;
    }
    accept();
}

// Enter moves on, as in every form of the program; only the button closes with the name.
void TfrmTemplateName::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace tv::checks::ui
