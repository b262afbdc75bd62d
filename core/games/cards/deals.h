#pragma once
// The deals of the card games outside the Durak family. Each lays the shuffled deck out by its
// game's pattern; the pile numbers are the game's own.

#include "core/table/deal_context.h"
#include "core/table/state.h"

namespace karvolint::cards {

// OchkoDeckSize in use: 20 to 52 cards in steps of four; any other stored value is read as the
// nearest smaller size, so that the lowest rank stays a whole rank.
int OchkoDeckInUse(const Settings& settings);

// The money each Poker player starts a match with. Money is kept as signed 16-bit values in saved
// games and the pot can hold both players' money, so the sum is capped at 16383.
inline constexpr int kPokerLargestStartingMoney = 16383;
int PokerStartingMoney(const Settings& settings);

// Two-handed shedding and war games.
void DealEights(GameState& state, DealContext& context);
void DealDonkey(GameState& state, DealContext& context);
void DealNine(GameState& state, DealContext& context);
void DealOchko(GameState& state, DealContext& context);
void DealDomino(GameState& state, DealContext& context);
void DealLoto(GameState& state, DealContext& context);
void DealThirtyOne(GameState& state, DealContext& context);
// Drunkard and Pass.
void DealDrunkard(GameState& state, DealContext& context);

// Trick and combination games.
void DealPoker(GameState& state, DealContext& context);
void DealTerts(GameState& state, DealContext& context);
void DealDeberts(GameState& state, DealContext& context);
void DealBezik(GameState& state, DealContext& context);
void DealThousand(GameState& state, DealContext& context);
void DealPoliniak(GameState& state, DealContext& context);
void DealBura(GameState& state, DealContext& context);
void DealBurkozel(GameState& state, DealContext& context);
void DealHearts(GameState& state, DealContext& context);
void DealTousAtouts(GameState& state, DealContext& context);
void DealKing(GameState& state, DealContext& context);
void DealBelka(GameState& state, DealContext& context);

}  // namespace karvolint::cards
