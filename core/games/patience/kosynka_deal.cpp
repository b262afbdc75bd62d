#include "core/games/patience/kosynka_deal.h"

namespace karvolint::patience {

void DealKosynka(GameState& state, DealContext&)
{
    for (int column = kKosynkaFirstColumn; column <= kKosynkaLastColumn; ++column) {
        const int cards = column - kKosynkaFirstColumn + 1;
        DealRun(state, column, 0, cards);
        // SlotMark means "face up" in the patience games.
        SlotMarkAt(state, column, cards - 1) = 1;
    }
    DealRun(state, kKosynkaStock, 0, kKosynkaStockCards);
}

}  // namespace karvolint::patience
