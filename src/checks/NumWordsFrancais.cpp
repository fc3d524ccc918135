#include "checks/NumWords.h"

#include <QStringList>

namespace tv {

namespace {

const QStringList kWords{"",         "Un",     "Deux",  "Trois",    "Quatre",   "Cinq",    "Six",
                         "Sept",     "Huit",   "Neuf",  "Dix",      "Onze",     "Douze",   "Treize",
                         "Quatorze", "Quinze", "Seize", "Dix-Sept", "Dix-Huit", "Dix-Neuf"};
const QStringList kTens{"",          "",         "Vingt",    "Trente",       "Quarante",
                        "Cinquante", "Soixante", "Soixante", "Quatre-Vingt", "Quatre-Vingt"};

// The words of a tens digit a and a units digit u.
QString pair(int a, int u) {
    const int v = 10 * a + u;
    if (v <= 19) {
        return kWords[v];
    }
    if (a == 7 || a == 9) {
        if (u == 0) {
            return kTens[a] + QStringLiteral("-Dix");
        }
        return kTens[a] + (a == 7 && u == 1 ? QStringLiteral(" et ") : QStringLiteral("-")) + kWords[10 + u];
    }
    QString text = kTens[a];
    if (u == 1) {
        text += a == 8 ? QStringLiteral("-") : QStringLiteral(" et ");
    } else if (u >= 2) {
        text += QLatin1Char('-');
    }
    text += kWords[u];
    if (a == 8 && u == 0) {
        text += QLatin1Char('s');
    }
    return text;
}

// The digit at `fromRight` places from the end (0 = units); 0 where the number has no such digit.
int digitAt(const QString& digits, int fromRight) {
    const qsizetype i = digits.size() - 1 - fromRight;
    return i < 0 ? 0 : digits[i].digitValue();
}

// A thousands, millions or milliards group put in front of the text.
QString group(const QString& digits, int start, const QString& name, bool pairAlways, bool pluralS,
              const QString& text) {
    const int h = digitAt(digits, start + 2), t = digitAt(digits, start + 1), u = digitAt(digits, start);
    const int value = 100 * h + 10 * t + u;
    QString front;
    if (h > 1) {
        front += kWords[h];
    }
    if (h > 0) {
        front += QStringLiteral(" Cent ");
    }
    // Only a group of exactly 1 is the name alone ("Mille"); 101 keeps its pair ("Cent Un Mille").
    if (pairAlways || value != 1) {
        front += pair(t, u);
    }
    if (value != 0) {
        front += name;
    }
    if (pluralS && value > 1) {
        front += QLatin1Char('s');
    }
    return front + QLatin1Char(' ') + text;
}

} // namespace

bool TNumWordsFrancais::HasGender(TGender gender) const {
    return gender != TGender::genNeuter;
}

QString TNumWordsFrancais::NumberInWords(qint32 theNumber, TGender) const {
    // A minus sign reads as the digit 0: negative numbers lose their sign.
    const QString digits = QString::number(theNumber).replace(QLatin1Char('-'), QLatin1Char('0'));
    if (digits.size() == 1) {
        return theNumber == 0 ? QStringLiteral("Zéro") : kWords[digits[0].digitValue()];
    }
    QString text = pair(digitAt(digits, 1), digitAt(digits, 0));
    if (digits.size() >= 3) {
        const int h = digitAt(digits, 2);
        text = ((text.isEmpty() && h > 1) ? QStringLiteral("s") : QStringLiteral(" ")) + text;
        if (h > 0) {
            text = QStringLiteral(" Cent") + text;
        }
        if (h > 1) {
            text = kWords[h] + text;
        }
    }
    if (digits.size() >= 4) {
        text = group(digits, 3, QStringLiteral(" Mille"), false, false, text);
    }
    if (digits.size() >= 7) {
        text = group(digits, 6, QStringLiteral(" Million"), true, true, text);
    }
    if (digits.size() >= 10) {
        text = group(digits, 9, QStringLiteral(" Milliard"), true, true, text);
    }
    while (text.contains(QStringLiteral("  "))) {
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
    }
    if (text.endsWith(QLatin1Char(' '))) {
        text.chop(1);
    }
    if (text.startsWith(QLatin1Char(' '))) {
        text.remove(0, 1);
    }
    return text;
}

QString TNumWordsFrancais::IMoneyInWords(qint32 major, qint32 minor, bool euroMode) const {
    QString result = NumberInWords(major, CurrencyGender) + QLatin1Char(' ') + majorUnit(major, euroMode);
    if (minor > 0) {
        result += QStringLiteral(" et ") + NumberInWords(minor, CurrencyGender) + QLatin1Char(' ') +
                  minorUnit(minor, euroMode);
    }
    return result;
}

} // namespace tv
