#include "platform/report/ExportSupport.h"

#include "platform/report/Export.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <algorithm>

namespace tv::report::detail {

std::vector<Cell> bandCells(const BandPrint& band) {
    std::vector<Cell> cells;
    for (const Item& item : band.items) {
        if (const auto* t = std::get_if<TextItem>(&item)) {
            cells.push_back({t->rect.left(), t->rect.top(), t->rect.right(), t->text, t});
        } else if (const auto* c = std::get_if<CheckItem>(&item)) {
            cells.push_back({c->rect.left(), c->rect.top(), c->rect.right(),
                             c->checked ? QStringLiteral("X") : QString(), nullptr});
        }
    }
    std::stable_sort(cells.begin(), cells.end(),
                     [](const Cell& a, const Cell& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return cells;
}

QString cannotWrite(const QString& path, const QString& reason) {
    return QCoreApplication::translate("ReportExport", "Cannot create file \"%1\". %2").arg(path, reason);
}

void writeFileWith(const QString& path, const std::function<void(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        throw ExportError(cannotWrite(path, file.errorString()));
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    write(file);
    if (!file.commit()) {
        throw ExportError(cannotWrite(path, file.errorString()));
    }
}

void writeFileBytes(const QString& path, const QByteArray& bytes) {
    writeFileWith(path, [&](QIODevice& file) { file.write(bytes); });
}

QString printable(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 || c == u'\t' || c == u'\n' || c == u'\r') {
            out += c;
        }
    }
    return out;
}

} // namespace tv::report::detail
