/*
 * Implements the Eights rules over the shared GameState. The turn flag is stored inverted: 1 while
 * the user plays. Playable and MayPlay are the one legality test, and HoldsPlayable, the
 * computer's choice and JudgeEights all build on it. The suit to follow and the open order are
 * read through the Czech Durak helpers.
 */
#include "core/games/cards/eights/rules.h"

#include <algorithm>

#include "core/persist/statistics.h"

namespace karvolint::cards::eights {

namespace {

constexpr int kTurnUser = 1;
constexpr int kTurnComputer = 0;

int Count(const GameState& state, int pile)
{
    // Clamps a damaged count into 0..kSlots so every loop below stays inside the pile; a count of
    // -2 reads as an empty pile.
    return std::clamp(state.PileCount[static_cast<std::size_t>(pile)], 0, kSlots);
}

bool HoldsSuit(const GameState& state, int player, int suit)
{
    const int hand = HandOf(player);
    // Only slots below the count are scanned, and slots holding no card are skipped.
    for (int slot = 0; slot < Count(state, hand); ++slot) {
        if (SlotPresent(state, hand, slot) && SlotSuit(state, hand, slot) == suit)
            return true;
    }
    return false;
}

}  // namespace

bool UserToPlay(const GameState& state)
{
    return state.TurnPlayer == kTurnUser;
}

void SetUserToPlay(GameState& state, bool user)
{
    state.TurnPlayer = user ? kTurnUser : kTurnComputer;
}

bool Playable(const GameState& state, CardSlot card)
{
    const int line = Count(state, kLine);
    if (line == 0 || card.rank == kRankEight)
        return true;
    // line - 1 is the top card: with three cards on the line, slot 2 decides the rank match.
    return card.suit == durak::czech::SuitToFollow(state) || card.rank == SlotRank(state, kLine, line - 1);
}

bool MayPlay(const GameState& state, int player, int slot)
{
    const int hand = HandOf(player);
    // The bounds are tested before SlotPresent, so a kNoSlot or out-of-range slot from a click or
    // the network is refused before it is read.
    return slot >= 0 && slot < Count(state, hand) && SlotPresent(state, hand, slot) &&
           Playable(state, PileSlot(state, hand, slot));
}

bool HoldsPlayable(const GameState& state, int player)
{
    for (int slot = 0; slot < Count(state, HandOf(player)); ++slot) {
        if (MayPlay(state, player, slot))
            return true;
    }
    return false;
}

int ComputerCardSlot(const GameState& state, int player)
{
    const int hand = HandOf(player);
    // The first pass runs from the end of the hand and holds eights back, keeping them as a last
    // resort.
    for (int slot = Count(state, hand) - 1; slot >= 0; --slot) {
        if (MayPlay(state, player, slot) && SlotRank(state, hand, slot) != kRankEight)
            return slot;
    }
    // Any eight is playable, so here it only needs to be present; with no eight the answer is
    // kNoSlot and the computer passes.
    for (int slot = 0; slot < Count(state, hand); ++slot) {
        if (SlotPresent(state, hand, slot) && SlotRank(state, hand, slot) == kRankEight)
            return slot;
    }
    return kNoSlot;
}

int ComputerOrder(const GameState& state, int opponent)
{
    // An opponent holding clubs and spades but no diamonds is ordered diamonds, suit 2.
    for (int suit = 0; suit < kSuits; ++suit) {
        if (!HoldsSuit(state, opponent, suit))
            return suit;
    }
    return kNoTrump;
}

EightsJudgement JudgeEights(const GameState& state)
{
    // The user's empty hand is tested first, so if both hands were empty the user would win.
    if (Count(state, HandOf(kUser)) == 0)
        return {true, kResultWon, false};
    if (Count(state, HandOf(kComputer)) == 0)
        return {true, kResultLost, false};
    // An open order or a playable card in either hand keeps the deal going.
    if (durak::czech::OrderOpen(state) || HoldsPlayable(state, kUser) || HoldsPlayable(state, kComputer))
        return {};
    return {true, kResultEnded, true};
}

}  // namespace karvolint::cards::eights
