#pragma once

#include "platform/report/Document.h"

#include <QFont>
#include <QSizeF>
#include <QStringList>

namespace tv::checks {

// A text as it fits its place: its lines and the point size they print at.
struct FittedText {
    QStringList lines;
    double pointSize = 0;
};

// A check's texts are never cut: a text wider than its place wraps onto as many lines as the place's
// height holds, shrinking to no less than 7 points until it fits; past that it keeps every word and
// runs over. The asterisks after the amount in words fill what the last line leaves.
FittedText fitText(const QString& text, const QFont& font, QSizeF place);

// Fits every single-line text of the document that is wider than its place.
void fitTexts(report::Document& doc);

} // namespace tv::checks
