#include "core/games/patience/kosynka_solver.h"

#include <algorithm>

#include "core/games/patience/solitaire.h"
#include "core/games/patience/solver_search.h"

namespace karvolint::patience {

namespace {

// How the moves of a position are ranked: cards home first, then what lays a closed card open,
// the waste's cards, emptying a column, shifting part of a run, and bringing a card back from home
// last. Fewer clicks on the stock rank a talon card higher.
struct MoveWorth {
    int home, talonHome, opens, talonToColumn, empties, partialFreesHome, partial, fromHome;
};
constexpr MoveWorth kWorth{900, 850, 800, 600, 500, 350, 300, 100};
constexpr int kMostMoves = 256;
// The most noise a shuffled walk adds to a move's worth.
constexpr std::uint64_t kNoise = 400;

std::uint64_t TalonKeyOf(SolverCard card)
{
    return MixBits(0x9E3779B97F4A7C15ULL + card);
}

bool FitsOn(SolverCard card, const KosynkaSolver::Column& column)
{
    if (column.count == 0)
        return RankOf(card) == kSolverKing;
    const SolverCard top = column.cards[column.count - 1U];
    // Nothing lies on an ace in a column, and an ace lies on nothing.
    return RankOf(card) != kSolverAce && RankOf(top) == RankOf(card) + 1 && RedCard(top) != RedCard(card);
}

}  // namespace

std::optional<KosynkaSolver::Position> KosynkaSolver::FromState(const GameState& state,
                                                                std::vector<Move>* opening) const
{
    Position position;
    for (int c = 0; c < kColumns; ++c) {
        if (!ReadColumn(state, kKosynkaFirstColumn + c, position.columns[static_cast<std::size_t>(c)]))
            return std::nullopt;
    }
    for (int pile = kKosynkaFirstFoundation; pile <= kKosynkaLastFoundation; ++pile) {
        const int top = TopCard(state, pile);
        if (top < 0)
            continue;
        const SolverCard card = ToSolverCard(PileSlot(state, pile, top));
        position.home[static_cast<std::size_t>(SuitOf(card))] = static_cast<std::uint8_t>(RankOf(card));
    }
    const auto addTalon = [&](int pile, int slot) {
        if (!SlotPresent(state, pile, slot))
            return true;
        if (position.talonCards == kMostTalonCards)
            return false;
        const SolverCard card = ToSolverCard(PileSlot(state, pile, slot));
        position.talon[position.talonCards++] = card;
        position.talonKey += TalonKeyOf(card);
        return true;
    };
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!addTalon(kKosynkaWaste, slot))
            return std::nullopt;
    }
    position.waste = position.talonCards;
    // The stock is drawn from its highest slot down.
    for (int slot = kSlots - 1; slot >= 0; --slot) {
        if (!addTalon(kKosynkaStock, slot))
            return std::nullopt;
    }
    Settle(position, opening);
    return position;
}

bool KosynkaSolver::FitsHome(const Position& position, SolverCard card) const
{
    return position.home[static_cast<std::size_t>(SuitOf(card))] + 1 == RankOf(card);
}

// A card may go home for good when no line needs it in a column any more: every card that could be
// laid on it (the next lower rank of the other colour) is home, and so is every card of its own
// colour two ranks lower. A card on it could then only come back from home, and a card on that
// one too, so nothing from outside the foundations could ever be laid on such a chain.
bool KosynkaSolver::SafeHome(const Position& position, SolverCard card) const
{
    if (!FitsHome(position, card))
        return false;
    const int rank = RankOf(card);
    if (rank <= 2)
        return true;
    const std::size_t first = RedCard(card) ? kSuitClubs : kSuitDiamonds;
    const std::size_t own = RedCard(card) ? kSuitDiamonds : kSuitClubs;
    const std::size_t sameColour = own + (static_cast<std::size_t>(SuitOf(card)) == own ? 1 : 0);
    // Without cards coming back from home, the cards of the other colour alone decide.
    return position.home[first] + 1 >= rank && position.home[first + 1] + 1 >= rank &&
           (narrow_ || position.home[sameColour] + 2 >= rank);
}

void KosynkaSolver::Settle(Position& position, std::vector<Move>* log) const
{
    for (Column& column : position.columns)
        TurnTop(column);
    bool moved = true;
    while (moved) {
        moved = false;
        for (std::size_t c = 0; c < position.columns.size(); ++c) {
            Column& column = position.columns[c];
            if (column.count == 0 || !SafeHome(position, column.cards[column.count - 1U]))
                continue;
            const SolverCard card = column.cards[--column.count];
            ++position.home[static_cast<std::size_t>(SuitOf(card))];
            TurnTop(column);
            if (log != nullptr)
                log->push_back({From::Column, static_cast<std::uint8_t>(c), column.count, kHome});
            moved = true;
        }
    }
}

