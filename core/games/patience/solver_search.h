#pragma once
// The search that the patience solvers share: a depth-first walk over the positions a game can
// reach, each position entered once (the set of seen positions is kept by their canonical hashes),
// the moves of each position tried in the order its game ranks them. Patience has one player and
// no score, so a position seen before either lies on the present line or led nowhere: skipping it
// loses nothing, and a walk that ends without a win and without cutting anything short proves the
// deal lost.
//
// A game brings its Position and Move types and five functions: the moves of a position in the
// order to try them, a move applied (with the safe moves that follow it), whether a position is
// won, the canonical hash of a position, and whether two positions are the same pile for pile.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace karvolint::patience {

enum class SolveResult : std::uint8_t { Won, Lost, Unknown };

// What a search may spend. The core keeps no clock: a caller that wants a time limit answers
// `stop` from its own clock, which the search asks every few thousand positions.
struct SolveBudget {
    std::int64_t nodes = 2'000'000;
    std::function<bool()> stop;
};

// The set of the hashes of the positions seen: open addressing, doubled when half full.
class SeenPositions {
public:
    SeenPositions() : slots_(kFirstSize, 0) {}

    // True when the hash was not there before.
    bool Insert(std::uint64_t hash)
    {
        // Zero marks an empty slot, so a hash of zero is kept as one.
        hash = hash == 0 ? 1 : hash;
        if ((count_ + 1) * 2 > slots_.size())
            Grow();
        return Put(slots_, hash);
    }
    std::size_t Size() const { return count_; }

private:
    static constexpr std::size_t kFirstSize = 1U << 16U;

    bool Put(std::vector<std::uint64_t>& slots, std::uint64_t hash)
    {
        const std::size_t mask = slots.size() - 1;
        for (std::size_t at = static_cast<std::size_t>(hash) & mask;; at = (at + 1) & mask) {
            if (slots[at] == hash)
                return false;
            if (slots[at] == 0) {
                slots[at] = hash;
                ++count_;
                return true;
            }
        }
    }
    void Grow()
    {
        std::vector<std::uint64_t> bigger(slots_.size() * 2, 0);
        count_ = 0;
        for (const std::uint64_t hash : slots_) {
            if (hash != 0)
                Put(bigger, hash);
        }
        slots_.swap(bigger);
    }

    std::vector<std::uint64_t> slots_;
    std::size_t count_ = 0;
};

// Mixes 64 bits so that nearby values land far apart (the finaliser of a well-known 64-bit hash).
constexpr std::uint64_t MixBits(std::uint64_t x)
{
    x ^= x >> 30U;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27U;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31U;
    return x;
}

// The moves of a position, each with the worth its game gives it, handed out best first (moves of
// equal worth in the order they came).
template <class Move, std::size_t kMost>
class RankedMoves {
public:
    void Add(const Move& move, int worth)
    {
        if (count_ < entries_.size())
            entries_[count_++] = {move, worth};
    }
    // Keeps only the moves that `keep` accepts.
    template <class Keep>
    void KeepOnly(Keep keep)
    {
        const auto end = std::stable_partition(entries_.begin(), entries_.begin() + Count(),
                                               [&](const Entry& entry) { return keep(entry.move); });
        count_ = static_cast<std::size_t>(end - entries_.begin());
    }
    void BestFirst(std::vector<Move>& moves)
    {
        std::stable_sort(entries_.begin(), entries_.begin() + Count(),
                         [](const Entry& a, const Entry& b) { return a.worth > b.worth; });
        for (std::size_t k = 0; k < count_; ++k)
            moves.push_back(entries_[k].move);
    }

private:
    struct Entry {
        Move move;
        int worth = 0;
    };
    std::ptrdiff_t Count() const { return static_cast<std::ptrdiff_t>(count_); }

    std::array<Entry, kMost> entries_{};
    std::size_t count_ = 0;
};

template <class Game>
struct SearchOutcome {
    SolveResult result = SolveResult::Unknown;
    // For a won deal: the moves from the root to the win.
    std::vector<typename Game::Move> line;
    std::int64_t nodes = 0;
    // The budget ran out before the walk ended.
    bool spent = false;
};

