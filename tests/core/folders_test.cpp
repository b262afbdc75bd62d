/*
 * Checks how the program chooses its two folders. DataFolder takes the first non-empty root from
 * the application-data root, the XDG root and the home folder. It adds .local/share under home,
 * and falls back to the current folder when none is set. It appends the program's own folder name
 * and never doubles a trailing slash. FindProgramFolder looks from the executable's bin folder for
 * the first folder that holds a Language subfolder. Each case builds a real tree under the
 * temporary folder and removes it afterwards.
 */
#include "core/persist/folders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace karvolint {
namespace {

struct FolderCase {
    // nullopt stands for a root that is not set at all. An empty string is also skipped, as the
    // third and fifth cases show.
    std::optional<std::string> appData, xdg, home;
    std::string expected;
};

void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << c.expected;
}

class DataFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderTest, PicksTheFirstGivenRoot)
{
    const FolderCase& c = GetParam();
    EXPECT_EQ(DataFolder(c.appData, c.xdg, c.home), c.expected);
}

// The order of the roots is the priority: application data wins even when the other two are set,
// and home is used only when both are absent or empty.
INSTANTIATE_TEST_SUITE_P(Roots, DataFolderTest,
                         ::testing::Values(FolderCase{"/tmp/app", "/x", "/h", "/tmp/app/Karvolint 7.2/"},
                                           FolderCase{"/tmp/app/", std::nullopt, std::nullopt,
                                                      "/tmp/app/Karvolint 7.2/"},
                                           FolderCase{"", "/x/data", "/h", "/x/data/Karvolint 7.2/"},
                                           FolderCase{std::nullopt, std::nullopt, "/home/u",
                                                      "/home/u/.local/share/Karvolint 7.2/"},
                                           FolderCase{std::nullopt, "", "", "./Karvolint 7.2/"}));

namespace fs = std::filesystem;

// A tree under a scratch root with the executable in bin/: the folders and plain files to lay out
// and the folder, relative to the root, that must hold the program's own files.
struct ProgramFolderCase {
    const char* name;
    std::vector<const char*> folders;
    std::vector<const char*> files;
    const char* expected;
};

void PrintTo(const ProgramFolderCase& c, std::ostream* os)
{
    *os << c.name;
}

class FindProgramFolderTest : public ::testing::TestWithParam<ProgramFolderCase> {
protected:
    void SetUp() override
    {
        // Each case gets its own root, named after it, so cases never see each other's trees.
        // Removing the root first clears anything left by an earlier run that stopped before
        // TearDown.
        root_ = fs::temp_directory_path() / (std::string("karvolint_program_folder_") + GetParam().name);
        fs::remove_all(root_);
        fs::create_directories(root_ / "bin");
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path root_;
};

TEST_P(FindProgramFolderTest, TakesTheFirstFolderWithLanguageFiles)
{
    const ProgramFolderCase& c = GetParam();
    for (const char* folder : c.folders)
        fs::create_directories(root_ / folder);
    for (const char* file : c.files)
        std::ofstream(root_ / file) << "not a folder";
    // The returned path must equal the normalized form of root plus the expected folder, so any
    // climbing out of bin must already be resolved.
    EXPECT_EQ(FindProgramFolder(root_ / "bin"), (root_ / c.expected).lexically_normal());
}

// bin is checked before share/karvolint. Only a Language folder marks a match, since Help alone
// does not. When nothing matches, the answer is bin itself.
INSTANTIATE_TEST_SUITE_P(
    Layouts, FindProgramFolderTest,
    ::testing::Values(
        ProgramFolderCase{"BuildTree", {"bin/Language", "bin/Help"}, {}, "bin"},
        ProgramFolderCase{
            "BuildTreeBeforeInstalled", {"bin/Language", "share/karvolint/Language"}, {}, "bin"},
        ProgramFolderCase{
            "Installed", {"share/karvolint/Language", "share/karvolint/Help"}, {}, "share/karvolint"},
        ProgramFolderCase{
            "FileBesideIsNoFolder", {"share/karvolint/Language"}, {"bin/Language"}, "share/karvolint"},
        ProgramFolderCase{"HelpAloneIsNotEnough", {"bin/Help", "share/karvolint/Help"}, {}, "bin"},
        ProgramFolderCase{"NothingAnywhere", {}, {}, "bin"}),
    [](const ::testing::TestParamInfo<ProgramFolderCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karvolint
