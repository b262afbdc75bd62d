#pragma once
// The path of a flying card. A card travels one pixel at a time along a staircase that follows the
// straight line from its start to its target: short horizontal and vertical runs whose lengths keep
// the ratio of the distances still to go. Every few steps the flight rests one millisecond; the
// speed is the number of steps between two rests, so a larger speed is faster.
//
// Every step moves exactly one pixel towards the target on one axis, so a flight always takes
// |dx| + |dy| steps and rests once per `speed` steps. The window's player animates at its own frame
// rate and asks where the card stands at a given step; FlightCursor answers that without
// allocating, walking forward as time passes.

#include <vector>

#include "core/table/stage.h"

namespace karvolint {

struct FlightPoint {
    int x = 0;
    int y = 0;

    bool operator==(const FlightPoint&) const = default;
};

struct FlightPathResult {
    // Every position the card takes, in order; the start is not one of them.
    std::vector<FlightPoint> steps;
    // The number of 1 ms rests taken along the way.
    int pauses = 0;
};

// The whole path and its rests. A speed below 1 rests after every step, as a speed of 1 does.
FlightPathResult FlightPath(int fromX, int fromY, int toX, int toY, int speed);

// The number of one-pixel steps from the start to the target.
int FlightSteps(int fromX, int fromY, int toX, int toY);
// The number of 1 ms rests in a flight of `steps` steps at `speed`.
int FlightPauses(int steps, int speed);
// Whether the flight rests right after its step number `step` (counted from 1).
bool RestsAfterStep(int step, int speed);

// How long a flight cue lasts in milliseconds of rests: its speed's rests, or, for a cue that sets
// msPerStep, that many milliseconds for every step.
int FlightRestMs(const FlightCue& flight);

// The speed setting's default, at which a card played across the table takes about a fifth of a
// second: long enough to follow, short enough not to hold up the game.
inline constexpr int kDefaultFlightSpeed = 100;
// The slowest speed a flight in play is paced for; the setting may hold less (0).
inline constexpr int kSlowestFlightSpeed = 10;
// How long a card moved in play (played, taken, discarded, drawn) flies over `steps` pixels at
// `speed`: a fixed start plus a little for every pixel, shorter as the speed grows.
int PlayFlightMs(int steps, int speed);

// Walks a flight step by step without allocating. Step 0 is the start; Position() is where the card
// stands after Step() steps.
class FlightCursor {
public:
    FlightCursor(int fromX, int fromY, int toX, int toY);
    explicit FlightCursor(const FlightCue& flight);

    int Step() const { return step_; }
    int TotalSteps() const { return total_; }
    bool Done() const { return step_ >= total_; }
    FlightPoint Position() const { return {x_, y_}; }

    // One step further; nothing once the target is reached.
    void Next();
    // Walks to step k (clamped to 0..TotalSteps()); going back starts over from the start.
    void SeekTo(int step);

private:
    void StartRound();

    int fromX_;
    int fromY_;
    int toX_;
    int toY_;
    int x_;
    int y_;
    int step_ = 0;
    int total_;
    // What is left of the current round: horizontal steps, then vertical steps.
    int runX_ = 0;
    int runY_ = 0;
};

// Where the card stands after `step` steps of a flight (walks from the start; use a FlightCursor
// for a flight that is played forward).
FlightPoint FlightPosition(const FlightCue& flight, int step);

}  // namespace karvolint
