#pragma once
// The rules of "31": twenty low cards (two to six) lie face down in a row, and the user and the
// computer take one in turn into their face-up hands. A hand whose values (two counts 2, six counts 6)
// add up to exactly 31 wins; a hand that goes over 31 loses.
//
// The deal puts the whole shuffled pack into the pile of cards put aside and then lays the twenty low
// cards out of it, in their shuffled order, into the row; the other 32 cards stay put aside and take
// no part in the game. A card taken from the row leaves its place empty, so that the row keeps its
// shape on the table.

#include "core/games/cards/pile_roles.h"
#include "core/table/rng.h"
#include "core/table/state.h"

namespace karvolint::cards::thirty_one {

inline constexpr int kComputer = 1;
// The row of face-down cards the players take from.
inline constexpr int kRow = 2;
inline constexpr int kRowPlaces = 20;
// The cards of the pack that are not in play.
inline constexpr int kPutAside = 10;
// The highest rank in play (six) and the sum that wins.
inline constexpr int kHighestRank = 4;
inline constexpr int kWinningSum = 31;

constexpr int HandOf(int player)
{
    return player == kUser ? kUserHand : kComputerHand;
}

// A card's value: its rank code + 2.
constexpr int CardValue(const CardSlot& card)
{
    return card.rank + 2;
}

// The sum of the values in `player`'s hand.
int HandSum(const GameState& state, int player);

// Lays the twenty low cards of the pack (all in kPutAside) out into the row in their order.
void ArrangeRow(GameState& state);

// The legality check of a move: place `place` of the row still holds a card.
bool MayTake(const GameState& state, int place);
// The computer's choice: one of the remaining places, each as likely as the others; kNoSlot when the
// row is empty.
int ComputerPlace(const GameState& state, Rng& rng);

// How the deal stands after a card was taken by `player`: a sum of exactly 31 wins for its holder, a
// sum over 31 loses. An empty row cannot end the deal undecided: the twenty cards add up to 80.
struct ThirtyOneJudgement {
    bool over = false;
    // kResultWon or kResultLost for the user.
    int result = 0;
};
ThirtyOneJudgement JudgeHand(const GameState& state, int player);
// The deal judged from both hands, the user's first.
ThirtyOneJudgement JudgeThirtyOne(const GameState& state);

}  // namespace karvolint::cards::thirty_one