// The depth-first walk from `root`. A line longer than `maxDepth` is not followed; a walk that had
// to leave one is not a proof, and ends unknown rather than lost.
template <class Game>
SearchOutcome<Game> SearchForWin(const Game& game, const typename Game::Position& root,
                                 const SolveBudget& budget, int maxDepth)
{
    using Position = typename Game::Position;
    using Move = typename Game::Move;
    struct Frame {
        Position position;
        std::vector<Move> moves;
        std::size_t next = 0;
    };
    constexpr std::int64_t kStopCheckEvery = 4096;

    SearchOutcome<Game> outcome;
    if (game.Won(root)) {
        outcome.result = SolveResult::Won;
        return outcome;
    }
    SeenPositions seen;
    seen.Insert(game.Hash(root));
    // Frames are kept when the walk steps back, so their move lists keep their memory.
    std::vector<Frame> frames(1);
    frames[0].position = root;
    game.Moves(root, frames[0].moves);
    std::size_t depth = 1;
    bool cut = false;
    while (depth > 0) {
        // The child's frame is made before any reference into the frames is taken.
        if (depth == frames.size())
            frames.emplace_back();
        Frame& frame = frames[depth - 1];
        if (frame.next == frame.moves.size()) {
            --depth;
            continue;
        }
        const Move move = frame.moves[frame.next++];
        Frame& child = frames[depth];
        child.position = frame.position;
        game.Apply(child.position, move, nullptr);
        ++outcome.nodes;
        if (outcome.nodes >= budget.nodes ||
            (outcome.nodes % kStopCheckEvery == 0 && budget.stop && budget.stop())) {
            outcome.result = SolveResult::Unknown;
            outcome.spent = true;
            return outcome;
        }
        if (game.Won(child.position)) {
            for (std::size_t k = 0; k < depth; ++k)
                outcome.line.push_back(frames[k].moves[frames[k].next - 1]);
            outcome.result = SolveResult::Won;
            return outcome;
        }
        if (!seen.Insert(game.Hash(child.position)))
            continue;
        if (static_cast<int>(depth) >= maxDepth) {
            cut = true;
            continue;
        }
        child.moves.clear();
        child.next = 0;
        game.Moves(child.position, child.moves);
        ++depth;
    }
    outcome.result = cut ? SolveResult::Unknown : SolveResult::Lost;
    return outcome;
}

// Shortens a winning line: wherever one move leads from a position of the line straight to a later
// one, the moves between are left out. The walk that found the line wanders; this keeps what
// the window's demonstration and hints play short, and every move kept is still one of the game's.
template <class Game>
std::vector<typename Game::Move> ShortenLine(const Game& game, const typename Game::Position& root,
                                             const std::vector<typename Game::Move>& line)
{
    using Position = typename Game::Position;
    using Move = typename Game::Move;
    std::vector<Position> positions{root};
    for (const Move& move : line) {
        positions.push_back(positions.back());
        game.Apply(positions.back(), move, nullptr);
    }
    // The last position of the line with each hash.
    std::unordered_map<std::uint64_t, std::size_t> at;
    for (std::size_t k = 0; k < positions.size(); ++k)
        at[game.Hash(positions[k])] = k;
    std::vector<Move> shorter;
    std::vector<Move> moves;
    std::size_t k = 0;
    while (k + 1 < positions.size()) {
        std::size_t next = k + 1;
        Move chosen = line[k];
        moves.clear();
        game.Moves(positions[k], moves);
        for (const Move& move : moves) {
            Position child = positions[k];
            game.Apply(child, move, nullptr);
            // Any won position ends the line, whatever lies where.
            std::size_t reach = positions.size() - 1;
            if (!game.Won(child)) {
                // The hash does not see the columns' order; the line's moves name columns, so only
                // the very same position may be jumped to.
                const auto found = at.find(game.Hash(child));
                reach = found == at.end() || !game.Same(child, positions[found->second]) ? 0 : found->second;
            }
            if (reach > next) {
                next = reach;
                chosen = move;
            }
        }
        shorter.push_back(chosen);
        k = next;
    }
    return shorter;
}

}  // namespace karvolint::patience
