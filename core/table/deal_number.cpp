#include "core/table/deal_number.h"

#include <charconv>

#include "core/table/state.h"

namespace karvolint {

namespace {

// Where the number is kept: the mark, then the high and the low half, each as a signed 16-bit value.
constexpr int kKeptRow = kScoreSheetRows - 1;
constexpr int kMark = 0x4B4E;
constexpr int kMarkColumn = 0;
constexpr int kHighColumn = 1;
constexpr int kLowColumn = 2;

int ToSigned16(std::uint32_t half)
{
    return half >= 0x8000u ? static_cast<int>(half) - 0x10000 : static_cast<int>(half);
}

std::uint32_t FromSigned16(int value)
{
    return static_cast<std::uint32_t>(value) & 0xFFFFu;
}

}  // namespace

void KeepDealNumber(GameState& state, std::optional<DealNumber> number)
{
    auto& row = state.ScoreSheet[kKeptRow];
    row[kMarkColumn] = number ? kMark : 0;
    row[kHighColumn] = number ? ToSigned16(*number >> 16) : 0;
    row[kLowColumn] = number ? ToSigned16(*number & 0xFFFFu) : 0;
}

std::optional<DealNumber> KeptDealNumber(const GameState& state)
{
    const auto& row = state.ScoreSheet[kKeptRow];
    if (row[kMarkColumn] != kMark)
        return std::nullopt;
    return FromSigned16(row[kHighColumn]) << 16 | FromSigned16(row[kLowColumn]);
}

std::optional<DealNumber> ParseDealNumber(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    // Digits only: an unsigned number takes no sign, and a number past the largest is refused.
    DealNumber number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

}  // namespace karvolint
