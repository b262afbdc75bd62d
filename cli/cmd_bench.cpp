// karvolint-cli bench: quick timings of the operations a user waits on, with the targets they must
// stay under. The Google Benchmark programs in bench/ measure the same more thoroughly.

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "cli/command.h"
#include "core/table/cards.h"
#include "core/table/sort.h"

namespace karvolint::cli {
namespace {

// Each case pairs a label and a target in nanoseconds with a two-stage factory: the outer call
// does the setup once, outside any timing, and returns the closure that MedianNs calls over and
// over.
struct BenchCase {
    const char* name;
    double targetNs;
    // Prepares the case once and returns the operation to time.
    std::function<std::function<void()>()> prepare;
};

// Median time of one call, over `rounds` rounds of `calls` calls each.
double MedianNs(const std::function<void()>& operation, int rounds, int calls)
{
    // One entry per round: that round's elapsed time divided by its call count, so a round of 500
    // calls taking 1 ms records 2,000 ns.
    std::vector<double> perCall;
    for (int round = 0; round < rounds; ++round) {
        const auto start = std::chrono::steady_clock::now();
        for (int call = 0; call < calls; ++call)
            operation();
        const auto end = std::chrono::steady_clock::now();
        perCall.push_back(std::chrono::duration<double, std::nano>(end - start).count() / calls);
    }
    // nth_element puts the middle value at rounds / 2 without a full sort. With 15 rounds that is
    // the eighth smallest, and with an even count such as 4 it is the upper middle, index 2, so
    // one slow round cannot move the result. rounds must be at least 1, which the --rounds range
    // and the calibration's 3 keep.
    std::nth_element(perCall.begin(), perCall.begin() + rounds / 2, perCall.end());
    return perCall[static_cast<std::size_t>(rounds / 2)];
}

std::function<void()> Shuffle(int block, int passes)
{
    auto deck = std::make_shared<Deck>();
    auto rng = std::make_shared<Rng>();
    // The shared pointers let the copied closure keep the same deck, generator and seed between
    // calls; the seed is raised before each shuffle, so the first call uses 1 and no two calls
    // repeat one.
    auto seed = std::make_shared<std::int64_t>(0);
    return [=] { ShuffleDeck(*deck, *rng, ++*seed, block, passes); };
}

std::function<void()> SortThirtySix()
{
    auto state = std::make_shared<GameState>();
    state->PlayerTrump.fill(kSuitDiamonds);
    Rng rng;
    ShuffleDeck(state->Deck, rng, 2024, 0, 600);
    CutDeck(state->Deck, CutLimitForDeckSize(36));
    auto shuffled = std::make_shared<Pile>();
    for (int slot = 0; slot < 36; ++slot)
        (*shuffled)[static_cast<std::size_t>(slot)] = DrawCard(state->Deck);
    // Pile 0 is reset to the same unsorted 36 cards before every sort, so each timed call starts
    // from that order instead of what the previous sort left.
    return [=] {
        state->Piles[0] = *shuffled;
        SortHand(*state, 0, SortOptions{});
    };
}

const std::vector<BenchCase>& Cases()
{
    static const std::vector<BenchCase> cases = {
        {"ShuffleDeck 10000 passes x 4 cards", 3e6, [] { return Shuffle(3, 10000); }},
        {"ShuffleDeck 600 passes x 1 card", 2e5, [] { return Shuffle(0, 600); }},
        {"SortHand 36 cards", 2e3, [] { return SortThirtySix(); }},
    };
    return cases;
}

const Registrar reg("bench", "Time the operations a user waits on and compare them with their targets",
                    [](CLI::App& app) {
                        // A shared pointer, because the option writes into it while parsing and
                        // the callback reads it later, after this setup lambda has returned; 15
                        // unless --rounds is given.
                        auto rounds = std::make_shared<int>(15);
                        app.add_option("--rounds", *rounds, "Rounds per case; the median is reported")
                            ->check(CLI::Range(1, 1000));
                        app.callback([rounds] {
                            nlohmann::json results = nlohmann::json::array();
                            for (const BenchCase& c : Cases()) {
                                const std::function<void()> operation = c.prepare();
                                operation();  // warm the caches once
                                // Enough calls per round for about a millisecond of work.
                                const double one = MedianNs(operation, 3, 1);
                                // The single-call median sets how many calls fill about a
                                // millisecond: 2,000 ns gives 500 calls, 0.3 ns is raised to 1 ns
                                // and gives 1,000,000, clamped to 100,000, and 5 ms gives 0,
                                // clamped to 1.
                                const int calls =
                                    std::clamp(static_cast<int>(1e6 / std::max(one, 1.0)), 1, 100000);
                                const double median = MedianNs(operation, *rounds, calls);
                                results.push_back({{"name", c.name},
                                                   {"median_ns", median},
                                                   {"target_ns", c.targetNs},
                                                   {"ok", median <= c.targetNs}});
                            }
                            PrintJson({{"results", results}});
                        });
                    });

}  // namespace
}  // namespace karvolint::cli
