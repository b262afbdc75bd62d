#pragma once
// The one little-endian reader and writer behind every file and wire format of the program. Formats
// are read and written field by field through these, never by copying a struct, so the bytes on
// disk do not depend on the compiler's layout.
//
// Both work on a fixed span of bytes and never step outside it: a read or write that would cross the
// end does nothing, yields zero, and leaves the object failed, so a caller checks Ok() once after a
// run of fields.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace karvolint {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes, std::size_t position = 0);

    std::uint8_t U8();
    std::int16_t I16();
    std::uint16_t U16();
    std::int32_t I32();
    std::uint32_t U32();
    double F64();
    // Copies the next out.size() bytes.
    void Bytes(std::span<std::uint8_t> out);
    // A fixed-width text field: its bytes up to the first zero byte or the end of the field. The
    // whole field is consumed either way.
    std::string FixedText(std::size_t width);
    void Skip(std::size_t count);
    void Seek(std::size_t position);

    bool Ok() const { return ok_; }
    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return ok_ ? bytes_.size() - position_ : 0; }

private:
    // The next `count` bytes, or an empty span (and the reader failed) when they are not all there.
    std::span<const std::uint8_t> Take(std::size_t count);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_;
    bool ok_;
};

class ByteWriter {
public:
    explicit ByteWriter(std::span<std::uint8_t> bytes, std::size_t position = 0);

    void U8(std::uint8_t value);
    void I16(std::int16_t value);
    void U16(std::uint16_t value);
    void I32(std::int32_t value);
    void U32(std::uint32_t value);
    void F64(double value);
    void Bytes(std::span<const std::uint8_t> data);
    void Fill(std::uint8_t value, std::size_t count);
    // A fixed-width text field: the text, then a zero byte when it is shorter than the field, then
    // zero bytes to the end of the field. A text longer than the field fails the writer and writes
    // nothing, because cutting a name silently would change it.
    void FixedText(std::string_view text, std::size_t width);
    void Seek(std::size_t position);

    bool Ok() const { return ok_; }
    std::size_t Position() const { return position_; }

private:
    std::span<std::uint8_t> Take(std::size_t count);

    std::span<std::uint8_t> bytes_;
    std::size_t position_;
    bool ok_;
};

}  // namespace karvolint
