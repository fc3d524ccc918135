#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tv {
class Prompter;
}

namespace tv::ui {

// The help window on the program's own help page.
void showHelpContents(QWidget* parent);
// Program name and version.
void showAbout(QWidget* parent);
// Starts the first desktop calculator found; the error text when there is none.
void startCalculator(Prompter& prompter, const QStringList& candidates = {});

} // namespace tv::ui
