#pragma once
// The computer player of Czech Durak. Every style plays its last playable card, the weakest one as
// its hand is sorted; the child first draws a card two times in three, and the card sharper swaps
// a playable card of the talon into its hand while its cheats last. Only the card sharper and the
// professional above the lowest level choose the suit they order.
//
// The choosers look at the position and answer; they never move a card. A cheat is answered as
// the swap to carry out, which the engine does before it plays the card.

#include <optional>

#include "core/games/durak/computer.h"
#include "core/games/durak/czech/rules.h"
#include "core/table/rng.h"

namespace karvolint::durak::czech {

// The program must have run this long before the computer starts ordering the suits the user lacks.
inline constexpr int kOrderCleverMinutes = 2;

// Whether the computer begins its move by drawing a card: the child does, two times in three.
bool DrawsFirst(const CzechRules& rules, Rng& rng);

// The card sharper's swap at the start of a move: while CheatLog holds fewer than 3 cards (5 when
// its cheating level is high), its last card changes place with the first talon card, from the
// bottom up, that it may play. The swapped-in card is then its last card and is played.
std::optional<CheatSwap> SharperSwap(const CzechRules& rules, const GameState& state, int player);

// The suit the computer orders after its ordering card, or kNoTrump to leave the suit of that card.
// Only a card sharper or a professional above the lowest level orders, and never in "Английский":
// the suit it holds most cards of; but once the user has played a card in this deal and the program
// has run for two minutes, one time in two the first suit that it holds and the user does not.
int OrderedSuit(const CzechRules& rules, const GameState& state, int player, Rng& rng, int minutesRunning);

// The suit of which p holds the most cards, the first such suit on a tie; kNoTrump for an empty hand.
int MostHeldSuit(const GameState& state, int player);

}  // namespace karvolint::durak::czech
