/*
 * Converts between Windows-1251 bytes and UTF-8. Decoding maps each byte directly, ASCII as itself
 * and 0x80..0xFF through kHighHalf, then writes it as UTF-8, so it cannot fail. Encoding walks the
 * UTF-8 one code point at a time through NextCodePoint and looks each one up with EncodeOne. It
 * gives up on the whole text at the first point that is malformed or has no byte.
 */
#include "core/text/cp1251.h"

#include <array>
#include <cstdint>

namespace karvolint {

namespace {

// EncodeOne refuses this value, so a U+FFFD in the input fails the encoding instead of turning
// into the table's unassigned byte.
constexpr char32_t kNoCharacter = 0xFFFD;

// Unicode of the bytes 0x80..0xFF; 0x00..0x7F are ASCII.
// clang-format off
constexpr std::array<char32_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0xC0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0xC8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0xD0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0xD8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xE0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xE8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xF0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xF8
};
// clang-format on

void AppendUtf8(std::string& out, char32_t c)
{
    // Three bytes at most suffice because every value in kHighHalf is below 0x10000; for example
    // U+0410 gives 0xC0 | 0x10 and 0x80 | 0x10, the bytes D0 90.
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one code point at `pos` and advances past it; nothing for a malformed, overlong or
// surrogate sequence.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& pos)
{
    const auto lead = static_cast<std::uint8_t>(text[pos]);
    int length = 0;
    char32_t c = 0;
    if (lead < 0x80) {
        ++pos;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        c = lead & 0x07;
    } else {
        return std::nullopt;
    }
    // The lead byte promises `length` bytes; checking the rest of the view first keeps the
    // continuation reads inside it.
    if (text.size() - pos < static_cast<std::size_t>(length))
        return std::nullopt;
    for (int i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[pos + static_cast<std::size_t>(i)]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // Indexed by length; a value below the smallest for its length is an overlong form, so C0 80,
    // which decodes to 0, is refused.
    constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kSmallest[static_cast<std::size_t>(length)] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return std::nullopt;
    }
    pos += static_cast<std::size_t>(length);
    return c;
}

std::optional<char> EncodeOne(char32_t c)
{
    if (c < 0x80)
        return static_cast<char>(c);
    // A linear search of the 128 entries, since there is no reverse table.
    for (std::size_t i = 0; i < kHighHalf.size(); ++i) {
        if (kHighHalf[i] == c && c != kNoCharacter)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

}  // namespace

std::string Cp1251ToUtf8(std::string_view bytes)
{
    std::string out;
    // Cyrillic letters take two UTF-8 bytes each; a few punctuation marks take three, and then the
    // string simply grows past this reserve.
    out.reserve(bytes.size() * 2);
    for (const char byte : bytes) {
        const auto b = static_cast<std::uint8_t>(byte);
        AppendUtf8(out, b < 0x80 ? char32_t{b} : kHighHalf[b - 0x80u]);
    }
    return out;
}

std::optional<std::string> Utf8ToCp1251(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    std::size_t pos = 0;
    // Any failure returns nothing at once, so a partly converted string is never handed back.
    while (pos < utf8.size()) {
        const std::optional<char32_t> c = NextCodePoint(utf8, pos);
        if (!c)
            return std::nullopt;
        const std::optional<char> byte = EncodeOne(*c);
        if (!byte)
            return std::nullopt;
        out += *byte;
    }
    return out;
}

}  // namespace karvolint
