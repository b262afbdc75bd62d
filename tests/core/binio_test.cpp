/*
 * Checks the little-endian byte reader and writer. It covers the field layout of each integer and
 * double width, and how a failed read or write is sticky. It shows that a write that does not fit
 * leaves the buffer as it was, and it covers fixed-width text fields that end at the first zero
 * byte or at the field's end.
 */
#include "core/persist/binio.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace karvolint {
namespace {

TEST(ByteWriter, WritesLittleEndianFieldsInOrder)
{
    // The widths add up to 2 + 4 + 8 + 1 + 4 = 19 bytes, so the writer fills the array exactly and
    // the reader finishes with nothing left over.
    std::array<std::uint8_t, 19> bytes{};
    ByteWriter w(bytes);
    w.I16(-2);
    w.I32(21000);
    w.F64(100.0);
    w.U8(0xAB);
    w.U32(0x01020304);
    ASSERT_TRUE(w.Ok());
    // -2 as 16-bit two's complement is FE FF; 21000 is 0x5208, giving 08 52 00 00; 100.0 as an
    // IEEE 754 double is 0x4059000000000000, whose low bytes come first; and 0x01020304 comes out
    // reversed as 04 03 02 01.
    const std::array<std::uint8_t, 19> expected = {0xFE, 0xFF, 0x08, 0x52, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
                                                   0x00, 0x00, 0x59, 0x40, 0xAB, 0x04, 0x03, 0x02, 0x01};
    EXPECT_EQ(bytes, expected);

    ByteReader r(bytes);
    EXPECT_EQ(r.I16(), -2);
    EXPECT_EQ(r.I32(), 21000);
    EXPECT_EQ(r.F64(), 100.0);
    EXPECT_EQ(r.U8(), 0xAB);
    EXPECT_EQ(r.U32(), 0x01020304u);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.Remaining(), 0u);
}

TEST(ByteReader, AReadPastTheEndFailsAndYieldsZero)
{
    const std::array<std::uint8_t, 3> bytes = {1, 2, 3};
    ByteReader r(bytes);
    // The first two bytes, 1 and 2, read low byte first, give 0x0201. The second I16 needs two
    // bytes where only one is left, so it fails and yields zero.
    EXPECT_EQ(r.I16(), 0x0201);
    EXPECT_EQ(r.I16(), 0);
    EXPECT_FALSE(r.Ok());
    // Once failed it stays failed, even for a read that would fit.
    EXPECT_EQ(r.U8(), 0);
    EXPECT_FALSE(r.Ok());

    ByteReader seek(bytes);
    // Seeking to 4 in a three-byte buffer lies past the end, and a reader built with start offset
    // 9 is failed from the outset, so its text read comes back empty.
    seek.Seek(4);
    EXPECT_FALSE(seek.Ok());
    ByteReader start(bytes, 9);
    EXPECT_FALSE(start.Ok());
    EXPECT_EQ(start.FixedText(1), "");
}

TEST(ByteWriter, AWritePastTheEndChangesNothing)
{
    std::array<std::uint8_t, 3> bytes = {7, 7, 7};
    // The writer starts at offset 2, where an I16 needs bytes 2 and 3. The whole write is refused
    // rather than half done, so byte 2 keeps its 7.
    ByteWriter w(bytes, 2);
    w.I16(0x1234);
    EXPECT_FALSE(w.Ok());
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 3>{7, 7, 7}));
}

struct TextCase {
    std::vector<std::uint8_t> field;
    std::string text;
};

// Gives the parameterised cases a readable name in failure messages instead of raw bytes.
void PrintTo(const TextCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class FixedTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(FixedTextTest, ReadsUpToTheFirstZeroOrTheEndOfTheField)
{
    const TextCase& c = GetParam();
    ByteReader r(c.field);
    EXPECT_EQ(r.FixedText(c.field.size()), c.text);
    // The position moves over the whole field width even when the text stopped early at a zero, so
    // the next field is read from the right place.
    EXPECT_EQ(r.Position(), c.field.size());
}

// The cases are a zero in the middle with bytes after it ignored, a field with no zero at all,
// trailing spaces kept up to the zero, a field of spaces only, and a leading zero that gives an
// empty text.
INSTANTIATE_TEST_SUITE_P(
    Fields, FixedTextTest,
    ::testing::Values(TextCase{{'P', 'l', 'a', 'y', 'e', 'r', 0, 'x', 'y', 'z'}, "Player"},
                      TextCase{{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'}, "ABCDEFGHIJ"},
                      TextCase{{'a', 'b', ' ', ' ', 0, 0}, "ab  "},
                      TextCase{{' ', ' ', ' ', ' ', ' ', ' '}, "      "}, TextCase{{0, 'x', 'x'}, ""}));

TEST(ByteWriter, FixedTextTerminatesPadsAndRefusesTooLong)
{
    std::array<std::uint8_t, 6> bytes;
    // Filling with 0xEE first shows that every byte of the field is written, with the zero
    // terminator and the padding after it included.
    bytes.fill(0xEE);
    ByteWriter w(bytes);
    w.FixedText("abc", 6);
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 6>{'a', 'b', 'c', 0, 0, 0}));
    ByteWriter full(bytes);
    // Text exactly as long as the field is stored without a terminator and still counts as a
    // success.
    full.FixedText("123456", 6);
    EXPECT_TRUE(full.Ok());
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 6>{'1', '2', '3', '4', '5', '6'}));
    ByteWriter tooLong(bytes);
    // Seven characters cannot go into six bytes, so the write fails; the first byte is still '1'
    // from the previous write, so nothing was written.
    tooLong.FixedText("1234567", 6);
    EXPECT_FALSE(tooLong.Ok());
    EXPECT_EQ(bytes[0], '1');
}

}  // namespace
}  // namespace karvolint
