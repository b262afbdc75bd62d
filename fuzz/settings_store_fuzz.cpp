// Feeds arbitrary bytes to the settings store as properties.dat and runs the load at start, the
// per-player reads and the repair on them. The file lives in memory (/dev/shm) where it can. Whatever the
// bytes, nothing may crash or read outside its buffers, and the file left behind must have the size the next
// start accepts.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "core/persist/store.h"
#include "fuzz/scratch.h"

namespace {

namespace fs = std::filesystem;

// The scratch folder lives as long as the process, and is never destroyed before the exit handler
// that removes it from the disk (libFuzzer leaves through exit()).
const fs::path& Folder()
{
    static const fs::path* const folder = [] {
        std::string pattern = (karvolint::fuzz::ScratchRoot() / "karvolint-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            std::abort();
        return new fs::path(pattern);
    }();
    static const bool removedAtExit = std::atexit([] { fs::remove_all(*folder); }) == 0;
    (void)removedAtExit;
    return *folder;
}

// Writes the bytes as properties.dat and runs what the program runs on it: the load at start, the
// per-player reads and the repair.
void RunStore(std::span<const std::uint8_t> bytes)
{
    using namespace karvolint;
    const fs::path& folder = Folder();
    {
        std::ofstream file(folder / "properties.dat", std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    const SettingsStore store(folder);
    StoreMemory memory;
    LoadAtStart(store, memory);
    store.ReadPartners(memory);
    SnapshotBytes snapshot{};
    store.ReadSnapshotSlot(memory, SnapshotSlot::Undo, snapshot);
    ReloadStore(store, memory);
    store.RepairSettings(memory);
    if (fs::file_size(folder / "properties.dat") != kPropertiesFileBytes)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace karvolint;
    const std::span<const std::uint8_t> bytes(data, size);
    // As given: almost always the wrong size, which the opening check only measures before it keeps
    // the file aside and makes a fresh one; one size in 64 is enough to keep that path in the run.
    if (size % 64 == 0 || size == kPropertiesFileBytes)
        RunStore(bytes);
    // Laid over a fresh file from an offset that the first bytes choose, so that damaged values of
    // every kind reach the loads and the repair through a file of the right size. The fresh image
    // is made once and copied into a buffer that lives as long as the run.
    static const PropertiesImage fresh = FreshPropertiesImage();
    static PropertiesImage image;
    image = fresh;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < std::min<std::size_t>(size, 3); ++i)
        offset = (offset << 8) | data[i];
    offset %= image.size();
    const std::size_t count = std::min(size, image.size() - offset);
    std::copy_n(data, count, image.begin() + static_cast<std::ptrdiff_t>(offset));
    RunStore(image);
    // The pure parsers straight on the raw bytes, whatever their length.
    ParsePlayersHeader(bytes);
    ParseSettingsBlock(bytes);
    ParseStatistics(bytes);
    ParsePartners(bytes);
    return 0;
}
