// Feeds arbitrary bytes to the wave header reader: the voices folder is outside input, and a
// broken or hostile file must only ever give no length.
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/sound/wave.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto duration = karvolint::WaveDurationMs(std::span<const std::uint8_t>(data, size));
    if (duration && *duration < 0)
        __builtin_trap();
    return 0;
}