int KosynkaSolver::Reachable(const Position& position,
                             std::array<std::uint8_t, kMostTalonCards + 1>& clicks) const
{
    constexpr std::uint8_t kUnseen = 0xFF;
    clicks.fill(kUnseen);
    const int cards = position.talonCards;
    int at = position.waste;
    int steps = 0;
    // The orbit of the waste's size: up by the draw to the end of the stock, back to nothing when
    // the waste is turned over, and up again; it repeats within two passes.
    while (clicks[static_cast<std::size_t>(at)] == kUnseen) {
        clicks[static_cast<std::size_t>(at)] = static_cast<std::uint8_t>(std::min(steps, 254));
        at = at < cards ? std::min(at + draw_, cards) : 0;
        ++steps;
    }
    return cards;
}

int KosynkaSolver::Clicks(const Position& position, int talonPosition) const
{
    std::array<std::uint8_t, kMostTalonCards + 1> clicks{};
    Reachable(position, clicks);
    return clicks[static_cast<std::size_t>(talonPosition)];
}

void KosynkaSolver::Moves(const Position& position, std::vector<Move>& moves) const
{
    RankedMoves<Move, kMostMoves> ranked;
    const auto add = [&](const Move& move, int worth) {
        if (noise_ != 0) {
            const std::uint64_t key = noise_ ^ (static_cast<std::uint64_t>(move.from) << 40U) ^
                                      (static_cast<std::uint64_t>(move.source) << 32U) ^
                                      (static_cast<std::uint64_t>(move.start) << 16U) ^ move.target ^
                                      (static_cast<std::uint64_t>(move.chainCards) << 24U);
            worth += static_cast<int>(MixBits(key) % kNoise);
        }
        ranked.Add(move, worth);
    };
    int firstEmpty = -1;
    for (int c = 0; c < kColumns; ++c) {
        if (position.columns[static_cast<std::size_t>(c)].count == 0 && firstEmpty < 0)
            firstEmpty = c;
    }
    // The columns other than the move's own that take the card; of the empty columns only the
    // first, as they are alike.
    const auto forTargets = [&](const Move& move, SolverCard card, auto&& take) {
        for (int t = 0; t < kColumns; ++t) {
            const Column& target = position.columns[static_cast<std::size_t>(t)];
            if ((t == move.source && move.from == From::Column) || (target.count == 0 && t != firstEmpty))
                continue;
            if (target.count + 1 + move.chainCards < kMostColumnCards && FitsOn(card, target))
                take(t);
        }
    };
    const auto addTargets = [&](Move move, SolverCard card, int worth) {
        forTargets(move, card, [&](int t) {
            move.target = static_cast<std::uint8_t>(t);
            add(move, worth);
        });
    };
    // Turning one card at a time, every card of the talon can be had at any time, so a card of it
    // is laid on a column only just before a run goes onto it: the move lays the chain of such
    // cards (from the talon, or in the full search from home too) and the run at once. The full
    // search also brings cards back from home one by one, as a proof of a loss must: a card
    // brought back may be wanted where no run follows it at once.
    const bool chains = draw_ == kDrawOne;
    const auto spare = [&](SolverCard card, const Move& move) {
        for (int k = 0; k < move.chainCards; ++k) {
            if (move.chain[static_cast<std::size_t>(k)] == card)
                return false;
        }
        for (int k = 0; k < position.talonCards; ++k) {
            if (position.talon[static_cast<std::size_t>(k)] == card)
                return true;
        }
        const std::size_t suit = static_cast<std::size_t>(SuitOf(card));
        if (narrow_ || position.home[suit] != RankOf(card) || RankOf(card) < 3)
            return false;
        Position without = position;
        --without.home[suit];
        return !SafeHome(without, card);
    };
    const auto addChains = [&](Move move, SolverCard lowest, int worth) {
        const auto extend = [&](auto&& self, Move& chain, SolverCard above) -> void {
            const int rank = RankOf(above) + 1;
            if (rank > kSolverKing || chain.chainCards == kMostChainCards)
                return;
            for (int suit = 0; suit < kSuits; ++suit) {
                const auto card = static_cast<SolverCard>((rank << 2) | suit);
                if (RedCard(card) == RedCard(above) || !spare(card, chain))
                    continue;
                chain.chain[chain.chainCards++] = card;
                forTargets(chain, card, [&](int t) {
                    Move made = chain;
                    made.target = static_cast<std::uint8_t>(t);
                    add(made, worth - 10 * chain.chainCards);
                });
                self(self, chain, card);
                --chain.chainCards;
            }
        };
        extend(extend, move, lowest);
    };

    for (int c = 0; c < kColumns; ++c) {
        const Column& column = position.columns[static_cast<std::size_t>(c)];
        if (column.count == 0)
            continue;
        const auto source = static_cast<std::uint8_t>(c);
        const SolverCard top = column.cards[column.count - 1U];
        const bool opens = column.count - 1 == column.down && column.down > 0;
        Move home{From::Column, source, static_cast<std::uint8_t>(column.count - 1), kHome};
        if (chains) {
            // The cards of its suit below it that wait in the talon go home first, lowest first.
            const std::size_t suit = static_cast<std::size_t>(SuitOf(top));
            for (int rank = RankOf(top) - 1; rank > position.home[suit]; --rank) {
                const auto card = static_cast<SolverCard>((rank << 2) | SuitOf(top));
                if (std::find(position.talon.begin(), position.talon.begin() + position.talonCards, card) ==
                    position.talon.begin() + position.talonCards) {
                    home.chainCards = 0xFF;
                    break;
                }
                home.chain[home.chainCards++] = card;
            }
        }
        if (home.chainCards != 0xFF && (home.chainCards > 0 || FitsHome(position, top)))
            add(home, kWorth.home + (opens ? 50 : 0) - 10 * std::min<int>(home.chainCards, 5));
        for (int start = column.down; start < column.count; ++start) {
            const SolverCard card = column.cards[static_cast<std::size_t>(start)];
            int worth = kWorth.partial;
            if (start == 0) {
                // A king at the bottom of a column has nowhere better to be.
                if (RankOf(card) == kSolverKing)
                    continue;
                worth = kWorth.empties;
            } else if (start == column.down) {
                worth = kWorth.opens + column.down;
            } else if (FitsHome(position, column.cards[static_cast<std::size_t>(start - 1)])) {
                worth = kWorth.partialFreesHome;
            } else if (narrow_) {
                continue;
            }
            const Move move{From::Column, source, static_cast<std::uint8_t>(start), kHome};
            addTargets(move, card, worth);
            if (chains)
                addChains(move, card, worth);
        }
    }

    std::array<std::uint8_t, kMostTalonCards + 1> clicks{};
    const int cards = Reachable(position, clicks);
    for (int at = 1; at <= cards; ++at) {
        const int steps = clicks[static_cast<std::size_t>(at)];
        if (steps == 0xFF)
            continue;
        const SolverCard card = position.talon[static_cast<std::size_t>(at - 1)];
        const Move move{From::Talon, static_cast<std::uint8_t>(at), 0, kHome};
        const int cost = std::min(steps, 40);
        // Turning one card at a time, a card of the talon goes home only on the way of a column's
        // card, as above: on its own it would only give up a card that might be laid down.
        if (chains)
            continue;
        if (FitsHome(position, card))
            add(move, kWorth.talonHome - cost);
        addTargets(move, card, kWorth.talonToColumn - cost);
    }

    for (int suit = 0; suit < kSuits && !narrow_; ++suit) {
        const int rank = position.home[static_cast<std::size_t>(suit)];
        if (rank < 3)
            continue;
        const auto card = static_cast<SolverCard>((rank << 2) | suit);
        Position without = position;
        --without.home[static_cast<std::size_t>(suit)];
        // A card that would go straight back home serves nothing in a column.
        if (SafeHome(without, card))
            continue;
        addTargets({From::Home, static_cast<std::uint8_t>(suit), 0, kHome}, card, kWorth.fromHome);
    }

    if (position.uncovered != kNoColumn) {
        // Only the moves that use the card just uncovered: sending it home, or laying on it.
        ranked.KeepOnly([&](const Move& move) {
            return move.target == position.uncovered ||
                   (move.target == kHome && move.from == From::Column && move.source == position.uncovered);
        });
    }
    ranked.BestFirst(moves);
}

