// The undo snapshot is written before every move of the user, and opening a saved game keeps the
// user waiting: the first should stay within 200 µs, the second, validation included, within 1 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "core/persist/saved_games.h"
#include "core/table/new_deal.h"

namespace karvolint {
namespace {

namespace fs = std::filesystem;

// A data folder with a fresh store and a dealt game of Durak, removed when the benchmark ends.
class SavedGameScene {
public:
    SavedGameScene()
    {
        std::string pattern = (fs::temp_directory_path() / "karvolint-bench-saves-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        folder_ = pattern;
        store_ = std::make_unique<SettingsStore>(folder_ / "data");
        if (!LoadAtStart(*store_, memory_).Ok())
            std::abort();
        state_ = std::make_unique<GameState>();
        Rng rng(7);
        DealSession session;
        if (!NewDeal(*state_, memory_.settings, rng, session, {.seed = 7}).dealt)
            std::abort();
    }
    ~SavedGameScene() { fs::remove_all(folder_); }

    SavedGamePlaces Places() const { return {*store_, memory_}; }
    GameState& State() { return *state_; }
    fs::path File(const char* name) const { return folder_ / name; }

private:
    fs::path folder_;
    std::unique_ptr<SettingsStore> store_;
    StoreMemory memory_;
    std::unique_ptr<GameState> state_;
};

void BM_SaveUndo(benchmark::State& state)
{
    SavedGameScene scene;
    for (auto _ : state) {
        const SaveResult result = SaveUndo(scene.State(), scene.Places());
        if (!result.ok)
            state.SkipWithError(result.reason.c_str());
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_SaveUndo)->Unit(benchmark::kMicrosecond);

void BM_OpenSavedGame(benchmark::State& state)
{
    SavedGameScene scene;
    const fs::path file = scene.File("game.sav");
    if (!SaveSnapshot(scene.State(), SnapshotTarget::ChosenFile, scene.Places(), file).ok)
        std::abort();
    for (auto _ : state) {
        const LoadResult result =
            LoadSnapshot(scene.State(), SnapshotSource::ChosenFile, scene.Places(), {.chosenFile = file});
        if (!result.ok)
            state.SkipWithError(result.reason.c_str());
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_OpenSavedGame)->Unit(benchmark::kMicrosecond);

void BM_UndoMove(benchmark::State& state)
{
    SavedGameScene scene;
    if (!SaveUndo(scene.State(), scene.Places()).ok)
        std::abort();
    for (auto _ : state) {
        const LoadResult result = LoadSnapshot(scene.State(), SnapshotSource::Undo, scene.Places());
        if (!result.ok)
            state.SkipWithError(result.reason.c_str());
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_UndoMove)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace karvolint
