#pragma once

#include "platform/prompt/Prompter.h"

#include <QDialog>
#include <QElapsedTimer>
#include <memory>

class QLabel;
class QProgressBar;

namespace tv::ui {

// The small stay-on-top window of long work: a bar from 0 to 100 and one status line.
class TfrmProgress final : public QDialog, public Progress {
    Q_OBJECT
public:
    explicit TfrmProgress(QWidget* parent = nullptr, const QString& caption = {});

    void setPercent(int percent) override;
    void setStatus(const QString& text) override;
    int percent() const;
    QString status() const;

private:
    QProgressBar* bar_;
    QLabel* status_;
};

// Progress of work that is mostly quick: the progress window comes up only once the work has run for
// `delayMs`, and is closed when this goes. Until then the other windows still repaint at each step.
class LateProgress final : public Progress {
public:
    LateProgress(QWidget* parent, QString caption, int delayMs = 400);
    ~LateProgress() override;

    void setPercent(int percent) override;
    void setStatus(const QString& text) override;
    const TfrmProgress* window() const { return window_.get(); }

private:
    bool shownNow();

    QWidget* parent_;
    QString caption_;
    int delayMs_;
    QElapsedTimer started_;
    QString status_;
    std::unique_ptr<TfrmProgress> window_;
};

} // namespace tv::ui
