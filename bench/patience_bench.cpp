// A drag over a patience table answers every pointer move: the hit test under the pointer and the
// move of the dragged run's picture must together stay far below a frame (50 microseconds at most).
// The greedy deal shows what the simulations and the solver pay for one game played to its end.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/games/catalogue.h"
#include "core/games/patience/pile_roles.h"
#include "core/games/simulate.h"
#include "core/table/hit_kit.h"
#include "core/table/layout.h"
#include "core/table/new_deal.h"
#include "core/table/pointer.h"

namespace karvolint {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;

// A dealt Kosynka laid out for the window, with the open card of the longest column lifted and
// the pointer sweeping the table as the user drags it about.
void BM_KosynkaDragFrame(benchmark::State& bench)
{
    auto state = std::make_unique<GameState>();
    state->GameId = kScarf;
    Settings settings;
    Rng rng(1);
    DealSession session;
    NewDeal(*state, settings, rng, session, NewDealInputs{1});
    TableLayout layout;
    LayoutInputs inputs;
    inputs.window = WindowFromOuterSize(kWidth, kHeight);
    LayoutTable(*state, layout, inputs);
    PointerState pointer;
    const PointerFacts facts = PointerFactsFor(settings, kNoNetRole);
    Stage stage;
    TableCommand command{*state, pointer, layout, facts, stage, nullptr, {}};
    state->SelectedPile = patience::kKosynkaLastColumn;
    state->SelectedSlot = TopSlot(*state, patience::kKosynkaLastColumn);
    const int startX = PlaceX(*state, state->SelectedPile, state->SelectedSlot) + 5;
    const int startY = PlaceY(*state, state->SelectedPile, state->SelectedSlot) + 5;
    if (!StartDrag(*state, pointer, startX, startY)) {
        bench.SkipWithError("the card could not be lifted");
        return;
    }
    PointerEvent event;
    event.x = startX;
    event.y = startY;
    for (auto _ : bench) {
        event.x = (event.x + 37) % kWidth;
        event.y = (event.y + 23) % kHeight;
        benchmark::DoNotOptimize(PointerMove(command, event));
    }
}
BENCHMARK(BM_KosynkaDragFrame)->Unit(benchmark::kMicrosecond);

// One Kosynka deal dealt and played to its end by the greedy player, a new deal each time.
void BM_KosynkaGreedyDeal(benchmark::State& bench)
{
    SimulationOptions options;
    options.game = kScarf;
    options.deals = 1;
    options.policy = SeatPolicy::Greedy;
    options.check = SimulationCheck::None;
    for (auto _ : bench) {
        ++options.seed;
        benchmark::DoNotOptimize(Simulate(options));
    }
}
BENCHMARK(BM_KosynkaGreedyDeal)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace karvolint
