// The staircase of a card flight: exact paths worked out by hand from the halving rule, the step and
// rest counts of a few flights, and the cursor that the window's player walks along the same path.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "core/table/flight.h"

namespace karvolint {

// gtest finds this printer by argument-dependent lookup, so it sits in the same namespace as
// FlightPoint rather than the anonymous one; failed comparisons then print points as (x, y).
void PrintTo(const FlightPoint& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

namespace {

// A flight of zero length yields no steps and no rests, and the cursor starts finished; calling
// Next on a finished cursor leaves it at the start point.
TEST(FlightPathTest, StartEqualToTargetTakesNoStepAndNoRest)
{
    const FlightPathResult path = FlightPath(120, 45, 120, 45, 1);
    EXPECT_TRUE(path.steps.empty());
    EXPECT_EQ(path.pauses, 0);
    FlightCursor cursor(120, 45, 120, 45);
    EXPECT_TRUE(cursor.Done());
    cursor.Next();
    EXPECT_EQ(cursor.Position(), (FlightPoint{120, 45}));
}

TEST(FlightPathTest, SquareFlightClimbsInStairsOfThree)
{
    // 8 x 8: halves 4, 2 are taken and 1 stops, so runs of 3; then 5 x 5 gives runs of 3 again; the
    // last 2 x 2 stops at once and runs the whole remaining distance.
    const std::vector<FlightPoint> expected = {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3},
                                               {4, 3}, {5, 3}, {6, 3}, {6, 4}, {6, 5}, {6, 6},
                                               {7, 6}, {8, 6}, {8, 7}, {8, 8}};
    // The speed of 100 is larger than the 16 steps, so only the shape of the path is checked here;
    // its 16 points equal the 8 + 8 pixels of the two distances.
    EXPECT_EQ(FlightPath(0, 0, 8, 8, 100).steps, expected);
}

// The name labels each instance, through both the suffix lambda of the instantiation and PrintTo.
struct ShortAxisCase {
    std::string name;
    int toX;
    int toY;
};

void PrintTo(const ShortAxisCase& c, std::ostream* os)
{
    *os << c.name;
}

class ShortAxisTest : public ::testing::TestWithParam<ShortAxisCase> {};

// When one distance is 2 or 3 the first halving already gives 1: the card covers the whole
// horizontal distance in one run, then the vertical one.
TEST_P(ShortAxisTest, HorizontalDistanceIsTravelledInOneRunFirst)
{
    const ShortAxisCase& c = GetParam();
    // The speed of 7 only affects rests, which this test does not look at.
    const std::vector<FlightPoint> steps = FlightPath(500, 300, c.toX, c.toY, 7).steps;
    const int dx = std::abs(c.toX - 500);
    const int dy = std::abs(c.toY - 300);
    // Each step moves one pixel, so the count is the Manhattan distance; for down2_right that is
    // 240 + 2 = 242.
    ASSERT_EQ(steps.size(), static_cast<std::size_t>(dx + dy));
    for (int i = 0; i < dx; ++i)
        EXPECT_EQ(steps[static_cast<std::size_t>(i)].y, 300) << "step " << i + 1;
    // Step number dx, at index dx - 1, is the one that reaches the target column; for down2_right
    // the first 240 steps stay on y = 300 and the last two go down.
    EXPECT_EQ(steps[static_cast<std::size_t>(dx - 1)].x, c.toX);
    EXPECT_EQ(steps.back(), (FlightPoint{c.toX, c.toY}));
}

INSTANTIATE_TEST_SUITE_P(Flights, ShortAxisTest,
                         ::testing::Values(ShortAxisCase{"down2_right", 740, 302},
                                           ShortAxisCase{"up3_left", 180, 297},
                                           ShortAxisCase{"across2_down", 502, 641},
                                           ShortAxisCase{"across3_up", 497, 20}),
                         [](const auto& info) { return info.param.name; });

// The expected step and rest counts for one flight, checked against both FlightPath and the
// standalone FlightSteps and FlightPauses.
struct CountCase {
    std::string name;
    int fromX;
    int fromY;
    int toX;
    int toY;
    int speed;
    int steps;
    int pauses;
};

void PrintTo(const CountCase& c, std::ostream* os)
{
    *os << c.name;
}

class FlightCountTest : public ::testing::TestWithParam<CountCase> {};

TEST_P(FlightCountTest, StepsAreOnePixelTowardsTheTargetAndRestsFollowTheSpeed)
{
    const CountCase& c = GetParam();
    const FlightPathResult path = FlightPath(c.fromX, c.fromY, c.toX, c.toY, c.speed);
    ASSERT_EQ(path.steps.size(), static_cast<std::size_t>(c.steps));
    EXPECT_EQ(path.pauses, c.pauses);
    EXPECT_EQ(FlightSteps(c.fromX, c.fromY, c.toX, c.toY), c.steps);
    // In every case rests equal steps divided by speed, rounded down, with a speed below 1
    // counting as 1. For example, dealToTalon has 180 + 56 = 236 steps and 236 / 100 gives 2
    // rests, wideWindowDiagonal has 2980 / 300 giving 9, and slowSpeedBelowOne rests after each of
    // its 10 steps.
    EXPECT_EQ(FlightPauses(c.steps, c.speed), c.pauses);
    FlightPoint previous{c.fromX, c.fromY};
    for (const FlightPoint& p : path.steps) {
        const int moved = std::abs(p.x - previous.x) + std::abs(p.y - previous.y);
        // Each step changes exactly one axis by one pixel, so no step goes diagonally or skips a
        // pixel.
        ASSERT_EQ(moved, 1) << "from " << previous.x << "," << previous.y;
        // Never away from the target on either axis.
        EXPECT_LE(std::abs(c.toX - p.x), std::abs(c.toX - previous.x));
        EXPECT_LE(std::abs(c.toY - p.y), std::abs(c.toY - previous.y));
        previous = p;
    }
    // After the walk, previous holds the final step, which must be the target.
    EXPECT_EQ(previous, (FlightPoint{c.toX, c.toY}));
}

INSTANTIATE_TEST_SUITE_P(Flights, FlightCountTest,
                         ::testing::Values(CountCase{"dealToTalon", 810, 200, 630, 256, 100, 236, 2},
                                           CountCase{"offTheTopAtSpeed1", 400, 300, 400, -100, 1, 400, 400},
                                           CountCase{"slowSpeedBelowOne", 0, 0, 7, 3, 0, 10, 10},
                                           CountCase{"exactMultiple", 0, 0, 60, 40, 20, 100, 5},
                                           CountCase{"shorterThanSpeed", 10, 10, 40, 20, 300, 40, 0},
                                           CountCase{"onePixel", 5, 5, 5, 6, 1, 1, 1},
                                           CountCase{"wideWindowDiagonal", 1910, 0, 0, 1070, 300, 2980, 9}),
                         [](const auto& info) { return info.param.name; });

// A rest follows step n only when n is a positive multiple of the speed. Step 0 never rests, and a
// speed of 0 rests after every step.
TEST(FlightPathTest, RestsFallEverySpeedSteps)
{
    EXPECT_FALSE(RestsAfterStep(0, 3));
    EXPECT_FALSE(RestsAfterStep(2, 3));
    EXPECT_TRUE(RestsAfterStep(3, 3));
    EXPECT_TRUE(RestsAfterStep(6, 3));
    EXPECT_TRUE(RestsAfterStep(1, 0));
}

TEST(FlightPathTest, FixedPaceCueRestsItsMillisecondsPerStep)
{
    FlightCue slide;
    slide.fromX = 700;
    slide.fromY = 258;
    slide.toX = 700;
    slide.toY = 216;
    slide.speed = 100;
    // Without msPerStep the cue has no fixed rest time, whatever its speed.
    EXPECT_EQ(FlightRestMs(slide), 0);
    slide.msPerStep = 2;
    // With msPerStep set, the rest time is steps times msPerStep: the vertical distance 258 - 216
    // = 42 steps, times 2, gives 84.
    EXPECT_EQ(FlightRestMs(slide), 84);
}

TEST(FlightCursorTest, WalksTheSamePathForwardAndBack)
{
    FlightCue cue;
    cue.fromX = 1000;
    cue.fromY = 40;
    cue.toX = 87;
    cue.toY = 611;
    const std::vector<FlightPoint> steps = FlightPath(cue.fromX, cue.fromY, cue.toX, cue.toY, 50).steps;
    FlightCursor cursor(cue);
    // The cursor's total is dx + dy = 913 + 571 = 1484, the same as the path's size.
    ASSERT_EQ(cursor.TotalSteps(), static_cast<int>(steps.size()));
    // Seeks jump forward, back (9 and then 0) and past the end. Any k of 0 or less gives the start
    // point, and k above 1484 stays on the last step.
    for (const int k : {1, 17, 400, 401, 1484, 9, 0, static_cast<int>(steps.size()), 100000}) {
        cursor.SeekTo(k);
        const FlightPoint expected =
            k <= 0 ? FlightPoint{cue.fromX, cue.fromY}
                   : steps[static_cast<std::size_t>(std::min<int>(k, steps.size()) - 1)];
        EXPECT_EQ(cursor.Position(), expected) << "step " << k;
        // The free FlightPosition function must agree with the cursor for the same cue and step.
        EXPECT_EQ(FlightPosition(cue, k), expected) << "step " << k;
    }
    // The last seek, to 100000, leaves the cursor at the end, so it reports Done.
    EXPECT_TRUE(cursor.Done());
}

}  // namespace
}  // namespace karvolint
