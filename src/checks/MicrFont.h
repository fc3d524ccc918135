#pragma once

#include <QFont>
#include <QString>

namespace tv {

// At this size the check line font sets its characters 0.125 inch apart (9 points) and its digits
// stand 0.117 inch tall, as bank readers expect; other sizes scale both.
inline constexpr double kMicrPointSize = 12.0;
inline constexpr double kMicrPitchPoints = 9.0;

// Makes the check line font (digits, and the transit, amount, on-us and dash symbols at U+2446..U+2449
// and at A..D) known to this process only, once; returns its family, or empty text when Qt refused it.
QString registerMicrFont();

// The check line font at a size, its outlines unhinted so the pitch holds on every device.
QFont micrFont(double pointSize = kMicrPointSize);

} // namespace tv
