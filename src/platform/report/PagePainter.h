#pragma once

#include "platform/report/Document.h"

class QPainter;

namespace tv::report {

// Draws page `index` (from 0) of the prepared report at `scale` device pixels per point, white paper
// included. Stands in for the report engine's own page drawing, whose signature it shares.
void drawPreparedPage(QPainter& painter, const Document& doc, int index, double scale);

} // namespace tv::report
