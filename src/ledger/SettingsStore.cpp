/*
 * Keeps the program's settings in an INI file through QSettings, opening the file anew on every
 * read and write and matching sections and keys without regard to case, while keeping their stored
 * spelling. Typed read and write overloads for the key structs reduce to text and integer
 * primitives. Colours are kept as names or "$00BBGGRR", fonts as a section of fields, window sizes
 * as for 96 dpi, and dates as day counts. A failed write calls a handler once until the handler is
 * set again.
 */
#include "ledger/SettingsStore.h"

#include "ledger/Folders.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <array>
#include <cmath>

namespace tv {

namespace {

struct NamedColor {
    const char* name;
    QRgb rgb;
};

// The only names a colour may be stored under; colorToText uses a name whenever the RGB matches
// one of these exactly.
constexpr std::array<NamedColor, 5> kNamedColors{{
    {"clBlack", qRgb(0, 0, 0)},
    {"clWhite", qRgb(255, 255, 255)},
    {"clRed", qRgb(255, 0, 0)},
    {"clCream", qRgb(255, 251, 240)},
    {"clMoneyGreen", qRgb(192, 220, 192)},
}};

// Returns the stored spelling of the first match, or empty when none matches.
QString findCaseInsensitive(const QStringList& names, const QString& wanted) {
    for (const QString& n : names) {
        if (n.compare(wanted, Qt::CaseInsensitive) == 0) {
            return n;
        }
    }
    return {};
}

// The INI form keeps a section named "General" as the top level, without a group.
bool isTopLevel(const QString& section) {
    return section.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
}

// Enters the section (under its stored spelling when it has one) and returns the stored spelling
// of the key, or empty when the key is not there.
QString locateKey(QSettings& s, const QString& section, const QString& key) {
    // When no group matches, the given spelling is entered, so a later write creates the section
    // under that spelling.
    if (!isTopLevel(section)) {
        const QString group = findCaseInsensitive(s.childGroups(), section);
        s.beginGroup(group.isEmpty() ? section : group);
    }
    return findCaseInsensitive(s.childKeys(), key);
}

// Because the file is reopened on each read, a read sees what any other store wrote to the same
// path. An unreadable file or an absent key gives nullopt, so the caller's default applies,
// whereas a key that is present with an empty value gives an empty string.
std::optional<QString> readRaw(const QString& path, const QString& section, const QString& key) {
    QSettings s(path, QSettings::IniFormat);
    if (s.status() != QSettings::NoError) {
        return std::nullopt;
    }
    const QString stored = locateKey(s, section, key);
    if (stored.isEmpty()) {
        return std::nullopt;
    }
    const QVariant v = s.value(stored);
    // A hand-edited value with a comma comes back as a list; it is still one text.
    if (v.typeId() == QMetaType::QStringList) {
        return v.toStringList().join(QStringLiteral(", "));
    }
    return v.toString();
}

// Surrounding blanks are ignored, so " 12 " gives 12, while "12px" gives nullopt.
std::optional<int> toInt(const std::optional<QString>& text) {
    if (!text) {
        return std::nullopt;
    }
    bool ok = false;
    const int v = text->trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

// Computes a*b/c rounded to the nearest integer, forming the product in 64 bits; mulDiv(2000, 144,
// 96) gives 3000. Halves round away from zero, so mulDiv(3, 1, 2) gives 2. A c of 0 gives 0.
int mulDiv(int a, int b, int c) {
    if (c == 0) {
        return 0;
    }
    return int(std::llround(double(qint64(a) * b) / double(c)));
}

// Alpha is dropped and a named colour wins. Otherwise blue goes in the high byte, so red 1, green
// 2, blue 3 gives "$00030201".
QString colorToText(const QColor& color) {
    const QRgb rgb = color.rgb() & 0xFFFFFF;
    for (const auto& n : kNamedColors) {
        if ((n.rgb & 0xFFFFFF) == rgb) {
            return QString::fromLatin1(n.name);
        }
    }
    const uint bgr = uint(color.blue()) << 16 | uint(color.green()) << 8 | uint(color.red());
    return QStringLiteral("$%1").arg(bgr, 8, 16, QLatin1Char('0')).toUpper();
}

// Names match without regard to case. A "$" prefix means hex and anything else is read as decimal.
// Text that does not parse, or a value above 0xFFFFFF, gives an invalid QColor, which the callers
// replace with a default.
QColor colorFromText(const QString& input) {
    const QString text = input.trimmed();
    for (const auto& n : kNamedColors) {
        if (text.compare(QLatin1String(n.name), Qt::CaseInsensitive) == 0) {
            return QColor::fromRgb(n.rgb);
        }
    }
    bool ok = false;
    const uint value = text.startsWith(QLatin1Char('$')) ? text.mid(1).toUInt(&ok, 16) : text.toUInt(&ok, 10);
    if (!ok || value > 0xFFFFFFu) {
        return {};
    }
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// A name the system lacks is left to QFont's own matching.
QFont SettingFont::toQFont() const {
    QFont f(name);
    // A stored size that no one could read or that fills the screen falls back to the default.
    f.setPointSize(size >= 4 && size <= 96 ? size : 10);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    f.setStrikeOut(strikeOut);
    return f;
}

// A font sized in pixels reports a point size of -1, and such a font is kept as 10.
SettingFont SettingFont::fromQFont(const QFont& font, const QColor& fontColor) {
    SettingFont f;
    f.name = font.family();
    f.size = font.pointSize() > 0 ? font.pointSize() : 10;
    f.bold = font.bold();
    f.italic = font.italic();
    f.underline = font.underline();
    f.strikeOut = font.strikeOut();
    f.color = fontColor;
    return f;
}

SettingsStore::SettingsStore(QString iniPath) : path_(std::move(iniPath)) {}

QString SettingsStore::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Tessavorn/Tessavorn.ini");
}

// def is also returned when the file cannot be read.
QString SettingsStore::ReadSettingString(const QString& section, const QString& key,
                                         const QString& def) const {
    return readRaw(path_, section, key).value_or(def);
}

int SettingsStore::ReadSettingInteger(const QString& section, const QString& key, int def) const {
    return toInt(readRaw(path_, section, key)).value_or(def);
}

// With count 3, a stored value of 5 or -1 reads as def.
int SettingsStore::ReadSettingChoice(const QString& section, const QString& key, int def, int count) const {
    const int v = ReadSettingInteger(section, key, def);
    return v >= 0 && v < count ? v : def;
}

// Any nonzero number is true. Text such as "true" is not a number, so it reads as def.
bool SettingsStore::ReadSettingBool(const QString& section, const QString& key, bool def) const {
    const auto v = toInt(readRaw(path_, section, key));
    return v ? *v != 0 : def;
}

// A missing folder is created first. An existing key keeps its stored spelling. sync writes at
// once so that its status can be checked; on failure the handler is told and keepToOwner is
// skipped.
void SettingsStore::WriteSettingString(const QString& section, const QString& key, const QString& value) {
    const QString folder = QFileInfo(path_).absolutePath();
    if (!QFileInfo::exists(folder)) {
        makePrivateFolder(folder);
    }
    QSettings s(path_, QSettings::IniFormat);
    const QString stored = locateKey(s, section, key);
    s.setValue(stored.isEmpty() ? key : stored, value);
    s.sync();
    if (s.status() != QSettings::NoError) {
        writeFailed();
        return;
    }
    keepToOwner(path_);
}

// Clearing told makes the next failure be reported again. failure_ is reached through ->, which is
// why a const method can change it.
void SettingsStore::setWriteFailureHandler(std::function<void()> handler) const {
    failure_->handler = std::move(handler);
    failure_->told = false;
}

// Only the first failure after setWriteFailureHandler is reported, and nothing is reported when no
// handler is set.
void SettingsStore::writeFailed() const {
    if (failure_->told || !failure_->handler) {
        return;
    }
    failure_->told = true;
    failure_->handler();
}

void SettingsStore::makePrivate() const {
    keepToOwner(path_);
    const QString folder = QFileInfo(path_).absolutePath();
    if (QFileInfo(folder).isDir()) {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

void SettingsStore::WriteSettingInteger(const QString& section, const QString& key, int value) {
    WriteSettingString(section, key, QString::number(value));
}

void SettingsStore::WriteSettingBool(const QString& section, const QString& key, bool value) {
    WriteSettingString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// A size saved at 96 dpi or less is only enlarged: at 144 dpi a stored 10 reads as 15, and at a
// lower dpi it stays 10. For a higher saved dpi, both branches enlarge; with created 144 and
// current 120, 10 reads as 12. Bold is any nonzero value, while the other styles need exactly 1.
SettingFont SettingsStore::ReadSettingFont(const QString& section, int current, int created) const {
    SettingFont f;
    const QColor c =
        colorFromText(ReadSettingString(section, QStringLiteral("Color"), QStringLiteral("$00000000")));
    f.color = c.isValid() ? c : QColor(Qt::black);
    f.name = ReadSettingString(section, QStringLiteral("Name"), QStringLiteral("Tahoma"));
    const int stored = ReadSettingInteger(section, QStringLiteral("Size"), 10);
    if (created <= 96) {
        f.size = current > created ? mulDiv(stored, current, created) : stored;
    } else if (current == created) {
        f.size = stored;
    } else {
        f.size = current > created ? mulDiv(stored, current, created) : mulDiv(stored, created, current);
    }
    f.bold = ReadSettingInteger(section, QStringLiteral("Bold"), 0) != 0;
    f.italic = ReadSettingInteger(section, QStringLiteral("Italic"), 0) == 1;
    f.underline = ReadSettingInteger(section, QStringLiteral("Underline"), 0) == 1;
    f.strikeOut = ReadSettingInteger(section, QStringLiteral("StrikeOut"), 0) == 1;
    return f;
}

// Converts the size back to the saved dpi: 15 at a current 144 with created 96 is written as 10.
void SettingsStore::WriteSettingFont(const SettingFont& f, const QString& section, int current, int created) {
    int size = f.size;
    if (current > created) {
        size = mulDiv(f.size, created, current);
    } else if (current < created) {
        size = mulDiv(f.size, current, created);
    }
    WriteSettingString(section, QStringLiteral("Color"), colorToText(f.color));
    WriteSettingString(section, QStringLiteral("Name"), f.name);
    WriteSettingInteger(section, QStringLiteral("Size"), size);
    WriteSettingInteger(section, QStringLiteral("Bold"), f.bold ? 1 : 0);
    WriteSettingInteger(section, QStringLiteral("Italic"), f.italic ? 1 : 0);
    WriteSettingInteger(section, QStringLiteral("Underline"), f.underline ? 1 : 0);
    WriteSettingInteger(section, QStringLiteral("StrikeOut"), f.strikeOut ? 1 : 0);
}

// Stored text that does not parse falls back to def parsed the same way.
QColor SettingsStore::ReadSettingColor(const QString& section, const QString& key, const QString& def) const {
    const QColor c = colorFromText(ReadSettingString(section, key, def));
    return c.isValid() ? c : colorFromText(def);
}

void SettingsStore::WriteSettingColor(const QString& section, const QString& key, const QColor& color) {
    WriteSettingString(section, key, colorToText(color));
}

// The stored value is kept as for 96 dpi, so 700 read at 144 dpi gives 1050. A result of zero or
// less is replaced by def scaled the same way. Only a key spelled "Height" (in any case) is capped
// by screen heights; every other key is capped by widths. With no screens, the size is not capped.
int SettingsStore::ReadWindowSize(const QString& section, const QString& key, int def, int dpi) const {
    const int stored = mulDiv(ReadSettingInteger(section, key, def), dpi, 96);
    const int size = stored > 0 ? stored : mulDiv(def, dpi, 96);
    // A size stored on a larger screen, or by hand, stays within the largest screen there is now.
    const bool height = key.compare(QLatin1String("Height"), Qt::CaseInsensitive) == 0;
    int largest = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QSize area = screen->availableGeometry().size();
        largest = std::max(largest, height ? area.height() : area.width());
    }
    return largest > 0 ? std::min(size, largest) : size;
}

// The inverse of ReadWindowSize: 1050 written at 144 dpi is stored as 700.
void SettingsStore::WriteWindowSize(const QString& section, const QString& key, int value, int dpi) {
    WriteSettingInteger(section, key, mulDiv(value, 96, dpi));
}

namespace {

QString text(const char* latin) {
    return QString::fromLatin1(latin);
}

} // namespace

bool SettingsStore::read(const keys::BoolKey& key) const {
    return ReadSettingBool(text(key.section), text(key.name), key.def);
}

// For keys whose default is known only at run time.
bool SettingsStore::read(const keys::BoolKey& key, bool def) const {
    return ReadSettingBool(text(key.section), text(key.name), def);
}

int SettingsStore::read(const keys::IntKey& key) const {
    return ReadSettingInteger(text(key.section), text(key.name), key.def);
}

int SettingsStore::read(const keys::ChoiceKey& key) const {
    return ReadSettingChoice(text(key.section), text(key.name), key.def, key.count);
}

QString SettingsStore::read(const keys::TextKey& key) const {
    return ReadSettingString(text(key.section), text(key.name), text(key.def));
}

QString SettingsStore::read(const keys::TextKey& key, const QString& def) const {
    return ReadSettingString(text(key.section), text(key.name), def);
}

// "clDefault" is mapped only when defaultStandsFor is set. Otherwise it is neither a name nor a
// number, so it falls back to key.def.
QColor SettingsStore::read(const keys::ColorKey& key) const {
    const QString stored = ReadSettingString(text(key.section), text(key.name), text(key.def));
    if (key.defaultStandsFor && stored.compare(QLatin1String("clDefault"), Qt::CaseInsensitive) == 0) {
        return colorFromText(text(key.defaultStandsFor));
    }
    const QColor c = colorFromText(stored);
    return c.isValid() ? c : colorFromText(text(key.def));
}

int SettingsStore::read(const keys::SizeKey& key, int dpi) const {
    return read(key, dpi, key.def);
}

int SettingsStore::read(const keys::SizeKey& key, int dpi, int def) const {
    return ReadWindowSize(text(key.section), text(key.name), def, dpi);
}

// The same dpi is passed as current and created, so the stored size is returned unscaled.
SettingFont SettingsStore::read(const keys::FontKey& key, int dpi) const {
    return ReadSettingFont(text(key.section), dpi, dpi);
}

void SettingsStore::write(const keys::BoolKey& key, bool value) {
    WriteSettingBool(text(key.section), text(key.name), value);
}

void SettingsStore::write(const keys::IntKey& key, int value) {
    WriteSettingInteger(text(key.section), text(key.name), value);
}

// The value is written without a range check; an out-of-range value is turned away only when it is
// read.
void SettingsStore::write(const keys::ChoiceKey& key, int value) {
    WriteSettingInteger(text(key.section), text(key.name), value);
}

void SettingsStore::write(const keys::TextKey& key, const QString& value) {
    WriteSettingString(text(key.section), text(key.name), value);
}

void SettingsStore::write(const keys::ColorKey& key, const QColor& value) {
    WriteSettingColor(text(key.section), text(key.name), value);
}

void SettingsStore::write(const keys::SizeKey& key, int value, int dpi) {
    WriteWindowSize(text(key.section), text(key.name), value, dpi);
}

void SettingsStore::write(const keys::FontKey& key, const SettingFont& value, int dpi) {
    WriteSettingFont(value, text(key.section), dpi, dpi);
}

namespace {

const QDate kDayZero(1899, 12, 30);

} // namespace

// The stored value counts days from kDayZero, so 2 gives 1900-01-01. A missing or non-numeric
// value, or a date outside the range below, gives def.
QDate SettingsStore::read(const keys::DayKey& key, const QDate& def) const {
    const auto days = toInt(readRaw(path_, text(key.section), text(key.name)));
    // The range a date box takes.
    static const QDate first(1752, 9, 14);
    static const QDate last(9999, 12, 31);
    const QDate date = days ? kDayZero.addDays(*days) : QDate();
    return date.isValid() && date >= first && date <= last ? date : def;
}

// The inverse of the read, so 1900-01-01 is stored as 2.
void SettingsStore::write(const keys::DayKey& key, const QDate& value) {
    WriteSettingInteger(text(key.section), text(key.name), int(kDayZero.daysTo(value)));
}

// Returns true whenever the key is present, even when its value is empty or does not parse.
bool SettingsStore::holds(const char* section, const char* name) const {
    return readRaw(path_, text(section), text(name)).has_value();
}

} // namespace tv
