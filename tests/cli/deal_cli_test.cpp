// Contract of karvolint-cli deal and snapshot dump: the JSON keys, the games they deal, the
// snapshot file they write and read, and the refusal of bad input.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"

namespace {

using karvolint::testing::CliRun;
using karvolint::testing::RunCli;

// Runs the CLI, expects exit code 0 and reports the arguments and stderr if not. Parsing with
// exceptions off gives a discarded value for output that is not JSON, so the caller's checks fail
// instead of the parse throwing.
nlohmann::json RunJson(const std::string& arguments)
{
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
    return nlohmann::json::parse(run.out, nullptr, false);
}

// Reserves a unique empty file for the CLI to write by path, and removes it when the test ends,
// including after an ASSERT returns early.
class TempFile {
public:
    TempFile()
    {
        // This must be a writable array because mkstemp replaces the six X's in place with the
        // name it created.
        char pattern[] = "/tmp/karvolint-deal-XXXXXX";
        const int fd = mkstemp(pattern);
        // Only the name is needed, so the descriptor is closed at once and the CLI opens the file
        // itself.
        if (fd >= 0)
            ::close(fd);
        path_ = pattern;
    }
    ~TempFile() { std::remove(path_.c_str()); }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

TEST(DealCliTest, PrintsTheStateAfterTheDealWithTheContractKeys)
{
    // Three players dealt with seed 42 and the default deck.
    const nlohmann::json json = RunJson("deal --game 0 --players 3 --seed 42");
    for (const char* key : {"game", "variant", "players", "turnPlayer", "defender", "firstBoutDone", "trumps",
                            "cardsInPlay", "piles"})
        EXPECT_TRUE(json.contains(key)) << key;
    EXPECT_EQ(json["players"], 3);
    // The trumps array has six entries.
    EXPECT_EQ(json["trumps"].size(), 6u);
    EXPECT_EQ(json["cardsInPlay"], 36);
    // Counts the cards of every pile. The total must equal cardsInPlay, so no card is missing or
    // listed twice.
    int cards = 0;
    for (const nlohmann::json& pile : json["piles"]) {
        // Each pile that is printed holds at least one card, and its count agrees with the length
        // of its cards array.
        ASSERT_FALSE(pile["cards"].empty());
        EXPECT_EQ(pile["count"], pile["cards"].size());
        for (const nlohmann::json& card : pile["cards"]) {
            for (const char* key : {"slot", "card", "code", "mark"})
                EXPECT_TRUE(card.contains(key)) << key;
            ++cards;
        }
    }
    EXPECT_EQ(cards, 36);
}

TEST(DealCliTest, TheSameSeedGivesTheSameDeal)
{
    // Equal seeds must give identical JSON. A neighbouring seed must give a different deal.
    EXPECT_EQ(RunJson("deal --game 8 --seed 9"), RunJson("deal --game 8 --seed 9"));
    EXPECT_NE(RunJson("deal --game 8 --seed 9"), RunJson("deal --game 8 --seed 10"));
}

TEST(DealCliTest, APatienceDealDependsOnItsNumberAlone)
{
    // The number the window shows for a Kosynka or Spider deal, entered here, gives that deal: the
    // shuffle settings do not change it, and a seed beyond 32 bits is the deal of its low bits.
    for (const std::string game : {"--game 61", "--game 89 --variant 2"}) {
        const nlohmann::json dealt = RunJson("deal " + game + " --seed 1765950123");
        EXPECT_EQ(RunJson("deal " + game + " --seed 1765950123 --set ShufflePasses=7 --set ShuffleBlock=3"),
                  dealt)
            << game;
        // 6060917419 is 1765950123 plus 4294967296 (2^32), so its low 32 bits are the first seed
        // and the deal must match.
        EXPECT_EQ(RunJson("deal " + game + " --seed 6060917419"), dealt) << game;
        // The next number gives another deal, so the equality above is not just a constant deal.
        EXPECT_NE(RunJson("deal " + game + " --seed 1765950124"), dealt) << game;
    }
}

TEST(DealCliTest, SettingsChangeTheDeal)
{
    // A 52-card deck with Zanachka=2 must show 52 cards in play.
    const nlohmann::json json = RunJson("deal --game 0 --seed 1 --set DeckSize=52 --set Zanachka=2");
    EXPECT_EQ(json["cardsInPlay"], 52);
    bool stash = false;
    for (const nlohmann::json& pile : json["piles"])
        stash = stash || (pile["pile"] == 9 && pile["count"] == 4);
    EXPECT_TRUE(stash);
}

// Deals each listed game number with two seeds. The game must echo back and there must be at least
// one pile.
class EveryGameTest : public ::testing::TestWithParam<int> {};

TEST_P(EveryGameTest, DealsWithSeveralSeeds)
{
    for (int seed : {1, 77}) {
        const nlohmann::json json =
            RunJson("deal --game " + std::to_string(GetParam()) + " --seed " + std::to_string(seed));
        EXPECT_EQ(json["game"], GetParam());
        EXPECT_FALSE(json["piles"].empty());
    }
}

// The game numbers that deal must accept. Test names become Game<number>.
INSTANTIATE_TEST_SUITE_P(Games, EveryGameTest,
                         ::testing::Values(0, 14, 15, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36,
                                           37, 38, 39, 40, 41, 42, 43, 44, 45, 61, 89),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Game" + std::to_string(info.param);
                         });

TEST(DealCliTest, RefusesWhatItCannotDeal)
{
    // An unknown game, a variant not allowed for game 15, seven players, a 60-card deck and an
    // unknown setting.
    for (const char* arguments :
         {"deal --game 47", "deal --game 15 --variant 0", "deal --game 92", "deal --game 0 --players 7",
          "deal --game 0 --set DeckSize=60", "deal --game 0 --set Nothing=1"}) {
        const CliRun run = RunCli(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        // A refusal prints no partial JSON to stdout, only a message on stderr.
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_FALSE(run.err.empty()) << arguments;
    }
}

TEST(SnapshotCliTest, DumpReadsBackTheDealtState)
{
    TempFile file;
    // --snapshot writes the record while the deal still prints its JSON.
    nlohmann::json dealt = RunJson("deal --game 6 --players 4 --seed 5 --snapshot " + file.path());
    // Opening at the end makes tellg the file size, which must be exactly 7188 bytes.
    std::ifstream in(file.path(), std::ios::binary | std::ios::ate);
    EXPECT_EQ(static_cast<long>(in.tellg()), 7188L);
    nlohmann::json dumped = RunJson("snapshot dump " + file.path());
    // The record does not carry the number of cards in play.
    dealt.erase("cardsInPlay");
    dumped.erase("cardsInPlay");
    // After cardsInPlay is removed, every other key must come back unchanged from the file.
    EXPECT_EQ(dumped, dealt);
}

TEST(SnapshotCliTest, RefusesADamagedOrShortFileWithExitCodeTwo)
{
    TempFile file;
    RunJson("deal --game 0 --seed 5 --snapshot " + file.path());
    {
        // The stream is scoped so the changed byte is flushed and closed before the CLI reads the
        // file.
        std::fstream io(file.path(), std::ios::binary | std::ios::in | std::ios::out);
        // Overwrites the single byte at offset 3756 with 9 and leaves the length as it was.
        io.seekp(3756);
        io.put(static_cast<char>(9));
    }
    CliRun run = RunCli("snapshot dump " + file.path());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty());
    // A damaged file gives exit code 2 and exactly one line on stderr.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;

    {
        std::ofstream shortFile(file.path(), std::ios::binary | std::ios::trunc);
        // Truncates and writes 7187 zero bytes, one short of the 7188 a dealt snapshot has.
        shortFile << std::string(7187, '\0');
    }
    run = RunCli("snapshot dump " + file.path());
    EXPECT_EQ(run.exitCode, 2);
    // A file that cannot be opened gives the same exit code 2.
    run = RunCli("snapshot dump /nonexistent/karvolint.sav");
    EXPECT_EQ(run.exitCode, 2);
}

}  // namespace
