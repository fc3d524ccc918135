#include "platform/ui/TfrmProgress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace tv::ui {

TfrmProgress::TfrmProgress(QWidget* parent, const QString& caption)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint),
      bar_(new QProgressBar(this)), status_(new QLabel(this)) {
    setWindowTitle(caption.isEmpty() ? QStringLiteral("Tessavorn") : caption);
    bar_->setRange(0, 100);
    bar_->setValue(0);
    status_->setMinimumWidth(320);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bar_);
    layout->addWidget(status_);
    setModal(false);
}

void TfrmProgress::setPercent(int percent) {
    bar_->setValue(qBound(0, percent, 100));
    // The work runs on this thread: let the window repaint at each step.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmProgress::setStatus(const QString& text) {
    status_->setText(text);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int TfrmProgress::percent() const {
    return bar_->value();
}

QString TfrmProgress::status() const {
    return status_->text();
}

} // namespace tv::ui
