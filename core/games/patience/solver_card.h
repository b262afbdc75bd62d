#pragma once
// What the patience solvers share: a card as they keep it, and their columns.
//
// A card as the patience solvers keep it: one byte, the rank counted as the player counts it (ace 1
// to king 13) in the high bits and the suit in the low two. The table's own ranks put the ace
// above the king; the solvers build from the ace up and down to it, where counting from the ace
// turns every rule into "one more" or "one less".

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/games/patience/solver_search.h"
#include "core/table/cards.h"
#include "core/table/state.h"

namespace karvolint::patience {

using SolverCard = std::uint8_t;

inline constexpr int kSolverAce = 1;
inline constexpr int kSolverKing = 13;

constexpr SolverCard ToSolverCard(CardSlot card)
{
    const int rank = card.rank == kRankAce ? kSolverAce : card.rank + 2;
    return static_cast<SolverCard>((rank << 2) | (card.suit & 3));
}

constexpr int RankOf(SolverCard card)
{
    return card >> 2;
}

constexpr int SuitOf(SolverCard card)
{
    return card & 3;
}

constexpr bool RedCard(SolverCard card)
{
    return SuitOf(card) > kSuitSpades;
}

// A column of a solver's position: its cards from the bottom, the lowest `down` of them face down.
template <int kMostCards>
struct SolverColumn {
    std::uint8_t count = 0;
    std::uint8_t down = 0;
    std::array<SolverCard, kMostCards> cards{};
};

// A closed card left on top is turned, as the solvers take it.
template <int kMostCards>
void TurnTop(SolverColumn<kMostCards>& column)
{
    if (column.count > 0 && column.down >= column.count)
        column.down = static_cast<std::uint8_t>(column.count - 1);
}

// Reads a column of the table: its present cards from the bottom, the closed ones first, a closed
// top card taken as turned. False for a pile that is no such column (a closed card on an open one,
// more cards than the column may hold).
template <int kMostCards>
bool ReadColumn(const GameState& state, int pile, SolverColumn<kMostCards>& column)
{
    column = {};
    bool open = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!SlotPresent(state, pile, slot))
            continue;
        const bool up = SlotMarkAt(state, pile, slot) != 0;
        if (column.count == kMostCards || (open && !up))
            return false;
        open = open || up;
        column.down = static_cast<std::uint8_t>(column.down + (up ? 0 : 1));
        column.cards[column.count++] = ToSolverCard(PileSlot(state, pile, slot));
    }
    TurnTop(column);
    return true;
}

// The columns added up, so that their order does not count: a deal whose columns are swapped is
// the same deal.
template <int kMostCards, std::size_t kColumns>
std::uint64_t ColumnsKey(const std::array<SolverColumn<kMostCards>, kColumns>& columns)
{
    std::uint64_t key = 0;
    for (const SolverColumn<kMostCards>& column : columns) {
        std::uint64_t h = 0xcbf29ce484222325ULL ^ (static_cast<std::uint64_t>(column.down) << 8U);
        for (std::size_t k = 0; k < column.count; ++k)
            h = (h ^ column.cards[k]) * 0x100000001b3ULL;
        key += MixBits(h + column.count);
    }
    return key;
}

// The same cards in the same columns, in the same order.
template <int kMostCards, std::size_t kColumns>
bool SameColumns(const std::array<SolverColumn<kMostCards>, kColumns>& a,
                 const std::array<SolverColumn<kMostCards>, kColumns>& b)
{
    for (std::size_t c = 0; c < kColumns; ++c) {
        const SolverColumn<kMostCards>& x = a[c];
        const SolverColumn<kMostCards>& y = b[c];
        if (x.count != y.count || x.down != y.down ||
            !std::equal(x.cards.begin(), x.cards.begin() + x.count, y.cards.begin()))
            return false;
    }
    return true;
}

// No card is left in any column.
template <int kMostCards, std::size_t kColumns>
bool ColumnsEmpty(const std::array<SolverColumn<kMostCards>, kColumns>& columns)
{
    return std::all_of(columns.begin(), columns.end(),
                       [](const SolverColumn<kMostCards>& column) { return column.count == 0; });
}

}  // namespace karvolint::patience
