#pragma once
// A card as the patience solvers keep it: one byte, the rank counted as the player counts it (ace 1
// to king 13) in the high bits and the suit in the low two. The table's own ranks put the ace
// above the king; the solvers build from the ace up and down to it, where counting from the ace
// turns every rule into "one more" or "one less".

#include <cstdint>

#include "core/table/cards.h"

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

}  // namespace karvolint::patience
