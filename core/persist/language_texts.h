#pragma once
// The numbered interface texts of one language. Text N is entry N; a number the language file does
// not define holds the empty string.

#include <array>
#include <string>

namespace karvolint {

inline constexpr int kLanguageTextCount = 1300;

using LanguageTexts = std::array<std::string, kLanguageTextCount>;

// Text n, or the empty string for a number outside 0..1299.
inline const std::string& Text(const LanguageTexts& texts, int n)
{
    static const std::string kEmpty;
    return n >= 0 && n < kLanguageTextCount ? texts[static_cast<std::size_t>(n)] : kEmpty;
}

}  // namespace karvolint
