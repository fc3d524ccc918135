#include "platform/report/Export.h"
#include "platform/report/ExportSupport.h"

#include <cmath>

namespace tv::report {

using detail::Cell;

namespace {

int twips(double points) {
    return int(std::lround(points * 20));
}

QString rtfText(const QString& text) {
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += u'\\';
            out += c;
        } else if (u == '\n') {
            out += QStringLiteral("\\line ");
        } else if (u < 0x20) {
            continue;
        } else if (u < 0x80) {
            out += c;
        } else {
            // RTF wants a signed 16-bit number and a stand-in for readers that do not know \u.
            out += QStringLiteral("\\u%1?").arg(int(qint16(u)));
        }
    }
    return out;
}

// Texts that start at the same place share a cell, one per line.
struct RtfCell {
    double x = 0;
    double right = 0;
    QString body;
};

std::vector<RtfCell> rtfCells(const std::vector<Cell>& cells) {
    std::vector<RtfCell> out;
    for (const Cell& cell : cells) {
        const char* align = !cell.item                              ? "\\ql"
                            : (cell.item->align & Qt::AlignRight)   ? "\\qr"
                            : (cell.item->align & Qt::AlignHCenter) ? "\\qc"
                                                                    : "\\ql";
        QString text = rtfText(cell.text);
        if (cell.item && cell.item->font.bold()) {
            text = QStringLiteral("{\\b ") + text + u'}';
        }
        if (!out.empty() && std::abs(out.back().x - cell.x) < 1) {
            out.back().body += QStringLiteral("\\line ") + text;
            out.back().right = std::max(out.back().right, cell.right);
        } else {
            out.push_back({cell.x, cell.right, QLatin1String(align) + u' ' + text});
        }
    }
    return out;
}

// One table row per band: each cell reaches to where the next text starts.
QString bandRow(const std::vector<Cell>& cells) {
    const auto row = rtfCells(cells);
    QString out = QStringLiteral("\\trowd\\trgaph60\\trleft%1").arg(twips(row.front().x));
    for (std::size_t i = 0; i < row.size(); ++i) {
        const double edge = i + 1 < row.size() ? row[i + 1].x : std::max(row[i].right, row[i].x + 1);
        out += QStringLiteral("\\cellx%1").arg(twips(edge));
    }
    out += u'\n';
    for (const RtfCell& cell : row) {
        out += QStringLiteral("\\pard\\intbl%1\\cell\n").arg(cell.body);
    }
    return out + QStringLiteral("\\row\n");
}

} // namespace

void exportRtf(const Document& doc, const QString& path) {
    QString out =
        QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Helvetica;}}\n"
                       "\\paperw%1\\paperh%2\\margl0\\margr0\\margt0\\margb0\\f0\\fs18\n")
            .arg(twips(doc.pageSize.width()))
            .arg(twips(doc.pageSize.height()));
    for (std::size_t p = 0; p < doc.pages.size(); ++p) {
        if (p > 0) {
            out += QStringLiteral("\\page\n");
        }
        for (const BandPrint& band : doc.pages[p].bands) {
            const auto cells = detail::bandCells(band);
            if (!cells.empty()) {
                out += bandRow(cells);
            }
        }
    }
    out += QStringLiteral("}\n");
    detail::writeFileBytes(path, out.toLatin1());
}

} // namespace tv::report
