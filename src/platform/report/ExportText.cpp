#include "platform/report/Export.h"
#include "platform/report/ExportSupport.h"

#include <cmath>

namespace tv::report {

using detail::bandCells;
using detail::Cell;

namespace {

// About twelve characters to the inch, so a Letter page's width fits a hundred columns.
constexpr double kPointsPerColumn = 6.0;

int column(double points) {
    return std::max(0, int(std::lround(points / kPointsPerColumn)));
}

// Where the text starts so that it stands in its box as it is drawn: right-aligned amounts end at
// the box's right edge, centred texts straddle its middle.
int startColumn(const Cell& cell, qsizetype length) {
    const Qt::Alignment align = cell.item ? cell.item->align : Qt::AlignLeft;
    if (align & Qt::AlignRight) {
        return std::max(column(cell.x), column(cell.right) - int(length));
    }
    if (align & Qt::AlignHCenter) {
        return std::max(column(cell.x), column((cell.x + cell.right) / 2) - int(length / 2));
    }
    return column(cell.x);
}

QString textLine(const std::vector<Cell>& cells) {
    QString line;
    for (const Cell& cell : cells) {
        QString text = cell.text;
        text.replace(u'\n', u' ').remove(u'\r');
        const int start = startColumn(cell, text.size());
        if (line.size() < start) {
            line += QString(start - line.size(), u' ');
        } else if (!line.isEmpty()) {
            line += u' ';
        }
        line += text;
    }
    return line;
}

QString csvField(const QString& text) {
    static const QString mustQuote = QStringLiteral(",\"\r\n \t");
    const bool quote = std::any_of(text.begin(), text.end(), [](QChar c) { return mustQuote.contains(c); });
    if (!quote) {
        return text;
    }
    QString quoted = text;
    quoted.replace(u'"', QStringLiteral("\"\""));
    return u'"' + quoted + u'"';
}

} // namespace

void exportText(const Document& doc, const QString& path) {
    QString out;
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        if (p > 0) {
            out += u'\f';
        }
        for (const BandPrint& band : doc.pages[p].bands) {
            const auto cells = bandCells(band);
            if (!cells.empty()) {
                out += textLine(cells) + u'\n';
            }
        }
    }
    detail::writeFileBytes(path, out.toUtf8());
}

// Fields are quoted as the register's comma-separated files are: only where they must be, with a
// space counted as a reason, so the file reads back field for field.
void exportCsv(const Document& doc, const QString& path) {
    QString out;
    for (const Page& page : doc.pages) {
        for (const BandPrint& band : page.bands) {
            const auto cells = bandCells(band);
            if (cells.empty()) {
                continue;
            }
            QStringList fields;
            for (const Cell& cell : cells) {
                fields << csvField(cell.text);
            }
            out += fields.join(u',') + QStringLiteral("\r\n");
        }
    }
    detail::writeFileBytes(path, out.toUtf8());
}

} // namespace tv::report
