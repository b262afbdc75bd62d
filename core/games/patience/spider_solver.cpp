#include "core/games/patience/spider_solver.h"

#include <algorithm>

#include "core/games/patience/solver_search.h"

namespace karvolint::patience {

namespace {

constexpr int kRunLength = kSolverKing;
constexpr int kMostMoves = 512;

// How the moves are ranked: a finished run first, then laying a closed card open (onto its own
// suit before another), emptying a column, joining a run of one suit, a run put into an empty
// column, the stock, and the moves that only shift a run sideways last. A move onto a card of its
// own suit is worth more by kOwnSuitBonus.
struct MoveWorth {
    int finishes, opens, opensIntoEmpty, empties, joins, stock, intoEmpty, sideways;
};
constexpr MoveWorth kWorth{1000, 800, 750, 700, 600, 300, 150, 100};
constexpr int kOwnSuitBonus = 100;

// `above` lies on `below` in a run of one suit.
bool Link(SolverCard above, SolverCard below)
{
    return SuitOf(above) == SuitOf(below) && RankOf(above) + 1 == RankOf(below);
}

// The lowest index of the run of one suit that lies open at the top of the column.
int RunStart(const SpiderSolver::Column& column)
{
    int start = column.count - 1;
    while (start - 1 >= column.down && Link(column.cards[static_cast<std::size_t>(start)],
                                            column.cards[static_cast<std::size_t>(start - 1)]))
        --start;
    return start;
}

// Takes a finished run, king to ace, off the top of the column and turns the card it leaves.
void TakeFinishedRun(SpiderSolver::Column& column)
{
    if (column.count < kRunLength || column.count - RunStart(column) < kRunLength)
        return;
    if (RankOf(column.cards[column.count - 1U]) != kSolverAce)
        return;
    column.count = static_cast<std::uint8_t>(column.count - kRunLength);
    TurnTop(column);
}

}  // namespace

std::optional<SpiderSolver::Position> SpiderSolver::FromState(const GameState& state)
{
    Position position;
    for (int c = 0; c < kColumns; ++c) {
        if (!ReadColumn(state, c, position.columns[static_cast<std::size_t>(c)]))
            return std::nullopt;
    }
    // The stock deals from its lowest slot up.
    stockCards_ = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!SlotPresent(state, kSpiderStock, slot))
            continue;
        if (stockCards_ == kMostStockCards)
            return std::nullopt;
        stock_[static_cast<std::size_t>(stockCards_++)] = ToSolverCard(PileSlot(state, kSpiderStock, slot));
    }
    if (stockCards_ % kColumns != 0)
        return std::nullopt;
    return position;
}

bool SpiderSolver::MayDeal(const Position& position) const
{
    if (position.dealt >= stockCards_)
        return false;
    return std::all_of(position.columns.begin(), position.columns.end(), [](const Column& column) {
        return column.count > 0 && column.count < kMostColumnCards;
    });
}

void SpiderSolver::Moves(const Position& position, std::vector<Move>& moves) const
{
    RankedMoves<Move, kMostMoves> ranked;
    int firstEmpty = -1;
    for (int c = 0; c < kColumns && firstEmpty < 0; ++c) {
        if (position.columns[static_cast<std::size_t>(c)].count == 0)
            firstEmpty = c;
    }
    for (int c = 0; c < kColumns; ++c) {
        const Column& column = position.columns[static_cast<std::size_t>(c)];
        if (column.count == 0)
            continue;
        const int runStart = RunStart(column);
        for (int start = runStart; start < column.count; ++start) {
            const SolverCard card = column.cards[static_cast<std::size_t>(start)];
            const int cards = column.count - start;
            const bool splits = start > runStart;
            const bool opens = start == column.down && column.down > 0;
            const bool onOwnRun =
                start > column.down &&
                RankOf(column.cards[static_cast<std::size_t>(start - 1)]) == RankOf(card) + 1;
            for (int t = 0; t < kColumns; ++t) {
                const Column& target = position.columns[static_cast<std::size_t>(t)];
                if (t == c)
                    continue;
                int worth = 0;
                if (target.count == 0) {
                    // One empty column stands for all, and a whole column gains nothing there.
                    if (t != firstEmpty || start == 0 || splits)
                        continue;
                    worth = opens ? kWorth.opensIntoEmpty : kWorth.intoEmpty;
                } else {
                    const SolverCard top = target.cards[target.count - 1U];
                    if (RankOf(top) != RankOf(card) + 1 || target.count + cards > kMostColumnCards)
                        continue;
                    const bool joins = SuitOf(top) == SuitOf(card);
                    if (splits && !joins)
                        continue;
                    if (joins && target.count - RunStart(target) + cards >= kRunLength)
                        worth = kWorth.finishes;
                    else if (opens)
                        worth = kWorth.opens + (joins ? kOwnSuitBonus : 0) - column.down;
                    else if (start == 0)
                        worth = kWorth.empties + (joins ? kOwnSuitBonus : 0);
                    else if (joins && !splits)
                        worth = kWorth.joins + cards;
                    else if (joins)
                        worth = kWorth.joins - kOwnSuitBonus + cards;
                    else
                        worth = onOwnRun ? kWorth.sideways : kWorth.sideways + cards;
                }
                ranked.Add({static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(start),
                            static_cast<std::uint8_t>(t)},
                           worth);
            }
        }
    }
    if (MayDeal(position))
        ranked.Add({kStock, 0, 0}, kWorth.stock);
    ranked.BestFirst(moves);
}

void SpiderSolver::Apply(Position& position, const Move& move, std::vector<Move>* log) const
{
    if (log != nullptr)
        log->push_back(move);
    if (move.source == kStock) {
        for (Column& column : position.columns) {
            if (position.dealt < stockCards_)
                column.cards[column.count++] = stock_[position.dealt++];
        }
        for (Column& column : position.columns)
            TakeFinishedRun(column);
        return;
    }
    Column& column = position.columns[move.source];
    Column& target = position.columns[move.target];
    for (int k = move.start; k < column.count; ++k)
        target.cards[target.count++] = column.cards[static_cast<std::size_t>(k)];
    column.count = move.start;
    TurnTop(column);
    TakeFinishedRun(target);
}

bool SpiderSolver::Won(const Position& position) const
{
    return ColumnsEmpty(position.columns);
}

bool SpiderSolver::Same(const Position& a, const Position& b) const
{
    return SameColumns(a.columns, b.columns) && a.dealt == b.dealt;
}

std::uint64_t SpiderSolver::Hash(const Position& position) const
{
    return ColumnsKey(position.columns) + MixBits(0x2545F4914F6CDD1DULL + position.dealt);
}

}  // namespace karvolint::patience
