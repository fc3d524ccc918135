#pragma once

#include "ledger/Money.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <memory>
#include <stdexcept>

namespace tv {

// Grammatical gender of a currency unit.
enum class TGender { genMale, genFemale, genNeuter };

// The failures of the amount-in-words component: a conversion error or a general one.
class NumWordsError : public std::runtime_error {
public:
    enum class Kind { Conversion, General };
    NumWordsError(Kind kind, const QString& message)
        : std::runtime_error(message.toStdString()), kind_(kind) {}
    Kind kind() const { return kind_; }
    QString message() const { return QString::fromUtf8(what()); }

private:
    Kind kind_;
};

// One language's number and money words, with the currency unit words of a country.
class TNumWordsLangDriver {
public:
    // Sets the unit words for a telephone country code; an unknown code is a conversion error.
    explicit TNumWordsLangDriver(int countryCode);
    virtual ~TNumWordsLangDriver() = default;

    virtual bool HasGender(TGender gender) const = 0;
    virtual QString NumberInWords(qint32 theNumber, TGender gender) const = 0;
    virtual QString IMoneyInWords(qint32 major, qint32 minor, bool euroMode) const = 0;

    // The amount brought to two decimals by rounding to nearest, split into major and minor parts.
    QString EMoneyInWords(Money theAmount, bool euroMode) const;

    QString BigSing, BigPlural, SmallSing, SmallPlural;
    TGender CurrencyGender = TGender::genMale;

protected:
    // The unit words as the English driver chooses them (the euro words with the euro flag).
    QString majorUnit(qint64 major, bool euroMode) const;
    QString minorUnit(qint64 minor, bool euroMode) const;
};

class TNumWordsEnglish final : public TNumWordsLangDriver {
public:
    using TNumWordsLangDriver::TNumWordsLangDriver;
    bool HasGender(TGender gender) const override;
    QString NumberInWords(qint32 theNumber, TGender gender) const override;
    QString IMoneyInWords(qint32 major, qint32 minor, bool euroMode) const override;
    static QString HundredsInWords(int n);
};

class TNumWordsDeutch final : public TNumWordsLangDriver {
public:
    using TNumWordsLangDriver::TNumWordsLangDriver;
    bool HasGender(TGender gender) const override;
    QString NumberInWords(qint32 theNumber, TGender gender) const override;
    QString IMoneyInWords(qint32 major, qint32 minor, bool euroMode) const override;
};

class TNumWordsEspanol final : public TNumWordsLangDriver {
public:
    using TNumWordsLangDriver::TNumWordsLangDriver;
    bool HasGender(TGender gender) const override;
    QString NumberInWords(qint32 theNumber, TGender gender) const override;
    QString IMoneyInWords(qint32 major, qint32 minor, bool euroMode) const override;
};

class TNumWordsItaliano final : public TNumWordsLangDriver {
public:
    using TNumWordsLangDriver::TNumWordsLangDriver;
    bool HasGender(TGender gender) const override;
    QString NumberInWords(qint32 theNumber, TGender gender) const override;
    QString IMoneyInWords(qint32 major, qint32 minor, bool euroMode) const override;
};

class TNumWordsFrancais final : public TNumWordsLangDriver {
public:
    using TNumWordsLangDriver::TNumWordsLangDriver;
    bool HasGender(TGender gender) const override;
    QString NumberInWords(qint32 theNumber, TGender gender) const override;
    QString IMoneyInWords(qint32 major, qint32 minor, bool euroMode) const override;
};

class TNumWordsTurkce final : public TNumWordsLangDriver {
public:
    using TNumWordsLangDriver::TNumWordsLangDriver;
    bool HasGender(TGender gender) const override;
    QString NumberInWords(qint32 theNumber, TGender gender) const override;
    QString IMoneyInWords(qint32 major, qint32 minor, bool euroMode) const override;
    static QString HundredsInWords(int n);
};

// The words of n mod 100 from a language's tables of units, 11-19 and tens, the tens word and the
// units word joined by a space (English and Turkish build them alike).
QString tensAndUnitsInWords(int n, const QStringList& units, const QStringList& teens,
                            const QStringList& tens);

// The units, thousands and millions groups of 0..999,999,999, lowest first, each spelled by
// `groupWords(group, value)` and followed by its name; groups joined by `joiner` (English and Turkish).
QString threeGroupsInWords(qint64 n, const std::array<const char*, 3>& names, const QString& joiner,
                           const std::function<QString(int group, int value)>& groupWords);

// The component check printing calls: one driver, chosen from the user's locale at first use.
class TNumWords {
public:
    TNumWords() = default;
    // The locale the driver is chosen from at first use; the system's unless a test says otherwise.
    explicit TNumWords(QLocale userLocale) : userLocale_(std::move(userLocale)) {}

    void SelectLocale(int countryCode, int languageCode);
    void SelectUserLocale();
    bool HasGender(TGender gender);
    QString Number(qint32 theNumber, TGender gender);
    QString EMoney(Money theAmount, bool euroMode);
    QString IMoney(qint32 major, qint32 minor, bool euroMode);
    const TNumWordsLangDriver* LanguageDriver() const { return driver_.get(); }

private:
    TNumWordsLangDriver& driver();

    std::unique_ptr<TNumWordsLangDriver> driver_;
    QLocale userLocale_ = QLocale::system();
};

// The telephone country code of a locale's territory (0 when unknown), the primary language
// identifier of its language (0 when unknown), and whether its currency is the euro.
int telephoneCountryCode(QLocale::Territory territory);
int primaryLanguageId(QLocale::Language language);
bool isEuroLocale(const QLocale& locale);

} // namespace tv
