// Checks the three shipped language files against the table of texts that the program uses.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/games/catalogue.h"
#include "core/games/menu_tree.h"
#include "core/persist/language.h"
#include "core/persist/text_catalogue.h"

namespace karvolint {
namespace {

// Loads each shipped language file once for the whole suite, keeping its raw bytes, the texts
// parsed from it and its keys in file order. Each language is checked against the TextCatalogue,
// which records the text numbers the program uses, which of them stay empty, the placeholders each
// must carry and how many characters fit. The parameterised tests run once per language index.
// PlaceholdersAgreeWithRussian reads the Russian entry from the same shared array, so
// SetUpTestSuite must have filled every language first. Two further tests compare the Russian menu
// captions with the built-in menu and check how text numbers map to their runs.
struct ShippedFile {
    int language;
    std::string bytes;
    LanguageTexts texts;
    std::vector<std::string> keys;
};

// Menu item i takes its caption from text kFirstMenuCaptionText + i.
constexpr int kFirstMenuCaptionText = 538;

std::string ReadShipped(int language)
{
    const auto path = LanguageFilePath(KARVOLINT_SOURCE_DIR, language);
    // The file is read as raw bytes, so line endings and encoding reach the tests unchanged. A
    // file that cannot be opened yields an empty string, which IsPlainUtf8WithOneSection reports.
    std::ifstream in(*path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A Latin or Russian letter in small case, as accelerators ignore case; other characters as they are.
std::string LowerLetter(std::string letter)
{
    // Any other two-byte letter and any longer sequence come back unchanged, so such letters are
    // compared with their case.
    if (letter.size() == 1) {
        letter[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(letter[0])));
    } else if (letter.size() == 2 && static_cast<unsigned char>(letter[0]) == 0xD0) {
        // А..П (D0 90..9F) become а..п (D0 B0..BF), Р..Я (D0 A0..AF) become р..я (D1 80..8F).
        const unsigned char second = static_cast<unsigned char>(letter[1]);
        if (second >= 0x90 && second <= 0x9F) {
            letter[1] = static_cast<char>(second + 0x20);
        } else if (second >= 0xA0 && second <= 0xAF) {
            letter[0] = static_cast<char>(0xD1);
            letter[1] = static_cast<char>(second - 0x20);
        }
    }
    return letter;
}

// Placeholders such as "%1" or "%s", in the order they stand.
std::vector<std::string> Placeholders(const std::string& text)
{
    // Static, so the pattern is built once. It matches numbered placeholders of any length, such
    // as %12, and the bare %s and %d; a sequence such as %x is not counted.
    static const std::regex kPlaceholder("%[0-9]+|%[sd]");
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); it != std::sregex_iterator();
         ++it) {
        found.push_back(it->str());
    }
    return found;
}

std::multiset<std::string> PlaceholderSet(const std::string& text)
{
    const std::vector<std::string> found = Placeholders(text);
    // Order is dropped but repeats are kept, so %1 twice does not equal %1 once.
    return {found.begin(), found.end()};
}

std::multiset<std::string> Declared(std::string_view placeholders)
{
    std::multiset<std::string> declared;
    std::string token;
    // Splits on spaces and skips the empty tokens left by repeated or edge spaces; an empty list
    // declares nothing.
    for (char c : placeholders) {
        if (c == ' ') {
            if (!token.empty())
                declared.insert(token);
            token.clear();
        } else {
            token += c;
        }
    }
    if (!token.empty())
        declared.insert(token);
    return declared;
}

class LanguageFileTest : public ::testing::TestWithParam<int> {
protected:
    static void SetUpTestSuite()
    {
        // Runs once before any test of the suite and fills every language, whichever parameter is
        // run first.
        for (int language = 0; language < kLanguageCount; ++language) {
            ShippedFile& file = files_[language];
            file.language = language;
            file.bytes = ReadShipped(language);
            file.texts = ParseLanguageFile(file.bytes);
            file.keys = LanguageFileKeys(file.bytes);
        }
    }
    const ShippedFile& File() const { return files_[GetParam()]; }

    // A single array is shared by all test instances, so each file is read and parsed only once.
    static inline std::array<ShippedFile, kLanguageCount> files_;
};

TEST_P(LanguageFileTest, IsPlainUtf8WithOneSection)
{
    const std::string& bytes = File().bytes;
    ASSERT_FALSE(bytes.empty()) << "the shipped file is missing";
    EXPECT_TRUE(bytes.starts_with("[MainForm]\n"));
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    // Exactly one '[' means no text after the header may contain a bracket.
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '['), 1);
}

TEST_P(LanguageFileTest, KeysAreUsedNumbersInAscendingOrderOnce)
{
    // Starting below zero lets key 0 pass the order check.
    int previous = -1;
    for (const std::string& key : File().keys) {
        const int n = std::stoi(key);
        // stoi reads only leading digits, so the round trip through to_string rejects keys such as
        // "07" or "5a". A key with no digits makes stoi throw, and the test fails.
        EXPECT_EQ(std::to_string(n), key) << "key \"" << key << "\" does not name a text";
        EXPECT_GE(n, 0) << key;
        EXPECT_LT(n, kLanguageTextCount) << key;
        EXPECT_GT(n, previous) << "key " << key << " is out of order or repeated";
        EXPECT_NE(FindTextUse(n), nullptr) << "text " << n << " is not used by the program";
        previous = n;
    }
}

