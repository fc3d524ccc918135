#include "register/MainSettings.h"

namespace tv {

namespace {

const QString kGeneral = QStringLiteral("General");
const QString kMain = QStringLiteral("Main");
const QString kColors = QStringLiteral("Main Grid Color");
const QString kGridFont = QStringLiteral("Main Grid Font");
const QString kTitleFont = QStringLiteral("Main Grid Title Font");

struct BoolKey {
    const char* key;
    bool MainSettings::*member;
    bool def;
};

const BoolKey kBoolKeys[] = {
    {"Autofill Memo", &MainSettings::autofillMemo, true},
    {"Autofill Amount", &MainSettings::autofillAmount, true},
    {"Automatic Backup", &MainSettings::automaticBackup, false},
    {"Automatic Backup Prompt", &MainSettings::automaticBackupPrompt, false},
    {"Title Sort", &MainSettings::titleSort, false},
    {"NoBankRunClearedEmpty", &MainSettings::noBankRunClearedEmpty, false},
    {"Calculated Only Unhidden", &MainSettings::calculatedOnlyUnhidden, false},
    {"Insert Shortcut", &MainSettings::insertShortcut, true},
    {"Repeat", &MainSettings::repeat, false},
    {"Indicator", &MainSettings::indicator, false},
    {"Proportional Column Resize", &MainSettings::proportionalColumnResize, true},
};

struct ColorKey {
    const char* key;
    QColor GridColors::*member;
    const char* def;
};

const ColorKey kColorKeys[] = {
    {"Focus", &GridColors::focus, "clWhite"},         {"Income", &GridColors::income, "clBlack"},
    {"Expense", &GridColors::expense, "clBlack"},     {"Negative", &GridColors::negative, "clRed"},
    {"Uncleared", &GridColors::uncleared, "clWhite"}, {"Tag", &GridColors::tag, "clMoneyGreen"},
    {"TagText", &GridColors::tagText, "clBlack"},     {"Alternate", &GridColors::alternate, "clCream"},
    {"Color", &GridColors::color, "clWhite"},
};

} // namespace

GridColors GridColors::defaults() {
    GridColors c;
    for (const auto& k : kColorKeys) {
        c.*k.member = colorFromText(QString::fromLatin1(k.def));
    }
    return c;
}

void GridColors::write(const SettingsStore& s, bool changedOnly) const {
    for (const auto& k : kColorKeys) {
        const QString key = QString::fromLatin1(k.key);
        if (!changedOnly || s.ReadSettingColor(kColors, key, QString()) != this->*k.member) {
            s.WriteSettingColor(kColors, key, this->*k.member);
        }
    }
}

namespace {

GridColors readColors(const SettingsStore& s) {
    GridColors c;
    for (const auto& k : kColorKeys) {
        const QString key = QString::fromLatin1(k.key);
        const QString text = s.ReadSettingString(kColors, key, QString::fromLatin1(k.def));
        if (key == QLatin1String("Alternate") &&
            text.compare(QLatin1String("clDefault"), Qt::CaseInsensitive) == 0) {
            c.*k.member = colorFromText(QStringLiteral("$00F0FBFF"));
        } else {
            c.*k.member = s.ReadSettingColor(kColors, key, QString::fromLatin1(k.def));
        }
    }
    return c;
}

} // namespace

MainSettings MainSettings::read(const SettingsStore& s, int dpi) {
    MainSettings m;
    m.maximized = s.ReadSettingBool(kMain, QStringLiteral("Maximized"), false);
    m.height = s.ReadWindowSize(kMain, QStringLiteral("Height"), 700, dpi);
    m.width = s.ReadWindowSize(kMain, QStringLiteral("Width"), 1000, dpi);
    m.left = s.ReadSettingInteger(kMain, QStringLiteral("Left"), 100);
    m.top = s.ReadSettingInteger(kMain, QStringLiteral("Top"), 50);
    m.sort = s.ReadSettingString(kGeneral, QStringLiteral("Sort"), m.sort);
    m.filter = s.ReadSettingString(kGeneral, QStringLiteral("Filter"), QString());
    for (const auto& k : kBoolKeys) {
        m.*k.member = s.ReadSettingBool(kGeneral, QString::fromLatin1(k.key), k.def);
    }
    m.calculateBalance = s.ReadSettingChoice(kGeneral, QStringLiteral("CalculateBalance"), 0, 3);
    m.calculateBank = s.ReadSettingChoice(kGeneral, QStringLiteral("CalculateBank"), 0, 3);
    m.timer = qMax(kMinimumTimer, s.ReadSettingInteger(kGeneral, QStringLiteral("Timer"), 5000));
    m.footerBold = s.ReadSettingBool(QStringLiteral("Footer"), QStringLiteral("Bold"), false);
    m.columns = s.ReadSettingString(QStringLiteral("Register Grid"), QStringLiteral("Columns"), QString());
    m.gridFont = s.ReadSettingFont(kGridFont, dpi, dpi);
    m.titleFont = s.ReadSettingFont(kTitleFont, dpi, dpi);
    m.colors = readColors(s);
    m.colorsLoaded = true;
    return m;
}

void MainSettings::write(const SettingsStore& s, int dpi) const {
    s.WriteSettingFont(gridFont, kGridFont, dpi, dpi);
    s.WriteSettingFont(titleFont, kTitleFont, dpi, dpi);
    s.WriteSettingBool(kMain, QStringLiteral("Maximized"), maximized);
    s.WriteWindowSize(kMain, QStringLiteral("Height"), height, dpi);
    s.WriteWindowSize(kMain, QStringLiteral("Width"), width, dpi);
    s.WriteSettingInteger(kMain, QStringLiteral("Left"), left);
    s.WriteSettingInteger(kMain, QStringLiteral("Top"), top);
    s.WriteSettingString(kGeneral, QStringLiteral("Sort"), sort);
    s.WriteSettingString(kGeneral, QStringLiteral("Filter"), filter);
    if (colorsLoaded) {
        colors.write(s);
    }
    s.WriteSettingString(QStringLiteral("Register Grid"), QStringLiteral("Columns"), columns);
    s.WriteSettingBool(kGeneral, QStringLiteral("Repeat"), repeat);
    s.WriteSettingBool(QStringLiteral("Footer"), QStringLiteral("Bold"), footerBold);
    s.WriteSettingInteger(kGeneral, QStringLiteral("Timer"), timer);
    s.WriteSettingBool(kGeneral, QStringLiteral("Autofill Memo"), autofillMemo);
    s.WriteSettingBool(kGeneral, QStringLiteral("Autofill Amount"), autofillAmount);
    s.WriteSettingBool(kGeneral, QStringLiteral("Automatic Backup"), automaticBackup);
    s.WriteSettingBool(kGeneral, QStringLiteral("Automatic Backup Prompt"), automaticBackupPrompt);
}

} // namespace tv
