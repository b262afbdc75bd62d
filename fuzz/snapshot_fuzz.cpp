// Feeds arbitrary blocks to the saved-game reader. Whatever the bytes, reading must not crash or
// step outside its buffers; a record that is accepted must write back to the very same bytes, and a
// refused one must leave the state untouched.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

#include "core/persist/snapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace karvolint;
    // Most inputs are made whole records, so that the checks of every field are reached; the rest
    // try the sizes that must be refused.
    SnapshotBytes block{};
    std::memcpy(block.data(), data, std::min(size, block.size()));
    const std::span<const std::uint8_t> bytes =
        size % 16 == 0 ? std::span<const std::uint8_t>(data, size) : std::span<const std::uint8_t>(block);

    auto state = std::make_unique<GameState>();
    const auto before = std::make_unique<GameState>(*state);
    if (ReadSnapshot(bytes, *state)) {
        if (!(*state == *before))
            std::abort();
        return 0;
    }
    SnapshotBytes again = WriteSnapshot(*state);
    // The reserved bytes and UndoAvailable are not read back; everything else must be identical.
    for (std::size_t offset :
         {snapshot::kUndoAvailable, snapshot::kReserved1, snapshot::kReserved1 + 1, snapshot::kReserved2})
        again[offset] = bytes[offset];
    if (!std::equal(again.begin(), again.end(), bytes.begin()))
        std::abort();
    return 0;
}
