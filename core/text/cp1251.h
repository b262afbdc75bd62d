#pragma once
// Windows-1251, the single-byte code page of the names, passwords, partner names and addresses that
// the settings store, saved games and network messages carry. The program keeps such text as the
// raw bytes it read and converts only to show it or when the user enters it.

#include <optional>
#include <string>
#include <string_view>

namespace karvolint {

// UTF-8 for the given Windows-1251 bytes. The one byte without a character (0x98) becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view bytes);

// The Windows-1251 bytes for UTF-8 text, or nothing when the text is not valid UTF-8 or holds a
// character the code page does not have. Nothing is ever replaced or dropped.
std::optional<std::string> Utf8ToCp1251(std::string_view utf8);

}  // namespace karvolint
