#include "checks/NumWords.h"

#include <QHash>

namespace tv {

namespace {

struct Units {
    const char* bigSing;
    const char* bigPlural;
    const char* smallSing;
    const char* smallPlural;
    TGender gender;
};

std::optional<Units> unitsFor(int countryCode) {
    switch (countryCode) {
    case 1:
    case 2:
    case 61:
    case 64:
        return Units{"Dollar", "Dollars", "Cent", "Cents", TGender::genMale};
    case 33:
        return Units{"Franc", "Francs", "Centime", "Centimes", TGender::genMale};
    case 39:
        return Units{"Lira", "Lire", "", "", TGender::genFemale};
    case 41:
        return Units{"Franken", "Franken", "Rappen", "Rappen", TGender::genMale};
    case 43:
        return Units{"Schilling", "Schillinge", "Grosche", "Groschen", TGender::genMale};
    case 44:
    case 353:
        return Units{"Pound", "Pounds", "Penny", "Pence", TGender::genNeuter};
    case 49:
        return Units{"Mark", "Mark", "Pfennig", "Pfennige", TGender::genMale};
    case 90:
        return Units{"Lira", "Lira", "Kuruş", "Kuruş", TGender::genMale};
    default:
        return std::nullopt;
    }
}

qint32 parseInt(const QString& text) {
    bool ok = false;
    const qint32 v = text.toInt(&ok);
    if (!ok) {
        throw NumWordsError(NumWordsError::Kind::Conversion,
                            QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
    return v;
}

} // namespace

TNumWordsLangDriver::TNumWordsLangDriver(int countryCode) {
    const auto units = unitsFor(countryCode);
    if (!units) {
        throw NumWordsError(NumWordsError::Kind::Conversion,
                            QStringLiteral("NumWords - Country Not Supported"));
    }
    BigSing = QString::fromUtf8(units->bigSing);
    BigPlural = QString::fromUtf8(units->bigPlural);
    SmallSing = QString::fromUtf8(units->smallSing);
    SmallPlural = QString::fromUtf8(units->smallPlural);
    CurrencyGender = units->gender;
}

QString TNumWordsLangDriver::EMoneyInWords(Money theAmount, bool euroMode) const {
    const QString text = theAmount.toPlainString(2);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    return IMoneyInWords(parseInt(text.left(point)), parseInt(text.mid(point + 1)), euroMode);
}

QString TNumWordsLangDriver::majorUnit(qint64 major, bool euroMode) const {
    if (euroMode) {
        return major == 1 ? QStringLiteral("Euro") : QStringLiteral("Euros");
    }
    return major == 1 ? BigSing : BigPlural;
}

QString TNumWordsLangDriver::minorUnit(qint64 minor, bool euroMode) const {
    if (euroMode) {
        return minor == 1 ? QStringLiteral("Cent") : QStringLiteral("Cents");
    }
    return minor == 1 ? SmallSing : SmallPlural;
}

void TNumWords::SelectLocale(int countryCode, int languageCode) {
    driver_.reset();
    switch (languageCode) {
    case 7:
        driver_ = std::make_unique<TNumWordsDeutch>(countryCode);
        break;
    case 9:
        driver_ = std::make_unique<TNumWordsEnglish>(countryCode);
        break;
    case 10:
        driver_ = std::make_unique<TNumWordsEspanol>(countryCode);
        break;
    case 12:
        driver_ = std::make_unique<TNumWordsFrancais>(countryCode);
        break;
    case 16:
        driver_ = std::make_unique<TNumWordsItaliano>(countryCode);
        break;
    case 31:
        driver_ = std::make_unique<TNumWordsTurkce>(countryCode);
        break;
    default:
        throw NumWordsError(NumWordsError::Kind::Conversion,
                            QStringLiteral("Language not supported: ") + userLocale_.nativeLanguageName());
    }
}

void TNumWords::SelectUserLocale() {
    SelectLocale(telephoneCountryCode(userLocale_.territory()), primaryLanguageId(userLocale_.language()));
}

TNumWordsLangDriver& TNumWords::driver() {
    if (!driver_) {
        SelectUserLocale();
    }
    return *driver_;
}

bool TNumWords::HasGender(TGender gender) {
    return driver().HasGender(gender);
}

QString TNumWords::Number(qint32 theNumber, TGender gender) {
    return driver().NumberInWords(theNumber, gender);
}

QString TNumWords::EMoney(Money theAmount, bool euroMode) {
    return driver().EMoneyInWords(theAmount, euroMode);
}

QString TNumWords::IMoney(qint32 major, qint32 minor, bool euroMode) {
    return driver().IMoneyInWords(major, minor, euroMode);
}

QString tensAndUnitsInWords(int n, const QStringList& units, const QStringList& teens,
                            const QStringList& tens) {
    const int r = n % 100;
    if (r >= 11 && r <= 19) {
        return teens[r - 10];
    }
    const QString text = r / 10 != 0 ? tens[r / 10] + QLatin1Char(' ') + units[n % 10] : units[n % 10];
    return text.trimmed();
}

QString threeGroupsInWords(qint64 n, const std::array<const char*, 3>& names, const QString& joiner,
                           const std::function<QString(int group, int value)>& groupWords) {
    QString result;
    for (int group = 0; group < 3; ++group) {
        const int g = int(n % 1000);
        n /= 1000;
        if (g > 0) {
            if (group > 0 && !result.isEmpty()) {
                result = joiner + result;
            }
            result = (groupWords(group, g) + QLatin1String(names[std::size_t(group)]) + result).trimmed();
        }
    }
    return result;
}

int telephoneCountryCode(QLocale::Territory territory) {
    static const QHash<QLocale::Territory, int> codes{
        {QLocale::UnitedStates, 1}, {QLocale::Canada, 1},         {QLocale::PuertoRico, 1},
        {QLocale::France, 33},      {QLocale::Italy, 39},         {QLocale::Switzerland, 41},
        {QLocale::Austria, 43},     {QLocale::UnitedKingdom, 44}, {QLocale::Ireland, 353},
        {QLocale::Germany, 49},     {QLocale::Turkey, 90},        {QLocale::Australia, 61},
        {QLocale::NewZealand, 64},  {QLocale::Spain, 34},         {QLocale::Mexico, 52},
        {QLocale::Netherlands, 31}, {QLocale::Belgium, 32},       {QLocale::Luxembourg, 352},
        {QLocale::Portugal, 351},   {QLocale::Brazil, 55},        {QLocale::Argentina, 54},
        {QLocale::Sweden, 46},      {QLocale::Norway, 47},        {QLocale::Denmark, 45},
        {QLocale::Finland, 358},    {QLocale::Poland, 48},        {QLocale::Greece, 30},
        {QLocale::Japan, 81},       {QLocale::China, 86},         {QLocale::India, 91},
        {QLocale::SouthAfrica, 27}, {QLocale::Russia, 7},         {QLocale::Chile, 56},
        {QLocale::Colombia, 57},    {QLocale::SanMarino, 378},    {QLocale::Liechtenstein, 423},
    };
    return codes.value(territory, 0);
}

int primaryLanguageId(QLocale::Language language) {
    static const QHash<QLocale::Language, int> ids{
        {QLocale::German, 7},   {QLocale::English, 9},  {QLocale::Spanish, 10},  {QLocale::French, 12},
        {QLocale::Italian, 16}, {QLocale::Turkish, 31}, {QLocale::Dutch, 19},    {QLocale::Portuguese, 22},
        {QLocale::Swedish, 29}, {QLocale::Danish, 6},   {QLocale::Finnish, 11},  {QLocale::Polish, 21},
        {QLocale::Greek, 8},    {QLocale::Russian, 25}, {QLocale::Japanese, 17}, {QLocale::Chinese, 4},
    };
    return ids.value(language, 0);
}

bool isEuroLocale(const QLocale& locale) {
    return locale.currencySymbol().contains(QChar(0x20AC));
}

} // namespace tv
