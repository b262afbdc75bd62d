/*
 * Tests how elapsed play time is shown and when the shown text next changes. Times are passed as
 * fractions of a day, and the expected text gives hours, minutes and seconds with two digits each.
 */
#include "core/shell/clock.h"

#include <gtest/gtest.h>

namespace karvolint {
namespace {

// Turns a wall-clock time into a fraction of a day: At(12, 0, 0) is 43200 / 86400 = 0.5.
double At(int h, int m, int s)
{
    return (h * 3600 + m * 60 + s) / 86400.0;
}

struct ClockCase {
    const char* name;
    double start;
    double now;
    const char* text;
};

class ClockTest : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockTest, ShowsElapsedTime)
{
    EXPECT_EQ(ElapsedClockText(GetParam().start, GetParam().now), GetParam().text);
}

// Worked cases: from 9:59:59 to 12:00:00 is 2 h 0 min 1 s, and from 23:59:50 to 0:00:05 is 15 s.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClockTest,
    ::testing::Values(ClockCase{"Start", At(10, 0, 0), At(10, 0, 0), "00:00:00"},
                      ClockCase{"Minutes", At(10, 0, 0), At(10, 12, 34), "00:12:34"},
                      ClockCase{"Hours", At(9, 59, 59), At(12, 0, 0), "02:00:01"},
                      // Across midnight the clock counts on instead of going negative.
                      ClockCase{"PastMidnight", At(23, 59, 50), At(0, 0, 5), "00:00:15"},
                      ClockCase{"LongPastMidnight", At(22, 0, 0), At(1, 30, 0), "03:30:00"}),
    [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

TEST(ClockChangeTest, TheTextChangesAtEveryHalfSecondOfTheWallClock)
{
    constexpr int kTenOClock = 10 * 3600 * 1000;
    // The text changes 500 ms past each whole second. From +0 and +499 the next change is at +500;
    // from +500, +501 and +999 it is at +1500.
    EXPECT_EQ(MsToNextClockChange(kTenOClock), 500);
    EXPECT_EQ(MsToNextClockChange(kTenOClock + 499), 1);
    EXPECT_EQ(MsToNextClockChange(kTenOClock + 500), 1000);
    EXPECT_EQ(MsToNextClockChange(kTenOClock + 501), 999);
    EXPECT_EQ(MsToNextClockChange(kTenOClock + 999), 501);
    // A moment after the time it names the text has changed; a moment before, it had not.
    const double start = At(10, 0, 0);
    // msOfDay / 86400000.0 gives the same day fraction as At, so the lambda reads the text at any
    // millisecond of the day.
    const auto text = [start](int msOfDay) { return ElapsedClockText(start, msOfDay / 86400000.0); };
    for (int now : {kTenOClock + 120, kTenOClock + 730}) {
        const int change = now + MsToNextClockChange(now);
        // For now = +120 the change falls at +500, and for +730 at +1500; the text is checked 2 ms
        // before and 2 ms after each.
        EXPECT_EQ(text(now), text(change - 2)) << now;
        EXPECT_NE(text(change - 2), text(change + 2)) << now;
    }
}

}  // namespace
}  // namespace karvolint
