#include "core/persist/folders.h"

#include <gtest/gtest.h>

namespace karvolint {
namespace {

struct FolderCase {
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

INSTANTIATE_TEST_SUITE_P(Roots, DataFolderTest,
                         ::testing::Values(FolderCase{"/tmp/app", "/x", "/h", "/tmp/app/Karvolint 7.2/"},
                                           FolderCase{"/tmp/app/", std::nullopt, std::nullopt,
                                                      "/tmp/app/Karvolint 7.2/"},
                                           FolderCase{"", "/x/data", "/h", "/x/data/Karvolint 7.2/"},
                                           FolderCase{std::nullopt, std::nullopt, "/home/u",
                                                      "/home/u/.local/share/Karvolint 7.2/"},
                                           FolderCase{std::nullopt, "", "", "./Karvolint 7.2/"}));

}  // namespace
}  // namespace karvolint
