/*
 * Implements the Loto draw and judgement over GameState. MayDraw gates DrawBarrel. DrawBarrel
 * moves a barrel from the bag to the barrel place, pushes the old one onto the drawn pile and
 * marks matching places. JudgeLoto counts the marks on each lotto card.
 */
#include "core/games/cards/loto/rules.h"

#include "core/persist/statistics.h"

namespace karvolint::cards::loto {

bool MayDraw(const GameState& state)
{
    // The aside pile must keep room for the barrel now on show, and drawing stops once either card
    // is complete.
    return state.PileCount[kBag] > 0 && state.PileCount[kAsideAndDrawn] < kSlots && !JudgeLoto(state).over;
}

int DrawBarrel(GameState& state)
{
    if (!MayDraw(state))
        return 0;
    // The barrel on show moves to the drawn pile before it is overwritten; on the first draw the
    // place is empty and nothing moves.
    if (SlotPresent(state, kBarrel, 0)) {
        PileSlot(state, kAsideAndDrawn, state.PileCount[kAsideAndDrawn]) = PileSlot(state, kBarrel, 0);
        ++PileCountOf(state, kAsideAndDrawn);
    }
    const int top = state.PileCount[kBag] - 1;
    const CardSlot barrel = PileSlot(state, kBag, top);
    PileSlot(state, kBag, top) = CardSlot{};
    --PileCountOf(state, kBag);
    PileSlot(state, kBarrel, 0) = barrel;
    PileCountOf(state, kBarrel) = 1;
    int marked = 0;
    for (int player : {kUser, kComputer}) {
        const int hand = HandOf(player);
        for (int slot = 0; slot < state.PileCount[static_cast<std::size_t>(hand)]; ++slot) {
            if (SlotPresent(state, hand, slot) && SameCard(PileSlot(state, hand, slot), barrel)) {
                SlotMarkAt(state, hand, slot) = 1;
                ++marked;
            }
        }
    }
    return marked;
}

int MarkedPlaces(const GameState& state, int player)
{
    const int hand = HandOf(player);
    int marked = 0;
    for (int slot = 0; slot < state.PileCount[static_cast<std::size_t>(hand)]; ++slot)
        marked += SlotMarkAt(state, hand, slot) != 0 ? 1 : 0;
    return marked;
}

LotoJudgement JudgeLoto(const GameState& state)
{
    // The computer is tested first, so if both cards were complete the user would lose.
    if (MarkedPlaces(state, kComputer) >= kCardPlaces)
        return {true, kResultLost};
    if (MarkedPlaces(state, kUser) >= kCardPlaces)
        return {true, kResultWon};
    return {};
}

}  // namespace karvolint::cards::loto
