#include "core/sound/wave.h"

#include <algorithm>
#include <string>

#include "core/persist/binio.h"

namespace karvolint {

namespace {

constexpr std::size_t kTagBytes = 4;
// Format tag, channels, sample rate, then the bytes per second.
constexpr std::size_t kByteRateOffset = 8;

std::string Tag(ByteReader& reader)
{
    return reader.FixedText(kTagBytes);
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
    std::optional<std::uint32_t> byteRate;
    while (reader.Remaining() >= 2 * kTagBytes) {
        const std::string id = Tag(reader);
        const std::uint32_t size = reader.U32();
        const std::size_t start = reader.Position();
        if (id == "fmt ") {
            reader.Skip(kByteRateOffset);
            byteRate = reader.U32();
            if (!reader.Ok())
                return std::nullopt;
        } else if (id == "data") {
            if (!byteRate || *byteRate == 0)
                return std::nullopt;
            const std::uint64_t present = std::min<std::uint64_t>(size, reader.Remaining());
            return static_cast<std::int64_t>(present * 1000 / *byteRate);
        }
        // Chunks are padded to an even length; a size that runs past the end ends the search.
        const std::uint64_t next = static_cast<std::uint64_t>(start) + size + (size & 1u);
        if (next > bytes.size())
            return std::nullopt;
        reader.Seek(static_cast<std::size_t>(next));
    }
    return std::nullopt;
}

}  // namespace karvolint
