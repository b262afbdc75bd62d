#pragma once
// Clearing the running scores of a game that is played over several deals, when the game is chosen
// again or started anew.

#include "core/games/catalogue.h"
#include "core/persist/settings.h"
#include "core/table/state.h"

namespace karvolint {

// The first of King's eighteen deals that is switched on in the settings, 0..17; 0 when none is.
int FirstKingDeal(const Settings& settings);

// Applies the reset the menu decided on to the game state.
void ApplyScoreReset(GameState& state, ScoreReset reset, const Settings& settings);

}  // namespace karvolint
