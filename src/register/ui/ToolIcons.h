#pragma once

#include <QIcon>
#include <QString>

namespace tv::ui {

// The toolbar image for a toolbar caption: the desktop's icon theme when it has one, else the style's.
QIcon toolIcon(const QString& caption);

} // namespace tv::ui
