#include "platform/report/Export.h"
#include "platform/report/ExportSupport.h"
#include "platform/report/Render.h"

#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QSvgGenerator>

namespace tv::report {

QStringList svgPageFiles(const QString& path, int pageCount) {
    QStringList files{path};
    const QFileInfo info(path);
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("svg") : info.suffix();
    const QString base = info.path() + u'/' + info.completeBaseName();
    for (int n = 2; n <= pageCount; ++n) {
        files << QStringLiteral("%1-%2.%3").arg(base).arg(n).arg(suffix);
    }
    return files;
}

namespace {

void writeSvgPage(const Document& doc, int index, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw ExportError(detail::cannotWrite(path, file.errorString()));
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QSvgGenerator svg;
    svg.setOutputDevice(&file);
    svg.setResolution(72); // one unit is one point
    svg.setSize(doc.pageSize.toSize());
    svg.setViewBox(QRectF(QPointF(0, 0), doc.pageSize));
    svg.setTitle(doc.title);
    QPainter painter(&svg);
    painter.fillRect(QRectF(QPointF(0, 0), doc.pageSize), Qt::white);
    renderPage(painter, doc, index, 1.0);
    painter.end();
    if (file.error() != QFileDevice::NoError) {
        throw ExportError(detail::cannotWrite(path, file.errorString()));
    }
}

} // namespace

void exportSvg(const Document& doc, const QString& path, const PageProgress& progress) {
    const QStringList files = svgPageFiles(path, std::max(1, int(doc.pages.size())));
    for (int i = 0; i < files.size(); ++i) {
        nextPage(progress, std::size_t(i), std::size_t(files.size()));
        writeSvgPage(doc, i, files[i]);
    }
}

} // namespace tv::report
