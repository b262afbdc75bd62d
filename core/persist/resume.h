#pragma once
// Resume where you left: the deal left unfinished at close is on the table again at the next start.
// The exit save ("exit_" file) holds it; it only ever holds the player's latest unfinished deal,
// because a new deal, or a close with no deal under way, takes it away.

#include "core/persist/saved_games.h"
#include "core/persist/settings.h"

namespace karvolint {

// Whether the game on the table at start is the exit save of the player in use: the player has not
// asked for a fresh start (the StartFresh setting) and the file is there.
bool ResumesExitSave(const Settings& settings, const SavedGamePlaces& places);

// The exit save no longer holds the latest deal (a new one is dealt, the deal was finished, or the
// saved one has been taken up): it is removed, so that no later start brings back an older
// position. A file that cannot be removed is left; false then.
bool DiscardExitSave(const SavedGamePlaces& places);

}  // namespace karvolint
