#pragma once

#include <QString>
#include <QStringList>

namespace tv {

// Splits a text at every occurrence of a dividing string. Two dividers in a row give an empty item
// between them and a divider at the start a leading one; a divider at the end gives no trailing one.
class TParser {
public:
    QString DividingString;
    bool CaseSensitive = false;

    const QStringList& Strings() const { return FStrings; }
    // Performs the split into Strings.
    void SetStringToParse(const QString& text);

private:
    QStringList FStrings;
};

} // namespace tv
