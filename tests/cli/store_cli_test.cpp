/*
 * Drives the store subcommands of karvolint-cli against a properties.dat in a fresh temporary
 * folder and checks their JSON answers: init's path and size, the dump's players and records, set
 * and get, repair and its log, and refusals that must leave the file as it was. It has its own
 * RunCli, which discards standard error and returns pclose's raw status, so only zero versus
 * non-zero means anything.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct CliRun {
    int status;
    std::string out;
};

CliRun RunCli(const std::string& arguments)
{
    // The executable's path is single-quoted in the shell command.
    const std::string command = std::string("'") + KARVOLINT_CLI + "' " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char buffer[4096];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe))
        out.append(buffer, n);
    return {pclose(pipe), out};
}

class StoreCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "karvolint-store-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        data_ = "--data '" + (root_ / "data").string() + "'";
    }
    void TearDown() override { fs::remove_all(root_); }

    // Every command gets the data folder appended; a non-zero status is reported, but parsing
    // still runs and throws on empty output.
    nlohmann::json Json(const std::string& arguments)
    {
        const CliRun run = RunCli(arguments + " " + data_);
        EXPECT_EQ(run.status, 0) << arguments;
        return nlohmann::json::parse(run.out);
    }

    fs::path root_;
    std::string data_;
};

TEST_F(StoreCliTest, InitCreatesTheFolderAndAFreshFile)
{
    const nlohmann::json init = Json("store init");
    EXPECT_EQ(init["path"], (root_ / "data" / "properties.dat").string());
    EXPECT_EQ(init["size"], 173176);
    // The file on disk has the same 173176 bytes the answer reports.
    EXPECT_EQ(fs::file_size(root_ / "data" / "properties.dat"), 173176u);
}

TEST_F(StoreCliTest, DumpShowsHeaderAndRecordsWithoutPasswords)
{
    const nlohmann::json dump = Json("store dump");
    // Ten player slots and eleven records, record 10 holding the defaults.
    ASSERT_EQ(dump["players"].size(), 10u);
    const nlohmann::json& first = dump["players"][0];
    EXPECT_EQ(first["used"], true);
    EXPECT_EQ(first["name"], "Player");
    EXPECT_EQ(first["passwordLength"], 6);
    EXPECT_EQ(first["iq"], 100.0);
    // The dump gives the password's length but has no password key.
    EXPECT_FALSE(first.contains("password"));
    ASSERT_EQ(dump["records"].size(), 11u);
    const nlohmann::json& defaults = dump["records"][10];
    EXPECT_EQ(defaults["record"], 10);
    EXPECT_EQ(defaults["settings"]["SettingsVersion"], 720);
    EXPECT_EQ(defaults["settings"].size(), 226u);
    EXPECT_EQ(defaults["statistics"][89], (nlohmann::json{500, 500, 500}));
    EXPECT_EQ(defaults["partners"][0]["port"], 21000);
}

TEST_F(StoreCliTest, SetAndGetReportTheValueAsStored)
{
    // 70000 comes back as 4464, that is 70000 − 65536, the value wrapped into 16 bits as stored.
    EXPECT_EQ(Json("store set ShufflePasses 70000 --player 3"),
              (nlohmann::json{{"name", "ShufflePasses"}, {"player", 3}, {"value", 4464}}));
    EXPECT_EQ(Json("store get ShufflePasses --player 3")["value"], 4464);
    // Player 0's record still holds its default 600.
    EXPECT_EQ(Json("store get ShufflePasses")["value"], 600);
    // Without --player the record of the player in use is meant.
    Json("store set CurrentPlayer 3");
    EXPECT_EQ(Json("store get ShufflePasses")["value"], 4464);
    // Reading CurrentPlayer through record 10 gives the 3 that the set without --player stored.
    EXPECT_EQ(Json("store get CurrentPlayer --player 10")["value"], 3);
}

TEST_F(StoreCliTest, RepairCountsAndLogs)
{
    EXPECT_EQ(Json("store repair"), (nlohmann::json{{"repaired", 0}}));
    // Background -5 goes to player 0, the one in use, and Reserved54 to player 9; repair repairs
    // both and logs each as player, setting number and value under a version line.
    Json("store set Background -5");
    Json("store set Reserved54 1 --player 9");
    EXPECT_EQ(Json("store repair"), (nlohmann::json{{"repaired", 2}}));
    std::ifstream log(root_ / "data" / "properties.log");
    const std::string text{std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "Версия 720\nигрок 0 параметр 3 значение -5\nигрок 9 параметр 54 значение 1\n");
}

// Each parameter is a command that must fail: CurrentPlayer 10, an unknown name, a non-number, a
// number too large, player 11, a set on record 10, and get without a name.
class StoreCliRefuses : public StoreCliTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(StoreCliRefuses, BadArgumentsAndChangesNothing)
{
    Json("store init");
    // The dump before and after must match exactly, so a refused command writes nothing.
    const std::string before = RunCli("store dump " + data_).out;
    EXPECT_NE(RunCli(GetParam() + " " + data_).status, 0) << GetParam();
    EXPECT_EQ(RunCli("store dump " + data_).out, before);
}

INSTANTIATE_TEST_SUITE_P(Arguments, StoreCliRefuses,
                         ::testing::Values("store set CurrentPlayer 10", "store set NoSuchSetting 1",
                                           "store set Language two", "store set Language 99999999999",
                                           "store get Language --player 11",
                                           "store set Language 1 --player 10", "store get"));

}  // namespace
