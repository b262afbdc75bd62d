// The contract of karvolint-cli hit: exactly the keys "pile" and "slot", the card under the pointer
// after a seeded deal, -1 and -1 where nothing is, and clear refusals of arguments that do not fit.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <set>
#include <string>

#include "tests/cli/run_cli.h"

namespace {

using karvolint::testing::CliRun;
using karvolint::testing::RunCli;

const std::string kWindow = " --width 800 --height 600 --client-width 784 --client-height 522";

struct HitCase {
    const char* name;
    std::string arguments;
    int pile;
    int slot;
};
void PrintTo(const HitCase& c, std::ostream* os)
{
    *os << c.name;
}

class HitCli : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitCli, PrintsThePileAndSlotUnderThePointer)
{
    const HitCase& c = GetParam();
    const CliRun run = RunCli("hit " + c.arguments + kWindow);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out, nullptr, false);
    std::set<std::string> keys;
    for (const auto& [key, value] : json.items())
        keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"pile", "slot"}));
    EXPECT_EQ(json["pile"], c.pile);
    EXPECT_EQ(json["slot"], c.slot);
}

// Two-player Durak at 800 pixels: six cards 100 apart from x = 96 in the row at y = 382.
// Kosynka at 800 pixels: the first column's one open card at x = 36, y = 122.
INSTANTIATE_TEST_SUITE_P(
    HitCliTest, HitCli,
    ::testing::Values(HitCase{"FirstHandCard", "--game 0 --players 2 --seed 7 --x 100 --y 400", 0, 0},
                      HitCase{"SixthHandCard", "--game 0 --players 2 --seed 7 --x 597 --y 481", 0, 5},
                      HitCase{"HandCardLeftEdge", "--game 0 --players 2 --seed 7 --x 96 --y 400", -1, -1},
                      HitCase{"BetweenHandCards", "--game 0 --players 2 --seed 7 --x 170 --y 400", -1, -1},
                      HitCase{"KosynkaColumn", "--game 61 --seed 7 --x 50 --y 150", 7, 0},
                      HitCase{"KosynkaLastColumnTop", "--game 61 --seed 7 --x 700 --y 150", 13, 6},
                      HitCase{"EmptyTable", "--game 61 --seed 7 --x 780 --y 500", -1, -1}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return info.param.name; });

class HitCliRefusal : public ::testing::TestWithParam<const char*> {};

TEST_P(HitCliRefusal, ExitsWithAMessageAndNoJson)
{
    const CliRun run = RunCli(GetParam());
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(run.err.empty());
}

INSTANTIATE_TEST_SUITE_P(
    HitCliTest, HitCliRefusal,
    ::testing::Values("hit --game 0 --seed 1 --width 800 --height 600 --y 10",
                      "hit --game 50 --seed 1 --width 800 --height 600 --x 1 --y 1",
                      "hit --game 0 --seed 1 --width 100 --height 600 --x 1 --y 1",
                      "hit --game 0 --seed 1 --width 800 --height 600 --client-width 700 "
                      "--x 1 --y 1"));

}  // namespace
