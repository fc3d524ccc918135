/*
 * Tests for the settings dialog's logic. The column choices offered are built from the visible
 * grid columns, and the grid columns are rebuilt from the ticked choices. Colours that name no
 * colour get defaults. Comparing the opened and chosen settings decides whether closing must store
 * values, repaint or recalculate balances. Storing writes each value into the main settings and
 * the settings file, leaving the file untouched when its content does not change.
 */
#include "register/SettingsChoices.h"

#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>

using namespace tv;

// The visible columns come first, ticked and listed by caption. They are followed by the fixed set
// minus any caption already listed. Date is in the fixed set and Amount is not, so the count is 2
// + (25 − 1) = 26.
TEST(SettingsChoices, ColumnListOpensAndRebuildsAsTheDialogSays) {
    const std::vector<GridColumn> visible{{QStringLiteral("Amount"), 12, QStringLiteral("Amount")},
                                          {QStringLiteral("TransDate"), 7, QStringLiteral("Date")}};
    auto choices = columnChoices(visible);
    ASSERT_EQ(choices.size(), 26u) << "the two visible ones, then the fixed set less Date";
    EXPECT_EQ(choices[0], (std::pair{QStringLiteral("Amount"), true}));
    EXPECT_EQ(choices[1], (std::pair{QStringLiteral("Date"), true}));
    EXPECT_EQ(choices[2], (std::pair{QStringLiteral("Pay Type"), false}));
    EXPECT_EQ(
        std::count_if(choices.begin(), choices.end(), [](const auto& c) { return c.first == "Amount"; }), 1);

    // A newly ticked column is appended after the visible ones with its own default width, here
    // 20.
    choices[2].second = true; // Pay Type ticked
    const auto columns = rebuildColumns(choices, visible);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].width, 12) << "a visible column keeps its width";
    EXPECT_EQ(columns[1].width, 7);
    EXPECT_EQ(columns[2], (GridColumn{QStringLiteral("PayType"), 20, QStringLiteral("Pay Type")}));

    // With nothing ticked, the rebuild falls back to the built-in column list instead of an empty
    // grid.
    for (auto& c : choices) {
        c.second = false;
    }
    EXPECT_EQ(rebuildColumns(choices, visible), builtInRegisterColumns())
        << "nothing ticked: the built-in ten";
    EXPECT_EQ(columnChoices({}).size(), 25u) << "Amount is not in the fixed set";
}

// A default-constructed colour names no colour, so it is replaced, as the white focus colour
// shows. A colour that is already set is kept.
TEST(SettingsChoices, ColoursThatNameNoColourBecomeUsableOnes) {
    EXPECT_EQ(defaultGridColors(GridColors{}).focus, QColor(Qt::white));
    QColor custom(1, 2, 3);
    GridColors current;
    current.tagText = custom;
    EXPECT_EQ(defaultGridColors(current).tagText, custom) << "Default leaves Tag Text";
}

// Each case changes one choice on a copy of the opened settings and expects the three flags.
// Column changes alone set none of them. A colour or the indicator stores and repaints, a
// new-entry prompt only stores, and the bank mode or hidden-row setting stores and recalculates
// balances.
TEST(SettingsChoices, ClosingRedoesAndStoresOnlyWhatChanged) {
    QTemporaryDir dir;
    SettingsStore store(dir.filePath(QStringLiteral("Tessavorn.ini")));
    MainSettings main;
    const SettingsChoices opened = readSettingsChoices(main, store, builtInRegisterColumns());
    struct Case {
        const char* what;
        std::function<void(SettingsChoices&)> change;
        bool store, look, balances;
    } cases[] = {
        {"nothing", [](SettingsChoices&) {}, false, false, false},
        {"a column", [](SettingsChoices& c) { c.columns[0].second = false; }, false, false, false},
        {"a colour", [](SettingsChoices& c) { c.colors.income = QColor(1, 2, 3); }, true, true, false},
        {"the indicator", [](SettingsChoices& c) { c.indicator = true; }, true, true, false},
        {"a prompt", [](SettingsChoices& c) { c.newEntryPrompts[2] = true; }, true, false, false},
        {"the bank mode", [](SettingsChoices& c) { c.calculateBank = 2; }, true, false, true},
        {"hidden rows", [](SettingsChoices& c) { c.calculatedOnlyUnhidden = true; }, true, false, true},
    };
    for (const Case& c : cases) {
        SettingsChoices chosen = opened;
        c.change(chosen);
        const SettingsEffect e = settingsEffect(opened, chosen);
        EXPECT_EQ(e.store, c.store) << c.what;
        EXPECT_EQ(e.look, c.look) << c.what;
        EXPECT_EQ(e.balances, c.balances) << c.what;
    }

    // Every value is stored; one the store holds already is not written to the disk again.
    const QString path = dir.filePath(QStringLiteral("Tessavorn.ini"));
    SettingsChoices chosen = opened;
    chosen.colors.income = QColor(1, 2, 3);
    chosen.calculateBank = 2;
    storeSettingsChoices(chosen, main, store);
    EXPECT_EQ(main.colors.income, QColor(1, 2, 3));
    EXPECT_EQ(main.calculateBank, 2);
    EXPECT_EQ(store.ReadSettingColor(QStringLiteral("Main Grid Color"), QStringLiteral("Income"), {}),
              QColor(1, 2, 3));
    EXPECT_EQ(store.ReadSettingInteger(QStringLiteral("General"), QStringLiteral("CalculateBank"), 0), 2);
    // Title Sort was never changed, yet it reads false against a default of true: every value was
    // written, not only the changed ones.
    EXPECT_FALSE(store.ReadSettingBool(QStringLiteral("General"), QStringLiteral("Title Sort"), true));
    const QDateTime written = QFileInfo(path).lastModified();
    // The pause makes sure any rewrite would show a later modification time, so an equal time
    // shows that the file was not written.
    QThread::msleep(20);
    storeSettingsChoices(chosen, main, store);
    EXPECT_EQ(QFileInfo(path).lastModified(), written);
    chosen.titleSort = true;
    storeSettingsChoices(chosen, main, store);
    EXPECT_NE(QFileInfo(path).lastModified(), written);
}
