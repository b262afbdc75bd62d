// Feeds arbitrary files to the open path of the saved games, as the open dialog hands them over.
// Whatever the bytes, nothing may crash; a refused file must leave the game on the table and the
// restart point untouched, and an accepted one must leave a position that saves and reads again.
// A game that opens is then played on through its engine with random moves, legal ones and now and
// then one the rules refuse, and after each the position must still be one that a save would open
// again: a file that passes the checks must never lead a later move past the end of a pile.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

#include "core/games/simulate.h"
#include "core/persist/saved_games.h"
#include "fuzz/scratch.h"

namespace {

using namespace karvolint;

struct Scratch {
    Scratch()
    {
        std::string pattern = (karvolint::fuzz::ScratchRoot() / "karvolint-savfuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        folder = pattern;
        store = std::make_unique<SettingsStore>(folder / "data");
        if (!LoadAtStart(*store, memory).Ok())
            std::abort();
        file = folder / "input.sav";
    }
    ~Scratch()
    {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::filesystem::path folder;
    std::filesystem::path file;
    std::unique_ptr<SettingsStore> store;
    StoreMemory memory;
};

// Enough moves to reach the discards, takes and refills of several bouts.
constexpr int kMovesAfterOpen = 300;

// Plays on from the opened position with the random seat; every position on the way must still open
// as a saved game.
void PlayOn(GameState& state, const Settings& settings, std::size_t seed)
{
    SimulationOptions options;
    options.policy = SeatPolicy::Random;
    options.seed = static_cast<std::int64_t>(seed);
    options.settings = settings;
    const SimulationReport report = karvolint::PlayOn(state, options, kMovesAfterOpen);
    if (report.violations == 0)
        return;
    for (const std::string& problem : report.problems)
        std::cerr << problem << '\n';
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Scratch scratch;
    const SavedGamePlaces places{*scratch.store, scratch.memory};

    // Most inputs become whole records, so that every field check is reached; the rest keep their
    // own size and try the size checks.
    SnapshotBytes block{};
    std::memcpy(block.data(), data, std::min(size, block.size()));
    {
        std::ofstream out(scratch.file, std::ios::binary | std::ios::trunc);
        if (size % 16 == 0)
            out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        else
            out.write(reinterpret_cast<const char*>(block.data()),
                      static_cast<std::streamsize>(block.size()));
    }

    auto state = std::make_unique<GameState>();
    state->KeySlot = size % 3 == 0 ? kNoSlot : 0;
    const auto before = std::make_unique<GameState>(*state);
    SnapshotBytes restartBefore{};
    scratch.store->ReadSnapshotSlot(scratch.memory, SnapshotSlot::Restart, restartBefore);

    const LoadResult result =
        LoadSnapshot(*state, SnapshotSource::ChosenFile, places,
                     {.netRole = static_cast<int>(size % 3) - 1, .chosenFile = scratch.file});
    if (!result.ok) {
        SnapshotBytes restartAfter{};
        scratch.store->ReadSnapshotSlot(scratch.memory, SnapshotSlot::Restart, restartAfter);
        if (result.message != kMessageCannotOpen || !(*state == *before) || restartAfter != restartBefore)
            std::abort();
        return 0;
    }
    if (state->UndoAvailable || state->RestartAvailable || !state->GameOnTable)
        std::abort();
    auto again = std::make_unique<GameState>();
    if (ReadSnapshot(WriteSnapshot(*state), *again))
        std::abort();
    TableLayout layout;
    LayoutTable(*state, layout, {});
    KeySlotPointer(*state, layout);
    PlayOn(*state, scratch.memory.settings,
           std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(data), size)));
    return 0;
}
