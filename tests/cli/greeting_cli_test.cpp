// karvolint-cli as a newcomer meets it: alone or with a word it does not know it shows its commands,
// and --version names itself.

#include <gtest/gtest.h>

#include <string>

#include "tests/cli/run_cli.h"

namespace {

using karvolint::testing::CliRun;
using karvolint::testing::RunCli;

// The help lists the commands a newcomer is most likely to look for.
void ExpectHelp(const std::string& out)
{
    for (const char* command : {"shuffle", "deal", "simulate", "render", "sav", "catalogue"})
        EXPECT_NE(out.find(command), std::string::npos) << command << " missing from:\n" << out;
}

TEST(GreetingCli, AloneItPrintsItsHelp)
{
    const CliRun run = RunCli("");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    ExpectHelp(run.out);
    EXPECT_TRUE(run.err.empty()) << run.err;
}

TEST(GreetingCli, AnUnknownCommandIsNamedAndTheHelpFollows)
{
    const CliRun run = RunCli("dael --game 0");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("dael"), std::string::npos) << run.err;
    ExpectHelp(run.out);
}

TEST(GreetingCli, BadArgumentsOfAKnownCommandKeepTheirOneLine)
{
    const CliRun run = RunCli("shuffle --seed");
    EXPECT_NE(run.exitCode, 0);
    EXPECT_TRUE(run.out.empty()) << run.out;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

TEST(GreetingCli, VersionNamesTheProgramAndItsVersion)
{
    const CliRun run = RunCli("--version");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string expected = "karvolint-cli ";
    expected += KARVOLINT_VERSION;
    expected += '\n';
    EXPECT_EQ(run.out, expected);
}

}  // namespace
