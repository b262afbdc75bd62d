/*
 * Sets TurnPlayer to the loser's hand pile (the computer's after a user win, else the user's) and
 * sets KeepLeader, unless input.netRole is 0.
 */
#include "core/games/cards/next_deal.h"

#include "core/games/cards/pile_roles.h"
#include "core/persist/statistics.h"

namespace karvolint::cards {

void LoserBeginsNextDeal(GameState& state, Stage&, const DealFinding& finding, const NextDealInput& input)
{
    if (input.netRole == 0)
        return;
    state.TurnPlayer = finding.result == kResultWon ? kComputerHand : kUserHand;
    state.KeepLeader = 1;
}

}  // namespace karvolint::cards
