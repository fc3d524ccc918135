#include "platform/report/Export.h"
#include "platform/report/ExportSupport.h"

#include <QFile>
#include <xlsxwriter.h>

namespace tv::report {

namespace {

QString xlsxError(lxw_error error) {
    return QString::fromUtf8(lxw_strerror(error));
}

} // namespace

// One sheet, one row per band, its texts left to right as printed (amounts stay formatted text).
void exportXlsx(const Document& doc, const QString& path) {
    const QByteArray file = QFile::encodeName(path);
    lxw_workbook* book = workbook_new(file.constData());
    if (!book) {
        throw ExportError(detail::cannotWrite(path, QString()));
    }
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_row_t row = 0;
    lxw_error error = LXW_NO_ERROR;
    for (const Page& page : doc.pages) {
        for (const BandPrint& band : page.bands) {
            const auto cells = detail::bandCells(band);
            for (std::size_t c = 0; c < cells.size() && error == LXW_NO_ERROR; ++c) {
                const QByteArray text = detail::printable(cells[c].text).toUtf8();
                error = worksheet_write_string(sheet, row, lxw_col_t(c), text.constData(), nullptr);
            }
            row += cells.empty() ? 0 : 1;
        }
    }
    const lxw_error closed = workbook_close(book);
    if (error == LXW_NO_ERROR) {
        error = closed;
    }
    if (error != LXW_NO_ERROR) {
        QFile::remove(path);
        throw ExportError(detail::cannotWrite(path, xlsxError(error)));
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace tv::report
