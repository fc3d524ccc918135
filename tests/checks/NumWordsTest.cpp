#include "checks/NumWords.h"

#include <gtest/gtest.h>
#include <limits>

using namespace tv;

namespace {

Money amount(const char* text) {
    return *Money::fromText(QString::fromLatin1(text));
}

struct MoneyCase {
    int country, language;
    const char* amount;
    bool euro;
    const char* words;
};

void expectMoney(const std::vector<MoneyCase>& cases) {
    for (const auto& c : cases) {
        TNumWords words;
        words.SelectLocale(c.country, c.language);
        EXPECT_EQ(words.EMoney(amount(c.amount), c.euro), QString::fromUtf8(c.words))
            << c.country << "/" << c.language << " " << c.amount;
    }
}

struct NumberCase {
    qint32 n;
    const char* words;
};

void expectNumbers(int country, int language, const std::vector<NumberCase>& cases) {
    TNumWords words;
    words.SelectLocale(country, language);
    for (const auto& c : cases) {
        EXPECT_EQ(words.Number(c.n, TGender::genMale), QString::fromUtf8(c.words)) << language << " " << c.n;
    }
}

void expectError(const std::function<void()>& f, NumWordsError::Kind kind, const QString& message) {
    try {
        f();
        ADD_FAILURE() << "no error: " << message.toStdString();
    } catch (const NumWordsError& e) {
        EXPECT_EQ(e.kind(), kind);
        EXPECT_EQ(e.message(), message);
    }
}

} // namespace

TEST(NumWordsEnglish, Money) {
    expectMoney({
        {1, 9, "100.00", false, "One Hundred Dollars only"},
        {1, 9, "1.01", false, "One Dollar and One Cent"},
        {1, 9, "0.07", false, "no Dollars and Seven Cents"},
        {1, 9, "21.10", false, "Twenty One Dollars and Ten Cents"},
        {1, 9, "1005.00", false, "One Thousand, Five Dollars only"},
        {1, 9, "12000000.00", false, "Twelve Million Dollars only"},
        {1, 9, "1.50", true, "One Euro and Fifty Cents"},
        {44, 9, "2.01", false, "Two Pounds and One Penny"},
        {1, 9, "-12.50", false, "Minus Twelve Dollars and Fifty Cents"},
        {1, 9, "-0.50", false, "no Dollars and Fifty Cents"},
        {1, 9, "3.999", false, "Four Dollars only"},
        {1, 9, "2.005", false, "Two Dollars and One Cent"},
        {1, 9, "1234.56", false, "One Thousand, Two Hundred, Thirty Four Dollars and Fifty Six Cents"},
        {1, 9, "0.99", false, "no Dollars and Ninety Nine Cents"},
        {1, 9, "999999999.99", false,
         "Nine Hundred, Ninety Nine Million, Nine Hundred, Ninety Nine Thousand, Nine Hundred, Ninety Nine "
         "Dollars "
         "and Ninety Nine Cents"},
        {61, 9, "0.00", false, "no Dollars only"},
    });
}

TEST(NumWordsEnglish, NumbersAtTheBoundaries) {
    expectNumbers(1, 9,
                  {{0, ""},
                   {10, "Ten"},
                   {11, "Eleven"},
                   {19, "Nineteen"},
                   {20, "Twenty"},
                   {21, "Twenty One"},
                   {100, "One Hundred"},
                   {110, "One Hundred, Ten"},
                   {900, "Nine Hundred"},
                   {1000, "One Thousand"},
                   {1005, "One Thousand, Five"},
                   {2500000, "Two Million, Five Hundred Thousand"},
                   {1000001, "One Million, One"},
                   {1001000, "One Million, One Thousand"},
                   {-7, "Minus Seven"}});
}

TEST(NumWordsDeutch, NumbersAndMoney) {
    expectNumbers(49, 7,
                  {{0, "null"},
                   {1, "eins"},
                   {6, "sechs"},
                   {17, "Siebzehn"},
                   {18, "AchtZehn"},
                   {19, "NeunZehn"},
                   {20, "Zwanzig"},
                   {22, "ZweiundZwanzig"},
                   {101, "EinHundertEin"},
                   {1000, "EinTausend"},
                   {1000000, "eineMillion"},
                   {3000007, "DreiMillionenSieben"},
                   {-1, "minus eins"},
                   {-5, "minus Fünf"}});
    expectMoney({
        {49, 7, "2.50", false, "Zwei Mark Fünfzig"},
        {49, 7, "1.00", false, "eine Mark"},
        {49, 7, "-1.00", false, "minus eine Mark"},
        {49, 7, "0.00", false, "null Mark"},
        {49, 7, "0.01", false, "ein Pfennig"},
        {49, 7, "0.30", false, "Dreissig Pfennige"},
        {43, 7, "3.00", false, "Drei Schillinge"},
        {49, 7, "2.00", true, "Zwei Euros"},
    });
}

