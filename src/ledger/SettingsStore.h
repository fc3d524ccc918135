#pragma once

#include "ledger/SettingKeys.h"

#include <functional>
#include <memory>

#include <QColor>
#include <QDate>
#include <QFont>
#include <QString>

namespace tv {

// A font as the store keeps it: the QFont plus its colour, which QFont does not carry.
struct SettingFont {
    QString name = QStringLiteral("Tahoma");
    int size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    QColor color = Qt::black;

    QFont toQFont() const;
    static SettingFont fromQFont(const QFont& font, const QColor& color);
};

// The per-user store of sections and text values. Section and key names are case-insensitive;
// every failure of a read gives the default and a failed write is dropped, told once to the
// handler. Each call opens and closes the store, so two programs see each other's writes at the
// next read. The file and a folder made for it are their owner's alone.
class SettingsStore {
public:
    explicit SettingsStore(QString iniPath);
    // Called at the first write that fails; copies of this store share it.
    void setWriteFailureHandler(std::function<void()> handler) const;
    // Takes group and other users' rights from the file and its folder, as older versions left them.
    void makePrivate() const;
    // The user's configuration folder + "Tessavorn/Tessavorn.ini".
    static QString defaultPath();
    QString path() const { return path_; }

    // The program's values, by their keys; an unreadable or unknown value reads as the key's default.
    bool read(const keys::BoolKey& key) const;
    // A flag whose default depends on where it is read.
    bool read(const keys::BoolKey& key, bool def) const;
    int read(const keys::IntKey& key) const;
    int read(const keys::ChoiceKey& key) const;
    QString read(const keys::TextKey& key) const;
    // A text whose default is known only at run time.
    QString read(const keys::TextKey& key, const QString& def) const;
    QColor read(const keys::ColorKey& key) const;
    int read(const keys::SizeKey& key, int dpi) const;
    // As `read(key, dpi)` with another default than the key's.
    int read(const keys::SizeKey& key, int dpi, int def) const;
    SettingFont read(const keys::FontKey& key, int dpi) const;
    // A day number that is no whole number or gives no date a date box can show reads as `def`.
    QDate read(const keys::DayKey& key, const QDate& def) const;
    void write(const keys::BoolKey& key, bool value);
    void write(const keys::IntKey& key, int value);
    void write(const keys::ChoiceKey& key, int value);
    void write(const keys::TextKey& key, const QString& value);
    void write(const keys::ColorKey& key, const QColor& value);
    void write(const keys::SizeKey& key, int value, int dpi);
    void write(const keys::FontKey& key, const SettingFont& value, int dpi);
    void write(const keys::DayKey& key, const QDate& value);
    // No conversions: a number is no flag, a flag no number.
    template <class V> void write(const keys::BoolKey&, V) = delete;
    template <class V> void write(const keys::IntKey&, V) = delete;
    template <class V> void write(const keys::ChoiceKey&, V) = delete;
    // Whether the store holds a value under the key, readable or not.
    bool holds(const char* section, const char* name) const;

    QString ReadSettingString(const QString& section, const QString& key, const QString& def) const;
    int ReadSettingInteger(const QString& section, const QString& key, int def) const;
    bool ReadSettingBool(const QString& section, const QString& key, bool def) const;
    // One of `count` choices (0 to count - 1); any other stored value reads as the default.
    int ReadSettingChoice(const QString& section, const QString& key, int def, int count) const;
    void WriteSettingString(const QString& section, const QString& key, const QString& value);
    void WriteSettingInteger(const QString& section, const QString& key, int value);
    void WriteSettingBool(const QString& section, const QString& key, bool value);

    // currentDpi: the screen's density now; createdDpi: the density when the window was made.
    SettingFont ReadSettingFont(const QString& section, int currentDpi, int createdDpi) const;
    void WriteSettingFont(const SettingFont& font, const QString& section, int currentDpi, int createdDpi);

    QColor ReadSettingColor(const QString& section, const QString& key, const QString& def) const;
    void WriteSettingColor(const QString& section, const QString& key, const QColor& color);

    // Window sizes are kept as for 96 dots per inch.
    int ReadWindowSize(const QString& section, const QString& key, int def, int dpi) const;
    void WriteWindowSize(const QString& section, const QString& key, int value, int dpi);

private:
    struct WriteFailure {
        std::function<void()> handler;
        bool told = false;
    };
    void writeFailed() const;

    QString path_;
    std::shared_ptr<WriteFailure> failure_ = std::make_shared<WriteFailure>();
};

// Delphi-style MulDiv: a * b / c rounded to nearest, 0 when c is 0.
int mulDiv(int a, int b, int c);

// "clBlack", "clWhite", "clRed", "clCream", "clMoneyGreen" by name, others as "$00BBGGRR".
QString colorToText(const QColor& color);
// Reads those forms (and a plain decimal); an unreadable text gives an invalid colour.
QColor colorFromText(const QString& text);

} // namespace tv
