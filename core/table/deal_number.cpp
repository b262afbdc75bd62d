#include "core/table/deal_number.h"

namespace karvolint {

std::optional<DealNumber> ParseDealNumber(std::string_view text)
{
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        // Checked at every digit, so that a long row of digits cannot wrap round.
        if (value > kLargestDealNumber)
            return std::nullopt;
    }
    return static_cast<DealNumber>(value);
}

}  // namespace karvolint
