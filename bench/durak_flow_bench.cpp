// The Durak flow: whole deals of plain Durak with the user's seat played by the computer, and one
// click of the user answered by the computers, without any playback.

#include <benchmark/benchmark.h>

#include "core/games/durak/flow.h"
#include "core/games/simulate.h"
#include "core/table/new_deal.h"

namespace karvolint::durak {
namespace {

constexpr int kShufflePasses = 100;

void BM_DurakSimulateDeals(benchmark::State& bench)
{
    SimulationOptions options;
    options.game = 0;
    options.variant = kThrowIn;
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
BENCHMARK(BM_DurakSimulateDeals)->Unit(benchmark::kMillisecond);

// The user leads on a fresh deal and the computer answers: the core command of one click.
void BM_DurakUserClick(benchmark::State& bench)
{
    Settings settings;
    SetSetting(settings, SettingId::ShufflePasses, kShufflePasses);
    SetSetting(settings, SettingId::FirstMove, kFirstMoveAlwaysUser);
    GameState dealt;
    dealt.GameId = 0;
    dealt.GameVariant = kThrowIn;
    Rng dealRng(5);
    DealSession session;
    NewDeal(dealt, settings, dealRng, session, NewDealInputs{5, false, false});
    Stage stage;
    DiscardCounter discards;
    Rng rng(7);
    GameState state;
    for (auto _ : bench) {
        bench.PauseTiming();
        state = dealt;
        bench.ResumeTiming();
        FlowContext flow = MakeFlowContext(state, settings, rng, stage, discards);
        TableRelease(flow, TableClick{0, false, false, false});
        benchmark::DoNotOptimize(state.PileCount);
    }
}
BENCHMARK(BM_DurakUserClick)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace karvolint::durak
