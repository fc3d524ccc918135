#include "checks/NumWords.h"

#include <QStringList>

namespace tv {

namespace {

const QStringList kUnits{"", "Bir", "Iki", "üç", "Dört", "Beş", "Altı", "Yedi", "Sekiz", "Dokuz"};
const QStringList kTeens{"",       "On Bir",  "On Iki",  "On üç",    "On Dört",
                         "On Beş", "On Altı", "On Yedi", "On Sekiz", "On Dokuz"};
const QStringList kTens{"", "On", "Yirmi", "Otuz", "Kırk", "Elli", "Altmış", "Yetmiş", "Seksen", "Doksan"};

} // namespace

QString TNumWordsTurkce::HundredsInWords(int n) {
    QString text = tensAndUnitsInWords(n, kUnits, kTeens, kTens);
    const int h = (n / 100) % 10;
    if (h > 0) {
        const QString hundreds = h == 1 ? QStringLiteral("yüz") : kUnits[h] + QStringLiteral(" yüz");
        text = text.isEmpty() ? hundreds : hundreds + QLatin1Char(' ') + text;
    }
    return text.trimmed();
}

bool TNumWordsTurkce::HasGender(TGender) const {
    throw NumWordsError(NumWordsError::Kind::General,
                        QStringLiteral("Gender support not available in NumW_Trk"));
}

QString TNumWordsTurkce::NumberInWords(qint32 theNumber, TGender gender) const {
    const qint64 n = theNumber;
    // The limit holds for the magnitude, so the lowest integer cannot recurse on itself.
    if (n > 999999999 || n < -999999999) {
        throw NumWordsError(NumWordsError::Kind::General,
                            QStringLiteral("999,999,999 dan büyük sayılar yazıya çevirilemiyor"));
    }
    if (n < 0) {
        return QStringLiteral("Minus ") + NumberInWords(qint32(-n), gender);
    }
    const bool oneThousand = n / 1000 == 1;
    // 1000 to 1999 say "Bin", not "Bir Bin".
    return threeGroupsInWords(n, {"", " Bin", " Milyon"}, QStringLiteral(" "),
                              [oneThousand](int group, int g) {
                                  return group == 1 && oneThousand ? QString() : HundredsInWords(g);
                              });
}

QString TNumWordsTurkce::IMoneyInWords(qint32 major, qint32 minor, bool) const {
    QString result = major != 0 ? NumberInWords(major, CurrencyGender) : QStringLiteral("no");
    result += QLatin1Char(' ') + (major == 1 ? BigSing : BigPlural);
    if (minor != 0) {
        result += QLatin1Char(' ') + HundredsInWords(minor) + QLatin1Char(' ') +
                  (minor == 1 ? SmallSing : SmallPlural);
    } else {
        result += QStringLiteral(" only");
    }
    return result;
}

} // namespace tv
