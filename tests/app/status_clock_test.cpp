// The status bar's clock and faces: the clock writes its panel at once and then wakes once a
// second, just after the shown second changes; a face asked for again is the same picture.

#include <QLabel>
#include <QTime>

#include <gtest/gtest.h>

#include "app/shell/mood_faces.h"
#include "app/shell/status_clock.h"
#include "core/shell/clock.h"

namespace karvolint {
namespace {

TEST(StatusClockTest, WritesAtOnceAndWakesJustAfterTheShownSecondChanges)
{
    ClockLabel panel;
    const double startedNow = QTime::currentTime().msecsSinceStartOfDay() / (24.0 * 60 * 60 * 1000);
    StatusClock clock(&panel, [startedNow] { return startedNow; });
    int ticks = 0;
    clock.OnTick([&ticks] { ++ticks; });
    const int before = QTime::currentTime().msecsSinceStartOfDay();
    clock.Start();
    const int after = QTime::currentTime().msecsSinceStartOfDay();

    EXPECT_TRUE(panel.Clock() == QStringLiteral("00:00:00") || panel.Clock() == QStringLiteral("00:00:01"))
        << panel.Clock().toStdString();
    EXPECT_EQ(ticks, 1);
    // Never more than a second and a few milliseconds, and never sooner than the next change.
    EXPECT_GE(clock.NextWakeMs(), MsToNextClockChange(after) - (after - before));
    EXPECT_LE(clock.NextWakeMs(), MsToNextClockChange(before) + 10);
    EXPECT_LE(clock.NextWakeMs(), 1010);
}

TEST(MoodFaceTest, AFaceAskedForAgainIsTheSamePicture)
{
    for (int face : {0, 6, 11}) {
        EXPECT_EQ(MoodFace(face, 1.0).cacheKey(), MoodFace(face, 1.0).cacheKey()) << face;
        EXPECT_NE(MoodFace(face, 1.0).cacheKey(), MoodFace(face, 2.0).cacheKey()) << face;
    }
    EXPECT_EQ(MoodFace(-3, 1.0).cacheKey(), MoodFace(0, 1.0).cacheKey());
    EXPECT_NE(MoodFace(0, 1.0).cacheKey(), MoodFace(1, 1.0).cacheKey());
}

}  // namespace
}  // namespace karvolint
