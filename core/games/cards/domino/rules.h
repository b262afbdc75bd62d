#pragma once
// The rules of Domino: each player in turn lays cards at the end of the line, a card whose rank is
// next to the rank of the line's last card (one up or one down, the ace next to both the two and the
// king). Whoever sheds his hand wins; a deal whose talon is empty while neither player can lay a card
// is drawn.
//
// A turn: a player lays every card he can, one at a time, in the order he likes. When none of his
// cards fits, he draws one card from the talon; a drawn card that fits may be laid and the turn goes
// on, and once he can lay none he draws again. Only a player who has drawn since his last card and
// still cannot lay one, or who faces an empty talon, passes. The user, the computer and the network
// partner play by the same steps, through the checks below.

#include "core/games/cards/pile_roles.h"
#include "core/table/state.h"

namespace karvolint::cards::domino {

inline constexpr int kComputer = 1;
// The line of laid cards; its last card is the card to match.
inline constexpr int kLine = kTrickPile;
// A copy of every card of the line, in its order, for the card-tracking assistant.
inline constexpr int kPlayed = 11;

constexpr int HandOf(int player)
{
    return player == kUser ? kUserHand : kComputerHand;
}

// Whether `player` has drawn since he last laid a card (or since his turn began): kept in BoutResult,
// so that undo and saved games bring it back.
bool DrewThisTurn(const GameState& state);
void SetDrewThisTurn(GameState& state, bool drew);

// The ranks are next to each other, the ace next to the two and to the king.
bool RanksTouch(int a, int b);
// The legality checks of the three moves of `player`, whose turn it is.
bool MayLay(const GameState& state, int player, int slot);
bool HoldsPlayable(const GameState& state, int player);
bool MayDraw(const GameState& state, int player);
bool MayPass(const GameState& state, int player);

// The computer's card: the first card of its hand (the highest, as the hand is sorted) that fits;
// kNoSlot when none does.
int ComputerCardSlot(const GameState& state, int player);

// How the deal stands: a hand shed wins for its holder; an empty talon with no card that fits in
// either hand is a draw.
struct DominoJudgement {
    bool over = false;
    // kResultWon, kResultLost or kResultDrawn for the user.
    int result = 0;
};
DominoJudgement JudgeDomino(const GameState& state);

}  // namespace karvolint::cards::domino
