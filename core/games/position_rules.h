#pragma once
// What the check of a restored position knows of a family's piles: which hold the game's cards and
// must be filled from the front, which hold copies of cards that lie elsewhere, which the family
// never reads. A family without such rules has cards in every pile, anywhere.

#include <array>
#include <cstdint>

#include "core/table/state.h"

namespace karvolint {

enum class PileKind : std::uint8_t {
    // Cards of the game, anywhere in the pile.
    Cards,
    // Cards of the game in slots 0 .. count - 1 without a hole.
    Packed,
    // Copies of cards that lie elsewhere (what a cheat swapped, what the user has seen): counted,
    // but left out of the census of cards.
    Copies,
    // A pile the game never reads; whatever a saved game left there is ignored.
    Ignored,
};
using PileKinds = std::array<PileKind, kPiles>;

struct PositionRules {
    PileKinds kinds{};
    // A row whose slot i covers slot i of another row, so that it never holds more cards than that
    // one; -1 where the family has no such rows.
    int coverRow = -1;
    int coveredRow = -1;
};

}  // namespace karvolint
