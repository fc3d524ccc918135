#include "checks/NumWords.h"

#include <QStringList>

namespace tv {

namespace {

const QStringList kWords{"Zero",     "Uno",        "Due",         "Tre",      "Quattro", "Cinque",
                         "Sei",      "Sette",      "Otto",        "Nove",     "Dieci",   "Undici",
                         "Dodici",   "Tredici",    "Quattordici", "Quindici", "Sedici",  "Diciassette",
                         "Diciotto", "Diciannove", "Venti"};
const QStringList kTens{"",          "",         "Venti",    "Trenta",  "Quaranta",
                        "Cinquanta", "Sessanta", "Settanta", "Ottanta", "Novanta"};

bool isVowel(QChar c) {
    return QStringLiteral("AEIOUaeiou").contains(c);
}

// Joins two pieces, dropping the first's last vowel before a second that begins with a vowel.
QString elide(const QString& first, const QString& second) {
    if (!first.isEmpty() && !second.isEmpty() && isVowel(first.back()) && isVowel(second.front())) {
        return first.chopped(1) + second;
    }
    return first + second;
}

QString upTo99(qint64 n) {
    if (n == 0) {
        return {};
    }
    if (n <= 20) {
        return kWords[int(n)];
    }
    return elide(kTens[int(n / 10)], n % 10 == 0 ? QString() : kWords[int(n % 10)]);
}

QString upTo999(qint64 n) {
    const int h = int(n / 100);
    const QString hundreds = h == 0   ? QString()
                             : h == 1 ? QStringLiteral("Cento")
                                      : kWords[h] + QStringLiteral("Cento");
    return elide(hundreds, upTo99(n % 100));
}

QString thousands(qint64 n) {
    const qint64 t = (n / 1000) % 1000;
    QString result = t == 0   ? QString()
                     : t == 1 ? QStringLiteral("Mille")
                              : upTo999(t) + QStringLiteral("mila");
    if (n % 1000 != 0) {
        result += upTo999(n % 1000);
    }
    return result;
}

QString millions(qint64 n) {
    const qint64 m = (n / 1000000) % 1000;
    QString result = m == 0   ? QString()
                     : m == 1 ? QStringLiteral("Unmilione")
                              : upTo999(m) + QStringLiteral("milioni");
    if (n % 1000000 != 0) {
        result += thousands(n % 1000000);
    }
    return result;
}

QString milliards(qint64 n) {
    const qint64 m = n / 1000000000;
    QString result = m == 0   ? QString()
                     : m == 1 ? QStringLiteral("Unmiliardo")
                              : millions(m) + QStringLiteral("miliardi");
    if (n % 1000000000 != 0) {
        result += millions(n % 1000000000);
    }
    return result;
}

QString magnitude(qint64 n) {
    return n < 20 ? kWords[int(n)] : milliards(n);
}

} // namespace

bool TNumWordsItaliano::HasGender(TGender gender) const {
    return gender != TGender::genNeuter;
}

QString TNumWordsItaliano::NumberInWords(qint32 theNumber, TGender) const {
    const qint64 n = theNumber;
    const QString words = magnitude(n < 0 ? -n : n);
    return n < 0 ? QStringLiteral("Meno ") + words : words;
}

QString TNumWordsItaliano::IMoneyInWords(qint32 major, qint32 minor, bool euroMode) const {
    const qint64 big = major < 0 ? -qint64(major) : major;
    const qint64 small = minor < 0 ? -qint64(minor) : minor;
    QString result;
    if (euroMode) {
        // Money words built as the English driver builds them, with the euro unit words.
        result = magnitude(big) + QLatin1Char(' ') + majorUnit(big, true);
        if (small > 0) {
            result += QStringLiteral(" e ") + milliards(small) + QLatin1Char(' ') + minorUnit(small, true);
        }
    } else {
        result = magnitude(big);
        if (small > 0) {
            // Two decimal places: 0.05 is "Zero Cinque" after the comma, not 0.5.
            result += QStringLiteral(" Virgola ") + (small < 10 ? QStringLiteral("Zero ") : QString()) +
                      milliards(small);
        }
    }
    return major < 0 || minor < 0 ? QStringLiteral("Meno ") + result : result;
}

} // namespace tv
