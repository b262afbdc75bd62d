#include "core/sound/wave.h"

#include <algorithm>
#include <string>

#include "core/persist/binio.h"

namespace karvolint {

namespace {

constexpr std::size_t kTagBytes = 4;
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
// The extensible format carries its sample kind in an extension; its frames are laid out alike.
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint16_t kMostChannels = 32;
constexpr std::uint32_t kHighestSampleRate = 768000;

std::string Tag(ByteReader& reader)
{
    return reader.FixedText(kTagBytes);
}

// What the "fmt " chunk says about one sample frame.
struct FrameFormat {
    std::uint32_t sampleRate = 0;
    // Bytes per frame: all channels' samples of one instant.
    std::uint16_t frameBytes = 0;
};

// A frame format whose fields agree with each other, or nothing.
std::optional<FrameFormat> ReadFormat(ByteReader& reader)
{
    const std::uint16_t format = reader.U16();
    const std::uint16_t channels = reader.U16();
    const std::uint32_t sampleRate = reader.U32();
    reader.U32();  // the byte rate
    const std::uint16_t blockAlign = reader.U16();
    const std::uint16_t bitsPerSample = reader.U16();
    if (!reader.Ok() || (format != kFormatPcm && format != kFormatFloat && format != kFormatExtensible))
        return std::nullopt;
    if (channels == 0 || channels > kMostChannels || sampleRate == 0 || sampleRate > kHighestSampleRate)
        return std::nullopt;
    if (bitsPerSample == 0 || bitsPerSample % 8 != 0 || blockAlign != channels * (bitsPerSample / 8))
        return std::nullopt;
    return FrameFormat{sampleRate, blockAlign};
}

}  // namespace

std::optional<std::int64_t> WaveDurationMs(std::span<const std::uint8_t> bytes)
{
    ByteReader reader(bytes);
    const std::string riff = Tag(reader);
    reader.U32();
    const std::string wave = Tag(reader);
    if (!reader.Ok() || riff != "RIFF" || wave != "WAVE")
        return std::nullopt;
    std::optional<FrameFormat> format;
    while (reader.Remaining() >= 2 * kTagBytes) {
        const std::string id = Tag(reader);
        const std::uint32_t size = reader.U32();
        const std::size_t start = reader.Position();
        if (id == "fmt ") {
            format = ReadFormat(reader);
            if (!format)
                return std::nullopt;
        } else if (id == "data") {
            if (!format)
                return std::nullopt;
            const std::uint64_t present = std::min<std::uint64_t>(size, reader.Remaining());
            const std::uint64_t frames = present / format->frameBytes;
            return static_cast<std::int64_t>(frames * 1000 / format->sampleRate);
        }
        // Chunks are padded to an even length; a size that runs past the end ends the search.
        const std::uint64_t next = static_cast<std::uint64_t>(start) + size + (size & 1u);
        if (next > bytes.size())
            return std::nullopt;
        reader.Seek(static_cast<std::size_t>(next));
    }
    return std::nullopt;
}

std::int64_t HeldPhraseMs(std::span<const std::uint8_t> bytes)
{
    const std::optional<std::int64_t> duration = WaveDurationMs(bytes);
    return duration ? std::clamp<std::int64_t>(*duration, 0, kLongestHeldPhraseMs) : 0;
}

}  // namespace karvolint
