#pragma once
// The rules of Loto: each player has a lotto card of twelve playing cards from a 36-card pack, and
// barrels are drawn one at a time from a bag (a second 36-card pack). Every card of a lotto card equal
// to a barrel drawn is marked; whoever has all twelve of his marked first wins. The players choose
// nothing but when to draw.

#include "core/games/cards/pile_roles.h"
#include "core/table/state.h"

namespace karvolint::cards::loto {

inline constexpr int kComputer = 1;
// The players' lotto cards are their hands (piles 0 and 1), twelve places each.
inline constexpr int kCardPlaces = 12;
// The barrel just drawn.
inline constexpr int kBarrel = kTablePile;
// The bag of barrels; its last card is drawn next.
inline constexpr int kBag = 10;
// The twelve cards of the first pack that are on nobody's lotto card, in slots 0 to 11, and after
// them the barrels drawn before the one on show, in the order they were drawn.
inline constexpr int kAsideAndDrawn = 11;
inline constexpr int kFirstDrawnSlot = 12;
inline constexpr int kBarrels = 36;

constexpr int HandOf(int player)
{
    return player == kUser ? kUserHand : kComputerHand;
}

// The legality check of a draw: the bag still holds a barrel and nobody has won.
bool MayDraw(const GameState& state);
// The barrel drawn: the bag's last card moves to the barrel place, the one there before goes to the
// drawn barrels, and every card equal to it on the lotto cards is marked. Answers how many cards
// were marked.
int DrawBarrel(GameState& state);
// The marked places of `player`'s lotto card.
int MarkedPlaces(const GameState& state, int player);

// A lotto card with every place marked wins; both cannot complete with one barrel, since the cards
// come from one pack.
struct LotoJudgement {
    bool over = false;
    // kResultWon or kResultLost for the user.
    int result = 0;
};
LotoJudgement JudgeLoto(const GameState& state);

}  // namespace karvolint::cards::loto
