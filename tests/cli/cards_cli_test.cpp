/*
 * Runs the command-line tool with argument strings and checks its JSON output. For random, shuffle
 * and sort the exact numbers or cards from a fixed seed or hand are pinned, so any change to the
 * generator, shuffle or sort order makes these tests fail. The parameterised part runs a table of
 * bad argument lists. Each must fail with nothing on standard output and exactly one line on
 * standard error.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"

namespace {

using karvolint::testing::CliRun;
using karvolint::testing::RunCli;

nlohmann::json RunJson(const std::string& arguments)
{
    const CliRun run = RunCli(arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments;
    // Parsing with exceptions turned off turns unparsable output into a discarded value; the
    // lookups in the tests then fail as expectations instead of throwing out of the test.
    return nlohmann::json::parse(run.out, nullptr, false);
}

TEST(CardsCliTest, RandomPrintsTheFirstValuesOfTheSeed)
{
    const nlohmann::json json = RunJson("random --seed 0 --count 3");
    EXPECT_EQ(json["values"], (std::vector<int>{0, 119927, 950081144}));
}

TEST(CardsCliTest, ShuffleWithTheDefaultsPrintsTheDeck)
{
    const nlohmann::json json = RunJson("shuffle --seed 12345");
    ASSERT_TRUE(json.contains("deck"));
    ASSERT_EQ(json["deck"].size(), 52u);
    // 600 passes of one card at a time from seed 12345.
    EXPECT_EQ(json["deck"][0], 6);
    EXPECT_EQ(json["deck"][1], 35);
    EXPECT_EQ(json["deck"][51], 38);
}

TEST(CardsCliTest, ShuffleRepeatsOnTheSameDeck)
{
    // With passes 1 and block 0, one run is compared with --repeat 2, which shuffles that deck
    // again, so the first and last cards differ between the two.
    const nlohmann::json once = RunJson("shuffle --seed 0 --passes 1 --block 0");
    EXPECT_EQ(once["deck"][0], 33);
    EXPECT_EQ(once["deck"][51], 0);
    const nlohmann::json twice = RunJson("shuffle --seed 0 --passes 1 --block 0 --repeat 2");
    EXPECT_EQ(twice["deck"][0], 24);
    EXPECT_EQ(twice["deck"][51], 33);
}

TEST(CardsCliTest, SortPrintsTheHandAndItsCount)
{
    // The hand is quoted so that the shell passes it as one argument with spaces in it; count
    // equals the number of cards given.
    const nlohmann::json json = RunJson("sort --game 0 --pile 0 --trump 3 --hand \"6S AH 10C 7H KS 6C\"");
    EXPECT_EQ(json["hand"], (std::vector<std::string>{"AH", "7H", "10C", "6C", "KS", "6S"}));
    EXPECT_EQ(json["count"], 6);
}

TEST(CardsCliTest, SortTakesSettingsByName)
{
    // --set may be given more than once, each as Name=value, and changes how the same kind of hand
    // is ordered.
    const nlohmann::json json = RunJson(
        "sort --game 31 --pile 0 --trump 0 --hand \"9C JC AC 7S\" --set TrumpSuitOrOld=2 --set "
        "TrumpLeftOrRight=1");
    EXPECT_EQ(json["hand"], (std::vector<std::string>{"7S", "AC", "9C", "JC"}));
}

// The name becomes the test's name; PrintTo shows the argument string when a case fails.
struct BadArguments {
    const char* name;
    const char* arguments;
};

void PrintTo(const BadArguments& c, std::ostream* os)
{
    *os << c.arguments;
}

class CardsCliErrorTest : public ::testing::TestWithParam<BadArguments> {};

TEST_P(CardsCliErrorTest, FailsWithoutOutput)
{
    const CliRun run = RunCli(GetParam().arguments);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.out.empty()) << run.out;
    // Exactly one newline: the refusal is a single line of text.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

// The lambda uses each case's name as its test name, so the names must be letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CardsCliErrorTest,
    ::testing::Values(
        BadArguments{"RandomWithoutSeed", "random --count 3"},
        BadArguments{"RandomNegativeCount", "random --seed 1 --count -1"},
        BadArguments{"ShuffleBlockTooLarge", "shuffle --seed 1 --block 4"},
        BadArguments{"ShuffleNoPasses", "shuffle --seed 1 --passes 0"},
        BadArguments{"ShuffleSeedNotANumber", "shuffle --seed soon"},
        BadArguments{"SortBadCard", "sort --game 0 --pile 0 --trump 0 --hand \"6S 1S\""},
        BadArguments{"SortSameCardTwice", "sort --game 0 --pile 0 --trump 0 --hand \"6S 6S\""},
        BadArguments{"SortUnassignedGame", "sort --game 50 --pile 0 --trump 0 --hand 6S"},
        BadArguments{"SortPileOutOfRange", "sort --game 0 --pile 22 --trump 0 --hand 6S"},
        BadArguments{"SortTrumpOutOfRange", "sort --game 0 --pile 0 --trump 4 --hand 6S"},
        BadArguments{"SortUnknownSetting", "sort --game 0 --pile 0 --trump 0 --hand 6S --set Foo=1"},
        BadArguments{"SortSettingOutOfRange", "sort --game 0 --pile 0 --trump 0 --hand 6S --set SortSuit=2"}),
    [](const ::testing::TestParamInfo<BadArguments>& info) { return std::string(info.param.name); });

}  // namespace
