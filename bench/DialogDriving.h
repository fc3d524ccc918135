#pragma once

#include "register/ui/TfrmSort.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QRadioButton>
#include <QTimer>
#include <chrono>
#include <functional>

namespace tv::bench {

using Clock = std::chrono::steady_clock;

// Runs `drive` on the modal dialog once it shows; `drive` returns the moment it pressed a button.
template <class Dialog>
void whenShown(std::function<Clock::time_point(Dialog*)> drive, Clock::time_point& pressed) {
    QTimer::singleShot(0, [drive, &pressed] {
        if (auto* d = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            pressed = drive(d);
        } else {
            whenShown<Dialog>(drive, pressed);
        }
    });
}

inline Clock::time_point press(QDialog* d, bool ok) {
    const Clock::time_point now = Clock::now();
    ok ? d->accept() : d->reject();
    return now;
}

// In the Sort window: Payee ascending then Date descending, or back to the manual order when a
// sort is set; then Ok.
inline Clock::time_point toggleSort(ui::TfrmSort* d) {
    if (d->orderList()->count() > 0) {
        while (d->orderList()->count() > 0) {
            d->orderList()->setCurrentRow(0);
            d->removeField();
        }
    } else {
        for (const char* field : {"Payee", "Date"}) {
            d->availableList()->setCurrentItem(
                d->availableList()->findItems(QLatin1String(field), Qt::MatchExactly).front());
            d->addField();
            d->descendingButton()->setChecked(true);
        }
    }
    return press(d, true);
}

} // namespace tv::bench
