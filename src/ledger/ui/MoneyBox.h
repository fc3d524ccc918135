#pragma once

#include "ledger/Money.h"

#include <QLineEdit>

namespace tv {
class Prompter;
}

namespace tv::ui {

// A box for an amount. It shows what is stored, to four decimals where the amount has them, and
// takes back exactly what the user typed in the locale's number format, or refuses it with a message
// and keeps the focus. An amount the user did not touch comes back unchanged.
class MoneyBox final : public QLineEdit {
    Q_OBJECT
public:
    MoneyBox(Prompter& prompter, QWidget* parent = nullptr);

    void setValue(std::optional<Money> value);
    // The amount as typed: nothing when the box is empty; an error when the text cannot be read.
    MoneyInput input() const;
    // The amount, or the refusal shown and the focus put back; nothing in both empty and refused cases.
    bool take(std::optional<Money>& value);
    // Negative amounts refused with this text; none when they are allowed.
    void refuseNegative(const QString& text) { negativeText_ = text; }

    static QString format(Money value, const QLocale& locale = QLocale());

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void refuse(const QString& text);

    Prompter& prompter_;
    std::optional<Money> shown_;
    QString shownText_;
    QString negativeText_;
    bool refusing_ = false;
};

} // namespace tv::ui
