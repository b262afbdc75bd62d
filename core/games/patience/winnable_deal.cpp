/*
 * Tries consecutive deal numbers on a table of their own for the given game, dealing each one and
 * asking the solver for a win within a budget, and stops at the first number proved won.
 */
#include "core/games/patience/winnable_deal.h"

#include <memory>

#include "core/games/patience/solver.h"
#include "core/table/new_deal.h"

namespace karvolint::patience {

std::optional<DealNumber> FindWinnableDeal(GameId game, GameVariant variant, const Settings& settings,
                                           DealNumber first, int tries,
                                           const std::function<SolveBudget()>& budgetOfDeal)
{
    for (int k = 0; k < tries; ++k) {
        // The numbers wrap round past the largest, as the generator's seed does.
        const DealNumber number = first + static_cast<DealNumber>(k);
        auto state = std::make_unique<GameState>();
        state->GameId = game;
        state->GameVariant = variant;
        state->TurnPlayer = kTurnUndecided;
        // The check runs on a state that names only the game, before anything is dealt, so a game
        // the solver cannot handle ends the search on the first try.
        if (!CanSolve(*state))
            return std::nullopt;
        Rng rng;
        DealSession session;
        NewDeal(*state, settings, rng, session, NewDealInputs{number, false, false});
        // The budget callback is called anew for every deal, so each deal can get a budget of its
        // own.
        if (Solve(*state, settings, budgetOfDeal()).result == SolveResult::Won)
            return number;
    }
    return std::nullopt;
}

}  // namespace karvolint::patience
