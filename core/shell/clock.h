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

// Milliseconds from `nowMsOfDay` (milliseconds since midnight) until the clock's text can next
// change, 1..1000. Times of day are rounded to the second, so the text changes at every half
// second of the wall clock; a clock that wakes just then wakes once a second and never in vain.
int MsToNextClockChange(int nowMsOfDay);

}  // namespace karvolint
