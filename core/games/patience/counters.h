#pragma once
// The numbers a patience keeps in the game state besides its piles, so that they are saved, restored
// and undone with the position.

#include "core/table/state.h"

namespace karvolint::patience {

// AuxCounter 0, WasteTakenCount: the cards taken off the waste since the stock was last clicked; the
// waste fans as many of its top cards as the last click turned and are still there.
inline constexpr int kWasteTakenCounter = 0;
// AuxCounter 1: the moves since the deal last went forward. The lists of moves that the engines
// offer the simulations hold back the moves that only go round while it is high.
inline constexpr int kIdleCounter = 1;

inline int Counter(const GameState& state, int counter)
{
    return state.AuxCounter[static_cast<std::size_t>(counter)];
}

inline void SetCounter(GameState& state, int counter, int value)
{
    state.AuxCounter[static_cast<std::size_t>(counter)] = value;
}

}  // namespace karvolint::patience
