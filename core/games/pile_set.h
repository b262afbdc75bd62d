#pragma once
// The set of piles an engine names for ShownPiles.

#include <bitset>
#include <initializer_list>

#include "core/table/state.h"

namespace karvolint {

// The piles named, as a set.
inline std::bitset<kPiles> PileSet(std::initializer_list<int> piles)
{
    std::bitset<kPiles> set;
    for (int pile : piles)
        set.set(static_cast<std::size_t>(pile));
    return set;
}

}  // namespace karvolint
