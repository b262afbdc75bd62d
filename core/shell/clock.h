#pragma once
// The clock of the status bar: how long the game on the table has been played, from the time of
// day at which it started. Times of day are fractions of a day, as the game state keeps them.

#include <string>

namespace karvolint {

// Whole seconds from `start` to `now`. A clock that passed midnight since the start counts on into
// the next day: the rest of the starting day (to 23:59:59, plus the second to midnight) and the
// time since.
int ElapsedSeconds(double startFractionOfDay, double nowFractionOfDay);

// "hh:nn:ss" of ElapsedSeconds.
std::string ElapsedClockText(double startFractionOfDay, double nowFractionOfDay);

}  // namespace karvolint
