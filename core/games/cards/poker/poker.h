#pragma once
// Poker keeps the six buttons of its panel in DealResults, so that a saved game carries them:
// button i is enabled when DealResults[1 + i][0][0] is 1 and visible when DealResults[1 + i][1][0]
// is 1 (bytes 55 + 8i and 59 + 8i of the snapshot).

#include "core/persist/after_restore.h"
#include "core/table/state.h"

namespace karvolint::cards {

PokerButtons PokerButtonsOf(const GameState& state);
void KeepPokerButtons(GameState& state, const PokerButtons& buttons);

}  // namespace karvolint::cards
