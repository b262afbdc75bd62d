// The shuffle runs before every deal without a progress display, and hands are sorted after every
// move, so both must stay far below what a user could notice.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/table/card_names.h"
#include "core/table/cards.h"
#include "core/table/sort.h"

namespace karvolint {
namespace {

void BM_ShuffleDeck(benchmark::State& bench)
{
    const int block = static_cast<int>(bench.range(0));
    const int passes = static_cast<int>(bench.range(1));
    Deck deck;
    Rng rng;
    std::int64_t seed = 0;
    for (auto _ : bench) {
        ShuffleDeck(deck, rng, ++seed, block, passes);
        benchmark::DoNotOptimize(deck);
    }
}
// The most work the settings allow (10000 passes, four cards at a time) and the default.
BENCHMARK(BM_ShuffleDeck)->Args({3, 10000})->Args({0, 600})->Unit(benchmark::kMicrosecond);

void BM_SortHand36(benchmark::State& bench)
{
    auto state = std::make_unique<GameState>();
    state->PlayerTrump.fill(kSuitDiamonds);
    Rng rng;
    ShuffleDeck(state->Deck, rng, 2024, 0, 600);
    CutDeck(state->Deck, CutLimitForDeckSize(36));
    Pile shuffled{};
    for (int slot = 0; slot < 36; ++slot)
        shuffled[static_cast<std::size_t>(slot)] = DrawCard(state->Deck);
    const SortOptions options;
    for (auto _ : bench) {
        state->Piles[0] = shuffled;
        benchmark::DoNotOptimize(SortHand(*state, 0, options));
    }
}
BENCHMARK(BM_SortHand36)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace karvolint
