#pragma once

#include <QLineEdit>
#include <QTime>
#include <functional>

namespace tv::ui {

// A time of day to the minute that may also be blank. On a blank box Up proposes an hour ago and
// Down an hour ahead.
class TimeBox final : public QLineEdit {
    Q_OBJECT
public:
    explicit TimeBox(QWidget* parent = nullptr);
    void setNow(std::function<QTime()> now) { now_ = std::move(now); }
    QTime time() const;
    void setTime(const QTime& t);
    bool isBlank() const { return !time().isValid(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::function<QTime()> now_;
};

} // namespace tv::ui
