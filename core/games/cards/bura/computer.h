#pragma once
// The computer player of Bura and Burkozel: which cards it leads, which it answers with, and the
// exchange with the talon that the higher levels allow it before a move. The choosers read cards
// and return positions; the engine lays the cards.

#include <vector>

#include "core/games/cards/bura/rules.h"
#include "core/table/rng.h"

namespace karvolint::cards::bura {

// The positions of `hand` (highest card first) that the computer leads, in the order it lays them:
// the highest chosen position first.
std::vector<int> LeadPositions(const BuraRules& rules, const std::vector<CardSlot>& hand);

// For each led card, the position of `hand` that answers it: cards that beat every led card when
// it has them, else its cards of the fewest points.
std::vector<int> AnswerPositions(const BuraRules& rules, int trump, const std::vector<CardSlot>& hand,
                                 const std::vector<CardSlot>& lead);

// The exchanges with the talon, by kind.
enum class Improvement : int {
    // A card of the suit of its first card.
    FirstSuit = 0,
    // The same, a card above the ten.
    FirstSuitHigh = 1,
    // Trumps for its first two cards that are not trumps.
    TwoTrumps = 2,
    // Two cards of its third card's suit.
    ThirdSuit = 3,
    // Trumps for every card that is not one.
    AllTrumps = 4,
    // Aces for every card that is not one.
    AllAces = 5,
    // The trump ace first and another ace second.
    TrumpAceAndAce = 6,
};
inline constexpr int kImprovementKinds = 7;
inline constexpr int kCommonImprovements = 3;

// Whether the computer may exchange before its move now: its level's chance came up, it holds three
// cards, the user has moved in this deal and more than a minute has passed.
bool MayImprove(const BuraRules& rules, const GameState& state, int minutesRunning, Rng& rng);
// The kind of the next exchange, with the run-wide counter that lets the rarer kinds through only
// at its every turn round.
Improvement NextImprovement(const BuraRules& rules, int& counter, Rng& rng);
// Exchanges cards of the computer's hand with talon cards (never its bottom card); true when a card
// changed place.
bool Improve(GameState& state, Improvement kind);

}  // namespace karvolint::cards::bura
