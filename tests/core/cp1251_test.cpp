/*
 * Tests the conversion between UTF-8 and the CP1251 single-byte code page in both directions.
 * Texts CP1251 can hold are checked as exact round trips. Text it cannot hold, or text that is not
 * well-formed UTF-8, must make the encoder return nullopt instead of a partial result.
 */
#include "core/text/cp1251.h"

#include <gtest/gtest.h>

namespace karvolint {
namespace {

struct CodecCase {
    std::string utf8;
    std::string cp1251;
};

// Prints a case as its UTF-8 text in failure output.
void PrintTo(const CodecCase& c, std::ostream* os)
{
    *os << c.utf8;
}

class Cp1251RoundTrip : public ::testing::TestWithParam<CodecCase> {};

TEST_P(Cp1251RoundTrip, EncodesAndDecodesBothWays)
{
    const CodecCase& c = GetParam();
    // The same pair is checked both ways, so decoding must give back exactly the text each byte
    // came from.
    EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251);
    EXPECT_EQ(Cp1251ToUtf8(c.cp1251), c.utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Cp1251RoundTrip,
    ::testing::Values(CodecCase{"Player", "Player"}, CodecCase{"", ""}, CodecCase{"Вася", "\xC2\xE0\xF1\xFF"},
                      CodecCase{"Ёжик ё", "\xA8\xE6\xE8\xEA \xB8"}, CodecCase{"АЯая", "\xC0\xDF\xE0\xFF"},
                      CodecCase{"№ € „", "\xB9 \x88 \x84"}, CodecCase{"Її Ґґ", "\xAF\xBF \xA5\xB4"}));

class Cp1251Refuses : public ::testing::TestWithParam<std::string> {};

TEST_P(Cp1251Refuses, TextItCannotCarry)
{
    EXPECT_EQ(Utf8ToCp1251(GetParam()), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Texts, Cp1251Refuses,
                         ::testing::Values(std::string("Jürgen"), std::string("日本"),
                                           std::string("a\xF0\x9F\x83\x8F"),
                                           std::string("\xFF"),            // not UTF-8 at all
                                           std::string("\xC3"),            // cut off
                                           std::string("\xC0\x80"),        // overlong zero
                                           std::string("\xED\xA0\x80"),    // surrogate
                                           std::string("\xEF\xBF\xBD")));  // the replacement character

TEST(Cp1251, TheByteWithoutACharacterDecodesVisibly)
{
    // A CP1251 byte without a character decodes to the replacement character instead of vanishing.
    // The encoder refuses that character, so such text does not round-trip.
    EXPECT_EQ(Cp1251ToUtf8("a\x98"), "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace karvolint
