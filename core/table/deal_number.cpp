#include "core/table/deal_number.h"

#include <charconv>

namespace karvolint {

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
