/*
 * Shows a repair's report in a dialog as read-only text with no line wrapping and a single Close
 * button. The dialog keeps its own copy of the text for text(); the child widgets and the layout
 * are parented to the dialog.
 */
#include "backup/ui/TfrmRepairReport.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace tv::ui {

TfrmRepairReport::TfrmRepairReport(const QString& text, QWidget* parent) : QDialog(parent), text_(text) {
    setObjectName(QStringLiteral("frmRepairReport"));
    setWindowTitle(tr("Repair Database"));
    auto* view = new QPlainTextEdit(text, this);
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the rejecting role, so it closes the dialog through reject.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view);
    layout->addWidget(buttons);
    resize(640, 400);
}

QString TfrmRepairReport::text() const {
    return text_;
}

} // namespace tv::ui
