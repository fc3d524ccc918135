/*
 * Holds a time of day as free text. A validator limits what can be typed, and time() reads loose
 * forms into a QTime. Up or Down on a blank box fills in a time an hour from now_.
 */
#include "ledger/ui/TimeBox.h"

#include "ledger/Clock.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>

namespace tv::ui {

TimeBox::TimeBox(QWidget* parent) : QLineEdit(parent), now_([] { return appClock().now().time(); }) {
    // Empty text, or an hour from 0 to 23 with an optional colon and up to two minute digits;
    // "930" and "9:3" both pass.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^$|^([01]?\\d|2[0-3]):?[0-5]?\\d?$")), this));
    setPlaceholderText(tr("hh:mm"));
    setMaximumWidth(80);
}

QTime TimeBox::time() const {
    QString t = text().trimmed();
    if (t.isEmpty()) {
        return {};
    }
    // Without a colon the last two digits are the minutes: "930" becomes 09:30 and "1745" 17:45,
    // while "9" alone is 09:00.
    if (!t.contains(QLatin1Char(':')) && t.size() > 2) {
        t.insert(t.size() - 2, QLatin1Char(':'));
    }
    const QStringList parts = t.split(QLatin1Char(':'));
    return QTime(parts.value(0).toInt(), parts.value(1).toInt());
}

void TimeBox::setTime(const QTime& t) {
    setText(t.isValid() ? t.toString(QStringLiteral("HH:mm")) : QString());
}

void TimeBox::keyPressEvent(QKeyEvent* event) {
    if (isBlank() && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        const QTime now = now_();
        const QTime minute(now.hour(), now.minute());
        // Seconds are dropped first; addSecs wraps at midnight, so Up at 00:20 gives 23:20.
        setTime(minute.addSecs(event->key() == Qt::Key_Up ? -3600 : 3600));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

} // namespace tv::ui
