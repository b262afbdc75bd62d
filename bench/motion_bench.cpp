// A deal's choreography is built inside the command that deals, before the window plays a single
// cue, so it must cost next to nothing; the player asks for a flying card's place on every frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/games/game_ids.h"
#include "core/table/deal_animation.h"
#include "core/table/flight.h"
#include "core/table/new_deal.h"

namespace karvolint {
namespace {

struct DealtTable {
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    Settings settings;
    TableLayout layout;
    DealAnimationInputs inputs;
};

DealtTable DealDurak(int extraPlayers)
{
    DealtTable t;
    t.settings.ExtraPlayers = static_cast<decltype(t.settings.ExtraPlayers)>(extraPlayers);
    t.settings.TurnCards = true;
    t.state->GameId = kDurakSimple;
    Rng rng;
    DealSession session;
    NewDealInputs deal;
    deal.seed = 42;
    NewDeal(*t.state, t.settings, rng, session, deal);
    LayoutInputs layoutInputs;
    layoutInputs.window = WindowFromOuterSize(1920, 1080);
    LayoutTable(*t.state, t.layout, layoutInputs);
    t.inputs.window = layoutInputs.window;
    return t;
}

// A recording stage whose painter does the least a painter can: the cost of the choreography
// itself, its frames and flights, without the scene of each frame.
void BM_AnimateDealRecording(benchmark::State& bench)
{
    const DealtTable t = DealDurak(static_cast<int>(bench.range(0)));
    DealStyleCounter counter;
    std::size_t cues = 0;
    for (auto _ : bench) {
        Stage stage([](const GameState& state, Scene& scene) { scene.background = state.GameId; });
        AnimateDeal(stage, *t.state, t.layout, t.settings, t.inputs, counter);
        cues = stage.Cues().size();
        benchmark::DoNotOptimize(stage.Cues().data());
    }
    bench.counters["cues"] = static_cast<double>(cues);
}
BENCHMARK(BM_AnimateDealRecording)->Arg(0)->Arg(4)->Unit(benchmark::kMicrosecond);

// The same with the window's own painter: every frame of the deal composes the whole table.
void BM_AnimateDealWithScenes(benchmark::State& bench)
{
    const DealtTable t = DealDurak(0);
    DealStyleCounter counter;
    for (auto _ : bench) {
        Stage stage([&t](const GameState& state, Scene& scene) {
            RedrawTable(state, t.layout, t.settings, t.inputs.flags, scene);
        });
        AnimateDeal(stage, *t.state, t.layout, t.settings, t.inputs, counter);
        benchmark::DoNotOptimize(stage.Cues().data());
    }
}
BENCHMARK(BM_AnimateDealWithScenes)->Unit(benchmark::kMicrosecond);

// The stage of a simulation records nothing: the deal only moves the style counter on.
void BM_AnimateDealSilent(benchmark::State& bench)
{
    const DealtTable t = DealDurak(0);
    DealStyleCounter counter;
    for (auto _ : bench) {
        Stage stage;
        AnimateDeal(stage, *t.state, t.layout, t.settings, t.inputs, counter);
        benchmark::DoNotOptimize(counter.Value());
    }
}
BENCHMARK(BM_AnimateDealSilent)->Unit(benchmark::kMicrosecond);

// The player walks a cursor forward a few steps per frame along a flight across a wide window.
void BM_FlightCursorFrame(benchmark::State& bench)
{
    constexpr int kStepsPerFrame = 50;
    FlightCursor cursor(1850, 20, 40, 960);
    for (auto _ : bench) {
        if (cursor.Done())
            cursor.SeekTo(0);
        cursor.SeekTo(cursor.Step() + kStepsPerFrame);
        benchmark::DoNotOptimize(cursor.Position());
    }
}
BENCHMARK(BM_FlightCursorFrame);

}  // namespace
}  // namespace karvolint
