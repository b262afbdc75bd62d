#include "core/games/cards/nine/nine_rules.h"

#include <algorithm>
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

bool MayPlay(const GameState& state, int pile, int slot)
{
    const int count = std::clamp(state.PileCount[static_cast<std::size_t>(pile)], 0, kSlots);
    return slot >= 0 && slot < count && SlotPresent(state, pile, slot) &&
           CardPlayable(state, PileSlot(state, pile, slot));
}

namespace {

int Held(const GameState& state, int pile)
{
    return std::clamp(state.PileCount[static_cast<std::size_t>(pile)], 0, kSlots);
}

// The slot of the hand that holds the card of `suit` for row place `place`, or kNoSlot.
int SlotFor(const GameState& state, int pile, int suit, int place)
{
    for (int slot = 0; slot < Held(state, pile); ++slot) {
        const CardSlot& card = PileSlot(state, pile, slot);
        if (card.present != 0 && card.suit == suit && PlaceOf(card) == place)
            return slot;
    }
    return kNoSlot;
}

// Whether the hand holds a card of `suit` whose place lies beyond `place` in direction `step`.
bool HoldsBeyond(const GameState& state, int pile, int suit, int place, int step)
{
    for (int slot = 0; slot < Held(state, pile); ++slot) {
        const CardSlot& card = PileSlot(state, pile, slot);
        if (card.present != 0 && card.suit == suit && (PlaceOf(card) - place) * step > 0)
            return true;
    }
    return false;
}

// The card that goes on in direction `step` (-1 down, +1 up) from a laid nine, as the computer
// looks for it: the first empty place of the row that way, held together with a card beyond it.
int RowRunSlot(const GameState& state, int pile, int step)
{
    for (int suit = 0; suit < kSuits; ++suit) {
        const int row = RowOf(suit);
        if (!SlotPresent(state, row, kNinePlace))
            continue;
        int place = kNinePlace + step;
        while (place >= 0 && place < kRowPlaces && SlotPresent(state, row, place))
            place += step;
        if (place < 0 || place >= kRowPlaces)
            continue;
        const int slot = SlotFor(state, pile, suit, place);
        if (slot != kNoSlot && HoldsBeyond(state, pile, suit, place, step) && MayPlay(state, pile, slot))
            return slot;
    }
    return kNoSlot;
}

// The first playable card of the hand that `wanted` accepts.
template <typename Wanted>
int FirstPlayable(const GameState& state, int pile, Wanted wanted)
{
    for (int slot = 0; slot < Held(state, pile); ++slot) {
        if (MayPlay(state, pile, slot) && wanted(PileSlot(state, pile, slot)))
            return slot;
    }
    return kNoSlot;
}

}  // namespace

int ComputerCardSlot(const GameState& state, int pile)
{
    if (const int slot = FirstPlayable(
            state, pile, [](CardSlot card) { return card.rank == kRankSix || card.rank == kRankAce; });
        slot != kNoSlot)
        return slot;
    for (const int step : {-1, 1}) {
        if (const int slot = RowRunSlot(state, pile, step); slot != kNoSlot)
            return slot;
    }
    if (const int slot = FirstPlayable(state, pile, [](CardSlot card) { return card.rank == kRankNine; });
        slot != kNoSlot)
        return slot;
    return FirstPlayable(state, pile, [](CardSlot) { return true; });
}

void PlayToRow(GameState& state, int pile, int slot)
{
    const CardSlot card = PileSlot(state, pile, slot);
    const int row = RowOf(card.suit);
    MoveCard(state, row, PlaceOf(card), pile, slot);
    ++PileCountOf(state, row);
    const int held = Held(state, pile);
    for (int i = slot; i + 1 < held; ++i)
        SwapWithinPile(state, pile, i, i + 1);
    PileCountOf(state, pile) = held - 1;
    state.FirstBoutDone = 1;
}

}  // namespace karvolint::nine
