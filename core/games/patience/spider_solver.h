#pragma once
// The search side of Spider: the ten columns with their closed cards, how far the stock has been
// dealt, the moves in the order the solver tries them, and the canonical hash. The stock's order
// is fixed at the start, so the position keeps only how many of its rows are out.
//
// The moves tried are every move the rules allow but two kinds that cannot help: a whole column
// moved onto an empty one (the columns' order does not count), and a part of a run of one suit
// moved off it onto a card of another suit. Leaving those out, the search does not claim a deal
// lost; it answers won or unknown.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/games/patience/pile_roles.h"
#include "core/games/patience/solver_card.h"
#include "core/table/state.h"

namespace karvolint::patience {

class SpiderSolver {
public:
    static constexpr int kColumns = kSpiderColumns;
    static constexpr int kMostColumnCards = kSlots;
    static constexpr int kMostStockCards = kSpiderStockCards;
    // A move's source that is the stock: a row dealt.
    static constexpr std::uint8_t kStock = 0xFF;
    // Lines longer than this are not followed: a won deal takes well under five hundred moves.
    static constexpr int kDeepestLine = 3000;

    using Column = SolverColumn<kMostColumnCards>;

    struct Position {
        std::array<Column, kColumns> columns{};
        // The stock's cards dealt so far.
        std::uint8_t dealt = 0;
    };

    struct Move {
        std::uint8_t source = kStock;
        std::uint8_t start = 0;
        std::uint8_t target = 0;
    };

    // The position on the table, or nothing when it does not fit the solver's piles. The stock's
    // cards are kept by the solver.
    std::optional<Position> FromState(const GameState& state);

    void Moves(const Position& position, std::vector<Move>& moves) const;
    void Apply(Position& position, const Move& move, std::vector<Move>* log) const;
    bool Won(const Position& position) const;
    std::uint64_t Hash(const Position& position) const;
    // The same cards in the same columns, in the same order.
    bool Same(const Position& a, const Position& b) const;

private:
    bool MayDeal(const Position& position) const;

    std::array<SolverCard, kMostStockCards> stock_{};
    int stockCards_ = 0;
};

}  // namespace karvolint::patience
