#include "core/table/victory.h"

#include <gtest/gtest.h>

#include <cmath>

namespace karvolint {
namespace {

TEST(VictoryStyleTest, TheWaveComesFirstAndTheStylesTakeTurns)
{
    EXPECT_EQ(VictoryStyleOf(0), VictoryStyle::Wave);
    EXPECT_EQ(VictoryStyleOf(1), VictoryStyle::Scatter);
    EXPECT_EQ(VictoryStyleOf(2), VictoryStyle::Wave);
    EXPECT_EQ(VictoryStyleOf(7), VictoryStyle::Scatter);
}

struct TableSize {
    int width;
    int height;
};

void PrintTo(const TableSize& s, std::ostream* os)
{
    *os << s.width << "x" << s.height;
}

class VictoryWaveTest : public ::testing::TestWithParam<TableSize> {};

// The wave draws its baseline and length first, then one code per card; the cards lie 4 pixels
// apart, follow two turns of the sine between the top of the table and the baseline, and every
// code is a card other than the ace of hearts.
TEST_P(VictoryWaveTest, FollowsTheSineOfItsRandomBaselineAndLength)
{
    const auto [width, height] = GetParam();
    for (int seed = 1; seed <= 40; ++seed) {
        Rng rng(seed);
        Rng replay(seed);
        const int base = replay.Below(2 * height);
        const int length = replay.Below(width * 3 / 2);
        const std::vector<VictoryCard> wave = VictoryWave(rng, width, height);
        ASSERT_EQ(wave.size(), static_cast<std::size_t>((length + 3) / 4)) << "seed " << seed;
        for (std::size_t i = 0; i < wave.size(); ++i) {
            const VictoryCard& card = wave[i];
            EXPECT_EQ(card.code, replay.Below(51));
            EXPECT_EQ(card.x, static_cast<int>(i) * kWaveStep);
            const double exact = base - (std::sin(card.x * 12.56 / (length + 1)) + 1.0) * base * 0.5;
            EXPECT_LE(std::abs(card.y - exact), 0.5);
            EXPECT_GE(card.y, 0);
            EXPECT_LE(card.y, base);
        }
        // Nothing more was drawn than the wave's own numbers.
        EXPECT_EQ(rng.State(), replay.State());
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, VictoryWaveTest,
                         ::testing::Values(TableSize{800, 600}, TableSize{1920, 1080}, TableSize{3, 2}),
                         [](const ::testing::TestParamInfo<TableSize>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST(VictoryWaveShapeTest, StartsAndEndsMidwayAndPeaksAtTheTop)
{
    // Find a seed whose wave is long and high enough to show its shape.
    for (int seed = 1;; ++seed) {
        Rng rng(seed);
        const std::vector<VictoryCard> wave = VictoryWave(rng, 1000, 700);
        if (wave.size() < 200)
            continue;
        Rng replay(seed);
        const int base = replay.Below(1400);
        if (base < 400)
            continue;
        // sin(0) = 0: the first card sits halfway up the wave.
        EXPECT_LE(std::abs(wave.front().y - base / 2.0), 0.5);
        int top = base;
        int bottom = 0;
        for (const VictoryCard& card : wave) {
            top = std::min(top, card.y);
            bottom = std::max(bottom, card.y);
        }
        EXPECT_LE(top, 2);
        EXPECT_GE(bottom, base - 2);
        break;
    }
}

TEST(VictoryWaveShapeTest, AnEmptyTableGivesNoWave)
{
    Rng rng(5);
    EXPECT_TRUE(VictoryWave(rng, 0, 0).empty());
    EXPECT_TRUE(VictoryWave(rng, -10, 300).empty());
    EXPECT_TRUE(VictoryWave(rng, 1, 300).empty());
}

TEST(VictoryScatterTest, ReachesTwentyPixelsBeyondTheTopLeftAndAHundredBeyondTheBottomRight)
{
    Rng rng(2026);
    int minX = 1 << 20, minY = 1 << 20, maxX = -minX, maxY = -minY;
    for (int i = 0; i < 20000; ++i) {
        const VictoryCard card = VictoryScatterCard(rng, 640, 480);
        EXPECT_GE(card.code, 0);
        EXPECT_LT(card.code, 51);
        minX = std::min(minX, card.x);
        maxX = std::max(maxX, card.x);
        minY = std::min(minY, card.y);
        maxY = std::max(maxY, card.y);
    }
    EXPECT_EQ(minX, -20);
    EXPECT_EQ(maxX, 640 + 120 - 20 - 1);
    EXPECT_EQ(minY, -20);
    EXPECT_EQ(maxY, 480 + 120 - 20 - 1);
}

TEST(VictoryScatterTest, DrawsTheCodeThenXThenY)
{
    Rng rng(77);
    Rng replay(77);
    const VictoryCard card = VictoryScatterCard(rng, 300, 200);
    const int code = replay.Below(51);
    const int x = replay.Below(420) - 20;
    const int y = replay.Below(320) - 20;
    EXPECT_EQ(card, (VictoryCard{code, x, y}));
}

}  // namespace
}  // namespace karvolint
