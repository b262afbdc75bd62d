// The patience solver: how long it takes to solve a numbered deal, and how many positions a second
// it makes on a deal that it cannot finish within the budget.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/games/game_ids.h"
#include "core/games/patience/solver.h"
#include "core/games/patience/spider_deal.h"
#include "core/table/deal_number.h"
#include "core/table/new_deal.h"

namespace karvolint {
namespace {

std::unique_ptr<GameState> Dealt(GameId game, GameVariant variant, const Settings& settings,
                                 DealNumber number)
{
    auto state = std::make_unique<GameState>();
    state->GameId = game;
    state->GameVariant = variant;
    Rng rng;
    DealSession session;
    NewDeal(*state, settings, rng, session, NewDealInputs{number});
    return state;
}

// Kosynka, one card at a time or three (the argument), deals 1 to 20 solved one after the other.
void BM_SolveKosynka(benchmark::State& bench)
{
    Settings settings;
    settings.KosynkaSdavatKarty = static_cast<std::int16_t>(bench.range(0));
    patience::SolveBudget budget;
    budget.nodes = 500'000;
    DealNumber number = 1;
    for (auto _ : bench) {
        const std::unique_ptr<GameState> state = Dealt(kScarf, 0, settings, number);
        benchmark::DoNotOptimize(patience::Solve(*state, settings, budget));
        number = number % 20 + 1;
    }
}
BENCHMARK(BM_SolveKosynka)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Spider of one suit, deals 1 to 20.
void BM_SolveSpiderOneSuit(benchmark::State& bench)
{
    Settings settings;
    patience::SolveBudget budget;
    budget.nodes = 500'000;
    DealNumber number = 1;
    std::int64_t nodes = 0;
    for (auto _ : bench) {
        const std::unique_ptr<GameState> state = Dealt(kSpider, patience::kSpiderOneSuit, settings, number);
        nodes += patience::Solve(*state, settings, budget).nodes;
        number = number % 20 + 1;
    }
    bench.counters["positions/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SolveSpiderOneSuit)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace karvolint
