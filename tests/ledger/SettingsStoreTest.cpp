/*
 * Exercises SettingsStore's string-level reads and writes on an INI file in a temporary folder.
 * The tests cover defaults for missing or unparseable values, names matched without case, files
 * and folders that cannot be read or written, owner-only modes for the file and a folder made for
 * it, scaling of window and font sizes between the current and the stored density, colour names
 * and hex text, and choices outside their range. Each test builds its own folder and store, so
 * nothing carries over between them.
 */
#include "ledger/SettingsStore.h"
#include "support/TestFolder.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>
#include <sys/stat.h>

using tv::SettingsStore;

// Every group and other bit; masking a permission set with it gives an empty set when only the
// owner has rights.
constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

class SettingsStoreTest : public ::testing::Test {
protected:
    tv::test::TestFolder folder;
    SettingsStore store{folder.file(QStringLiteral("Tessavorn.ini"))};
    const QString general = QStringLiteral("General");
};

TEST_F(SettingsStoreTest, MissingValuesGiveDefaults) {
    EXPECT_EQ(store.ReadSettingString(general, QStringLiteral("Sort"), QStringLiteral("x")),
              QStringLiteral("x"));
    EXPECT_EQ(store.ReadSettingInteger(general, QStringLiteral("Timer"), 5000), 5000);
    EXPECT_TRUE(store.ReadSettingBool(general, QStringLiteral("Autofill Memo"), true));
}

TEST_F(SettingsStoreTest, SectionAndKeyNamesIgnoreCase) {
    store.WriteSettingString(QStringLiteral("Main Grid Color"), QStringLiteral("Focus"),
                             QStringLiteral("clRed"));
    EXPECT_EQ(store.ReadSettingString(QStringLiteral("main grid COLOR"), QStringLiteral("FOCUS"), {}),
              QStringLiteral("clRed"));
    store.WriteSettingString(QStringLiteral("MAIN GRID COLOR"), QStringLiteral("focus"),
                             QStringLiteral("clWhite"));
    EXPECT_EQ(store.ReadSettingString(QStringLiteral("Main Grid Color"), QStringLiteral("Focus"), {}),
              QStringLiteral("clWhite"));
}

TEST_F(SettingsStoreTest, IntegersAndBooleansAreTextAndNonsenseGivesTheDefault) {
    // Written by hand as the file would look: the key "Title Sort" appears with its space as %20,
    // and Width has spaces around its number.
    tv::test::writeFile(store.path(), "[General]\nTimer=abc\nRepeat=2\nIndicator=0\nTitle%20Sort=yes\n"
                                      "[Main]\nHeight=\nWidth= 800 \n");
    EXPECT_EQ(store.ReadSettingInteger(general, QStringLiteral("Timer"), 5000), 5000);
    // A stored 2 reads as true and a stored 0 as false.
    EXPECT_TRUE(store.ReadSettingBool(general, QStringLiteral("Repeat"), false));
    EXPECT_FALSE(store.ReadSettingBool(general, QStringLiteral("Indicator"), true));
    EXPECT_TRUE(store.ReadSettingBool(general, QStringLiteral("Title Sort"), true));
    // An empty value gives the default, while " 800 " reads as 800 despite the spaces.
    EXPECT_EQ(store.ReadSettingInteger(QStringLiteral("Main"), QStringLiteral("Height"), 700), 700);
    EXPECT_EQ(store.ReadSettingInteger(QStringLiteral("Main"), QStringLiteral("Width"), 1000), 800);
    store.WriteSettingBool(general, QStringLiteral("Repeat"), false);
    // A false flag is stored as the text "0".
    EXPECT_EQ(store.ReadSettingString(general, QStringLiteral("Repeat"), {}), QStringLiteral("0"));
}

