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

LateProgress::LateProgress(QWidget* parent, QString caption, int delayMs)
    : parent_(parent), caption_(std::move(caption)), delayMs_(delayMs) {
    started_.start();
}

LateProgress::~LateProgress() = default;

bool LateProgress::shownNow() {
    if (!window_ && started_.elapsed() >= delayMs_) {
        window_ = std::make_unique<TfrmProgress>(parent_, caption_);
        window_->setStatus(status_);
        window_->show();
    }
    return window_ != nullptr;
}

void LateProgress::setPercent(int percent) {
    if (shownNow()) {
        window_->setPercent(percent);
    } else {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
}

void LateProgress::setStatus(const QString& text) {
    status_ = text;
    if (shownNow()) {
        window_->setStatus(text);
    }
}

} // namespace tv::ui
