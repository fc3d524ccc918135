#pragma once

#include "platform/report/Document.h"

#include <QString>
#include <functional>
#include <stdexcept>

namespace tv::report {

// A report file that could not be written; its text says which file and why.
class ExportError : public std::runtime_error {
public:
    explicit ExportError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

// Each writes the whole prepared report to `path` (owner-only) or throws ExportError.
void exportText(const Document& doc, const QString& path);
void exportHtml(const Document& doc, const QString& path);
void exportCsv(const Document& doc, const QString& path);
void exportXml(const Document& doc, const QString& path);
void exportRtf(const Document& doc, const QString& path);
// The first page goes to `path`, page n (from 2) beside it as "<base>-n.svg". Throws WriteCancelled
// when the progress callback stopped it; the pages written until then stay.
void exportSvg(const Document& doc, const QString& path, const PageProgress& progress = {});
void exportXlsx(const Document& doc, const QString& path);

// The files exportSvg writes, in page order.
QStringList svgPageFiles(const QString& path, int pageCount);

// The formats of the preview's save dialog, in the order of its filter list.
enum class ExportFormat { Rtf = 1, Text, Svg, Html, Csv, Xml, Pdf, Xlsx };

using PdfWriter = std::function<void(const Document&, const QString&, const PageProgress&)>;

// Writes `doc` in `format`; PDF goes through `writePdf`, which the report engine provides. The formats
// that draw pages (PDF, SVG) tell `progress` page by page.
void exportDocument(ExportFormat format, const Document& doc, const QString& path, const PdfWriter& writePdf,
                    const PageProgress& progress = {});

} // namespace tv::report
