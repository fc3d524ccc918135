/*
 * Lists the typed keys from tv::keys by kind and runs three checks over them against a
 * SettingsStore on a temporary INI file: no two keys share a section and name ignoring case, each
 * reads its default when the value is missing or unusable, and each round-trips through write and
 * read. Window sizes are gathered from the window keys and read at 96 dpi; their defaults are
 * bounded by the screens, so expected values come from shown().
 */
#include "ledger/SettingsStore.h"
#include "support/TestFolder.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSet>
#include <gtest/gtest.h>

namespace k = tv::keys;
using tv::SettingsStore;

namespace {

// A key absent from these tables is covered by none of the tests below.
const k::BoolKey kBools[] = {k::checkNoDate,
                             k::noDuePrompt,
                             k::noTheme,
                             k::autofillMemo,
                             k::autofillAmount,
                             k::automaticBackup,
                             k::automaticBackupPrompt,
                             k::titleSort,
                             k::noBankRunClearedEmpty,
                             k::calculatedOnlyUnhidden,
                             k::insertShortcut,
                             k::repeat,
                             k::indicator,
                             k::proportionalColumnResize,
                             k::maximized,
                             k::footerBold,
                             k::newEntryPrompt[0],
                             k::newEntryPrompt[1],
                             k::newEntryPrompt[2],
                             k::newEntryPrompt[3],
                             k::newEntryPrompt[4]};
const k::IntKey kInts[] = {k::timer, k::mainLeft, k::mainTop, k::loginLeft, k::importFilter, k::previewZoom};
const k::ChoiceKey kChoices[] = {k::calculateBalance, k::calculateBank, k::wordAmountChar, k::exportFilter};
const k::TextKey kTexts[] = {k::data,         k::user,        k::language,      k::printer,
                             k::sort,         k::filter,      k::activeControl, k::registerColumns,
                             k::payeeColumns, k::memoColumns, k::importFolder,  k::exportFolder};
const k::ColorKey kColors[] = {k::focusColor,    k::incomeColor,    k::expenseColor,
                               k::negativeColor, k::unclearedColor, k::tagColor,
                               k::tagTextColor,  k::alternateColor, k::gridColor};
const k::FontKey kFonts[] = {k::gridFont, k::gridTitleFont, k::dueGridFont, k::dueGridTitleFont};

// Width and height of each named window, then of every entry in listWindow.
std::vector<k::SizeKey> sizeKeys() {
    std::vector<k::SizeKey> sizes;
    for (const k::WindowKeys& w : {k::mainWindow, k::filesWindow, k::findWindow, k::splitWindow, k::dueWindow,
                                   k::reoccurWindow, k::importWindow, k::previewWindow}) {
        sizes.insert(sizes.end(), {w.width, w.height});
    }
    for (const k::WindowKeys& w : k::listWindow) {
        sizes.insert(sizes.end(), {w.width, w.height});
    }
    return sizes;
}

// A size is never more than the largest screen shows.
int shown(const k::SizeKey& key) {
    // Only a name of exactly "Height" measures against screen heights; every other size key is a
    // width. With no screen found largest stays 0 and the default stands; a 1000 default reads
    // 1000 with screens 1920 and 1280 wide, and 800 with a single 800-wide screen.
    const bool height = QByteArray(key.name) == "Height";
    int largest = 0;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QSize area = screen->availableGeometry().size();
        largest = std::max(largest, height ? area.height() : area.width());
    }
    return largest > 0 ? std::min(key.def, largest) : key.def;
}

QString text(const char* latin) {
    return QString::fromLatin1(latin);
}

class SettingKeys : public ::testing::Test {
protected:
    tv::test::TestFolder folder;
    // Each test gets its own folder, so the store starts with no file.
    SettingsStore store{folder.file(QStringLiteral("Tessavorn.ini"))};

    // Writes raw text under a key, past the typed writes, to store values the typed reads must
    // reject.
    void spoil(const char* section, const char* name, const QString& value) {
        store.WriteSettingString(text(section), text(name), value);
    }
};

} // namespace

TEST_F(SettingKeys, NoTwoKeysShareASectionAndName) {
    QSet<QString> seen;
    const auto add = [&](const char* section, const char* name) {
        // Lowercased because the store matches section and key names without case.
        const QString id = (text(section) + QLatin1Char('/') + text(name)).toLower();
        EXPECT_FALSE(seen.contains(id)) << id.toStdString();
        seen.insert(id);
    };
    for (const auto& key : kBools)
        add(key.section, key.name);
    for (const auto& key : kInts)
        add(key.section, key.name);
    for (const auto& key : kChoices)
        add(key.section, key.name);
    for (const auto& key : kTexts)
        add(key.section, key.name);
    for (const auto& key : kColors)
        add(key.section, key.name);
    for (const auto& key : sizeKeys())
        add(key.section, key.name);
    // A font takes a whole section, so only its section name is compared, with an empty key.
    for (const auto& key : kFonts)
        add(key.section, "");
}

