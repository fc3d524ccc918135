#pragma once

#include "ledger/SettingsStore.h"

#include <QColor>
#include <QRect>
#include <QString>

namespace tv {

// The register grid's colours of section "Main Grid Color".
struct GridColors {
    QColor focus, income, expense, negative, uncleared, tag, tagText, alternate, color;
    static GridColors defaults();
    static GridColors read(const SettingsStore& s);
    // Writes the colours; with `changedOnly`, only those the store does not hold yet.
    void write(SettingsStore& s, bool changedOnly = false) const;
    friend bool operator==(const GridColors&, const GridColors&) = default;
};

// Everything the main window reads from the settings when it is created and stores when it closes.
struct MainSettings {
    // Placement, sizes as for 96 dpi.
    bool maximized = false;
    int left = 100, top = 50, width = 1000, height = 700;

    QString sort = QString::fromLatin1(keys::sort.def);
    QString filter;
    bool autofillMemo = true, autofillAmount = true;
    bool automaticBackup = false, automaticBackupPrompt = false;
    bool titleSort = false;
    int calculateBalance = 0, calculateBank = 0;
    bool noBankRunClearedEmpty = false, calculatedOnlyUnhidden = false;
    bool insertShortcut = true;
    bool repeat = false;
    bool indicator = false;
    bool proportionalColumnResize = true;
    int timer = 5000;
    bool footerBold = false;
    QString columns;
    SettingFont gridFont, titleFont;
    GridColors colors;
    bool colorsLoaded = false;

    // dpi: the screen density now; window sizes are scaled from 96. Qt fonts are in points and
    // already follow the density, so they are read as made at this density.
    static MainSettings read(const SettingsStore& store, int dpi);
    void write(SettingsStore& store, int dpi) const;
};

// How the register is read and calculated with these settings.
struct RefreshSettings refreshSettingsOf(const MainSettings& settings);

// Timer intervals below this would make the posting pass run continuously.
inline constexpr int kMinimumTimer = 100;

} // namespace tv
