// NewDeal runs before every deal and the snapshot is written before every move of the user, so
// both must stay far below what a user could notice.

#include <benchmark/benchmark.h>

#include <memory>

#include "core/games/catalogue.h"
#include "core/persist/snapshot.h"
#include "core/table/new_deal.h"

namespace karvolint {
namespace {

// Plain Durak, two players, default settings but for the shuffle passes.
void BM_NewDealDurak(benchmark::State& bench)
{
    Settings settings;
    settings.ShufflePasses = static_cast<std::int16_t>(bench.range(0));
    auto state = std::make_unique<GameState>();
    Rng rng;
    DealSession session;
    std::int64_t seed = 0;
    for (auto _ : bench) {
        state->GameId = kDurakSimple;
        state->GameVariant = 0;
        NewDeal(*state, settings, rng, session, NewDealInputs{++seed});
        benchmark::DoNotOptimize(state->Piles);
    }
}
BENCHMARK(BM_NewDealDurak)->Arg(600)->Arg(100)->Unit(benchmark::kMicrosecond);

std::unique_ptr<GameState> DealtState()
{
    auto state = std::make_unique<GameState>();
    Settings settings;
    Rng rng;
    DealSession session;
    NewDeal(*state, settings, rng, session, NewDealInputs{12345});
    return state;
}

void BM_WriteSnapshot(benchmark::State& bench)
{
    const auto state = DealtState();
    for (auto _ : bench) {
        SnapshotBytes bytes = WriteSnapshot(*state);
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_WriteSnapshot)->Unit(benchmark::kMicrosecond);

void BM_ReadSnapshot(benchmark::State& bench)
{
    const auto state = DealtState();
    const SnapshotBytes bytes = WriteSnapshot(*state);
    auto target = std::make_unique<GameState>();
    for (auto _ : bench) {
        benchmark::DoNotOptimize(ReadSnapshot(bytes, *target));
    }
}
BENCHMARK(BM_ReadSnapshot)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace karvolint
