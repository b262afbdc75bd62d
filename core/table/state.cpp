#include "core/table/state.h"

#include <algorithm>

namespace karvolint {

int CountPresent(const Pile& pile)
{
    // Counted without a branch per slot: this runs after nearly every move.
    int count = 0;
    for (const CardSlot& slot : pile)
        count += slot.present != 0 ? 1 : 0;
    return count;
}

void RecountPiles(GameState& state)
{
    for (int p = 0; p < kPiles; ++p)
        PileCountOf(state, p) = CountPresent(state.Piles[static_cast<std::size_t>(p)]);
}

}  // namespace karvolint
