#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace tv::test {

// Runs `drive` on the next modal dialog once it is shown; the test then starts the command that
// opens it. A dialog that never shows fails the test instead of hanging it.
template <class Dialog> void whenModal(std::function<void(Dialog*)> drive, int attempts = 200) {
    QTimer::singleShot(10, [drive, attempts] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (dialog) {
            drive(dialog);
        } else if (attempts > 0) {
            whenModal<Dialog>(drive, attempts - 1);
        } else {
            ADD_FAILURE() << "no modal dialog was shown";
        }
    });
}

} // namespace tv::test
