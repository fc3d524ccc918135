#pragma once

#include <QDialog>

namespace tv::ui {

// What a repair found, in a window that can hold a long list of rows to correct.
class TfrmRepairReport final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRepairReport(const QString& text, QWidget* parent = nullptr);
    QString text() const;

private:
    QString text_;
};

} // namespace tv::ui