TEST_P(LanguageFileTest, DefinesEveryUsedText)
{
    std::set<int> defined;
    for (const std::string& key : File().keys)
        defined.insert(std::stoi(key));
    for (const TextUse& use : TextCatalogue()) {
        // Runs include both ends. A text marked mayBeEmpty must actually be empty, not merely be
        // allowed to be.
        for (int n = use.first; n <= use.last; ++n) {
            EXPECT_TRUE(defined.contains(n)) << "text " << n << " (" << use.note << ") is missing";
            if (!use.mayBeEmpty) {
                EXPECT_NE(Text(File().texts, n), "") << "text " << n << " (" << use.note << ") is empty";
            } else {
                EXPECT_EQ(Text(File().texts, n), "")
                    << "text " << n << " (" << use.note << ") must stay empty";
            }
        }
    }
}

TEST_P(LanguageFileTest, TextsCarryTheirDeclaredPlaceholders)
{
    for (const TextUse& use : TextCatalogue()) {
        for (int n = use.first; n <= use.last; ++n) {
            EXPECT_EQ(PlaceholderSet(Text(File().texts, n)), Declared(use.placeholders))
                << "text " << n << ": \"" << Text(File().texts, n) << "\"";
        }
    }
}

// Characters, not bytes: a Cyrillic letter takes two bytes but one place on the table.
std::size_t CharacterCount(std::string_view utf8)
{
    // Counts every byte that is not a continuation byte of the form 10xxxxxx, which gives one per
    // code point.
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

TEST_P(LanguageFileTest, TextsFitTheirPlace)
{
    for (const TextUse& use : TextCatalogue()) {
        // A maxChars of zero means the text has no length limit.
        if (use.maxChars == 0) {
            continue;
        }
        for (int n = use.first; n <= use.last; ++n) {
            EXPECT_LE(CharacterCount(Text(File().texts, n)), static_cast<std::size_t>(use.maxChars))
                << "text " << n << " (" << use.note << "): \"" << Text(File().texts, n) << "\"";
        }
    }
}

TEST_P(LanguageFileTest, PlaceholdersAgreeWithRussian)
{
    const LanguageTexts& russian = files_[kLanguageRussian].texts;
    // Every text number is compared, used or not, so even unused texts must match the Russian
    // placeholders.
    for (int n = 0; n < kLanguageTextCount; ++n) {
        EXPECT_EQ(PlaceholderSet(Text(File().texts, n)), PlaceholderSet(Text(russian, n))) << "text " << n;
    }
}

std::string LanguageName(const ::testing::TestParamInfo<int>& info)
{
    return std::array{"Russian", "English", "German"}[static_cast<std::size_t>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageFileTest, ::testing::Range(0, kLanguageCount), LanguageName);

// The Russian file is where the designed menu captions live for the user; it must not drift from the
// designed menu that the program orders and checks its items by.
TEST(RussianMenuCaptions, AreTheDesignedCaptions)
{
    // Read afresh because this test is outside the fixture and cannot use its shared files.
    const LanguageTexts russian = ParseLanguageFile(ReadShipped(kLanguageRussian));
    for (int index = 0; index < kMenuItemCount; ++index) {
        // The top menus carry an accelerator mark, which the caption on screen does not show.
        std::string caption = Text(russian, kFirstMenuCaptionText + index);
        // Every '&' is removed, not just the first.
        std::erase(caption, '&');
        EXPECT_EQ(caption, MenuItemCaption(index)) << "menu item " << index;
    }
}

// Alt and a letter open each top menu, in every language: each carries one accelerator mark, and no
// two share a letter.
TEST_P(LanguageFileTest, EveryTopMenuHasItsOwnAccelerator)
{
    // Only the items listed are required to have a mark.
    constexpr std::array<int, 9> kTopMenus = {0, 1, 2, 3, 4, 5, 7, 8, 224};
    std::set<std::string> letters;
    for (const int index : kTopMenus) {
        const std::string& caption = Text(File().texts, kFirstMenuCaptionText + index);
        const std::size_t mark = caption.find('&');
        ASSERT_NE(mark, std::string::npos) << "menu item " << index << ": " << caption;
        EXPECT_EQ(caption.find('&', mark + 1), std::string::npos) << caption;
        // The letter after the mark, one UTF-8 sequence long.
        std::size_t end = mark + 2;
        while (end < caption.size() && (static_cast<unsigned char>(caption[end]) & 0xC0) == 0x80)
            ++end;
        const std::string letter = LowerLetter(caption.substr(mark + 1, end - mark - 1));
        // insert reports false on a repeat, so two menus whose letters match once lowered fail
        // here.
        EXPECT_TRUE(letters.insert(letter).second) << "menu item " << index << " repeats " << letter;
    }
}

TEST(TextCatalogueTest, FindsTheRunOfEveryNumber)
{
    for (const TextUse& use : TextCatalogue()) {
        // Both ends of each run must map back to that same entry, so runs never overlap at their
        // edges.
        EXPECT_EQ(FindTextUse(use.first), &use);
        EXPECT_EQ(FindTextUse(use.last), &use);
    }
    EXPECT_EQ(FindTextUse(-1), nullptr);
    EXPECT_EQ(FindTextUse(kLanguageTextCount), nullptr);
    EXPECT_EQ(FindTextUse(47 + 239), nullptr) << "unassigned game ids have no name";
}

}  // namespace
}  // namespace karvolint
