#pragma once

#include "platform/prompt/Prompter.h"

#include <QDialog>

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

} // namespace tv::ui
