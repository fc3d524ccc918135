#pragma once

#include <QApplication>

namespace tv::ui {

// The program's application object. Every window handler guards its own work; this is the last net
// under them, so that an error no handler caught is shown instead of ending the program.
class GuardedApplication final : public QApplication {
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tv::ui
