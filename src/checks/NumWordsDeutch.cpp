#include "checks/NumWords.h"

#include <QStringList>

namespace tv {

namespace {

const QStringList kWords{"",      "Ein",      "Zwei",     "Drei",     "Vier",     "Fünf",
                         "sechs", "Sieben",   "Acht",     "Neun",     "Zehn",     "Elf",
                         "Zwölf", "Dreizehn", "Vierzehn", "Fünfzehn", "Sechzehn", "Siebzehn"};
const QStringList kTens{"",        "Zehn",    "Zwanzig", "Dreissig", "Vierzig",
                        "Fünfzig", "Sechzig", "Siebzig", "Achtzig",  "Neunzig"};

QString build(qint64 n) {
    if (n == 0) {
        return {};
    }
    if (n <= 17) {
        return kWords[int(n)];
    }
    if (n <= 19) {
        return kWords[int(n % 10)] + QStringLiteral("Zehn");
    }
    if (n <= 99) {
        const int u = int(n % 10);
        return u == 0 ? kTens[int(n / 10)] : kWords[u] + QStringLiteral("und") + kTens[int(n / 10)];
    }
    if (n <= 999) {
        return build(n / 100) + QStringLiteral("Hundert") + build(n % 100);
    }
    if (n <= 999999) {
        return build(n / 1000) + QStringLiteral("Tausend") + build(n % 1000);
    }
    const qint64 m = n / 1000000;
    return (m == 1 ? QStringLiteral("eine") : build(m)) + QStringLiteral("Million") +
           (m > 1 ? QStringLiteral("en") : QString()) + build(n % 1000000);
}

} // namespace

bool TNumWordsDeutch::HasGender(TGender) const {
    return true;
}

QString TNumWordsDeutch::NumberInWords(qint32 theNumber, TGender) const {
    const qint64 n = theNumber;
    if (n < 0) {
        return QStringLiteral("minus ") + (n == -1 ? QStringLiteral("eins") : build(-n));
    }
    if (n == 0) {
        return QStringLiteral("null");
    }
    if (n == 1) {
        return QStringLiteral("eins");
    }
    return build(n);
}

QString TNumWordsDeutch::IMoneyInWords(qint32 major, qint32 minor, bool euroMode) const {
    QString result;
    if (major == 1) {
        result = QStringLiteral("eine ") + majorUnit(1, euroMode);
    } else if (major == -1) {
        result = QStringLiteral("minus eine ") + majorUnit(1, euroMode);
    } else if (major != 0) {
        result = NumberInWords(major, CurrencyGender) + QLatin1Char(' ') + majorUnit(2, euroMode);
    } else if (minor == 0) {
        result = QStringLiteral("null ") + majorUnit(1, euroMode);
    }
    if (minor > 0) {
        if (major != 0) {
            result += QLatin1Char(' ') + NumberInWords(minor, CurrencyGender);
        } else {
            result += minor == 1
                          ? QStringLiteral("ein ") + minorUnit(1, euroMode)
                          : NumberInWords(minor, CurrencyGender) + QLatin1Char(' ') + minorUnit(2, euroMode);
        }
    }
    return result;
}

} // namespace tv
