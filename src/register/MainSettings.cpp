/*
 * Reads and writes the main window's settings and the grid colors through a SettingsStore. The
 * boolean settings and the colors are listed in tables that pair each key with a member pointer,
 * so read and defaults loop over the tables instead of naming each field. refreshSettingsOf picks
 * out the part of the settings that a register refresh uses.
 */
#include "register/MainSettings.h"

#include "register/RefreshRegister.h"

namespace tv {

namespace {

// Pairs a boolean key with the MainSettings member it fills; MainSettings::read loops over kFlags.
struct Flag {
    const keys::BoolKey& key;
    bool MainSettings::*member;
};

const Flag kFlags[] = {
    {keys::autofillMemo, &MainSettings::autofillMemo},
    {keys::autofillAmount, &MainSettings::autofillAmount},
    {keys::automaticBackup, &MainSettings::automaticBackup},
    {keys::automaticBackupPrompt, &MainSettings::automaticBackupPrompt},
    {keys::titleSort, &MainSettings::titleSort},
    {keys::noBankRunClearedEmpty, &MainSettings::noBankRunClearedEmpty},
    {keys::calculatedOnlyUnhidden, &MainSettings::calculatedOnlyUnhidden},
    {keys::insertShortcut, &MainSettings::insertShortcut},
    {keys::repeat, &MainSettings::repeat},
    {keys::indicator, &MainSettings::indicator},
    {keys::proportionalColumnResize, &MainSettings::proportionalColumnResize},
};

// Pairs a color key with the GridColors member it fills; defaults, read and write all loop over
// kShades.
struct Shade {
    const keys::ColorKey& key;
    QColor GridColors::*member;
};

const Shade kShades[] = {
    {keys::focusColor, &GridColors::focus},         {keys::incomeColor, &GridColors::income},
    {keys::expenseColor, &GridColors::expense},     {keys::negativeColor, &GridColors::negative},
    {keys::unclearedColor, &GridColors::uncleared}, {keys::tagColor, &GridColors::tag},
    {keys::tagTextColor, &GridColors::tagText},     {keys::alternateColor, &GridColors::alternate},
    {keys::gridColor, &GridColors::color},
};

} // namespace

GridColors GridColors::defaults() {
    GridColors c;
    for (const auto& k : kShades) {
        // Each color's default comes from parsing its key's default text.
        c.*k.member = colorFromText(QString::fromLatin1(k.key.def));
    }
    return c;
}

void GridColors::write(SettingsStore& s, bool changedOnly) const {
    for (const auto& k : kShades) {
        // A missing key reads as empty text, which differs from any color's text. So with
        // changedOnly, a color is written when it is missing or when its stored text differs.
        const QString stored = s.ReadSettingString(QString::fromLatin1(k.key.section),
                                                   QString::fromLatin1(k.key.name), QString());
        if (!changedOnly || stored != colorToText(this->*k.member)) {
            s.write(k.key, this->*k.member);
        }
    }
}

GridColors GridColors::read(const SettingsStore& s) {
    GridColors c;
    for (const auto& k : kShades) {
        c.*k.member = s.read(k.key);
    }
    return c;
}

MainSettings MainSettings::read(const SettingsStore& s, int dpi) {
    MainSettings m;
    m.maximized = s.read(keys::maximized);
    m.height = s.read(keys::mainWindow.height, dpi);
    m.width = s.read(keys::mainWindow.width, dpi);
    m.left = s.read(keys::mainLeft);
    m.top = s.read(keys::mainTop);
    m.sort = s.read(keys::sort);
    m.filter = s.read(keys::filter);
    for (const auto& k : kFlags) {
        m.*k.member = s.read(k.key);
    }
    m.calculateBalance = s.read(keys::calculateBalance);
    m.calculateBank = s.read(keys::calculateBank);
    // A stored timer below kMinimumTimer is raised to it.
    m.timer = qMax(kMinimumTimer, s.read(keys::timer));
    m.footerBold = s.read(keys::footerBold);
    m.columns = s.read(keys::registerColumns);
    m.gridFont = s.read(keys::gridFont, dpi);
    m.titleFont = s.read(keys::gridTitleFont, dpi);
    m.colors = GridColors::read(s);
    // Marks the colors as read, so write stores them back only when they came from the settings. A
    // MainSettings that was never read leaves the stored colors alone.
    m.colorsLoaded = true;
    return m;
}

void MainSettings::write(SettingsStore& s, int dpi) const {
    // Fonts and window sizes are passed the dpi, like their reads in read.
    s.write(keys::gridFont, gridFont, dpi);
    s.write(keys::gridTitleFont, titleFont, dpi);
    s.write(keys::maximized, maximized);
    s.write(keys::mainWindow.height, height, dpi);
    s.write(keys::mainWindow.width, width, dpi);
    s.write(keys::mainLeft, left);
    s.write(keys::mainTop, top);
    s.write(keys::sort, sort);
    s.write(keys::filter, filter);
    if (colorsLoaded) {
        colors.write(s);
    }
    s.write(keys::registerColumns, columns);
    s.write(keys::repeat, repeat);
    s.write(keys::footerBold, footerBold);
    s.write(keys::timer, timer);
    s.write(keys::autofillMemo, autofillMemo);
    s.write(keys::autofillAmount, autofillAmount);
    s.write(keys::automaticBackup, automaticBackup);
    s.write(keys::automaticBackupPrompt, automaticBackupPrompt);
}

RefreshSettings refreshSettingsOf(const MainSettings& m) {
    RefreshSettings s;
    // The balance and bank calculation settings, and the flag for an empty cleared bank run,
    // travel together as the calculation part.
    s.calc = {m.calculateBalance, m.calculateBank, m.noBankRunClearedEmpty};
    s.sort = m.sort;
    s.filterName = m.filter;
    s.calculatedOnlyUnhidden = m.calculatedOnlyUnhidden;
    return s;
}

} // namespace tv
