/*
 * Checks how HelpTarget turns a language index and a topic into a help file under a program
 * folder. It prefers the language's compiled .chm file. Next comes the topic page in that
 * language's html folder, then that language's index.htm, and otherwise an empty path. Indexes 0,
 * 1 and 2 are the Russian, English and German folders, and any other index is treated as Russian.
 * A topic that is not a plain .htm name directly in the html folder falls back to the index.
 * SettingsPageTopic maps settings pages to topics. The shipped help under the source tree is
 * checked for complete topics and for links that reach files.
 */
#include "core/shell/help.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

namespace karvolint {
namespace {

namespace fs = std::filesystem;

// A program folder of its own for each test, with the help files the test lays down.
class HelpTargetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The folder is named after the current test, so tests never share or overwrite each
        // other's help files.
        root_ = fs::temp_directory_path() / ("karvolint_help_" + std::string(info->name()));
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    // Put creates the parent folders, writes a placeholder page and returns the full path, so
    // tests can compare HelpTarget's result exactly.
    fs::path Put(const fs::path& relative)
    {
        const fs::path path = root_ / relative;
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "<html></html>";
        return path;
    }

    fs::path root_;
};

TEST_F(HelpTargetTest, NothingToOpenGivesAnEmptyPath)
{
    EXPECT_TRUE(HelpTarget(root_, 0, help_topic::kDurak).empty());
    fs::create_directories(root_ / "Help" / "karvolint_rus" / "html");
    // Folders alone are not enough: without any page or index file the result stays empty.
    EXPECT_TRUE(HelpTarget(root_, 0, help_topic::kDurak).empty());
}

TEST_F(HelpTargetTest, OpensTheTopicPageOfTheLanguage)
{
    Put("Help/karvolint_rus/index.htm");
    Put("Help/karvolint_eng/index.htm");
    const fs::path english = Put("Help/karvolint_eng/html/3_1_durak.htm");
    const fs::path german = Put("Help/karvolint_ger/html/3_1_durak.htm");
    EXPECT_EQ(HelpTarget(root_, 1, help_topic::kDurak), english);
    // The German page is found even though no German index exists, and the Russian and English
    // indexes do not stand in for it.
    EXPECT_EQ(HelpTarget(root_, 2, help_topic::kDurak), german);
}

TEST_F(HelpTargetTest, FallsBackToTheIndexOfTheSameLanguage)
{
    const fs::path index = Put("Help/karvolint_ger/index.htm");
    Put("Help/karvolint_rus/html/3_1_king.htm");
    // The Russian page for this topic does not help German; the German index is used instead.
    EXPECT_EQ(HelpTarget(root_, 2, help_topic::kKing), index);
    EXPECT_EQ(HelpTarget(root_, 2, help_topic::kIndex), index);
    // A folder where the page should be is not a page.
    fs::create_directories(root_ / "Help/karvolint_ger/html/3_1_bura.htm");
    // The page path is tested as a regular file, so a directory with a page's name falls back to
    // the index.
    EXPECT_EQ(HelpTarget(root_, 2, help_topic::kBura), index);
}

TEST_F(HelpTargetTest, PrefersTheCompiledHelpOfTheLanguage)
{
    Put("Help/karvolint_eng/index.htm");
    Put("Help/karvolint_eng/html/2_network.htm");
    const fs::path compiled = Put("Help/karvolint_eng.chm");
    // The .chm wins over an existing html page of the same language.
    EXPECT_EQ(HelpTarget(root_, 1, help_topic::kNetwork), compiled);
    // Another language's compiled help does not stand in for this one's pages.
    Put("Help/karvolint_rus.chm");
    const fs::path german = Put("Help/karvolint_ger/index.htm");
    EXPECT_EQ(HelpTarget(root_, 2, help_topic::kNetwork), german);
}

TEST_F(HelpTargetTest, AnUnknownLanguageOpensTheRussianHelp)
{
    const fs::path page = Put("Help/karvolint_rus/html/3_0_stat.htm");
    EXPECT_EQ(HelpTarget(root_, 7, help_topic::kStatistics), page);
    // 7 and -1 are both outside 0 to 2, so both use the Russian folder.
    EXPECT_EQ(HelpTarget(root_, -1, help_topic::kStatistics), page);
}

struct EscapeCase {
    const char* name;
    const char* topic;
};

void PrintTo(const EscapeCase& c, std::ostream* os)
{
    *os << c.name;
}

// Reuses the fixture's scratch root and Put, and adds a topic parameter.
class HelpEscapeTest : public HelpTargetTest, public ::testing::WithParamInterface<EscapeCase> {};

// Whatever names the topic, only the help folder's own pages come out: a topic that climbs out or
// names a sub-folder opens the index, even where the file it points at exists.
TEST_P(HelpEscapeTest, OpensTheIndexInstead)
{
    const fs::path index = Put("Help/karvolint_rus/index.htm");
    Put("secret.htm");
    Put("Help/secret.htm");
    Put("Help/karvolint_rus/html/sub/page.htm");
    // Every file an escaping topic would reach is laid down. From the html folder, ../../../
    // reaches root, ../../ reaches Help, and sub/ and page.html exist there. So the index must
    // come from refusing the topic, not from a missing file.
    Put("Help/karvolint_rus/html/page.html");
    EXPECT_EQ(HelpTarget(root_, 0, GetParam().topic), index);
}

INSTANTIATE_TEST_SUITE_P(
    Topics, HelpEscapeTest,
    ::testing::Values(EscapeCase{"ParentFolders", "../../../secret.htm"},
                      EscapeCase{"HelpFolder", "../../secret.htm"}, EscapeCase{"Absolute", "/etc/passwd.htm"},
                      EscapeCase{"SubFolder", "sub/page.htm"}, EscapeCase{"Backslash", "..\\..\\secret.htm"},
                      EscapeCase{"OtherExtension", "page.html"}, EscapeCase{"OnlyExtension", ".htm"},
                      EscapeCase{"Dots", "...htm"}),
    [](const ::testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });

TEST(SettingsPageTopicTest, EveryPageHasItsTopicAndOthersTheIndex)
{
    EXPECT_EQ(SettingsPageTopic(0), "3_0_karty.htm");
    EXPECT_EQ(SettingsPageTopic(5), "2_network.htm");
    EXPECT_EQ(SettingsPageTopic(8), "3_1_durak.htm");
    EXPECT_EQ(SettingsPageTopic(20), "3_1_chervy.htm");
    // Pages past 20, and negative pages, have no topic of their own and open the index.
    EXPECT_EQ(SettingsPageTopic(21), help_topic::kIndex);
    EXPECT_EQ(SettingsPageTopic(-1), help_topic::kIndex);
}

// The help that ships with the program: every topic the program opens has its own page in every
// language, and no page links to a file that is not there.
class ShippedHelpTest : public ::testing::TestWithParam<int> {};

TEST_P(ShippedHelpTest, EveryTopicHasItsPage)
{
    // KARVOLINT_SOURCE_DIR is given at build time and points HelpTarget at the help that ships in
    // the source tree.
    const fs::path program = KARVOLINT_SOURCE_DIR;
    const int language = GetParam();
    const fs::path index = HelpTarget(program, language, help_topic::kIndex);
    EXPECT_EQ(index.filename(), "index.htm");
    EXPECT_EQ(index.parent_path().filename(), kHelpNames[static_cast<std::size_t>(language)]);
    for (std::string_view topic : kSettingsPageTopics)
        EXPECT_EQ(HelpTarget(program, language, topic).filename(), topic);
}

TEST_P(ShippedHelpTest, EveryLinkLeadsToAFile)
{
    const fs::path folder =
        fs::path(KARVOLINT_SOURCE_DIR) / "Help" / kHelpNames[static_cast<std::size_t>(GetParam())];
    // The capture stops at a quote and rejects '#' and ':'. Links with an anchor or a scheme such
    // as http: therefore never match and are not checked.
    const std::regex link(R"re((?:href|src)="([^"#:]+)")re");
    int pages = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".htm")
            continue;
        ++pages;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::sregex_iterator it(text.begin(), text.end(), link), end; it != end; ++it) {
            // Links are resolved against the folder of the page that holds them.
            const fs::path target = entry.path().parent_path() / (*it)[1].str();
            EXPECT_TRUE(fs::is_regular_file(target)) << entry.path() << " -> " << (*it)[1];
        }
    }
    // Requiring more than one page keeps an empty or near-empty folder from passing without
    // checking any links.
    EXPECT_GT(pages, 1);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShippedHelpTest, ::testing::Values(0, 1, 2),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // Each instance is named after its help folder, looked up with the
                             // same index as the test parameter.
                             return std::string(kHelpNames[static_cast<std::size_t>(info.param)]);
                         });

}  // namespace
}  // namespace karvolint
