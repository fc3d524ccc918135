#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tv::report::test {

// The pages a PDF file declares, counted in its bytes.
int pdfPageCount(const QString& path);
// Each page's text as pdftotext reads it, or nothing when pdftotext is not installed.
std::optional<QStringList> pdfPageTexts(const QString& path);

} // namespace tv::report::test
