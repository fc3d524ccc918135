/*
 * Wraps a line edit around a date. The text is read by typed(), which parses it against the day
 * given by today_. date() falls back to the last date set when the text cannot be read. take() and
 * a Tab out of the box both end in refuse() for unreadable text: it reports through the prompter
 * and puts the focus back. refusing_ is set only while refuse() runs, so checks that come in
 * meanwhile do not refuse a second time.
 */
#include "ledger/ui/DateBox.h"

#include "ledger/Clock.h"
#include "ledger/DateText.h"
#include "platform/prompt/Prompter.h"

#include <QAction>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QStyle>
#include <QTimer>

namespace tv::ui {

DateBox::DateBox(Prompter& prompter, QWidget* parent)
    : QLineEdit(parent), prompter_(prompter), today_([] { return appClock().today(); }) {
    setMaxLength(20);
    QAction* calendar = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    calendar->setToolTip(tr("Calendar (Alt+Down)"));
    connect(calendar, &QAction::triggered, this, &DateBox::showCalendar);
    // The width is that of a sample date in the box's font plus a 48-pixel margin, which the
    // trailing calendar icon shares.
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000")) + 48);
}

void DateBox::setDate(const QDate& date) {
    date_ = date;
    setText(date.isValid() ? QLocale().toString(date, shortDateFormat()) : QString());
}

std::optional<QDate> DateBox::typed() const {
    // The day used here comes from today_, which defaults to the application clock and can be
    // replaced through setToday.
    return parseUserDate(text(), today_());
}

QDate DateBox::date() const {
    // Unreadable text yields date_, the date last given to setDate, which is invalid until one is
    // set.
    return typed().value_or(date_);
}

bool DateBox::take(QDate& date) {
    const auto d = typed();
    if (!d) {
        // The caller's date is left untouched on refusal.
        refuse();
        return false;
    }
    date = *d;
    return true;
}

void DateBox::refuse() {
    // While this is true, a focus-out raised by the message and any check queued by focusOutEvent
    // do nothing.
    refusing_ = true;
    prompter_.error(tr("'%1' is not a valid date.").arg(text().trimmed()));
    setFocus();
    selectAll();
    refusing_ = false;
}

void DateBox::showCalendar() {
    auto* popup = new QCalendarWidget(this);
    popup->setWindowFlags(Qt::Popup);
    popup->setAttribute(Qt::WA_DeleteOnClose);
    // The calendar opens on the box's date, or on today when that is not valid.
    popup->setSelectedDate(date().isValid() ? date() : today_());
    // Both activation and a single click set the date and close the popup; WA_DeleteOnClose then
    // frees it.
    connect(popup, &QCalendarWidget::activated, this, [this, popup](const QDate& d) {
        setDate(d);
        popup->close();
    });
    connect(popup, &QCalendarWidget::clicked, this, [this, popup](const QDate& d) {
        setDate(d);
        popup->close();
    });
    popup->move(mapToGlobal(QPoint(0, height())));
    popup->show();
}

void DateBox::keyPressEvent(QKeyEvent* event) {
    // Alt+Down is consumed here and never reaches the line edit.
    if (event->key() == Qt::Key_Down && event->modifiers() == Qt::AltModifier) {
        showCalendar();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void DateBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Only Tab and Backtab are checked; leaving by a click keeps unreadable text until take() is
    // called.
    const bool leaving = event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (refusing_ || !leaving || !isEnabled() || !isVisible()) {
        return;
    }
    if (const auto d = typed()) {
        setDate(*d); // shown again in the full format
        return;
    }
    // The check waits for the event loop and is repeated there, since the text may have changed or
    // a refusal may already be showing.
    QTimer::singleShot(0, this, [this] {
        if (!refusing_ && !typed()) {
            refuse();
        }
    });
}

} // namespace tv::ui
