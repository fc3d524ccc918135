#pragma once

#include <QDate>
#include <QLineEdit>
#include <functional>

namespace tv {
class Prompter;
}

namespace tv::ui {

// A date in the user's short format with a four-digit year, typed freely or picked from a calendar.
// Two-digit years fall in the hundred years that start with 1950. Text that is not a date is refused
// with a message when the user moves on, and the focus stays.
class DateBox final : public QLineEdit {
    Q_OBJECT
public:
    DateBox(Prompter& prompter, QWidget* parent = nullptr);

    void setDate(const QDate& date);
    // The date as typed; the last good one while the text is not a date.
    QDate date() const;
    // The typed date, or the refusal shown and the focus put back.
    bool take(QDate& date);
    void setToday(std::function<QDate()> today) { today_ = std::move(today); }
    void showCalendar();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<QDate> typed() const;
    void refuse();

    Prompter& prompter_;
    QDate date_;
    std::function<QDate()> today_;
    bool refusing_ = false;
};

} // namespace tv::ui
