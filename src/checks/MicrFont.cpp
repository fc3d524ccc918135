#include "checks/MicrFont.h"

#include <QFontDatabase>
#include <QStringList>

namespace tv {

QString registerMicrFont() {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/checks/fonts/TessavornMICR.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.front();
    }();
    return family;
}

QFont micrFont(double pointSize) {
    QFont font(registerMicrFont());
    font.setPointSizeF(pointSize);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

} // namespace tv
