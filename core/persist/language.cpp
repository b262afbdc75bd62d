#include "core/persist/language.h"

#include "core/text/cp1251.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

namespace karvolint {

namespace {

constexpr std::array<std::string_view, kLanguageCount> kLanguageFileNames = {"russian.lng", "english.lng",
                                                                             "german.lng"};
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The length of the strict UTF-8 sequence at the start of `bytes`, or 0 when it is not one: no overlong
// forms, no surrogates, nothing above U+10FFFF. Windows-1251 Cyrillic text almost never passes this
// test, which is what lets the reader tell the two apart.
std::size_t Utf8SequenceLength(std::string_view bytes)
{
    const auto b = static_cast<unsigned char>(bytes.front());
    std::size_t follow = 0;
    char32_t min = 0;
    char32_t c = 0;
    if (b < 0x80)
        return 1;
    if ((b & 0xE0) == 0xC0) {
        follow = 1, min = 0x80, c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        follow = 2, min = 0x800, c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        follow = 3, min = 0x10000, c = b & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() <= follow)
        return 0;
    for (std::size_t k = 1; k <= follow; ++k) {
        const auto next = static_cast<unsigned char>(bytes[k]);
        if ((next & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (next & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return follow + 1;
}

bool IsValidUtf8(std::string_view bytes)
{
    while (!bytes.empty()) {
        const std::size_t length = Utf8SequenceLength(bytes);
        if (length == 0)
            return false;
        bytes.remove_prefix(length);
    }
    return true;
}

// A file that declares itself UTF-8 but carries broken bytes keeps its good text; each broken byte
// becomes the replacement character, so that no caller ever receives invalid UTF-8.
std::string RepairUtf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = Utf8SequenceLength(bytes);
        if (length == 0) {
            out += kReplacementCharacter;
            bytes.remove_prefix(1);
        } else {
            out.append(bytes.substr(0, length));
            bytes.remove_prefix(length);
        }
    }
    return out;
}

std::string_view Trim(std::string_view s)
{
    constexpr std::string_view kBlank = " \t\r";
    const std::size_t first = s.find_first_not_of(kBlank);
    if (first == std::string_view::npos)
        return {};
    const std::size_t last = s.find_last_not_of(kBlank);
    return s.substr(first, last - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) {
                   return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
               };
               return lower(x) == lower(y);
           });
}

// The text number a key stands for: decimal digits without leading zeros, 0..1299. "0042" is not 42,
// as the program has always looked keys up by their plain decimal spelling.
std::optional<int> TextNumber(std::string_view key)
{
    if (key.empty() || key.size() > 4 || (key.size() > 1 && key.front() == '0'))
        return std::nullopt;
    int n = 0;
    for (char c : key) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    if (n >= kLanguageTextCount)
        return std::nullopt;
    return n;
}

// Blanks around a value are not part of it; a value that must begin or end with a blank is written
// between quotation marks, which are then dropped, as INI files have always done.
std::string_view Unquote(std::string_view value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

// Calls visit(key, value) for every key line of section "MainForm", in file order, with the key and the
// value trimmed and the value unquoted.
template <typename Visit>
void ForEachMainFormEntry(std::string_view text, Visit visit)
{
    bool inSection = false;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            inSection = close != std::string_view::npos &&
                        EqualsIgnoringCase(Trim(line.substr(1, close - 1)), kLanguageSection);
            continue;
        }
        if (!inSection)
            continue;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos)
            continue;
        visit(Trim(line.substr(0, eq)), Unquote(Trim(line.substr(eq + 1))));
    }
}

// The bytes of a file as UTF-8 text, by the rules of ParseLanguageFile.
std::string DecodeLanguageFile(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Bom))
        return RepairUtf8(bytes.substr(kUtf8Bom.size()));
    if (IsValidUtf8(bytes))
        return std::string(bytes);
    return Cp1251ToUtf8(bytes);
}

}  // namespace

std::optional<std::string> LanguageFileName(int language)
{
    if (language < 0 || language >= kLanguageCount)
        return std::nullopt;
    return std::string(kLanguageFileNames[static_cast<std::size_t>(language)]);
}

std::optional<std::filesystem::path> LanguageFilePath(const std::filesystem::path& programFolder,
                                                      int language)
{
    const std::optional<std::string> name = LanguageFileName(language);
    if (!name)
        return std::nullopt;
    return programFolder / kLanguageFolder / *name;
}

LanguageTexts ParseLanguageFile(std::string_view bytes)
{
    LanguageTexts texts;
    std::array<bool, kLanguageTextCount> seen{};
    ForEachMainFormEntry(DecodeLanguageFile(bytes), [&](std::string_view key, std::string_view value) {
        const std::optional<int> n = TextNumber(key);
        if (!n)
            return;
        // The first definition of a key wins, as it does for the INI reader the files were made for.
        const auto index = static_cast<std::size_t>(*n);
        if (seen[index])
            return;
        seen[index] = true;
        texts[index] = std::string(value);
    });
    return texts;
}

std::vector<std::string> LanguageFileKeys(std::string_view bytes)
{
    std::vector<std::string> keys;
    ForEachMainFormEntry(DecodeLanguageFile(bytes),
                         [&](std::string_view key, std::string_view) { keys.emplace_back(key); });
    return keys;
}

LanguageTexts LoadLanguage(const std::filesystem::path& programFolder, int language)
{
    const std::optional<std::filesystem::path> path = LanguageFilePath(programFolder, language);
    if (!path)
        return {};
    std::error_code error;
    if (!std::filesystem::is_regular_file(*path, error))
        return {};
    // The standard library reports some read failures (a file that vanishes or turns out unreadable
    // half-way) by throwing; a language file that cannot be read is simply a missing one.
    try {
        std::ifstream in(*path, std::ios::binary);
        if (!in)
            return {};
        const std::uintmax_t size = std::filesystem::file_size(*path, error);
        if (error || size > kLargestLanguageFileBytes)
            return {};
        // One byte more than the file had, so that a file that grew past the limit is noticed.
        std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (in.bad() || in.gcount() > static_cast<std::streamsize>(kLargestLanguageFileBytes))
            return {};
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        return ParseLanguageFile(bytes);
    } catch (const std::ios_base::failure&) {
        return {};
    }
}

int LanguageOfSystem(std::string_view englishLanguageName)
{
    if (englishLanguageName == "Russian")
        return kLanguageRussian;
    if (englishLanguageName == "German")
        return kLanguageGerman;
    return kLanguageEnglish;
}

std::optional<int> SetLanguage(int current, LanguageTrigger trigger, int tag)
{
    if (trigger == LanguageTrigger::F9Key) {
        // Every interface language takes its turn; an index that names none starts the round anew.
        return current >= kLanguageRussian && current < kLanguageCount - 1 ? current + 1 : kLanguageRussian;
    }
    if (tag < 0 || tag >= kLanguageCount || tag == current)
        return std::nullopt;
    return tag;
}

}  // namespace karvolint
