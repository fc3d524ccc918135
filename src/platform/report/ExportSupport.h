#pragma once

#include "platform/report/Document.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>
#include <vector>

// What the data exports share: a band's texts in reading order and the owner-only file write.
namespace tv::report::detail {

struct Cell {
    double x = 0;
    double y = 0;
    double right = 0;
    QString text;
    const TextItem* item = nullptr; // null for a tick box
};

// The band's texts and tick boxes ("X" when ticked), left to right, then top to bottom. Bands
// without one give an empty list; data exports leave them out.
std::vector<Cell> bandCells(const BandPrint& band);

// Replaces or creates the file with what `write` writes to it, whole or not at all; only its owner
// may read it.
void writeFileWith(const QString& path, const std::function<void(QIODevice&)>& write);
void writeFileBytes(const QString& path, const QByteArray& bytes);

// The message for a file that could not be written.
QString cannotWrite(const QString& path, const QString& reason);

// Text without the control characters that XML and spreadsheets cannot hold (tab and line breaks stay).
QString printable(const QString& text);

} // namespace tv::report::detail
