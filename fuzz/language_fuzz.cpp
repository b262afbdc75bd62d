// Feeds arbitrary bytes to the language file reader. Whatever the bytes, reading must not crash or
// step outside its buffers; every text must come back as valid UTF-8 on one line, must stand under a
// key the key lister also sees, and must read back unchanged from a file written out of the texts.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "core/persist/language.h"

namespace {

bool IsValidUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t point = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            point = lead & 0x1Fu;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            point = lead & 0x0Fu;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            point = lead & 0x07u;
        } else {
            return false;
        }
        if (i + length > text.size())
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0u) != 0x80u)
                return false;
            point = (point << 6) | (next & 0x3Fu);
        }
        const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
        if (point < smallest || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace karvolint;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const LanguageTexts texts = ParseLanguageFile(bytes);
    const std::vector<std::string> keys = LanguageFileKeys(bytes);

    // A file of our own making: the marker, the section, and every non-empty text quoted, so that
    // blanks and quotation marks at its ends survive.
    std::string written = "\xEF\xBB\xBF[MainForm]\n";
    for (int n = 0; n < kLanguageTextCount; ++n) {
        const std::string& text = Text(texts, n);
        if (text.empty())
            continue;
        if (!IsValidUtf8(text) || text.find('\n') != std::string::npos)
            std::abort();
        if (std::find(keys.begin(), keys.end(), std::to_string(n)) == keys.end())
            std::abort();
        written += std::to_string(n) + "=\"" + text + "\"\n";
    }
    if (ParseLanguageFile(written) != texts)
        std::abort();
    return 0;
}
