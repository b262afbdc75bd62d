// Contract of karvolint-cli solve: exactly the keys of its answer, the move list it adds on request,
// deals proved won and lost in both games, and the refusal of what it cannot solve.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <set>
#include <string>

#include "tests/cli/run_cli.h"

namespace {

using karvolint::testing::CliRun;
using karvolint::testing::RunCli;

// Puts a 20 second time budget ahead of the given arguments; parse is told not to throw, so output
// that is not JSON comes back as a discarded value and the callers' object and key checks fail
// instead of the test aborting.
nlohmann::json Solve(const std::string& arguments)
{
    const CliRun run = RunCli("solve --budget-ms 20000 " + arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
    return nlohmann::json::parse(run.out, nullptr, false);
}

// Collects the top-level keys into a set so a test can compare the exact key list, extra keys
// included.
std::set<std::string> Keys(const nlohmann::json& json)
{
    std::set<std::string> keys;
    for (const auto& item : json.items())
        keys.insert(item.key());
    return keys;
}

// A deal to solve: its label, the arguments after solve, and the result string expected.
struct SolveCase {
    const char* name;
    const char* arguments;
    const char* result;
};

void PrintTo(const SolveCase& c, std::ostream* os)
{
    *os << c.name;
}

class SolveCli : public ::testing::TestWithParam<SolveCase> {};

TEST_P(SolveCli, AnswersWithExactlyTheContractKeys)
{
    const SolveCase& c = GetParam();
    const nlohmann::json json = Solve(c.arguments);
    ASSERT_TRUE(json.is_object());
    EXPECT_EQ(Keys(json), (std::set<std::string>{"result", "moves", "nodes", "ms"}));
    EXPECT_EQ(json["result"], c.result);
    EXPECT_GT(json["nodes"].get<long long>(), 0);
    EXPECT_GE(json["ms"].get<long long>(), 0);
    // A won deal reports the length of its winning line, which cannot be zero; any other result
    // reports no moves.
    if (std::string(c.result) == "won")
        EXPECT_GT(json["moves"].get<int>(), 0);
    else
        EXPECT_EQ(json["moves"].get<int>(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Deals, SolveCli,
    ::testing::Values(
        SolveCase{"KosynkaDrawOneWon", "--game 61 --seed 1 --set KosynkaSdavatKarty=0", "won"},
        SolveCase{"KosynkaDrawThreeWon", "--game 61 --seed 1 --set KosynkaSdavatKarty=1", "won"},
        SolveCase{"KosynkaDrawOneLost", "--game 61 --seed 11 --set KosynkaSdavatKarty=0", "lost"},
        SolveCase{"SpiderOneSuitWon", "--game 89 --variant 0 --seed 1", "won"}),
    [](const ::testing::TestParamInfo<SolveCase>& info) { return std::string(info.param.name); });

TEST(SolveCliTest, MovesAddsTheLineInWords)
{
    const nlohmann::json json = Solve("--game 61 --seed 1 --set KosynkaSdavatKarty=0 --moves");
    EXPECT_EQ(Keys(json), (std::set<std::string>{"result", "moves", "nodes", "ms", "moveList"}));
    ASSERT_TRUE(json["moveList"].is_array());
    // The move list holds one entry per counted move.
    EXPECT_EQ(json["moveList"].size(), json["moves"].get<std::size_t>());
    for (const nlohmann::json& move : json["moveList"])
        EXPECT_TRUE(move.is_string() && !move.get<std::string>().empty());
}

TEST(SolveCliTest, BudgetNodesBoundsTheSearchWhateverTheTime)
{
    // Deal 14 turning three cards is not decided in a few thousand positions.
    const nlohmann::json json = Solve("--game 61 --seed 14 --set KosynkaSdavatKarty=1 --budget-nodes 5000");
    EXPECT_EQ(json["result"], "unknown");
    EXPECT_GT(json["nodes"].get<long long>(), 0);
    // Solve's 20 second time budget still applies, so the node budget is what stops this search,
    // at or under 5000 positions.
    EXPECT_LE(json["nodes"].get<long long>(), 5000);
}

TEST(SolveCliTest, RefusesWhatItCannotSolveWithAReason)
{
    struct Refusal {
        const char* arguments;
        const char* reason;
    };
    // Each refusal must leave standard output empty and name its cause on standard error; the
    // second field is a piece of that message, for most cases the option or setting at fault.
    for (const Refusal& refusal :
         {Refusal{"--game 0 --seed 1", "the solver plays Kosynka"}, Refusal{"--game 61 --seed -1", "--seed"},
          Refusal{"--game 61 --seed 1 --budget-ms 0", "--budget-ms"},
          Refusal{"--game 61 --seed 1 --budget-nodes 0", "--budget-nodes"},
          Refusal{"--game 89 --variant 7 --seed 1", "variant"},
          Refusal{"--game 61 --seed 1 --set NoSuchSetting=1", "NoSuchSetting"}}) {
        const CliRun run = RunCli(std::string("solve ") + refusal.arguments);
        EXPECT_NE(run.exitCode, 0) << refusal.arguments;
        EXPECT_TRUE(run.out.empty()) << refusal.arguments;
        EXPECT_NE(run.err.find(refusal.reason), std::string::npos) << refusal.arguments << ": " << run.err;
    }
}

}  // namespace
