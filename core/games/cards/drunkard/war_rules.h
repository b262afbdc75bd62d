#pragma once
// The rules of Drunkard and Pass, two games of war: each player turns the top card of his
// face-down pile, and the higher card takes both. In Drunkard a six beats an ace, equal cards stay
// and the next cards decide, and whoever runs out of cards loses; in Pass equal cards are thrown
// out and whoever runs out first wins. Both are played through the one check MayTurn, for the
// user's click, the computer and the network partner alike.

#include <string>

#include "core/games/cards/pile_roles.h"
#include "core/table/rng.h"
#include "core/table/state.h"

namespace karvolint::cards::war {

// Each player's face-down pile is his hand, its top card in the highest place; the turned cards of
// a bout lie on the players' table piles, the user's under the computer's; Pass throws equal cards
// out onto the discards.
inline constexpr int kUserStack = kUserHand;
inline constexpr int kComputerStack = kComputerHand;
inline constexpr int kUserTurned = kTablePile;
inline constexpr int kComputerTurned = kAnswerPile;
inline constexpr int kDiscards = 11;
inline constexpr int kDealtCards = 36;

// A deal that has gone on for this many turned cards without an end is called a draw: with
// nothing to choose, a war can run for as long as the cards happen to fall.
inline constexpr int kMostTurnedCards = 10000;
// The turned cards of the deal, kept with the position, and the player who led the bout.
inline constexpr int kTurnedCounter = 0;
inline constexpr int kLeaderCounter = 1;

struct WarRules {
    // Drunkard: a six beats an ace (and the ace every other card).
    bool sixBeatsAce = false;
    // Pass: equal cards are thrown out and the other player leads; otherwise they stay and the
    // next cards decide.
    bool tiesThrownOut = false;
    // Pass: the player whose pile runs out first wins; otherwise he loses.
    bool firstOutWins = false;
};

inline constexpr WarRules kDrunkardRules{.sixBeatsAce = true, .tiesThrownOut = false, .firstOutWins = false};
inline constexpr WarRules kPassRules{.sixBeatsAce = false, .tiesThrownOut = true, .firstOutWins = true};

constexpr int StackOf(int seat)
{
    return seat == kUser ? kUserStack : kComputerStack;
}
constexpr int TurnedOf(int seat)
{
    return seat == kUser ? kUserTurned : kComputerTurned;
}

// Which card wins a bout: 1 the user's, -1 the computer's, 0 equal.
int CompareCards(const WarRules& rules, CardSlot user, CardSlot computer);

// The one legality check of a move: `seat` may turn his top card now.
bool MayTurn(const GameState& state, int seat);

// Turns `seat`'s top card onto his table pile and counts it.
void TurnTop(GameState& state, int seat);

// The winner takes both table piles under his pile: his own cards move up, and the taken cards fill
// the lowest places, the computer's table pile first from its first card, then the user's. In a
// network game each side sees the other's cards as the computer's, so there the winner's own table
// pile goes first: both sides name the same player the winner and build the same pile.
void TakeBout(GameState& state, int winner, bool network);

// Pass: both table piles go onto the discards.
void ThrowOut(GameState& state);

// The user's pile shuffled as the shuffle click does it: one exchange fewer than its cards, each of
// the top card with one below it chosen at random. A pile of two cards is left as it is.
// `exchanged` is told of each exchange, for the picture.
template <typename Exchanged>
void ShuffleStack(GameState& state, Rng& rng, Exchanged exchanged);

// How the deal stands: over, and the result for the user. A pile is judged empty only where the
// deal could not go on: a player who led his last card still waits for the answer to it.
struct WarJudgement {
    bool over = false;
    int result = 0;
};
WarJudgement JudgeWar(const WarRules& rules, const GameState& state);

// What is wrong with the position, or an empty string.
std::string CheckWarPosition(const GameState& state);

template <typename Exchanged>
void ShuffleStack(GameState& state, Rng& rng, Exchanged exchanged)
{
    const int count = state.PileCount[kUserStack];
    if (count <= 2)
        return;
    for (int step = 0; step + 1 < count; ++step) {
        SwapWithinPile(state, kUserStack, count - 1, rng.Below(count - 1));
        exchanged();
    }
}

}  // namespace karvolint::cards::war
