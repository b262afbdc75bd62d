/*
 * Carries out a deal's deck steps: reshuffling with the settings, a fixed shuffle of a fresh deck
 * for numbered deals, dealing a run into a pile, cutting, and one trump for all.
 */
#include "core/table/deal_context.h"

#include <algorithm>

#include "core/table/state.h"

namespace karvolint {

void ShuffleWithSettings(GameState& state, DealContext& context)
{
    ShuffleDeck(state.Deck, context.rng, context.seed, context.settings.ShuffleBlock,
                ShufflePassesInUse(context.settings));
}

void ShuffleByNumber(GameState& state, DealContext& context)
{
    state.Deck = Deck{};
    ShuffleDeck(state.Deck, context.rng, context.seed, kNumberedDealBlock, kNumberedDealPasses);
}

int DealRun(GameState& state, int pile, int first, int count)
{
    int dealt = 0;
    // Also stops at the pile's last slot, so fewer than count may be dealt while cards remain.
    for (int slot = first; dealt < count && slot < kSlots; ++slot, ++dealt) {
        if (!DealCard(state, pile, slot))
            break;
    }
    return dealt;
}

void CutToSize(GameState& state, int cards)
{
    CutDeck(state.Deck, CutLimitForDeckSize(cards));
}

void SetAllTrumps(GameState& state, int suit)
{
    std::fill(state.PlayerTrump.begin(), state.PlayerTrump.end(), suit);
}

}  // namespace karvolint
