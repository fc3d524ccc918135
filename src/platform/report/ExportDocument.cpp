#include "platform/report/Export.h"

#include <QCoreApplication>

namespace tv::report {

void exportDocument(ExportFormat format, const Document& doc, const QString& path, const PdfWriter& writePdf,
                    const PageProgress& progress) {
    switch (format) {
    case ExportFormat::Rtf:
        return exportRtf(doc, path);
    case ExportFormat::Text:
        return exportText(doc, path);
    case ExportFormat::Svg:
        return exportSvg(doc, path, progress);
    case ExportFormat::Html:
        return exportHtml(doc, path);
    case ExportFormat::Csv:
        return exportCsv(doc, path);
    case ExportFormat::Xml:
        return exportXml(doc, path);
    case ExportFormat::Xlsx:
        return exportXlsx(doc, path);
    case ExportFormat::Pdf:
        break;
    }
    if (!writePdf) {
        throw ExportError(
            QCoreApplication::translate("ReportExport", "This program cannot write PDF files."));
    }
    writePdf(doc, path, progress);
}

} // namespace tv::report
