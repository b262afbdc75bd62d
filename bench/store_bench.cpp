// The settings store opens and closes properties.dat for every operation; these measure the
// operations that the program runs most often or while the user waits.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/persist/store.h"

namespace karvolint {
namespace {

namespace fs = std::filesystem;

// A fresh data folder under the temporary folder, removed when the benchmark ends.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "karvolint-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        path_ = pattern;
    }
    ~ScratchFolder() { fs::remove_all(path_); }
    const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

void BM_WriteSetting(benchmark::State& state)
{
    const ScratchFolder folder;
    const SettingsStore store(folder.Path());
    StoreMemory memory;
    store.Prepare();
    int value = 0;
    for (auto _ : state) {
        const StoreResult result = store.WriteSetting(memory, SettingId::WindowWidth, 600 + (++value % 400));
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_WriteSetting);

void BM_LoadAtStart(benchmark::State& state)
{
    const ScratchFolder folder;
    const SettingsStore store(folder.Path());
    store.Prepare();
    for (auto _ : state) {
        StoreMemory memory;
        const StoreResult result = LoadAtStart(store, memory);
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(memory);
    }
}
BENCHMARK(BM_LoadAtStart);

void BM_RepairSettingsOnACleanFile(benchmark::State& state)
{
    const ScratchFolder folder;
    const SettingsStore store(folder.Path());
    const StoreMemory memory;
    store.Prepare();
    for (auto _ : state) {
        const RepairReport report = store.RepairSettings(memory);
        benchmark::DoNotOptimize(report);
    }
}
BENCHMARK(BM_RepairSettingsOnACleanFile);

// A whole-file rewrite, flushed to the disk: what every statistics save and snapshot costs.
void BM_SaveStatistics(benchmark::State& state)
{
    const ScratchFolder folder;
    const SettingsStore store(folder.Path());
    StoreMemory memory;
    store.Prepare();
    for (auto _ : state) {
        ++memory.statistics[3][0];
        const StoreResult result = store.SaveStatistics(memory);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_SaveStatistics);

}  // namespace
}  // namespace karvolint
