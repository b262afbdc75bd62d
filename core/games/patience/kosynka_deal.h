#pragma once
// The deal of Kosynka: seven columns of one to seven cards with their top cards turned up, and the
// other 24 cards in the stock.

#include "core/table/deal_context.h"
#include "core/table/state.h"

namespace karvolint::patience {

inline constexpr int kKosynkaStock = 0;
inline constexpr int kKosynkaWaste = 1;
inline constexpr int kKosynkaFirstFoundation = 3;
inline constexpr int kKosynkaFirstColumn = 7;
inline constexpr int kKosynkaLastColumn = 13;
inline constexpr int kKosynkaStockCards = 24;

void DealKosynka(GameState& state, DealContext& context);

}  // namespace karvolint::patience
