#pragma once
// What every patience game is built from: the placement rules that decide whether a lifted run may
// lie on a pile, the lift tests that decide whether a run may be picked up as one, the closing of a
// pile's gaps, and the table of the piles whose emptying wins each game. A game names its rules as
// rows of data and asks these functions; it writes no test of its own for a card on a card.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "core/games/game_ids.h"
#include "core/table/state.h"

namespace karvolint::patience {

// Red means hearts or diamonds.
constexpr bool IsRed(CardSlot card)
{
    return card.suit > kSuitSpades;
}

// The twelve tests of a lowest lifted card L against a target pile T with top card t. A test that
// needs t fails on an empty pile.
enum class PlacementRule : std::uint8_t {
    // T is empty and L is a king.
    KingOnEmpty,
    // T is empty and L is an ace.
    AceOnEmpty,
    // L is a two, t an ace of its suit.
    TwoOnAceSameSuit,
    // L is a two, t an ace.
    TwoOnAce,
    // L is an ace, t a two of its suit.
    AceOnTwoSameSuit,
    // L is an ace, t a two.
    AceOnTwo,
    // L is one rank above t, of its suit.
    UpSameSuit,
    // L is one rank above t, of the other colour; t is not an ace.
    UpAlternateColour,
    // L is one rank above t; t is not an ace.
    UpAnySuit,
    // t is one rank above L, of its suit. The ace is the highest rank, so a king goes onto an ace.
    DownSameSuit,
    // t is one rank above L, of the other colour; t is not an ace.
    DownAlternateColour,
    // t is one rank above L; t is not an ace.
    DownAnySuit,
};

// Whether `lowest` may lie on a pile whose top card is `top` (nothing for an empty pile).
bool Passes(PlacementRule rule, CardSlot lowest, std::optional<CardSlot> top);

inline constexpr int kMostRulesPerRow = 3;

// One row of a game's placement table: piles first..last take a run when one of the row's rules
// passes for its lowest card.
struct PlacementRow {
    int first = 0;
    int last = -1;
    std::array<PlacementRule, kMostRulesPerRow> rules{};
    int ruleCount = 0;
    // Only a single card may be put on these piles, never a run (the foundations).
    bool singleCard = false;
    // An empty pile of the row takes any card.
    bool anyOnEmpty = false;
};

// A run about to be put down: where it lies now and how many cards it holds.
struct RunRef {
    int pile = kNoSlot;
    int slot = kNoSlot;
    int cards = 0;
};

// Whether pile `target` may take the run: the target is not the run's own pile, the run fits below
// the pile's last slot, and the row of the table that holds the target accepts the run's lowest
// card. The run's cards may be lifted (absent) or still in place.
bool Accepts(std::span<const PlacementRow> table, const GameState& state, const RunRef& run, int target);
// The same test for a caller that already knows the target's highest present slot (TopCard) in this
// position: the lists of moves test many runs against the same piles and find each top only once.
bool AcceptsAbove(std::span<const PlacementRow> table, const GameState& state, const RunRef& run, int target,
                  int targetTop);

// The three tests of whether the cards from a slot to the top of a pile may be lifted as one run:
// each card above is one rank below the card under it, and besides of the same suit as the first
// card, of the other colour than the card under it, or of any suit. A single card always passes.
enum class LiftTest : std::uint8_t { RunSameSuit, RunAlternateColour, RunAnySuit };

bool MayLift(const GameState& state, int pile, int slot, LiftTest test);

// The highest present slot of a pile, kNoSlot for an empty pile.
int TopCard(const GameState& state, int pile);
// The card lying at the top of a pile, nothing for an empty pile.
std::optional<CardSlot> TopOf(const GameState& state, int pile);

// Closes the gaps of a pile: each empty slot takes the next present card above it, so the cards keep
// their order from slot 0 up. The face-up marks stay with their slots.
void CompactPile(GameState& state, int pile);

// Half-open ranges of piles [first, end).
struct PileRange {
    int first = 0;
    int end = 0;
};

// The piles that must all be empty (no card in slot 0) for a patience to be won.
struct WinPiles {
    GameId game = 0;
    PileRange first;
    PileRange second;
};

inline constexpr int kPatienceGames = 29;
extern const std::array<WinPiles, kPatienceGames> SolitaireWinPiles;

// The row of SolitaireWinPiles for a game, nothing for a game that has none.
std::optional<WinPiles> WinPilesOf(GameId game);

// Whether the patience on the table is won by its row of SolitaireWinPiles. A game whose row lists
// no pile decides its end itself and is never won by this test.
bool SolitaireWon(const GameState& state);

}  // namespace karvolint::patience
