#pragma once
// The length of a wave file, read from its header, so that a synchronous phrase can hold the
// timeline for as long as it sounds.

#include <cstdint>
#include <optional>
#include <span>

namespace karvolint {

// The playing time in whole milliseconds of a RIFF/WAVE file: the size of its "data" chunk over the
// bytes per second of its "fmt " chunk. A data chunk that claims more bytes than the file holds (as
// streaming writers leave it) counts only the bytes present. Nothing for bytes that are no wave file
// or give no rate.
std::optional<std::int64_t> WaveDurationMs(std::span<const std::uint8_t> bytes);

}  // namespace karvolint
