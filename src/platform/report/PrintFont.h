#pragma once

#include <QFont>

namespace tv::report {

// A font as reports and checks print it: letters stay separate glyphs. A ligature reaches a PDF's
// text as one character ("ﬁ"), so a search for the word would not find it. Text is measured with the
// same font it is drawn with, so kerning left out here is left out of the layout too.
inline QFont printFont(QFont font) {
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

} // namespace tv::report