TEST(NumWordsEspanol, Numbers) {
    expectNumbers(1, 10,
                  {{0, "Cero"},
                   {1, "Uno"},
                   {15, "Quince"},
                   {16, "DieciSeis"},
                   {21, "VeintiUno"},
                   {32, "Treinta y Dos"},
                   {100, "Cien"},
                   {101, "ciento Uno"},
                   {200, "DosCientos "},
                   {1000, " mil "},
                   {21000, "Veintiun mil "},
                   {31000, "Treinta y un mil "},
                   {2000000, "Dos Millones "},
                   {1000000, "Un Millon "}});
}

TEST(NumWordsEspanol, MoneyWordsReplaceThePlaceholder) {
    expectMoney({
        {1, 10, "32.15", false, "Treinta y Dos Dollars con Quince Cents"},
        {1, 10, "1.00", false, "Uno Dollar"},
        {1, 10, "0.01", true, "Cero Euros con Uno Cent"},
    });
}

TEST(NumWordsItaliano, NumbersAndMoney) {
    expectNumbers(39, 16,
                  {{21, "VentUno"},
                   {108, "CentOtto"},
                   {-25, "Meno VentiCinque"},
                   {1000, "Mille"},
                   {2000, "Duemila"},
                   {1000000, "Unmilione"},
                   {1000000000, "Unmiliardo"},
                   {0, "Zero"}});
    expectMoney({
        {39, 16, "-25.00", false, "Meno VentiCinque"},
        {39, 16, "21.00", false, "VentUno"},
        {39, 16, "0.05", false, "Zero Virgola Zero Cinque"},
        {39, 16, "0.50", false, "Zero Virgola Cinquanta"},
        {39, 16, "21.50", true, "VentUno Euros e Cinquanta Cents"},
        {39, 16, "1.01", true, "Uno Euro e Uno Cent"},
    });
}

TEST(NumWordsFrancais, NumbersAndMoney) {
    expectNumbers(33, 12,
                  {{0, "Zéro"},
                   {7, "Sept"},
                   {17, "Dix-Sept"},
                   {21, "Vingt et Un"},
                   {22, "Vingt-Deux"},
                   {70, "Soixante-Dix"},
                   {71, "Soixante et Onze"},
                   {72, "Soixante-Douze"},
                   {80, "Quatre-Vingts"},
                   {81, "Quatre-Vingt-Un"},
                   {91, "Quatre-Vingt-Onze"},
                   {100, "Cent"},
                   {200, "Deux Cents"},
                   {250, "Deux Cent Cinquante"},
                   {1000, "Mille"},
                   {2000, "Deux Mille"},
                   {21000, "Vingt et Un Mille"},
                   {200000, "Deux Cent Mille"},
                   {1000000, "Un Million"},
                   {2000000, "Deux Millions"},
                   {-5, "Cinq"}});
    expectMoney({
        {33, 12, "80.00", false, "Quatre-Vingts Francs"},
        {41, 12, "1.05", false, "Un Franken et Cinq Rappen"},
    });
}

// The words on a check are its legal amount: they state the same amount as the figures, in every
// group that holds a 1.
TEST(NumWords, WordsStateTheAmountOfTheFigures) {
    expectNumbers(33, 12,
                  {{1000, "Mille"},
                   {100000, "Cent Mille"},
                   {101000, "Cent Un Mille"},
                   {201001, "Deux Cent Un Mille Un"},
                   {1001, "Mille Un"},
                   {301000, "Trois Cent Un Mille"}});
    expectNumbers(1, 10,
                  {{1000, " mil "},
                   {100000, "Cien mil "},
                   {101000, "ciento un mil "},
                   {201000, "DosCientos un mil "},
                   {1001, " mil Uno"},
                   {101101, "ciento un mil ciento Uno"}});
}

