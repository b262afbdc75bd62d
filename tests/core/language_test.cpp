/*
 * Tests the language-file reader, which turns a file's bytes into numbered texts, and the language
 * switch. ParseLanguageFile turns a file's bytes into a LanguageTexts looked up through Text, and
 * LanguageFileKeys lists the raw keys of the MainForm section. LoadLanguage reads the file for a
 * language number from a "Language" folder under a given folder, and SetLanguage decides which
 * language a menu item or F9 selects. The load tests write files into a temporary folder that is
 * rebuilt for each test in SetUp and removed in TearDown.
 */
#include "core/persist/language.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace karvolint {
namespace {

// One file's bytes and the texts it must (and must not) define.
struct ParseCase {
    // Doubles as the test's name through the instantiation's name generator, so each must be
    // unique and made of identifier characters.
    std::string name;
    std::string bytes;
    // Pairs of text number and expected text; every number not listed here must come out as an
    // empty text.
    std::vector<std::pair<int, std::string>> expected;
};

// Lets gtest print a failing case by its name instead of dumping its raw bytes.
void PrintTo(const ParseCase& c, std::ostream* os)
{
    *os << c.name;
}

class ParseLanguageFileTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseLanguageFileTest, DefinesExactlyTheExpectedTexts)
{
    const ParseCase& c = GetParam();
    const LanguageTexts texts = ParseLanguageFile(c.bytes);
    for (const auto& [n, text] : c.expected) {
        EXPECT_EQ(Text(texts, n), text) << "text " << n;
    }
    // Nothing else may have been defined.
    for (int n = 0; n < kLanguageTextCount; ++n) {
        // A number counts as listed if any expected pair names it, so only unlisted numbers are
        // checked for emptiness.
        const bool listed =
            std::any_of(c.expected.begin(), c.expected.end(), [n](const auto& e) { return e.first == n; });
        if (!listed) {
            EXPECT_EQ(Text(texts, n), "") << "text " << n;
        }
    }
}

// The cases show the parser's rules: only the MainForm section counts, and its name is matched
// ignoring case and blanks. Keys must be plain digits with no leading zero, sign or suffix, and
// 1300 is already out of range. Values may contain "=", are trimmed unless fully quoted, and an
// empty value defines nothing. The first definition of a number wins. UTF-8 with or without a
// byte-order mark and Windows-1251 both decode, and broken UTF-8 bytes after a mark become U+FFFD.
INSTANTIATE_TEST_SUITE_P(
    Files, ParseLanguageFileTest,
    ::testing::Values(
        ParseCase{"LeadingZerosDoNotName", "[MainForm]\n0042=zero\n42x=no\n+42=no\n-1=no\n", {}},
        ParseCase{"PlainKeyNames", "[MainForm]\n42=answer\n0=first\n", {{42, "answer"}, {0, "first"}}},
        ParseCase{"LastNumberIsRead", "[MainForm]\n1299=last\n1300=beyond\n99999=far\n", {{1299, "last"}}},
        ParseCase{"OtherSectionsIgnored",
                  "1=before any section\n[Other]\n2=other\n[MainForm]\n3=main\n[Tail]\n4=tail\n",
                  {{3, "main"}}},
        ParseCase{"SectionNameIgnoresCase", "[ mainform ]\n5=five\n", {{5, "five"}}},
        ParseCase{"NoSection", "7=seven\n", {}},
        ParseCase{"CrLfLineEnds", "[MainForm]\r\n8=eight\r\n9=nine\r\n", {{8, "eight"}, {9, "nine"}}},
        ParseCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF[MainForm]\n10=Дурак\n", {{10, "Дурак"}}},
        ParseCase{"BrokenBytesAfterMarkReplaced",
                  "\xEF\xBB\xBF[MainForm]\n10=a\xC4"
                  "b\xE0\n",
                  {{10, "a\uFFFDb\uFFFD"}}},
        ParseCase{"Utf8WithoutMark", "[MainForm]\n11=Козырь\n", {{11, "Козырь"}}},
        // "Дурак", "ё" and "№" in Windows-1251.
        ParseCase{"Windows1251File",
                  "[MainForm]\n12=\xC4\xF3\xF0\xE0\xEA\n13=\xB8 \xB9\n",
                  {{12, "Дурак"}, {13, "ё №"}}},
        ParseCase{"EqualsSignInValue", "[MainForm]\n14=a=b=c\n15==\n", {{14, "a=b=c"}, {15, "="}}},
        ParseCase{"BlanksAroundKeyAndValueDropped",
                  "[MainForm]\n  16 \t=  padded text \t\n",
                  {{16, "padded text"}}},
        ParseCase{"QuotesKeepBlanks",
                  "[MainForm]\n17=\" — Игрок: \"\n18=' x '\n19=\"half\n",
                  {{17, " — Игрок: "}, {18, " x "}, {19, "\"half"}}},
        ParseCase{"EmptyValue", "[MainForm]\n20=\n21=after\n", {{21, "after"}}},
        ParseCase{"FirstDefinitionWins", "[MainForm]\n22=first\n22=second\n", {{22, "first"}}},
        ParseCase{
            "CommentsAndJunkIgnored", "[MainForm]\n;23=comment\njunk line\n[broken\n24=not in section\n", {}},
        ParseCase{"NoFinalNewline", "[MainForm]\n25=end", {{25, "end"}}}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return info.param.name; });

