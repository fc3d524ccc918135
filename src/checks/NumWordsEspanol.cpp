#include "checks/NumWords.h"

#include <QHash>

namespace tv {

namespace {

QString word(int n) {
    static const QHash<int, QString> words{
        {1, "Uno"},           {2, "Dos"},           {3, "Tres"},      {4, "Cuatro"},     {5, "Cinco"},
        {6, "Seis"},          {7, "Siete"},         {8, "Ocho"},      {9, "Nueve"},      {10, "Diez"},
        {11, "Once"},         {12, "Doce"},         {13, "Trece"},    {14, "Catorce"},   {15, "Quince"},
        {20, "Veinte"},       {30, "Treinta"},      {40, "Cuarenta"}, {50, "Cincuenta"}, {60, "Sesenta"},
        {70, "Setenta"},      {80, "Ochenta"},      {90, "Noventa"},  {100, "Cien"},     {500, "Quinientos"},
        {700, "Setecientos"}, {900, "Novecientos"},
    };
    return words.value(n);
}

// The hundreds digit of a group, given whether either lower digit of the group is not 0.
QString hundreds(int digit, bool lowerNonZero) {
    switch (digit) {
    case 0:
        return {};
    case 1:
        return lowerNonZero ? QStringLiteral("ciento ") : QStringLiteral("Cien");
    case 5:
        return QStringLiteral("Quinientos ");
    case 7:
        return QStringLiteral("Setecientos ");
    case 9:
        return QStringLiteral("Novecientos ");
    default:
        return word(digit) + QStringLiteral("Cientos ");
    }
}

// The thousands group's last two digits c and d after its hundreds digit b. A group of exactly 1 is
// "mil" alone; after hundreds a 1 is "un" ("ciento un mil"), as after tens ("Treinta y un mil").
QString thousandsTensUnits(int b, int c, int d) {
    if (c == 0) {
        return d != 1 ? word(d) : b == 0 ? QString() : QStringLiteral("un");
    }
    if (c == 1) {
        return d > 5 ? QStringLiteral("Dieci") + word(d) : word(10 + d);
    }
    if (c == 2) {
        return d == 0   ? QStringLiteral("Veinte")
               : d == 1 ? QStringLiteral("Veintiun")
                        : QStringLiteral("veinti") + word(d);
    }
    if (d == 0) {
        return word(10 * c);
    }
    return d == 1 ? word(10 * c) + QStringLiteral(" y un") : word(10 * c) + QStringLiteral(" y ") + word(d);
}

QString lastTensUnits(int f, int g) {
    if (f == 0) {
        return word(g);
    }
    if (f == 1) {
        return g > 5 ? QStringLiteral("Dieci") + word(g) : word(10 + g);
    }
    if (f == 2) {
        return g == 0 ? QStringLiteral("Veinte") : QStringLiteral("Veinti") + word(g);
    }
    return g == 0 ? word(10 * f) : word(10 * f) + QStringLiteral(" y ") + word(g);
}

} // namespace

bool TNumWordsEspanol::HasGender(TGender gender) const {
    return gender != TGender::genNeuter;
}

QString TNumWordsEspanol::NumberInWords(qint32 n, TGender gender) const {
    if (n < 0) {
        throw NumWordsError(NumWordsError::Kind::Conversion,
                            QStringLiteral("NumWords - Debe Ser un Número Positivo!!"));
    }
    if (n > 999999999) {
        throw NumWordsError(NumWordsError::Kind::Conversion,
                            QStringLiteral("NumWords - Lo siento, Esto es solo un entero ..."));
    }
    const int millions = n / 1000000;
    const int r = n % 1000000;
    const int b = r / 100000, c = (r / 10000) % 10, d = (r / 1000) % 10;
    const int e = (r / 100) % 10, f = (r / 10) % 10, g = r % 10;
    QString result;
    if (millions == 1) {
        result += QStringLiteral("Un Millon ");
    } else if (millions > 1) {
        result += NumberInWords(millions, gender) + QStringLiteral(" Millones ");
    }
    result += hundreds(b, c != 0 || d != 0);
    result += thousandsTensUnits(b, c, d);
    if (b != 0 || c != 0 || d != 0) {
        result += QStringLiteral(" mil ");
    }
    result += hundreds(e, f != 0 || g != 0);
    result += lastTensUnits(f, g);
    return result.isEmpty() ? QStringLiteral("Cero") : result;
}

// Money words built as the English driver builds them, with this language's own number words.
QString TNumWordsEspanol::IMoneyInWords(qint32 major, qint32 minor, bool euroMode) const {
    QString result =
        NumberInWords(major, CurrencyGender).trimmed() + QLatin1Char(' ') + majorUnit(major, euroMode);
    if (minor != 0) {
        result += QStringLiteral(" con ") + NumberInWords(minor, CurrencyGender).trimmed() +
                  QLatin1Char(' ') + minorUnit(minor, euroMode);
    }
    return result.trimmed();
}

} // namespace tv
