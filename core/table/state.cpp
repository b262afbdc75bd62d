#include "core/table/state.h"

#include <algorithm>

namespace karvolint {

int CountPresent(const Pile& pile)
{
    return static_cast<int>(
        std::count_if(pile.begin(), pile.end(), [](CardSlot s) { return s.present != 0; }));
}

void RecountPiles(GameState& state)
{
    for (int p = 0; p < kPiles; ++p)
        PileCountOf(state, p) = CountPresent(state.Piles[static_cast<std::size_t>(p)]);
}

}  // namespace karvolint
