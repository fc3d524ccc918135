#include "platform/ui/TfrmProgress.h"

#include <gtest/gtest.h>

TEST(TfrmProgress, StaysOnTopAndClampsItsBar) {
    tv::ui::TfrmProgress p(nullptr, QStringLiteral("Import"));
    EXPECT_TRUE(p.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    tv::Progress& progress = p;
    progress.setPercent(140);
    EXPECT_EQ(p.percent(), 100);
    progress.setPercent(-3);
    EXPECT_EQ(p.percent(), 0);
    progress.setStatus(QStringLiteral("Reading file"));
    EXPECT_EQ(p.status(), QStringLiteral("Reading file"));
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Import"));
}
