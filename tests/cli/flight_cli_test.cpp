// The contract of karvolint-cli flight: exactly the keys "steps" and "pauses", the path worked out
// by hand, and clear refusals of arguments that do not fit.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <string>
#include <vector>

#include "tests/cli/run_cli.h"

namespace {

using karvolint::testing::CliRun;
using karvolint::testing::RunCli;

TEST(FlightCliTest, PrintsEveryStepAndTheRests)
{
    // A diagonal from 0,0 to 8,8 at speed 5.
    const CliRun run = RunCli("flight --from 0,0 --to 8,8 --speed 5");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json json = nlohmann::json::parse(run.out);
    std::set<std::string> keys;
    // Collecting every key makes any extra or missing key fail the comparison.
    for (const auto& [key, value] : json.items())
        keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"steps", "pauses"}));
    // The start point is never listed. Each step moves one unit on one axis, so 8 + 8 = 16 steps,
    // alternating runs of x and y moves.
    const std::vector<std::vector<int>> expected = {{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {3, 3},
                                                    {4, 3}, {5, 3}, {6, 3}, {6, 4}, {6, 5}, {6, 6},
                                                    {7, 6}, {8, 6}, {8, 7}, {8, 8}};
    EXPECT_EQ(json["steps"].get<std::vector<std::vector<int>>>(), expected);
    EXPECT_EQ(json["pauses"], 3);
}

TEST(FlightCliTest, StartEqualToTargetAndNegativeCoordinates)
{
    // A start equal to the target gives no steps and no pauses.
    CliRun run = RunCli("flight --from 40,40 --to 40,40 --speed 100");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out), nlohmann::json::parse(R"({"steps":[],"pauses":0})"));

    // Discarded cards fly off the top of the window.
    run = RunCli("flight --from=5,2 --to=5,-1 --speed 1");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(nlohmann::json::parse(run.out)["steps"].get<std::vector<std::vector<int>>>(),
              (std::vector<std::vector<int>>{{5, 1}, {5, 0}, {5, -1}}));
}

TEST(FlightCliTest, RefusesPointsAndSpeedsThatDoNotFit)
{
    // A semicolon between coordinates, a non-number, a negative speed, a coordinate of four
    // million, no speed, and three coordinates.
    for (const std::string arguments :
         {"flight --from '1;2' --to 3,4 --speed 1", "flight --from 1,2 --to 3,x --speed 1",
          "flight --from 1,2 --to 3,4 --speed=-3", "flight --from 1,2 --to 3,4000000 --speed 5",
          "flight --from 1,2 --to 3,4", "flight --from 1,2,3 --to 3,4 --speed 2"}) {
        const CliRun run = RunCli(arguments);
        EXPECT_NE(run.exitCode, 0) << arguments;
        EXPECT_TRUE(run.out.empty()) << arguments;
        EXPECT_FALSE(run.err.empty()) << arguments;
    }
}

}  // namespace
