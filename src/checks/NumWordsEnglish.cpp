#include "checks/NumWords.h"

#include <QStringList>

namespace tv {

namespace {

const QStringList kUnits{"", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine"};
const QStringList kTeens{"",        "Eleven",  "Twelve",    "Thirteen", "Fourteen",
                         "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};
const QStringList kTens{"",      "Ten",   "Twenty",  "Thirty", "Forty",
                        "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};

} // namespace

QString TNumWordsEnglish::HundredsInWords(int n) {
    QString text = tensAndUnitsInWords(n, kUnits, kTeens, kTens);
    const int h = (n / 100) % 10;
    if (h > 0) {
        const QString hundreds = kUnits[h] + QStringLiteral(" Hundred");
        text = text.isEmpty() ? hundreds : hundreds + QStringLiteral(", ") + text;
    }
    return text.trimmed();
}

bool TNumWordsEnglish::HasGender(TGender) const {
    return false;
}

QString TNumWordsEnglish::NumberInWords(qint32 theNumber, TGender gender) const {
    const qint64 n = theNumber;
    // The limit holds for the magnitude, so the lowest integer cannot recurse on itself.
    if (n > 999999999 || n < -999999999) {
        throw NumWordsError(NumWordsError::Kind::General,
                            QStringLiteral("Can't express more than 999,999,999 in words"));
    }
    if (n < 0) {
        return QStringLiteral("Minus ") + NumberInWords(qint32(-n), gender);
    }
    return threeGroupsInWords(n, {"", " Thousand", " Million"}, QStringLiteral(", "),
                              [](int, int g) { return HundredsInWords(g); });
}

QString TNumWordsEnglish::IMoneyInWords(qint32 major, qint32 minor, bool euroMode) const {
    QString result = major != 0 ? NumberInWords(major, CurrencyGender) : QStringLiteral("no");
    result += QLatin1Char(' ') + majorUnit(major, euroMode);
    if (minor != 0) {
        result +=
            QStringLiteral(" and ") + HundredsInWords(minor) + QLatin1Char(' ') + minorUnit(minor, euroMode);
    } else {
        result += QStringLiteral(" only");
    }
    return result;
}

} // namespace tv