TEST_F(SettingKeys, EveryKeyReadsItsDefaultWhenMissingOrUnreadable) {
    // Pass 0 reads from an empty store and then spoils the values; pass 1 repeats the reads
    // against the spoilt file and must still get defaults. Text keys are checked only in pass 0,
    // since any text is a valid value.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& key : kBools) {
            EXPECT_EQ(store.read(key), key.def) << key.name;
        }
        for (const auto& key : kInts) {
            EXPECT_EQ(store.read(key), key.def) << key.name;
        }
        for (const auto& key : kChoices) {
            EXPECT_EQ(store.read(key), key.def) << key.name;
        }
        for (const auto& key : kColors) {
            EXPECT_EQ(store.read(key), tv::colorFromText(text(key.def))) << key.name;
        }
        for (const auto& key : sizeKeys()) {
            // Read at 96 dpi, where no scaling applies, so the expectation is the default bounded
            // by the screens.
            EXPECT_EQ(store.read(key, 96), shown(key)) << key.section << key.name;
        }
        for (const auto& key : kTexts) {
            if (pass == 0) {
                EXPECT_EQ(store.read(key), text(key.def)) << key.name;
                EXPECT_EQ(store.read(key, QStringLiteral("given")), QStringLiteral("given")) << key.name;
            }
        }
        // Then every value spoilt: words in numbers and flags, a choice past its count, a size of
        // nothing, a colour of no name.
        for (const auto& key : kBools)
            spoil(key.section, key.name, QStringLiteral("yes please"));
        for (const auto& key : kInts)
            spoil(key.section, key.name, QStringLiteral("12abc"));
        // key.count is one past the last valid choice, as choices run from 0 to count - 1.
        for (const auto& key : kChoices)
            spoil(key.section, key.name, QString::number(key.count));
        for (const auto& key : kColors)
            spoil(key.section, key.name, QStringLiteral("clPuce"));
        for (const auto& key : sizeKeys())
            spoil(key.section, key.name, QStringLiteral("0"));
    }
    // colorFromText gives no valid colour for clDefault, yet the alternate colour then reads as
    // this fixed value.
    spoil(k::alternateColor.section, k::alternateColor.name, QStringLiteral("clDefault"));
    EXPECT_EQ(store.read(k::alternateColor), tv::colorFromText(QStringLiteral("$00F0FBFF")));
}

TEST_F(SettingKeys, EveryKeyRoundTrips) {
    for (const auto& key : kBools) {
        // Every value written differs from the key's default, so a read that fell back to the
        // default would fail.
        store.write(key, !key.def);
        EXPECT_EQ(store.read(key), !key.def) << key.name;
    }
    for (const auto& key : kInts) {
        store.write(key, key.def + 7);
        EXPECT_EQ(store.read(key), key.def + 7) << key.name;
    }
    for (const auto& key : kChoices) {
        store.write(key, key.count - 1);
        EXPECT_EQ(store.read(key), key.count - 1) << key.name;
    }
    for (const auto& key : kTexts) {
        // The value mixes letters outside ASCII, an equals sign, a semicolon, quotes and a
        // newline, plus the key's own name so each key stores a different text.
        const QString value = QStringLiteral("Größe=1; \"x\"\n") + text(key.name);
        store.write(key, value);
        EXPECT_EQ(store.read(key), value) << key.name;
    }
    for (const auto& key : kColors) {
        store.write(key, QColor(1, 2, 3));
        EXPECT_EQ(store.read(key), QColor(1, 2, 3)) << key.name;
    }
    for (const auto& key : sizeKeys()) {
        // Written and read at 96 dpi, so the size comes back unscaled.
        store.write(key, 321, 96);
        EXPECT_EQ(store.read(key, 96), 321) << key.section << key.name;
    }
    for (const auto& key : kFonts) {
        tv::SettingFont font;
        font.name = QStringLiteral("DejaVu Sans");
        font.size = 13;
        font.italic = true;
        font.color = QColor(9, 8, 7);
        // Name, size, italic and colour differ from the defaults that SettingsStoreTest reads for
        // an unwritten font section.
        store.write(key, font, 96);
        const tv::SettingFont back = store.read(key, 96);
        EXPECT_EQ(back.name, font.name) << key.section;
        EXPECT_EQ(back.size, 13) << key.section;
        EXPECT_TRUE(back.italic) << key.section;
        EXPECT_EQ(back.color, font.color) << key.section;
    }
}
