// Contract of karvolint-cli sav check and sav dump: the JSON keys of an accepted and a refused file,
// the exit codes, and the dump shared with snapshot dump.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include "tests/cli/run_cli.h"

namespace {

namespace fs = std::filesystem;
using karvolint::testing::CliRun;
using karvolint::testing::RunCli;

// Each test starts from a fresh saved game: game.sav in a private temporary folder, written by the
// cli's own deal command, so every file under test comes from the program itself.
class SavCliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "karvolint-sav-cli-XXXXXX").string();
        // mkdtemp rewrites the trailing XXXXXX in place, so the string is the folder's path once
        // it returns non-null; a null return stops the test before root_ is used.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        game_ = root_ / "game.sav";
        // Game 6, three players, seed 9: the check test below expects these numbers back, so
        // changing them here means changing its expectations too.
        const CliRun dealt = RunCli("deal --game 6 --players 3 --seed 9 --snapshot '" + game_.string() + "'");
        ASSERT_EQ(dealt.exitCode, 0) << dealt.err;
    }
    // remove_all also deletes the read-only game.sav, because on POSIX removing a file needs write
    // permission on its folder, not on the file.
    void TearDown() override { fs::remove_all(root_); }

    // Single quotes keep a temporary path with spaces as one shell word.
    static std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

    fs::path root_;
    fs::path game_;
};

TEST_F(SavCliTest, CheckAcceptsASavedGameEvenWhenItIsReadOnly)
{
    // Mode 0444 leaves the file readable only, so the check passes only if it opens the file
    // without asking to write.
    ASSERT_EQ(::chmod(game_.c_str(), 0444), 0);
    const CliRun run = RunCli("sav check " + Quoted(game_));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json answer = nlohmann::json::parse(run.out);
    EXPECT_EQ(answer["ok"], true);
    EXPECT_EQ(answer["game"], 6);
    EXPECT_EQ(answer["variant"], 0);
    EXPECT_EQ(answer["players"], 3);
    EXPECT_EQ(answer["bytes"], 7188);
}

TEST_F(SavCliTest, DumpPrintsWhatSnapshotDumpPrints)
{
    const CliRun sav = RunCli("sav dump " + Quoted(game_));
    const CliRun snapshot = RunCli("snapshot dump " + Quoted(game_));
    EXPECT_EQ(sav.exitCode, 0) << sav.err;
    EXPECT_EQ(sav.out, snapshot.out);
    EXPECT_EQ(nlohmann::json::parse(sav.out)["game"], 6);
}

// A refused input: name labels the case in test names and messages, and make either spoils the
// fresh deal or picks another path, returning the file to run against.
struct RefusedCase {
    const char* name;
    std::function<fs::path(const fs::path& root, const fs::path& game)> make;
};

// Lets googletest print a case by its name instead of dumping the object's bytes.
void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class SavCliRefusalTest : public SavCliTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(SavCliRefusalTest, CheckNamesTheReasonAndMessageNine)
{
    const fs::path file = GetParam().make(root_, game_);
    const CliRun run = RunCli("sav check " + Quoted(file));
    // Both commands refuse with exit code 2; check still prints a JSON answer, while dump must
    // print nothing on standard output.
    EXPECT_EQ(run.exitCode, 2);
    const nlohmann::json answer = nlohmann::json::parse(run.out);
    EXPECT_EQ(answer["ok"], false);
    EXPECT_EQ(answer["message"], 9);
    // get<std::string> throws if reason is missing or not a string, which fails the test as well.
    EXPECT_FALSE(answer["reason"].get<std::string>().empty());

    const CliRun dump = RunCli("sav dump " + Quoted(file));
    EXPECT_EQ(dump.exitCode, 2);
    EXPECT_TRUE(dump.out.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, SavCliRefusalTest,
    ::testing::Values(RefusedCase{"Short",
                                  [](const fs::path&, const fs::path& game) {
                                      // One byte under the 7188 that check reports for the fresh
                                      // deal.
                                      fs::resize_file(game, 7187);
                                      return game;
                                  }},
                      RefusedCase{"SettingsStore",
                                  [](const fs::path&, const fs::path& game) {
                                      // 173176 is the size store init gives properties.dat, so a
                                      // settings store handed over as a saved game must be
                                      // refused.
                                      fs::resize_file(game, 173176);
                                      return game;
                                  }},
                      RefusedCase{"BadField",
                                  [](const fs::path&, const fs::path& game) {
                                      std::fstream io(game, std::ios::binary | std::ios::in | std::ios::out);
                                      io.seekp(0);
                                      // Overwrites the first byte of the file with 99.
                                      io.put(static_cast<char>(99));
                                      return game;
                                  }},
                      RefusedCase{"DiscardCountsCardsItDoesNotHold",
                                  [](const fs::path&, const fs::path& game) {
                                      // The count of the beaten attacking cards (pile 11) at offset
                                      // 25 + 11 claims a full pile that the fresh deal has not got.
                                      std::fstream io(game, std::ios::binary | std::ios::in | std::ios::out);
                                      io.seekp(25 + 11);
                                      io.put(static_cast<char>(52));
                                      return game;
                                  }},
                      RefusedCase{"Missing", [](const fs::path& root,
                                                const fs::path&) { return root / "missing.sav"; }}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

}  // namespace