std::vector<KosynkaSolver::Move> KosynkaSolver::Steps(const Position& position, const Move& move) const
{
    std::vector<Move> steps;
    Position now = position;
    // The chain is laid from its last card, the one that goes on the target's top.
    for (int k = move.chainCards - 1; k >= 0; --k) {
        const SolverCard card = move.chain[static_cast<std::size_t>(k)];
        Move step{From::Home, static_cast<std::uint8_t>(SuitOf(card)), 0, move.target};
        for (int at = 0; at < now.talonCards; ++at) {
            if (now.talon[static_cast<std::size_t>(at)] == card)
                step = {From::Talon, static_cast<std::uint8_t>(at + 1), 0, move.target};
        }
        steps.push_back(step);
        Step(now, step);
    }
    Move last = move;
    last.chainCards = 0;
    steps.push_back(last);
    return steps;
}

void KosynkaSolver::Step(Position& position, const Move& step) const
{
    std::array<SolverCard, kMostColumnCards> run{};
    std::size_t runCards = 0;
    switch (step.from) {
        case From::Column: {
            Column& column = position.columns[step.source];
            for (int k = step.start; k < column.count; ++k)
                run[runCards++] = column.cards[static_cast<std::size_t>(k)];
            column.count = step.start;
            break;
        }
        case From::Talon: {
            const int at = step.source - 1;
            const SolverCard card = position.talon[static_cast<std::size_t>(at)];
            std::copy(position.talon.begin() + at + 1, position.talon.begin() + position.talonCards,
                      position.talon.begin() + at);
            --position.talonCards;
            position.waste = static_cast<std::uint8_t>(at);
            position.talonKey -= TalonKeyOf(card);
            run[runCards++] = card;
            break;
        }
        case From::Home: {
            const std::size_t suit = step.source;
            run[runCards++] = static_cast<SolverCard>((position.home[suit] << 2) | suit);
            --position.home[suit];
            break;
        }
    }
    if (step.target == kHome) {
        ++position.home[static_cast<std::size_t>(SuitOf(run[0]))];
        return;
    }
    Column& target = position.columns[step.target];
    for (std::size_t k = 0; k < runCards; ++k)
        target.cards[target.count++] = run[k];
}

