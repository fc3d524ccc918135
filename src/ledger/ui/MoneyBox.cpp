#include "ledger/ui/MoneyBox.h"

#include "platform/prompt/Prompter.h"

#include <QFocusEvent>
#include <QTimer>

namespace tv::ui {

MoneyBox::MoneyBox(Prompter& prompter, QWidget* parent) : QLineEdit(parent), prompter_(prompter) {
    setAlignment(Qt::AlignRight);
    // Room for the largest amount with its separators and sign; longer text is never an amount.
    setMaxLength(32);
}

QString MoneyBox::format(Money value, const QLocale& locale) {
    const qint64 raw = value.raw() < 0 ? -value.raw() : value.raw();
    int decimals = 4;
    while (decimals > 2 && (raw / (decimals == 4 ? 1 : 10)) % 10 == 0) {
        --decimals;
    }
    // Whole part with the locale's groups, then the decimals as stored: nothing is rounded away.
    const QString whole = locale.toString(raw / Money::kScale);
    QString fraction =
        QString::number(raw % Money::kScale).rightJustified(4, QLatin1Char('0')).left(decimals);
    const QString text = whole + locale.decimalPoint() + fraction;
    return value.isNegative() ? locale.negativeSign() + text : text;
}

void MoneyBox::setValue(std::optional<Money> value) {
    shown_ = value;
    shownText_ = value ? format(*value) : QString();
    setText(shownText_);
}

MoneyInput MoneyBox::input() const {
    if (text() == shownText_) {
        return {shown_, {}};
    }
    if (text().trimmed().isEmpty()) {
        return {std::nullopt, {}};
    }
    MoneyInput in = parseMoneyInput(text());
    if (in.value && in.value->isNegative() && !negativeText_.isEmpty()) {
        return {std::nullopt, negativeText_};
    }
    return in;
}

bool MoneyBox::take(std::optional<Money>& value) {
    const MoneyInput in = input();
    if (!in.error.isEmpty()) {
        refuse(in.error);
        return false;
    }
    value = in.value;
    return true;
}

void MoneyBox::refuse(const QString& text) {
    refusing_ = true;
    prompter_.error(text);
    setFocus();
    selectAll();
    refusing_ = false;
}

void MoneyBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Moving on with Tab or Enter checks the text; a click on Cancel must not.
    const bool leaving = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (refusing_ || !leaving || !isEnabled() || !isVisible()) {
        return;
    }
    const MoneyInput in = input();
    if (!in.error.isEmpty()) {
        // After the focus has settled, so the message box does not fight the focus change.
        QTimer::singleShot(0, this, [this, error = in.error] {
            if (!refusing_ && !input().error.isEmpty()) {
                refuse(error);
            }
        });
    }
}

} // namespace tv::ui
