// How much the table grows with the window, and the layout's view of a grown window.

#include <gtest/gtest.h>

#include "core/table/table_scale.h"

namespace karvolint {
namespace {

struct ScaleCase {
    int width;
    int height;
    double scale;
};

class TableScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(TableScaleTest, TheFactorFollowsTheWindow)
{
    const ScaleCase c = GetParam();
    EXPECT_DOUBLE_EQ(TableScaleFor(WindowFromOuterSize(c.width, c.height)), c.scale)
        << c.width << " x " << c.height;
}

INSTANTIATE_TEST_SUITE_P(Windows, TableScaleTest,
                         ::testing::Values(ScaleCase{kMinWindowWidth, kMinWindowHeight, 1.0},
                                           ScaleCase{635, 475, 1.0}, ScaleCase{800, 600, 1.0},
                                           // The lower side decides, in quarter steps.
                                           ScaleCase{1024, 768, 1.25}, ScaleCase{1280, 800, 1.25},
                                           ScaleCase{1600, 1000, 1.75}, ScaleCase{1920, 1080, 2.0},
                                           ScaleCase{1920, 1200, 2.0}, ScaleCase{2560, 800, 1.25},
                                           // Never beyond three times.
                                           ScaleCase{3840, 2160, 3.0}, ScaleCase{10000, 10000, 3.0}));

TEST(LogicalWindowTest, AGrownWindowIsLaidOutAsASmallerOne)
{
    const WindowSize window{1920, 1080, 1904, 1021};
    const WindowSize logical = LogicalWindow(window, 2.0);
    EXPECT_EQ(logical.width, 960);
    EXPECT_EQ(logical.height, 540);
    EXPECT_EQ(logical.clientWidth, 952);
    EXPECT_EQ(logical.clientHeight, 510);
    // Every window the table grows in is still at least as large as the smallest window.
    for (int width = kMinWindowWidth; width <= 4000; width += 37) {
        for (int height = kMinWindowHeight; height <= 3000; height += 41) {
            const WindowSize grown = LogicalWindow(WindowFromOuterSize(width, height),
                                                   TableScaleFor(WindowFromOuterSize(width, height)));
            ASSERT_GE(grown.width, kMinWindowWidth) << width << " x " << height;
            ASSERT_GE(grown.height, kMinWindowHeight) << width << " x " << height;
        }
    }
}

TEST(LogicalWindowTest, PointerPixelsRoundDown)
{
    EXPECT_EQ(ToLogical(301, 1.0), 301);
    EXPECT_EQ(ToLogical(301, 2.0), 150);
    EXPECT_EQ(ToLogical(300, 1.5), 200);
    EXPECT_EQ(ToLogical(299, 1.5), 199);
}

}  // namespace
}  // namespace karvolint
