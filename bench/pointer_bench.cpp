// The hit test runs on every pointer move over the table; it must cost well under a microsecond.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/table/layout.h"
#include "core/table/new_deal.h"
#include "core/table/pointer.h"

namespace karvolint {
namespace {

// A fresh deal of the game at 1920 x 1080, with the pointer sweeping the table.
void BM_HitTest(benchmark::State& bench)
{
    auto state = std::make_unique<GameState>();
    state->GameId = static_cast<int>(bench.range(0));
    Settings settings;
    Rng rng(1);
    DealSession session;
    NewDeal(*state, settings, rng, session, {});
    TableLayout layout;
    LayoutInputs inputs;
    inputs.window = WindowFromOuterSize(1920, 1080);
    LayoutTable(*state, layout, inputs);
    PointerState pointer;
    const PointerFacts facts = PointerFactsFor(settings, kNoNetRole);
    int x = 0;
    int y = 0;
    for (auto _ : bench) {
        x = (x + 37) % 1920;
        y = (y + 23) % 1000;
        benchmark::DoNotOptimize(HitTest(*state, pointer, layout, facts, x, y));
    }
}
// Durak, Kosynka and Spider.
BENCHMARK(BM_HitTest)->Arg(kDurakSimple)->Arg(kScarf)->Arg(kSpider)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace karvolint
