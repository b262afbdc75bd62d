#pragma once
// Who begins the next deal of the two-handed games in which the loser of a deal does.

#include "core/games/deal_end.h"

namespace karvolint::cards {

// The loser of the deal just ended begins the next one (the user after a draw). The connecting side
// of a network game takes the first player the serving side sends.
void LoserBeginsNextDeal(GameState& state, Stage& stage, const DealFinding& finding,
                         const NextDealInput& input);

}  // namespace karvolint::cards
