#pragma once
// The deal of the Durak games (ids 0 to 24) in its fixed order: cut, hand and talon sizes, dealing,
// the variant's own adjustment, the stash, the trumps, the suit spread, sorting, the trump limit,
// the first attacker and the game without trumps. Each step is its own function so that it can be
// tested on a position written with card names.

#include "core/games/durak/first_attacker.h"
#include "core/games/durak/variants.h"
#include "core/table/deal_context.h"
#include "core/table/sort.h"
#include "core/table/state.h"

namespace karvolint::durak {

// What the deal reads of the settings, besides the rules' options.
struct DurakDealOptions {
    DurakRules rules;
    int FirstMove = kFirstMoveTraditional;
    SortOptions sort;
};

DurakDealOptions DurakDealOptionsFrom(const Settings& settings, GameId id, int subVariant);

// Players at the table: Czech is always played by two.
int DealPlayers(const DurakRules& rules);
// Cards in the deck this game deals from: Czech has its own fixed deck.
int DealDeckSize(const DurakRules& rules);
// Hand size and talon size of the deal.
int DealHandSize(const DurakRules& rules);
int DealTalonSize(const DurakRules& rules);

// The adjustment of the game's row to the freshly dealt talon and hands (Japanese, Magadan,
// Two-trump, Albanian, Big). Big Durak shuffles a second deck, hence the context.
void AdjustForVariant(GameState& state, const DurakRules& rules, DealContext& context);
// Moves the reserve cards of every player into the stash.
void DealStash(GameState& state, const DurakRules& rules);
// Sets the six trumps from the talon (or from the hands when the talon is short).
void SetDealTrumps(GameState& state, const DurakRules& rules);
// Gives the user and player 1 a card of each suit where the talon allows.
void SpreadSuits(GameState& state, const DurakRules& rules);
// Exchanges every trump beyond the trump limit with the talon's next non-trump.
void LimitTrumps(GameState& state, const DurakRules& rules, const SortOptions& sort);

// The whole deal; the deck in the state is shuffled already.
FirstAttacker DealDurak(GameState& state, const DurakDealOptions& options, DealContext& context);

// The catalogue's deal operation of ids 0 to 24.
void DealDurakGame(GameState& state, DealContext& context);

}  // namespace karvolint::durak
