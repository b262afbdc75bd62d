#pragma once
// The deals of the card games outside the Durak family (ids 25 to 45). Each lays the shuffled deck
// out by its game's pattern; the pile numbers are the game's own.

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
void DealEights(GameState& state, DealContext& context);     // 25 Eights, 41 Donkey
void DealNine(GameState& state, DealContext& context);       // 26
void DealOchko(GameState& state, DealContext& context);      // 27
void DealDomino(GameState& state, DealContext& context);     // 29
void DealLoto(GameState& state, DealContext& context);       // 37
void DealThirtyOne(GameState& state, DealContext& context);  // 38
void DealDrunkard(GameState& state, DealContext& context);   // 39 Drunkard, 40 Pass

// Trick and combination games.
void DealPoker(GameState& state, DealContext& context);     // 28
void DealTerts(GameState& state, DealContext& context);     // 30
void DealDeberts(GameState& state, DealContext& context);   // 31
void DealBezik(GameState& state, DealContext& context);     // 32
void DealThousand(GameState& state, DealContext& context);  // 33
void DealPoliniak(GameState& state, DealContext& context);  // 34
void DealBura(GameState& state, DealContext& context);      // 35 Bura, 36 Burkozel
void DealHearts(GameState& state, DealContext& context);    // 42 Hearts, 44 TousAtouts
void DealKing(GameState& state, DealContext& context);      // 43
void DealBelka(GameState& state, DealContext& context);     // 45

}  // namespace karvolint::cards
