// The layout runs on every resize event and the scene is built after every move and on every
// paint; both must cost next to nothing.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/games/catalogue.h"
#include "core/table/layout.h"
#include "core/table/new_deal.h"
#include "core/table/scene.h"

namespace karvolint {
namespace {

void BM_LayoutTable(benchmark::State& bench)
{
    auto state = std::make_unique<GameState>();
    state->GameId = static_cast<int>(bench.range(0));
    state->ExtraPlayers = 4;
    TableLayout layout;
    LayoutInputs inputs;
    int width = kMinWindowWidth;
    for (auto _ : bench) {
        // A resize drag changes the width a pixel at a time.
        width = width < 1920 ? width + 1 : kMinWindowWidth;
        inputs.window = WindowFromOuterSize(width, 1000);
        LayoutTable(*state, layout, inputs);
        benchmark::DoNotOptimize(state->PileX);
    }
}
// Six-player Durak, "1000" and Spider.
BENCHMARK(BM_LayoutTable)->Arg(kDurakSimple)->Arg(kThousand)->Arg(kSpider)->Unit(benchmark::kMicrosecond);

void BM_RedrawTableSixPlayerDurak(benchmark::State& bench)
{
    auto state = std::make_unique<GameState>();
    Settings settings;
    settings.ExtraPlayers = 4;
    settings.Zanachka = 1;
    settings.DeckSize = 52;
    settings.ShowCountPack = true;
    state->GameId = kDurakSimple;
    Rng rng;
    DealSession session;
    NewDealInputs deal;
    deal.seed = 42;
    NewDeal(*state, settings, rng, session, deal);
    TableLayout layout;
    LayoutInputs inputs;
    inputs.window = WindowFromOuterSize(1920, 1080);
    LayoutTable(*state, layout, inputs);
    const SceneFlags flags;
    Scene scene;
    for (auto _ : bench) {
        RedrawTable(*state, layout, settings, flags, scene);
        benchmark::DoNotOptimize(scene.ops.data());
    }
    bench.counters["ops"] = static_cast<double>(scene.ops.size());
}
BENCHMARK(BM_RedrawTableSixPlayerDurak)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace karvolint
