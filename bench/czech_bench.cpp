// Czech Durak: whole deals with the user's seat played by the computer, and one card of the user
// answered by the computer, without any playback.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/games/durak/czech/engine.h"
#include "core/games/durak/czech/rules.h"
#include "core/games/game_ids.h"
#include "core/games/simulate.h"
#include "core/table/new_deal.h"

namespace karvolint::durak::czech {
namespace {

constexpr int kShufflePasses = 100;

void BM_CzechSimulateDeals(benchmark::State& bench)
{
    SimulationOptions options;
    options.game = kCzech;
    options.variant = static_cast<GameVariant>(bench.range(0));
    options.players = 2;
    options.deals = 100;
    options.policy = SeatPolicy::Computer;
    options.check = SimulationCheck::None;
    SetSetting(options.settings, SettingId::ShufflePasses, kShufflePasses);
    std::int64_t deals = 0;
    for (auto _ : bench) {
        ++options.seed;
        const SimulationReport report = Simulate(options);
        deals += report.deals;
        benchmark::DoNotOptimize(report.won);
    }
    bench.counters["deals/s"] = benchmark::Counter(static_cast<double>(deals), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CzechSimulateDeals)->Arg(kSimple)->Arg(kPentagon)->Unit(benchmark::kMillisecond);

// The user plays the first card of a fresh deal and the computer answers: the core command of one
// click.
void BM_CzechUserCard(benchmark::State& bench)
{
    Settings settings;
    SetSetting(settings, SettingId::ShufflePasses, kShufflePasses);
    GameState dealt;
    dealt.GameId = kCzech;
    dealt.GameVariant = kSimple;
    Rng dealRng(5);
    DealSession session;
    NewDeal(dealt, settings, dealRng, session, NewDealInputs{5, false, false});
    Stage stage;
    RunMemory run;
    Rng rng(7);
    GameState state;
    for (auto _ : bench) {
        bench.PauseTiming();
        state = dealt;
        bench.ResumeTiming();
        const std::unique_ptr<GameEngine> engine =
            MakeCzechEngine(EngineDeps{state, settings, rng, stage, run});
        engine->StartDeal();
        engine->PlaySlot(0, false);
        benchmark::DoNotOptimize(state.PileCount);
    }
}
BENCHMARK(BM_CzechUserCard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace karvolint::durak::czech
