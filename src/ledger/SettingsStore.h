#pragma once

#include <functional>
#include <memory>

#include <QColor>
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

    QString ReadSettingString(const QString& section, const QString& key, const QString& def) const;
    int ReadSettingInteger(const QString& section, const QString& key, int def) const;
    bool ReadSettingBool(const QString& section, const QString& key, bool def) const;
    // One of `count` choices (0 to count - 1); any other stored value reads as the default.
    int ReadSettingChoice(const QString& section, const QString& key, int def, int count) const;
    void WriteSettingString(const QString& section, const QString& key, const QString& value) const;
    void WriteSettingInteger(const QString& section, const QString& key, int value) const;
    void WriteSettingBool(const QString& section, const QString& key, bool value) const;

    // currentDpi: the screen's density now; createdDpi: the density when the window was made.
    SettingFont ReadSettingFont(const QString& section, int currentDpi, int createdDpi) const;
    void WriteSettingFont(const SettingFont& font, const QString& section, int currentDpi,
                          int createdDpi) const;

    QColor ReadSettingColor(const QString& section, const QString& key, const QString& def) const;
    void WriteSettingColor(const QString& section, const QString& key, const QColor& color) const;

    // Window sizes are kept as for 96 dots per inch.
    int ReadWindowSize(const QString& section, const QString& key, int def, int dpi) const;
    void WriteWindowSize(const QString& section, const QString& key, int value, int dpi) const;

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
