#pragma once
// The rules of Eights: each player in turn lays a card that follows the suit to follow or the top
// card's rank, or any eight, which lets its player order the suit to follow; whoever sheds his last
// card wins, and a deal in which neither player holds a card that could be played ends without a
// result. The game keeps its line of played cards, the log of copies and the suit to follow as
// Czech Durak does, and MayPlay is the one check for the user's click, the computer and the partner.

#include "core/games/durak/czech/rules.h"
#include "core/games/durak/pile_roles.h"
#include "core/table/state.h"

namespace karvolint::cards::eights {

inline constexpr int kComputer = 1;
// The line of played cards, its last card the top; every card played is copied into the log.
inline constexpr int kLine = durak::czech::Line;
inline constexpr int kPlayLog = durak::czech::PlayLog;
inline constexpr int kRankEight = 6;

constexpr int HandOf(int player)
{
    return durak::HandPile(player);
}

// Whose turn it is. Eights stores TurnPlayer the other way round from every other game: 1 while the
// user is to play and 0 while the computer plays. Only these two read or write the field, so that
// the rest of the game speaks of the user and the computer. (The deal itself names the first
// player the usual way, 1 for the computer; the opening of the deal reads it so.)
bool UserToPlay(const GameState& state);
void SetUserToPlay(GameState& state, bool user);

// The card may be laid now: any card on an empty line, else any eight, a card of the suit to follow
// or a card of the top card's rank.
bool Playable(const GameState& state, CardSlot card);
// The legality check of a move: slot `slot` of `player`'s hand holds a card that may be laid.
bool MayPlay(const GameState& state, int player, int slot);
bool HoldsPlayable(const GameState& state, int player);

// The computer's card: from its last card upwards the first that follows and is not an eight, else
// its first eight from the start of the hand; kNoSlot when it must pass.
int ComputerCardSlot(const GameState& state, int player);
// The suit the computer orders with an eight: the first suit (clubs, spades, diamonds, hearts) of
// which `opponent` holds no card; kNoTrump when he holds all four and the eight's suit stays.
int ComputerOrder(const GameState& state, int opponent);

// How the deal stands. While the user's order is open the deal is not judged blocked: the order
// may yet open the play.
struct EightsJudgement {
    bool over = false;
    // kResultWon or kResultLost for the user; kResultEnded for a blocked deal, which has no result.
    int result = 0;
    bool blocked = false;
};
EightsJudgement JudgeEights(const GameState& state);

}  // namespace karvolint::cards::eights