TEST_F(SettingsStoreTest, UnreadableFileGivesDefaultsAndWritesAreDropped) {
    // The path under /proc cannot be created, so the write is lost and the read falls back to
    // 5000.
    SettingsStore nowhere(QStringLiteral("/proc/no/such/place/Tessavorn.ini"));
    nowhere.WriteSettingInteger(general, QStringLiteral("Timer"), 1);
    EXPECT_EQ(nowhere.ReadSettingInteger(general, QStringLiteral("Timer"), 5000), 5000);
    // The explicit length keeps the NUL byte and the 0xff and 0xfe bytes after it; the read still
    // gives the default.
    tv::test::writeFile(store.path(), QByteArray("\x00\xff\xfe[[[=\n", 8));
    EXPECT_EQ(store.ReadSettingString(general, QStringLiteral("Sort"), QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST_F(SettingsStoreTest, AFailedWriteIsToldOnceAndDropped) {
    // A folder that is a file: no user, root included, can write below it.
    tv::test::writeFile(store.path(), QByteArray("x"));
    SettingsStore blocked(store.path() + QStringLiteral("/Tessavorn.ini"));
    int told = 0;
    blocked.setWriteFailureHandler([&] { ++told; });
    // The copy shares the handler and whether it has already told, so one failure by the copy and
    // one by the original count once.
    SettingsStore copy = blocked;
    copy.WriteSettingInteger(general, QStringLiteral("Timer"), 1);
    blocked.WriteSettingInteger(general, QStringLiteral("Timer"), 2);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(blocked.ReadSettingInteger(general, QStringLiteral("Timer"), 5000), 5000);

    int toldGood = 0;
    store.setWriteFailureHandler([&] { ++toldGood; });
    QFile::remove(store.path());
    // After the remove the write creates the file anew, so the handler stays silent.
    store.WriteSettingInteger(general, QStringLiteral("Timer"), 3);
    EXPECT_EQ(toldGood, 0);
}

TEST_F(SettingsStoreTest, TheFileAndAFolderMadeForItAreTheOwnersAlone) {
    // Under umask 022 a new file would still be readable by group and others, so the store must
    // take those rights away itself; the old mask is restored at the end.
    const mode_t before = ::umask(022);
    const QString configFolder = folder.file(QStringLiteral("config/Tessavorn"));
    SettingsStore fresh(configFolder + QStringLiteral("/Tessavorn.ini"));
    fresh.WriteSettingInteger(general, QStringLiteral("Timer"), 1);
    EXPECT_EQ(QFileInfo(fresh.path()).permissions() & kOthers, QFile::Permissions());
    EXPECT_EQ(QFileInfo(configFolder).permissions() & kOthers, QFile::Permissions());

    // Left readable by an older version: taken back at start.
    QFile::setPermissions(fresh.path(),
                          QFile::permissions(fresh.path()) | QFile::ReadOther | QFile::ReadGroup);
    QFile::setPermissions(configFolder,
                          QFile::permissions(configFolder) | QFile::ExeOther | QFile::ReadOther);
    // makePrivate removes the group and other rights again from both the file and its folder.
    fresh.makePrivate();
    EXPECT_EQ(QFileInfo(fresh.path()).permissions() & kOthers, QFile::Permissions());
    EXPECT_EQ(QFileInfo(configFolder).permissions() & kOthers, QFile::Permissions());
    ::umask(before);
}

TEST_F(SettingsStoreTest, WindowSizesAreKeptAsFor96DpiAndFitTheScreen) {
    store.WriteWindowSize(QStringLiteral("Main"), QStringLiteral("Height"), 450, 144);
    // 450 at 144 dpi is stored as 450 × 96 / 144 = 300, and reading at 144 gives 450 back; a
    // default of 600 read at 120 dpi becomes 600 × 120 / 96 = 750.
    EXPECT_EQ(store.ReadSettingInteger(QStringLiteral("Main"), QStringLiteral("Height"), 0), 300);
    EXPECT_EQ(store.ReadWindowSize(QStringLiteral("Main"), QStringLiteral("Height"), 0, 144), 450);
    EXPECT_EQ(store.ReadWindowSize(QStringLiteral("Files"), QStringLiteral("Width"), 600, 120), 750);

    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    const struct {
        const char* stored;
        int width;
    } cases[] = {{"-400", 600}, {"0", 600}, {"1000000", screen.width()}, {"2147483647", screen.width()}};
    for (const auto& c : cases) {
        store.WriteSettingString(QStringLiteral("Files"), QStringLiteral("Width"), QLatin1String(c.stored));
        EXPECT_EQ(store.ReadWindowSize(QStringLiteral("Files"), QStringLiteral("Width"), 600, 96), c.width)
            << c.stored;
    }
    store.WriteSettingString(QStringLiteral("Files"), QStringLiteral("Height"), QStringLiteral("99999"));
    // A height beyond the screen is cut to the primary screen's available height.
    EXPECT_EQ(store.ReadWindowSize(QStringLiteral("Files"), QStringLiteral("Height"), 400, 96),
              screen.height());
}

TEST_F(SettingsStoreTest, FontDefaultsAndRoundTrip) {
    // A section never written gives the font name checked here, size 10, black and no style flags.
    const tv::SettingFont def = store.ReadSettingFont(QStringLiteral("Main Grid Font"), 96, 96);
    EXPECT_EQ(def.name, QStringLiteral("Tahoma"));
    EXPECT_EQ(def.size, 10);
    EXPECT_EQ(def.color, QColor(Qt::black));
    EXPECT_FALSE(def.bold || def.italic || def.underline || def.strikeOut);

    tv::SettingFont f;
    f.name = QStringLiteral("DejaVu Sans");
    f.size = 12;
    f.bold = true;
    f.strikeOut = true;
    f.color = QColor(0x12, 0x34, 0x56);
    store.WriteSettingFont(f, QStringLiteral("Due Grid Font"), 96, 96);
    // The colour is stored as "$00" followed by blue, green and red in hex, here 0x56, 0x34, 0x12.
    EXPECT_EQ(store.ReadSettingString(QStringLiteral("Due Grid Font"), QStringLiteral("Color"), {}),
              QStringLiteral("$00563412"));
    const tv::SettingFont back = store.ReadSettingFont(QStringLiteral("Due Grid Font"), 96, 96);
    EXPECT_EQ(back.name, f.name);
    EXPECT_EQ(back.size, 12);
    EXPECT_TRUE(back.bold && back.strikeOut && !back.italic && !back.underline);
    EXPECT_EQ(back.color, f.color);
}

TEST_F(SettingsStoreTest, FontSizeFollowsTheDensityRule) {
    store.WriteSettingInteger(QStringLiteral("F"), QStringLiteral("Size"), 10);
    struct Case {
        int current, created, size;
    } cases[] = {{144, 96, 15}, {96, 96, 10}, {72, 96, 10}, {120, 120, 10}, {144, 120, 12}, {96, 120, 13}};
    for (const auto& c : cases) {
        EXPECT_EQ(store.ReadSettingFont(QStringLiteral("F"), c.current, c.created).size, c.size)
            << c.current << "/" << c.created;
    }
    tv::SettingFont f;
    f.size = 15;
    // Writing scales the other way: 15 at 144 over 96 is stored as 15 × 96 / 144 = 10.
    store.WriteSettingFont(f, QStringLiteral("G"), 144, 96);
    EXPECT_EQ(store.ReadSettingInteger(QStringLiteral("G"), QStringLiteral("Size"), 0), 10);
    store.WriteSettingInteger(QStringLiteral("H"), QStringLiteral("Bold"), 3);
    store.WriteSettingInteger(QStringLiteral("H"), QStringLiteral("Italic"), 3);
    const tv::SettingFont h = store.ReadSettingFont(QStringLiteral("H"), 96, 96);
    // A stored 3 reads as bold but not as italic.
    EXPECT_TRUE(h.bold);
    EXPECT_FALSE(h.italic);
}

TEST(SettingsColors, NamesAndBgrHex) {
    struct Case {
        const char* text;
        QColor color;
    } cases[] = {
        {"clBlack", QColor(0, 0, 0)},
        {"clWhite", QColor(255, 255, 255)},
        {"clRed", QColor(255, 0, 0)},
        {"clCream", QColor(255, 251, 240)},
        {"clMoneyGreen", QColor(192, 220, 192)},
        {"$00FF0000", QColor(0, 0, 255)},
        {"$00123456", QColor(0x56, 0x34, 0x12)},
    };
    for (const auto& c : cases) {
        // Each case is checked both ways, so colorToText must produce exactly the name or hex form
        // listed.
        EXPECT_EQ(tv::colorFromText(QString::fromLatin1(c.text)), c.color) << c.text;
        EXPECT_EQ(tv::colorToText(c.color), QString::fromLatin1(c.text)) << c.text;
    }
    EXPECT_FALSE(tv::colorFromText(QStringLiteral("clDefault")).isValid());
    // clDefault and a hex text with nine digits after the dollar sign give no valid colour.
    EXPECT_FALSE(tv::colorFromText(QStringLiteral("$1FF000000")).isValid());
}

TEST_F(SettingsStoreTest, ChoicesOutsideTheirRangeReadAsTheDefault) {
    tv::test::writeFile(store.path(), "[General]\nCalculateBalance=99\nCalculateBank=-7\nTimer=2\n");
    // With default 0 and count 3 the valid choices are 0 to 2: 99 and -7 give 0, while the stored
    // 2 under Timer is in range and kept.
    EXPECT_EQ(store.ReadSettingChoice(general, QStringLiteral("CalculateBalance"), 0, 3), 0);
    EXPECT_EQ(store.ReadSettingChoice(general, QStringLiteral("CalculateBank"), 0, 3), 0);
    EXPECT_EQ(store.ReadSettingChoice(general, QStringLiteral("Timer"), 0, 3), 2);
}