void KosynkaSolver::Apply(Position& position, const Move& move, std::vector<Move>* log) const
{
    if (log != nullptr)
        log->push_back(move);
    const bool uncovers =
        move.from == From::Column && move.target != kHome && move.start > position.columns[move.source].down;
    if (move.chainCards == 0) {
        Step(position, move);
    } else {
        for (const Move& step : Steps(position, move))
            Step(position, step);
    }
    position.uncovered = kNoColumn;
    if (!uncovers) {
        Settle(position, log);
        return;
    }
    const Column& uncovered = position.columns[move.source];
    const SolverCard card = uncovered.cards[uncovered.count - 1U];
    Settle(position, log);
    // A card sent home at once has had its use.
    if (uncovered.count > 0 && uncovered.cards[uncovered.count - 1U] == card)
        position.uncovered = move.source;
}

bool KosynkaSolver::Won(const Position& position) const
{
    return ColumnsEmpty(position.columns);
}

bool KosynkaSolver::Same(const Position& a, const Position& b) const
{
    // Turning one card at a time, where the waste stands changes nothing that can be played.
    return SameColumns(a.columns, b.columns) && a.home == b.home && a.talonCards == b.talonCards &&
           (draw_ == 1 || a.waste == b.waste) && a.uncovered == b.uncovered &&
           std::equal(a.talon.begin(), a.talon.begin() + a.talonCards, b.talon.begin());
}

std::uint64_t KosynkaSolver::Hash(const Position& position) const
{
    std::uint64_t hash = ColumnsKey(position.columns);
    std::uint64_t home = 0;
    for (const std::uint8_t cards : position.home)
        home = (home << 4U) | cards;
    hash ^= MixBits(home + 0x51ED270B27D3A1F5ULL);
    // With one card turned at a time every card of the talon comes round, wherever the waste
    // stands; with three, where it stands decides which cards can come. A waste of a whole number
    // of draws, or a turned-out stock, reaches exactly what an empty waste reaches.
    const bool likeEmpty = position.waste % draw_ == 0 || position.waste == position.talonCards;
    const std::uint64_t waste = likeEmpty ? 0 : position.waste;
    hash += MixBits(position.talonKey ^ (waste << 56U));
    // Where the card waiting to be used lies counts, and the columns are added up without their
    // order: the waiting card itself tells it.
    if (position.uncovered != kNoColumn) {
        const Column& column = position.columns[position.uncovered];
        hash ^= MixBits(0x6A09E667F3BCC909ULL + column.cards[column.count - 1U]);
    }
    return hash;
}

}  // namespace karvolint::patience
