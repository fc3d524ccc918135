/*
 * Splits the text into FStrings at each occurrence of DividingString, matched with or without
 * case, and replaces any earlier result.
 */
#include "interchange/Parser.h"

namespace tv {

void TParser::SetStringToParse(const QString& text) {
    FStrings.clear();
    const Qt::CaseSensitivity cs = CaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    qsizetype from = 0;
    if (!DividingString.isEmpty()) {
        for (qsizetype at = text.indexOf(DividingString, 0, cs); at >= 0;
             at = text.indexOf(DividingString, from, cs)) {
            FStrings << text.sliced(from, at - from);
            from = at + DividingString.size();
        }
    }
    // An empty divider keeps the whole text as one item; an empty text or an empty tail adds
    // nothing.
    if (from < text.size()) {
        FStrings << text.sliced(from);
    }
}

} // namespace tv
