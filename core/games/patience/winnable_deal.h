#pragma once
// "Deal only winnable games": the numbered deals that follow a number, tried one after the other
// until the solver proves one of them won.

#include <functional>
#include <optional>

#include "core/games/game_ids.h"
#include "core/games/patience/solver_search.h"
#include "core/persist/settings.h"
#include "core/table/deal_number.h"

namespace karvolint::patience {

// Deals the numbers `first`, first + 1, ... of the game (on a table of its own) and solves each
// within the budget `budgetOfDeal` gives it, at most `tries` of them; answers the first number
// proved won, nothing when none was or the game is not one the solver knows.
std::optional<DealNumber> FindWinnableDeal(GameId game, GameVariant variant, const Settings& settings,
                                           DealNumber first, int tries,
                                           const std::function<SolveBudget()>& budgetOfDeal);

}  // namespace karvolint::patience
