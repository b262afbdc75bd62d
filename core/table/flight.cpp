#include "core/table/flight.h"

#include <algorithm>
#include <cstdlib>

namespace karvolint {

namespace {

// The run lengths are found by halving the remaining distances; the halving stops after this many
// rounds at the latest.
inline constexpr int kMaxHalvings = 200;

int Direction(int from, int to)
{
    return from < to ? 1 : (from > to ? -1 : 0);
}

struct RunLengths {
    int x;
    int y;
};

// The lengths of the next horizontal and vertical runs, less one: the distances halved until one of
// them would become 1. When one distance is 2 or 3 its first half is 1 already, so both runs keep
// their whole distances and the card covers the other axis in one run.
RunLengths HalvedRuns(int dx, int dy)
{
    RunLengths runs{dx, dy};
    int hx = dx;
    int hy = dy;
    for (int i = 0; i < kMaxHalvings; ++i) {
        hx >>= 1;
        hy >>= 1;
        if (hx == 1 || hy == 1)
            break;
        runs = {hx, hy};
        // Both halves are 0 from here on: more rounds would change nothing.
        if (hx == 0 && hy == 0)
            break;
    }
    return runs;
}

}  // namespace

int FlightSteps(int fromX, int fromY, int toX, int toY)
{
    return std::abs(toX - fromX) + std::abs(toY - fromY);
}

int FlightPauses(int steps, int speed)
{
    return steps / std::max(speed, 1);
}

bool RestsAfterStep(int step, int speed)
{
    return step > 0 && step % std::max(speed, 1) == 0;
}

int FlightRestMs(const FlightCue& flight)
{
    const int steps = FlightSteps(flight.fromX, flight.fromY, flight.toX, flight.toY);
    if (flight.msPerStep > 0)
        return steps * flight.msPerStep;
    return FlightPauses(steps, flight.speed);
}

int PlayFlightMs(int steps, int speed)
{
    // At the default speed: 120 ms to set off and land, and a quarter of a millisecond for every
    // pixel, so that a card played between a hand and the table (200 to 500 pixels) takes 170 to
    // 245 ms.
    constexpr int kSetOffMs = 120;
    constexpr int kPixelsPerTenMs = 40;
    const int atDefault = kSetOffMs + std::max(steps, 0) * 10 / kPixelsPerTenMs;
    return atDefault * kDefaultFlightSpeed / std::max(speed, kSlowestFlightSpeed);
}

FlightCursor::FlightCursor(int fromX, int fromY, int toX, int toY)
    : fromX_(fromX),
      fromY_(fromY),
      toX_(toX),
      toY_(toY),
      x_(fromX),
      y_(fromY),
      total_(FlightSteps(fromX, fromY, toX, toY))
{
}

FlightCursor::FlightCursor(const FlightCue& flight)
    : FlightCursor(flight.fromX, flight.fromY, flight.toX, flight.toY)
{
}

void FlightCursor::StartRound()
{
    const int dx = std::abs(toX_ - x_);
    const int dy = std::abs(toY_ - y_);
    const RunLengths runs = HalvedRuns(dx, dy);
    // A run moves up to its length plus one pixel and stops at the target. The vertical run starts
    // where the horizontal one ended, at the same height, so both are known now.
    runX_ = std::min(runs.x + 1, dx);
    runY_ = std::min(runs.y + 1, dy);
}

void FlightCursor::Next()
{
    if (Done())
        return;
    if (runX_ == 0 && runY_ == 0)
        StartRound();
    if (runX_ > 0) {
        x_ += Direction(x_, toX_);
        --runX_;
    } else {
        y_ += Direction(y_, toY_);
        --runY_;
    }
    ++step_;
}

void FlightCursor::SeekTo(int step)
{
    const int target = std::clamp(step, 0, total_);
    if (target < step_) {
        x_ = fromX_;
        y_ = fromY_;
        step_ = 0;
        runX_ = 0;
        runY_ = 0;
    }
    while (step_ < target)
        Next();
}

FlightPathResult FlightPath(int fromX, int fromY, int toX, int toY, int speed)
{
    FlightPathResult result;
    FlightCursor cursor(fromX, fromY, toX, toY);
    result.steps.reserve(static_cast<std::size_t>(cursor.TotalSteps()));
    // The pacing counter starts at the speed and rests whenever a step brings it to 0 or below.
    const int pace = std::max(speed, 1);
    int counter = pace;
    while (!cursor.Done()) {
        cursor.Next();
        result.steps.push_back(cursor.Position());
        if (--counter <= 0) {
            ++result.pauses;
            counter = pace;
        }
    }
    return result;
}

FlightPoint FlightPosition(const FlightCue& flight, int step)
{
    FlightCursor cursor(flight);
    cursor.SeekTo(step);
    return cursor.Position();
}

}  // namespace karvolint
