// karvolint-cli simulate: whole deals of every Durak game, Czech Durak included, sub-variant and
// table size, and of Poker, played through the window's entry points with every step checked.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>
#include <vector>

#include "core/games/durak/variants.h"
#include "tests/cli/run_cli.h"

namespace karvolint {
namespace {

using karvolint::testing::RunCli;

// One offered Durak game and sub-variant; the sweep tries every table size and both policies for
// it.
struct SweepCase {
    int game = 0;
    int variant = 0;
};

// Gives googletest a readable label for a failing case.
void PrintTo(const SweepCase& c, std::ostream* os)
{
    *os << "game " << c.game << " variant " << c.variant;
}

// Walks every Durak game number and every variant slot below kMaxVariants and keeps the pairs
// VariantOf says the game offers, so a newly offered variant joins the sweep with no change here.
std::vector<SweepCase> EveryOfferedVariant()
{
    std::vector<SweepCase> cases;
    for (int game = 0; game < durak::kDurakGames; ++game) {
        for (int variant = 0; variant < kMaxVariants; ++variant) {
            if (durak::VariantOf(game).Offers(variant))
                cases.push_back({game, variant});
        }
    }
    return cases;
}

class SimulateSweep : public ::testing::TestWithParam<SweepCase> {};

TEST_P(SimulateSweep, NoStallsAndNoBrokenPositions)
{
    const SweepCase& c = GetParam();
    // The shedding game is played by two only.
    const int most = durak::VariantOf(c.game).shedding ? 2 : 6;
    // A table of up to six gives five sizes times two policies, ten runs per case; a shedding game
    // gives two.
    for (int players = 2; players <= most; ++players) {
        for (const char* user : {"ai", "random"}) {
            const std::string arguments = "simulate --game " + std::to_string(c.game) + " --variant " +
                                          std::to_string(c.variant) + " --players " +
                                          std::to_string(players) + " --deals 4 --seed 11 --user " + user;
            const auto run = RunCli(arguments);
            // ASSERT ends the case at the first failing run, since its output would not be worth
            // parsing.
            ASSERT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
            const nlohmann::json json = nlohmann::json::parse(run.out);
            EXPECT_EQ(json["deals"], 4) << arguments;
            EXPECT_EQ(json["violations"], 0) << arguments << ": " << json["problems"].dump();
            EXPECT_EQ(json["stalls"], 0) << arguments << ": " << json["problems"].dump();
            // Each deal ends in exactly one of won, lost, drawn or stalled, so the four counts add
            // up to the 4 deals asked for.
            EXPECT_EQ(json["won"].get<int>() + json["lost"].get<int>() + json["drawn"].get<int>() +
                          json["stalls"].get<int>(),
                      4)
                << arguments;
        }
    }
}

// Names each instance GameNVariantM, so a failing case shows which pair broke.
INSTANTIATE_TEST_SUITE_P(AllDurak, SimulateSweep, ::testing::ValuesIn(EveryOfferedVariant()),
                         [](const auto& info) {
                             return "Game" + std::to_string(info.param.game) + "Variant" +
                                    std::to_string(info.param.variant);
                         });

TEST(SimulateCli, PrintsTheAgreedKeysAndTraces)
{
    const auto run =
        RunCli("simulate --game 0 --variant 1 --deals 2 --seed 3 --user greedy --set Zanachka=1");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out);
    // Only that each key is present is checked here, not its value.
    for (const char* key :
         {"deals", "won", "lost", "drawn", "stalls", "violations", "actionsPerDeal", "dealsPerSecond"})
        EXPECT_TRUE(json.contains(key)) << key;
    // The traced run is only searched for the first deal's line, not parsed.
    const auto traced = RunCli("simulate --game 0 --deals 1 --seed 3 --trace");
    ASSERT_EQ(traced.exitCode, 0) << traced.err;
    EXPECT_NE(traced.out.find("deal 0: "), std::string::npos);
}

// Poker with each policy in the user's seat, with and without the joker: whole deals with the full
// check after every action, each ending in a result, and what the user's money gained reported.
TEST(SimulateCli, PokerDealsEndCleanlyUnderEveryPolicy)
{
    // Joker off and on times three policies gives six runs of 60 deals, every action checked with
    // --check full.
    for (const char* joker : {"0", "1"}) {
        for (const char* user : {"ai", "random", "greedy"}) {
            const std::string arguments =
                std::string("simulate --game 28 --deals 60 --seed 5 --check full --user ") + user +
                " --set PokerJokerZamenyaet=" + joker;
            const auto run = RunCli(arguments);
            ASSERT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
            const nlohmann::json json = nlohmann::json::parse(run.out);
            EXPECT_EQ(json["violations"], 0) << arguments << ": " << json["problems"].dump();
            EXPECT_EQ(json["stalls"], 0) << arguments << ": " << json["problems"].dump();
            // Stalls are already required to be zero above, so the three outcomes alone must cover
            // all 60 deals.
            EXPECT_EQ(json["won"].get<int>() + json["lost"].get<int>() + json["drawn"].get<int>(), 60)
                << arguments;
            EXPECT_TRUE(json["scoreGained"].is_number_integer()) << arguments;
        }
    }
}

// Each call asks for something the cli refuses: game 50, three players at game 24, variant 0 of
// game 15, seven players, the policy bold; for these only the exit code is checked.
TEST(SimulateCli, RefusesWhatDoesNotFit)
{
    EXPECT_NE(RunCli("simulate --game 50 --deals 1 --seed 1").exitCode, 0);
    EXPECT_NE(RunCli("simulate --game 24 --players 3 --deals 1 --seed 1").exitCode, 0);
    EXPECT_NE(RunCli("simulate --game 15 --variant 0 --deals 1 --seed 1").exitCode, 0);
    EXPECT_NE(RunCli("simulate --game 0 --players 7 --deals 1 --seed 1").exitCode, 0);
    EXPECT_NE(RunCli("simulate --game 0 --deals 1 --seed 1 --user bold").exitCode, 0);
    // An unknown --set name must also leave a message on standard error.
    const auto bad = RunCli("simulate --game 0 --deals 1 --seed 1 --set NoSuchSetting=1");
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_FALSE(bad.err.empty());
}

}  // namespace
}  // namespace karvolint