TEST(LanguageFileKeysTest, ListsEveryKeyOfTheSectionAsWritten)
{
    // Mixes a byte-order mark, a foreign section before and after, CRLF, a padded zero-led key, an
    // out-of-range key, a non-numeric key, a duplicate and a line without "=".
    const std::string bytes =
        "\xEF\xBB\xBF[Other]\n1=x\n[MainForm]\r\n 0042 = a\n1300=b\nx=c\n7=d\n7=e\nno equals\n[Tail]\n9=f\n";
    // Keys come back trimmed but otherwise unvalidated, in file order and with duplicates. Only
    // the line without "=" and lines outside MainForm are left out.
    EXPECT_EQ(LanguageFileKeys(bytes), (std::vector<std::string>{"0042", "1300", "x", "7", "7"}));
}

class LoadLanguageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name carries the test's name, so no two tests share a folder.
        folder_ = std::filesystem::temp_directory_path() /
                  ("karvolint-language-" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears anything left from an earlier run before the empty Language folder is made.
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "Language");
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    void Write(const std::string& name, const std::string& bytes)
    {
        // Binary mode keeps CRLF and marker bytes exactly as given.
        std::ofstream(folder_ / "Language" / name, std::ios::binary) << bytes;
    }

    std::filesystem::path folder_;
};

TEST_F(LoadLanguageTest, ReadsTheFileOfEachLanguage)
{
    Write("russian.lng", "[MainForm]\n1=Русский\n");
    Write("english.lng", "[MainForm]\n1=English\n");
    Write("german.lng", "[MainForm]\n1=Deutsch\n");
    EXPECT_EQ(Text(LoadLanguage(folder_, kLanguageRussian), 1), "Русский");
    EXPECT_EQ(Text(LoadLanguage(folder_, kLanguageEnglish), 1), "English");
    EXPECT_EQ(Text(LoadLanguage(folder_, kLanguageGerman), 1), "Deutsch");
}

TEST_F(LoadLanguageTest, MissingFileOrUnknownLanguageGivesEmptyTexts)
{
    Write("russian.lng", "[MainForm]\n1=Русский\n");
    const LanguageTexts empty{};
    EXPECT_EQ(LoadLanguage(folder_, kLanguageEnglish), empty);
    EXPECT_EQ(LoadLanguage(folder_ / "nowhere", kLanguageRussian), empty);
    // Numbers outside the three languages give empty texts rather than any file's contents.
    EXPECT_EQ(LoadLanguage(folder_, 3), empty);
    EXPECT_EQ(LoadLanguage(folder_, -1), empty);
}

TEST_F(LoadLanguageTest, AFileLargerThanAnyLanguageFileIsRefusedAsDamaged)
{
    // A real text at the top, then padding up to one byte over the limit.
    const std::string head = "[MainForm]\n1=English\n;";
    // The head is 22 bytes, so 22 + (limit - 22) padding + 1 newline is one byte over
    // kLargestLanguageFileBytes. The leading ";" turns the padding into a comment line.
    Write("english.lng", head + std::string(kLargestLanguageFileBytes - head.size(), 'x') + "\n");
    EXPECT_EQ(LoadLanguage(folder_, kLanguageEnglish), LanguageTexts{});
    // One byte less lands exactly on the limit, which is still read.
    Write("english.lng", head + std::string(kLargestLanguageFileBytes - head.size() - 1, 'x') + "\n");
    EXPECT_EQ(Text(LoadLanguage(folder_, kLanguageEnglish), 1), "English");
}

TEST_F(LoadLanguageTest, FolderInPlaceOfFileGivesEmptyTexts)
{
    // A directory named like the language file must be treated as no file.
    std::filesystem::create_directories(folder_ / "Language" / "german.lng");
    EXPECT_EQ(LoadLanguage(folder_, kLanguageGerman), LanguageTexts{});
}

struct SwitchCase {
    std::string name;
    int current;
    LanguageTrigger trigger;
    // Only a menu item uses the tag; F9 ignores it and steps 0 to 1 to 2 and back to 0.
    int tag;
    // Empty when nothing should change: the menu picks the current language or a tag outside 0 to
    // 2.
    std::optional<int> expected;
};

void PrintTo(const SwitchCase& c, std::ostream* os)
{
    *os << c.name;
}

class SetLanguageTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SetLanguageTest, GivesTheNewLanguageOrNothing)
{
    const SwitchCase& c = GetParam();
    EXPECT_EQ(SetLanguage(c.current, c.trigger, c.tag), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Transitions, SetLanguageTest,
    ::testing::Values(SwitchCase{"MenuSameRussian", 0, LanguageTrigger::MenuItem, 0, std::nullopt},
                      SwitchCase{"MenuSameEnglish", 1, LanguageTrigger::MenuItem, 1, std::nullopt},
                      SwitchCase{"MenuSameGerman", 2, LanguageTrigger::MenuItem, 2, std::nullopt},
                      SwitchCase{"MenuRussianToGerman", 0, LanguageTrigger::MenuItem, 2, 2},
                      SwitchCase{"MenuGermanToEnglish", 2, LanguageTrigger::MenuItem, 1, 1},
                      SwitchCase{"MenuUnknownTag", 0, LanguageTrigger::MenuItem, 3, std::nullopt},
                      SwitchCase{"MenuNegativeTag", 1, LanguageTrigger::MenuItem, -1, std::nullopt},
                      SwitchCase{"F9RussianToEnglish", 0, LanguageTrigger::F9Key, 0, 1},
                      SwitchCase{"F9EnglishToGerman", 1, LanguageTrigger::F9Key, 0, 2},
                      SwitchCase{"F9GermanToRussian", 2, LanguageTrigger::F9Key, 0, 0}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

}  // namespace
}  // namespace karvolint
