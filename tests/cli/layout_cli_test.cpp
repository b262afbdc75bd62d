// The contracts of karvolint-cli layout and scene: the keys and shapes of their JSON, the values
// at a window size worked out by hand, and clear refusals of arguments that do not fit.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"

namespace {

using karvolint::testing::CliRun;
using karvolint::testing::RunCli;

// Runs the CLI expecting exit 0 and parses without throwing, so bad output fails the checks that
// follow.
nlohmann::json RunJson(const std::string& arguments)
{
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
    return nlohmann::json::parse(run.out, nullptr, false);
}

TEST(LayoutCliTest, PrintsExactlyTheLayoutKeys)
{
    const nlohmann::json json =
        RunJson("layout --game 0 --width 800 --height 600 --client-width 784 --client-height 522");
    std::set<std::string> keys;
    // Collecting every key makes any extra or missing key fail.
    for (const auto& [key, value] : json.items())
        keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"handSpread", "rowStepA", "rowStepB", "computerRowY", "userRowY",
                                           "attackRowY", "coverRowY", "attackRowX", "coverRowX", "ya", "yb",
                                           "talonLabel", "piles"}));
    // handSpread has 53 entries of two numbers each. Entry 6 is 96 and 100, the start x and step
    // of a six-card hand in the hit test.
    ASSERT_EQ(json["handSpread"].size(), 53u);
    EXPECT_EQ(json["handSpread"][6], (std::vector<int>{96, 100}));
    // Both row-step tables have 27 entries.
    EXPECT_EQ(json["rowStepA"].size(), 27u);
    EXPECT_EQ(json["rowStepB"].size(), 27u);
    EXPECT_EQ(json["userRowY"], 382);
    EXPECT_EQ(json["attackRowX"], 20);
    // The talon label has one x and two y values.
    EXPECT_EQ(json["talonLabel"], (nlohmann::json{{"x", 662}, {"yAbove", 175}, {"yBelow", 270}}));
    // Two-player Durak lays out the talon and the stash only; every pile lists 52 places.
    ASSERT_EQ(json["piles"].size(), 2u);
    EXPECT_EQ(json["piles"][0]["pile"], 8);
    EXPECT_EQ(json["piles"][1]["pile"], 9);
    ASSERT_EQ(json["piles"][0]["slots"].size(), 52u);
    // The talon's first place lies at 642, 161.
    EXPECT_EQ(json["piles"][0]["slots"][0], (std::vector<int>{642, 161}));
}

TEST(LayoutCliTest, ClientSizeDefaultsToTheWindowLessItsDecoration)
{
    // The minimum window leaves a client area of 616 x 393: the user's row lies at 288.
    const nlohmann::json json = RunJson("layout --game 0 --width 632 --height 471");
    EXPECT_EQ(json["userRowY"], 288);
    EXPECT_EQ(json["handSpread"][6], (std::vector<int>{76, 79}));
}

TEST(LayoutCliTest, MorePlayersLayOutTheComputerStacks)
{
    // Without client sizes, which do not change which piles are listed.
    const nlohmann::json json = RunJson("layout --game 0 --players 6 --width 800 --height 600");
    std::vector<int> piles;
    for (const auto& pile : json["piles"])
        piles.push_back(pile["pile"]);
    // Six players add piles 1 to 5 before the talon and stash; piles 0, 6 and 7 are not listed.
    EXPECT_EQ(piles, (std::vector<int>{1, 2, 3, 4, 5, 8, 9}));
}

// Wraps the argument string as the parameter type of the refusal tests.
struct Refusal {
    const char* arguments;
};

class LayoutCliRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(LayoutCliRefusal, ExitsWithAMessageAndNoJson)
{
    const CliRun run = RunCli(GetParam().arguments);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(run.err.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, LayoutCliRefusal,
    ::testing::Values(Refusal{"layout --game 50 --width 800 --height 600"},
                      Refusal{"layout --game 0 --width 500 --height 600"},
                      Refusal{"layout --game 0 --width 800 --height 600 --client-width 700"},
                      Refusal{"layout --game 0 --width 800 --height 600 --client-width 900 "
                              "--client-height 500"},
                      Refusal{"layout --game 0 --variant 7 --width 800 --height 600"},
                      Refusal{"scene --game 0 --width 800 --height 600"},
                      Refusal{"scene --game 62 --seed 1 --width 800 --height 600"}));

TEST(SceneCliTest, KosynkaDealShowsItsStockAndColumns)
{
    // Background=1 must reach the scene's background value unchanged.
    const nlohmann::json json =
        RunJson("scene --game 61 --seed 7 --width 800 --height 600 --set Background=1");
    EXPECT_EQ(json["background"], 1);
    EXPECT_EQ(json["textColour"], "unchanged");
    int backs = 0;
    int faces = 0;
    int overlays = 0;
    for (const auto& op : json["ops"]) {
        // Each draw op must carry all eight keys, whatever its kind.
        for (const char* key : {"kind", "image", "x", "y", "faceUp", "selected", "pile", "slot"})
            ASSERT_TRUE(op.contains(key)) << key;
        // Overlays are counted apart from cards, whatever their faceUp says. Only the remaining
        // ops are split into faces and backs.
        if (op["kind"] == "overlay")
            ++overlays;
        else if (op["faceUp"] == true)
            ++faces;
        else
            ++backs;
    }
    // 24 stock cards and 21 closed tableau cards; the seven column tops; four empty foundations.
    EXPECT_EQ(backs, 45);
    EXPECT_EQ(faces, 7);
    EXPECT_EQ(overlays, 4);
}

TEST(SceneCliTest, TalonCountTextFollowsTheSetting)
{
    const nlohmann::json json =
        RunJson("scene --game 0 --seed 3 --width 800 --height 600 --set ShowCountPack=1");
    // ShowCountPack=1 must add exactly one text, with the role talonCount.
    ASSERT_EQ(json["texts"].size(), 1u);
    EXPECT_EQ(json["texts"][0]["role"], "talonCount");
    // A 36-card deck less two hands of six.
    EXPECT_EQ(json["texts"][0]["value"], 24);
}

}  // namespace
