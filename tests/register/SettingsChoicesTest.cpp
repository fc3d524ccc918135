#include "register/SettingsChoices.h"

#include <gtest/gtest.h>

using namespace tv;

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

    choices[2].second = true; // Pay Type ticked
    const auto columns = rebuildColumns(choices, visible);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_EQ(columns[0].width, 12) << "a visible column keeps its width";
    EXPECT_EQ(columns[1].width, 7);
    EXPECT_EQ(columns[2], (GridColumn{QStringLiteral("PayType"), 20, QStringLiteral("Pay Type")}));

    for (auto& c : choices) {
        c.second = false;
    }
    EXPECT_EQ(rebuildColumns(choices, visible), builtInRegisterColumns())
        << "nothing ticked: the built-in ten";
    EXPECT_EQ(columnChoices({}).size(), 25u) << "Amount is not in the fixed set";
}

TEST(SettingsChoices, ColoursThatNameNoColourBecomeUsableOnes) {
    EXPECT_EQ(defaultGridColors(GridColors{}).focus, QColor(Qt::white));
    QColor custom(1, 2, 3);
    GridColors current;
    current.tagText = custom;
    EXPECT_EQ(defaultGridColors(current).tagText, custom) << "Default leaves Tag Text";
}
