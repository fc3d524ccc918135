#pragma once

#include "platform/report/Document.h"

#include <QString>

class QIODevice;
class QPainter;

namespace tv::report {

// Draws page `pageIndex` (from 0) with `scale` device units to the point, from the painter's origin.
void renderPage(QPainter& painter, const Document& document, int pageIndex, double scale);

// Writes every page to a PDF file, whole or not at all; throws ReportError when the file cannot be
// written and WriteCancelled when the progress callback stopped it.
void writePdf(const Document& document, const QString& path, const PageProgress& progress = {});
// Writes every page to an open device, as it goes; the caller checks and ends the device.
void writePdfToDevice(const Document& document, QIODevice& device, const PageProgress& progress = {});

} // namespace tv::report
