#pragma once
// The rules of Donkey: the players pass cards to each other through the table place, one laid and
// one given back, each collecting fours of a rank; whoever holds four complete fours wins. The cards
// of a complete four are marked and may not be passed on. MayPass is the one check for the user's
// click, the computer and the network partner.

#include <string>

#include "core/games/cards/pile_roles.h"
#include "core/table/sort.h"
#include "core/table/state.h"

namespace karvolint::cards::donkey {

inline constexpr int kHandPlaces = 18;
inline constexpr int kDealtCards = 36;
// The four complete fours that win.
inline constexpr int kWinningMarks = 16;

constexpr int HandOf(int seat)
{
    return seat == kUser ? kUserHand : kComputerHand;
}

// The cards of hand `pile` whose rank the hand holds all four of.
int MarkedCards(const GameState& state, int pile);

// Both hands sorted and their cards of complete fours marked, as after every move.
void SortAndMark(GameState& state, const SortOptions& sort);

// The one legality check of a move: `seat` is to move and slot `slot` of his hand holds an unmarked
// card.
bool MayPass(const GameState& state, int seat, int slot);

// The computer's card: one of its unmarked cards, chosen uniformly at random by `pick` (which is
// given the number of choices and answers one below it).
template <typename Pick>
int ComputerCardSlot(const GameState& state, int seat, Pick pick)
{
    const int hand = HandOf(seat);
    int choices = 0;
    for (int slot = 0; slot < state.PileCount[static_cast<std::size_t>(hand)]; ++slot)
        choices += MayPass(state, seat, slot) ? 1 : 0;
    if (choices == 0)
        return kNoSlot;
    int chosen = pick(choices);
    for (int slot = 0; slot < state.PileCount[static_cast<std::size_t>(hand)]; ++slot) {
        if (MayPass(state, seat, slot) && chosen-- == 0)
            return slot;
    }
    return kNoSlot;
}

// `seat` lays the card of `slot` on the empty table place; his hand closes up behind it.
void LayOnTable(GameState& state, int seat, int slot);
// `seat` gives the card of `slot` to the other hand and takes the table card in its place.
void GiveAndTake(GameState& state, int seat, int slot);

// Over, and the result for the user: the user's hand is looked at first.
struct DonkeyJudgement {
    bool over = false;
    int result = 0;
};
DonkeyJudgement JudgeDonkey(const GameState& state);

std::string CheckDonkeyPosition(const GameState& state);

}  // namespace karvolint::cards::donkey