TEST(NumWordsTurkce, NumbersAndMoney) {
    expectNumbers(90, 31,
                  {{1500, "Bin Beş yüz"},
                   {2000, "Iki Bin"},
                   {100, "yüz"},
                   {150, "yüz Elli"},
                   {250, "Iki yüz Elli"},
                   {13, "On üç"},
                   {1000000, "Bir Milyon"},
                   {-3, "Minus üç"}});
    expectMoney({
        {90, 31, "1.00", false, "Bir Lira only"},
        {90, 31, "12.50", true, "On Iki Lira Elli Kuruş"},
        {90, 31, "0.01", false, "no Lira Bir Kuruş"},
    });
}

TEST(NumWords, GenderAnswers) {
    TNumWords w;
    w.SelectLocale(1, 9);
    EXPECT_FALSE(w.HasGender(TGender::genMale));
    w.SelectLocale(49, 7);
    EXPECT_TRUE(w.HasGender(TGender::genNeuter));
    for (int language : {10, 12, 16}) {
        w.SelectLocale(1, language);
        EXPECT_TRUE(w.HasGender(TGender::genFemale));
        EXPECT_FALSE(w.HasGender(TGender::genNeuter));
    }
}

TEST(NumWords, ErrorsWithTheirTexts) {
    using K = NumWordsError::Kind;
    TNumWords w;
    w.SelectLocale(1, 9);
    expectError([&] { w.EMoney(amount("1000000000.00"), false); }, K::General,
                QStringLiteral("Can't express more than 999,999,999 in words"));
    expectError([&] { w.Number(std::numeric_limits<qint32>::min(), TGender::genMale); }, K::General,
                QStringLiteral("Can't express more than 999,999,999 in words"));
    expectError([&] { w.EMoney(amount("-2147483648.00"), false); }, K::General,
                QStringLiteral("Can't express more than 999,999,999 in words"));
    expectError([&] { w.EMoney(amount("3000000000.00"), false); }, K::Conversion,
                QStringLiteral("'3000000000' is not a valid integer value"));
    w.SelectLocale(90, 31);
    expectError([&] { w.HasGender(TGender::genMale); }, K::General,
                QStringLiteral("Gender support not available in NumW_Trk"));
    expectError([&] { w.Number(1000000000, TGender::genMale); }, K::General,
                QString::fromUtf8("999,999,999 dan büyük sayılar yazıya çevirilemiyor"));
    expectError([&] { w.Number(std::numeric_limits<qint32>::min(), TGender::genMale); }, K::General,
                QString::fromUtf8("999,999,999 dan büyük sayılar yazıya çevirilemiyor"));
    w.SelectLocale(1, 10);
    expectError([&] { w.Number(-1, TGender::genMale); }, K::Conversion,
                QString::fromUtf8("NumWords - Debe Ser un Número Positivo!!"));
    expectError([&] { w.Number(1000000000, TGender::genMale); }, K::Conversion,
                QStringLiteral("NumWords - Lo siento, Esto es solo un entero ..."));
    expectError([&] { w.SelectLocale(34, 10); }, K::Conversion,
                QStringLiteral("NumWords - Country Not Supported"));
    EXPECT_EQ(w.LanguageDriver(), nullptr) << "a failed selection leaves no driver";
}

TEST(NumWords, DriverChosenFromTheUserLocaleAtFirstUse) {
    TNumWords us(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(us.LanguageDriver(), nullptr);
    EXPECT_EQ(us.EMoney(amount("2.00"), false), QStringLiteral("Two Dollars only"));
    EXPECT_NE(dynamic_cast<const TNumWordsEnglish*>(us.LanguageDriver()), nullptr);

    TNumWords swiss(QLocale(QLocale::French, QLocale::Switzerland));
    EXPECT_EQ(swiss.EMoney(amount("2.00"), false), QStringLiteral("Deux Franken"));

    TNumWords spain(QLocale(QLocale::Spanish, QLocale::Spain));
    expectError([&] { spain.EMoney(amount("1.00"), false); }, NumWordsError::Kind::Conversion,
                QStringLiteral("NumWords - Country Not Supported"));

    TNumWords dutch(QLocale(QLocale::Dutch, QLocale::Netherlands));
    expectError([&] { dutch.EMoney(amount("1.00"), false); }, NumWordsError::Kind::Conversion,
                QStringLiteral("Language not supported: Nederlands"));

    EXPECT_TRUE(isEuroLocale(QLocale(QLocale::German, QLocale::Germany)));
    EXPECT_FALSE(isEuroLocale(QLocale(QLocale::English, QLocale::UnitedStates)));
    EXPECT_EQ(telephoneCountryCode(QLocale::Ireland), 353);
    EXPECT_EQ(primaryLanguageId(QLocale::Turkish), 31);
}
