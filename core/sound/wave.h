#pragma once
// The length of a wave file, read from its header, so that a synchronous phrase can hold the
// timeline for as long as it sounds.

#include <cstdint>
#include <optional>
#include <span>

namespace karvolint {

// The longest time a spoken phrase may hold the table. The program's phrases last a second or two;
// a file that claims more is damaged or not one of them, and the game must not wait on it.
inline constexpr std::int64_t kLongestHeldPhraseMs = 5000;

// The playing time in whole milliseconds of a RIFF/WAVE file of PCM or floating-point samples: the
// sample frames present in its "data" chunk over the sample rate of its "fmt " chunk. The byte rate
// that the header also states is not trusted, since nothing ties it to the samples. A data chunk
// that claims more bytes than the file holds (as streaming writers leave it) counts only the bytes
// present. Nothing for bytes that are no such wave file, or whose format gives no frame size or rate.
std::optional<std::int64_t> WaveDurationMs(std::span<const std::uint8_t> bytes);

// How long a synchronous phrase of these bytes holds the table: its length, at most
// kLongestHeldPhraseMs, and 0 for a file whose length is unknown.
std::int64_t HeldPhraseMs(std::span<const std::uint8_t> bytes);

}  // namespace karvolint
