#pragma once
// The deal of Kosynka: seven columns of one to seven cards with their top cards turned up, and the
// other 24 cards in the stock.

#include "core/games/patience/pile_roles.h"
#include "core/table/deal_context.h"
#include "core/table/state.h"

namespace karvolint::patience {

void DealKosynka(GameState& state, DealContext& context);

}  // namespace karvolint::patience
