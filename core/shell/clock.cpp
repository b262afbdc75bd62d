#include "core/shell/clock.h"

#include <cmath>
#include <cstdio>

namespace karvolint {

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;

int SecondOfDay(double fraction)
{
    // Rounded, not truncated: a time of day stored as a fraction rarely lands on the exact second.
    const long long second = std::llround(fraction * kSecondsPerDay);
    if (second < 0)
        return 0;
    return second >= kSecondsPerDay ? kSecondsPerDay - 1 : static_cast<int>(second);
}

}  // namespace

int ElapsedSeconds(double startFractionOfDay, double nowFractionOfDay)
{
    const int start = SecondOfDay(startFractionOfDay);
    const int now = SecondOfDay(nowFractionOfDay);
    if (now >= start)
        return now - start;
    // 23:59:59 - start, plus the one second to midnight, plus the time since midnight.
    return (kSecondsPerDay - 1 - start) + 1 + now;
}

int MsToNextClockChange(int nowMsOfDay)
{
    constexpr int kMsPerSecond = 1000;
    constexpr int kChangeAt = 500;
    const int intoSecond = ((nowMsOfDay % kMsPerSecond) + kMsPerSecond) % kMsPerSecond;
    const int wait = (kMsPerSecond + kChangeAt - intoSecond) % kMsPerSecond;
    return wait == 0 ? kMsPerSecond : wait;
}

std::string ElapsedClockText(double startFractionOfDay, double nowFractionOfDay)
{
    const int elapsed = ElapsedSeconds(startFractionOfDay, nowFractionOfDay);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", elapsed / 3600, elapsed / 60 % 60, elapsed % 60);
    return text;
}

}  // namespace karvolint
