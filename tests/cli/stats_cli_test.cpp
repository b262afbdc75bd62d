/*
 * Checks the stats command against a store made by store init, with counters patched straight into
 * properties.dat and a small Russian language file supplying the status texts. SetUp builds the
 * data and program folders and the fresh store; WriteCounter overwrites one two-byte counter in
 * place; Stats runs the command and parses its JSON. The tests cover the counters, the four status
 * lines, the percentage setting and the refusals.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/cli/run_cli.h"

namespace karvolint {
namespace {

namespace fs = std::filesystem;
using karvolint::testing::RunCli;

// Where the counters of player record `record` lie in properties.dat.
constexpr std::size_t kHeaderBytes = 256;
// 256 + 11 × 15720 = 173176, the size store init gives properties.dat, which fits eleven records
// after the header.
constexpr std::size_t kRecordBytes = 15720;
constexpr std::size_t kStatisticsOffset = 452;

class StatsCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "karvolint-stats-cli-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        fs::create_directories(root_ / "data");
        fs::create_directories(root_ / "program" / "Language");
        std::ofstream(root_ / "program" / "Language" / "russian.lng")
            << "[MainForm]\n373=\"W:\"\n374=\"  L:\"\n375=\"  D:\"\n376=\"Opp: \"\n368=Pro\n371=\", high\"\n";
        ASSERT_EQ(RunCli("store init --data " + Data()).exitCode, 0);
    }
    void TearDown() override { fs::remove_all(root_); }

    std::string Data() const { return "'" + (root_ / "data").string() + "'"; }
    std::string Program() const { return "--program-dir '" + (root_ / "program").string() + "'"; }

    // Each game has three two-byte little-endian counters, won, lost and drawn; record 0, game 0,
    // result 1 lands at 256 + 452 + 2 = 710.
    void WriteCounter(int record, int game, int result, std::int16_t value)
    {
        // Opened for reading and writing so the two bytes change without truncating the file.
        std::fstream file(root_ / "data" / "properties.dat", std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(static_cast<std::streamoff>(kHeaderBytes + record * kRecordBytes + kStatisticsOffset +
                                               (game * 3 + result) * 2));
        const char bytes[2] = {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
        file.write(bytes, 2);
    }

    nlohmann::json Stats(const std::string& arguments)
    {
        const auto run = RunCli("stats --data " + Data() + " " + Program() + " " + arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return nlohmann::json::parse(run.out);
    }

    fs::path root_;
};

TEST_F(StatsCliTest, PrintsTheCountersAndTheStatusTextsOfAGame)
{
    WriteCounter(0, 0, 0, 3);
    WriteCounter(0, 0, 1, 1);
    WriteCounter(0, 0, 2, 2);
    const nlohmann::json stats = Stats("--game 0");
    EXPECT_EQ(stats["player"], 0);
    EXPECT_EQ(stats["name"], "Player");
    EXPECT_DOUBLE_EQ(stats["iq"].get<double>(), 100.0);
    EXPECT_EQ(stats["counters"], (nlohmann::json{{"won", 3}, {"lost", 1}, {"drawn", 2}}));
    ASSERT_EQ(stats["status"].size(), 4u);
    EXPECT_EQ(stats["status"][0], "Opp: Pro, high");
    EXPECT_EQ(stats["status"][1], "IQ 100");
    EXPECT_EQ(stats["status"][2], "W:3  D:2  L:1");
    EXPECT_EQ(stats["status"][3], "");
}

TEST_F(StatsCliTest, PercentagesFollowTheSetting)
{
    ASSERT_EQ(RunCli("store set StatisticaPercent 1 --data " + Data()).exitCode, 0);
    WriteCounter(0, 0, 0, 1);
    WriteCounter(0, 0, 1, 1);
    WriteCounter(0, 0, 2, 1);
    // One game in each counter out of three gives 33.3% with one decimal.
    EXPECT_EQ(Stats("--game 0")["status"][2], "W:33.3%  D:33.3%  L:33.3%");
}

TEST_F(StatsCliTest, RefusesAnEmptySlotAndAGameOutOfRange)
{
    // Slot 3 is empty in a fresh store, and the message must name it.
    const auto empty = RunCli("stats --data " + Data() + " " + Program() + " --player 3");
    EXPECT_NE(empty.exitCode, 0);
    EXPECT_NE(empty.err.find("no player in slot 3"), std::string::npos);
    EXPECT_NE(RunCli("stats --data " + Data() + " --game 98").exitCode, 0);
}

}  // namespace
}  // namespace karvolint
