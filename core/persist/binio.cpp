/*
 * Reads and writes little-endian integers, doubles and fixed-width text at a moving position in a
 * byte span. Every read or write first claims its bytes through TakeFrom. Once a claim runs past
 * the end, the reader or writer is failed for good. After that, reads yield zero or empty values
 * and writes leave the span untouched.
 */
#include "core/persist/binio.h"

#include <algorithm>
#include <bit>

namespace karvolint {

namespace {

// Bytes are folded from the last to the first, so {0x34, 0x12} gives 0x1234. An empty span gives
// 0.
std::uint64_t ReadLittle(std::span<const std::uint8_t> bytes)
{
    std::uint64_t value = 0;
    for (std::size_t i = bytes.size(); i > 0; --i)
        value = (value << 8) | bytes[i - 1];
    return value;
}

// Lowest byte first: 0x1234 into two bytes writes 0x34, then 0x12.
void WriteLittle(std::span<std::uint8_t> out, std::uint64_t value)
{
    for (std::uint8_t& byte : out) {
        byte = static_cast<std::uint8_t>(value & 0xFF);
        value >>= 8;
    }
}

// The next `count` bytes from `position`, or an empty span and a failed state when they are not all
// there; a failed reader or writer takes nothing more.
template <typename Byte>
std::span<Byte> TakeFrom(std::span<Byte> bytes, std::size_t& position, bool& ok, std::size_t count)
{
    // Comparing count with the room left, rather than position plus count with the size, keeps a
    // huge count from overflowing. While ok holds, position never exceeds the size, so the
    // subtraction cannot wrap.
    if (!ok || count > bytes.size() - position) {
        ok = false;
        return {};
    }
    const auto taken = bytes.subspan(position, count);
    position += count;
    return taken;
}

}  // namespace

// A start past the end makes the reader failed from the outset.
ByteReader::ByteReader(std::span<const std::uint8_t> bytes, std::size_t position)
    : bytes_(bytes), position_(position), ok_(position <= bytes.size())
{
}

std::span<const std::uint8_t> ByteReader::Take(std::size_t count)
{
    return TakeFrom(bytes_, position_, ok_, count);
}

std::uint8_t ByteReader::U8()
{
    return static_cast<std::uint8_t>(ReadLittle(Take(1)));
}
std::uint16_t ByteReader::U16()
{
    return static_cast<std::uint16_t>(ReadLittle(Take(2)));
}
std::int16_t ByteReader::I16()
{
    // The conversion is two's complement, so the bytes FF FF read as -1.
    return static_cast<std::int16_t>(U16());
}
std::uint32_t ByteReader::U32()
{
    return static_cast<std::uint32_t>(ReadLittle(Take(4)));
}
std::int32_t ByteReader::I32()
{
    return static_cast<std::int32_t>(U32());
}
double ByteReader::F64()
{
    // bit_cast takes the stored bits as they are, so a double written by F64 reads back unchanged.
    return std::bit_cast<double>(ReadLittle(Take(8)));
}

void ByteReader::Bytes(std::span<std::uint8_t> out)
{
    const auto taken = Take(out.size());
    // A short read fills `out` with zeros rather than leaving it partly stale.
    if (taken.size() == out.size()) {
        std::copy(taken.begin(), taken.end(), out.begin());
    } else {
        std::fill(out.begin(), out.end(), std::uint8_t{0});
    }
}

std::string ByteReader::FixedText(std::size_t width)
{
    const auto field = Take(width);
    // The text ends at the first zero byte, or spans the whole field when there is none. The full
    // width is consumed either way.
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    return std::string(field.begin(), end);
}

void ByteReader::Skip(std::size_t count)
{
    Take(count);
}

void ByteReader::Seek(std::size_t position)
{
    // Seeking exactly to the end is allowed. Seek never clears an earlier failure.
    if (position > bytes_.size()) {
        ok_ = false;
        return;
    }
    position_ = position;
}

ByteWriter::ByteWriter(std::span<std::uint8_t> bytes, std::size_t position)
    : bytes_(bytes), position_(position), ok_(position <= bytes.size())
{
}

std::span<std::uint8_t> ByteWriter::Take(std::size_t count)
{
    return TakeFrom(bytes_, position_, ok_, count);
}

void ByteWriter::U8(std::uint8_t value)
{
    WriteLittle(Take(1), value);
}
void ByteWriter::U16(std::uint16_t value)
{
    WriteLittle(Take(2), value);
}
void ByteWriter::I16(std::int16_t value)
{
    U16(static_cast<std::uint16_t>(value));
}
void ByteWriter::U32(std::uint32_t value)
{
    WriteLittle(Take(4), value);
}
void ByteWriter::I32(std::int32_t value)
{
    U32(static_cast<std::uint32_t>(value));
}
void ByteWriter::F64(double value)
{
    WriteLittle(Take(8), std::bit_cast<std::uint64_t>(value));
}

void ByteWriter::Bytes(std::span<const std::uint8_t> data)
{
    const auto out = Take(data.size());
    // A failed claim writes nothing.
    if (out.size() == data.size())
        std::copy(data.begin(), data.end(), out.begin());
}

void ByteWriter::Fill(std::uint8_t value, std::size_t count)
{
    const auto out = Take(count);
    std::fill(out.begin(), out.end(), value);
}

void ByteWriter::FixedText(std::string_view text, std::size_t width)
{
    // Text that does not fit fails the writer before any bytes are claimed, so no partial text is
    // written.
    if (text.size() > width) {
        ok_ = false;
        return;
    }
    const auto out = Take(width);
    if (out.size() != width)
        return;
    const auto end = std::transform(text.begin(), text.end(), out.begin(),
                                    [](char c) { return static_cast<std::uint8_t>(c); });
    // The rest of the field is padded with zeros: "ab" in width 4 gives a, b, 0, 0.
    std::fill(end, out.end(), std::uint8_t{0});
}

void ByteWriter::Seek(std::size_t position)
{
    if (position > bytes_.size()) {
        ok_ = false;
        return;
    }
    position_ = position;
}

}  // namespace karvolint
