#pragma once
// The deal of Spider: two packs of one, two or four suits mixed together, ten columns of five or six
// cards with their top cards turned up, and a stock of fifty.

#include "core/games/patience/pile_roles.h"
#include "core/table/deal_context.h"
#include "core/table/state.h"

namespace karvolint::patience {

// Scores 0 and 1 count the completed runs and the moves of the deal.
inline constexpr int kSpiderRunCount = 0;
inline constexpr int kSpiderMoveCount = 1;

// GameVariant: one, two or four suits.
inline constexpr int kSpiderOneSuit = 0;
inline constexpr int kSpiderTwoSuits = 1;
inline constexpr int kSpiderFourSuits = 2;

void DealSpider(GameState& state, DealContext& context);

}  // namespace karvolint::patience
