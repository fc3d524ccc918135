/*
 * Tests the progress window and its delayed form. TfrmProgress is driven through the Progress
 * interface, where percentages outside 0 to 100 are clamped. LateProgress creates its window only
 * once the given delay in milliseconds has passed when an update arrives.
 */
#include "platform/ui/TfrmProgress.h"

#include <gtest/gtest.h>

TEST(TfrmProgress, StaysOnTopAndClampsItsBar) {
    tv::ui::TfrmProgress p(nullptr, QStringLiteral("Import"));
    EXPECT_TRUE(p.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    tv::Progress& progress = p;
    // 140 is clamped to 100, and -3 below to 0.
    progress.setPercent(140);
    EXPECT_EQ(p.percent(), 100);
    progress.setPercent(-3);
    EXPECT_EQ(p.percent(), 0);
    progress.setStatus(QStringLiteral("Reading file"));
    EXPECT_EQ(p.status(), QStringLiteral("Reading file"));
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Import"));
}

TEST(LateProgress, ShowsItsWindowOnlyOnceTheWorkRunsLong) {
    // With a delay of one hour the updates arrive long before it ends, so no window exists yet.
    tv::ui::LateProgress quick(nullptr, QStringLiteral("Posting"), 60 * 60 * 1000);
    quick.setStatus(QStringLiteral("Posting due transactions"));
    quick.setPercent(50);
    EXPECT_EQ(quick.window(), nullptr);

    // With a delay of 0 the first update creates the window, which then carries the title, status
    // and percent given before it.
    tv::ui::LateProgress slow(nullptr, QStringLiteral("Posting"), 0);
    slow.setStatus(QStringLiteral("Posting due transactions"));
    slow.setPercent(50);
    ASSERT_NE(slow.window(), nullptr);
    EXPECT_TRUE(slow.window()->isVisible());
    EXPECT_EQ(slow.window()->windowTitle(), QStringLiteral("Posting"));
    EXPECT_EQ(slow.window()->status(), QStringLiteral("Posting due transactions"));
    EXPECT_EQ(slow.window()->percent(), 50);
}
