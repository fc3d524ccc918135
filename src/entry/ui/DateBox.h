#pragma once

#include <QDateEdit>

namespace tv::ui {

// A date in the user's short format with a calendar. Two-digit years fall in the hundred years
// that start with 1950.
class DateBox final : public QDateEdit {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);
    static int windowedYear(int twoDigitYear) {
        return twoDigitYear < 50 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
    }

protected:
    QDateTime dateTimeFromText(const QString& text) const override;
};

} // namespace tv::ui
