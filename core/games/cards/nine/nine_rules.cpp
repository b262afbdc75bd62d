#include "core/games/cards/nine/nine_rules.h"

#include <cstdlib>

namespace karvolint::nine {

namespace {

// The places below the ace's that decide whether a neighbouring card may be laid.
constexpr int kExaminedPlaces = kRowPlaces - 1;

}  // namespace

bool CardPlayable(const GameState& state, CardSlot card)
{
    if (card.suit >= kSuits || card.rank < kPlaceOfRank || card.rank >= kRanks)
        return false;
    if (card.rank == kRankNine) {
        const bool opening = state.FirstBoutDone == 0;
        return opening == (card.suit == kSuitDiamonds);
    }
    const int row = RowOf(card.suit);
    for (int place = 0; place < kExaminedPlaces; ++place) {
        const CardSlot& laid = PileSlot(state, row, place);
        if (laid.present != 0 && std::abs(laid.rank - card.rank) == 1)
            return true;
    }
    return false;
}

bool HandCanPlay(const GameState& state, int pile)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        const CardSlot& card = PileSlot(state, pile, slot);
        if (card.present != 0 && CardPlayable(state, card))
            return true;
    }
    return false;
}

}  // namespace karvolint::nine
