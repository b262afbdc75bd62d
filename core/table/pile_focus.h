#pragma once
// The keyboard's way over a table of piles: a focus that the arrow keys move from pile to pile by
// where the piles lie, and the run that Enter picked up there. Both live in the game table, which
// every deal clears and no saved game holds: they last as long as the position they point into.

#include <cstdint>
#include <initializer_list>

#include "core/table/state.h"

namespace karvolint {

// The entries of GameTable that hold the focus and the pick, each a pile or slot plus one so that
// the cleared table means none.
inline constexpr int kFocusPileEntry = 0;
inline constexpr int kPickedPileEntry = 1;
inline constexpr int kPickedSlotEntry = 2;

// A set of piles as bits, bit p for pile p.
constexpr std::uint32_t PileBits(std::initializer_list<int> piles)
{
    std::uint32_t bits = 0;
    for (int pile : piles)
        bits |= 1u << pile;
    return bits;
}
constexpr std::uint32_t PileBits(int first, int last)
{
    std::uint32_t bits = 0;
    for (int pile = first; pile <= last; ++pile)
        bits |= 1u << pile;
    return bits;
}

// The focused pile, kNoSlot before the arrow keys were first used.
int FocusPile(const GameState& state);
void SetFocusPile(GameState& state, int pile);
// The picked run's pile and lowest slot, kNoSlot when nothing is picked.
int PickedPile(const GameState& state);
int PickedSlot(const GameState& state);
void SetPick(GameState& state, int pile, int slot);
void ClearPick(GameState& state);
// The mouse took over: neither focus nor pick is shown any more.
void ClearFocus(GameState& state);

enum class FocusStep : std::uint8_t { Left, Right, Up, Down };

// Moves the focus to the neighbouring pile of `piles` (PileBits) in the direction of the step: along
// the row of piles that lie at the same height, or to the nearest pile of the row above or below,
// wrapping round at the table's edges. Without a focus yet, or with one outside `piles`, the focus
// goes to the lowest pile of the set. The places are the layout's, slot 0 of each pile.
void MoveFocus(GameState& state, std::uint32_t piles, FocusStep step);

}  // namespace karvolint
