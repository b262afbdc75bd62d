// Conformance over play for every game that has an engine: deals played to their end through the
// engine seam by a random and a greedy user, with the full check after every action (cards
// conserved, counts against cards, the snapshot's round trip, every card in play drawn exactly
// once). A game gains these checks by getting an engine in its catalogue row.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/games/catalogue.h"
#include "core/games/simulate.h"

namespace karvolint {
namespace {

struct PlayCase {
    GameId game;
    GameVariant variant;
    int players;
};

void PrintTo(const PlayCase& c, std::ostream* os)
{
    *os << "game " << c.game << " variant " << c.variant << " players " << c.players;
}

// Every game with an engine, each variant it offers, each number of players it seats.
std::vector<PlayCase> Cases()
{
    std::vector<PlayCase> cases;
    for (GameId id = 0; id < kGameIdCount; ++id) {
        const GameEntry& game = GameRow(id);
        if (game.Engine() == nullptr)
            continue;
        for (GameVariant v = 0; v < kMaxVariants; ++v) {
            if (!game.HasVariant(v))
                continue;
            const int most = game.table.seatsFromSettings ? kPlayers : 2;
            for (int players = 2; players <= most; ++players)
                cases.push_back({id, v, players});
        }
    }
    return cases;
}

class PlayConformance : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PlayConformance, RandomAndGreedyPlayEndWithEveryCheckHolding)
{
    const PlayCase& c = GetParam();
    for (SeatPolicy policy : {SeatPolicy::Random, SeatPolicy::Greedy}) {
        SimulationOptions options;
        options.game = c.game;
        options.variant = c.variant;
        options.players = c.players;
        options.deals = 3;
        options.seed = 11 + c.game * 7 + c.variant * 3 + c.players;
        options.policy = policy;
        options.check = SimulationCheck::Full;
        const SimulationReport report = Simulate(options);
        const std::string problem = report.problems.empty() ? std::string() : report.problems.front();
        EXPECT_EQ(report.deals, options.deals);
        EXPECT_EQ(report.violations, 0) << problem;
        EXPECT_EQ(report.stalls, 0) << problem;
        EXPECT_EQ(report.won + report.lost + report.drawn, options.deals);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEngine, PlayConformance, ::testing::ValuesIn(Cases()), [](const auto& info) {
    return "Game" + std::to_string(info.param.game) + "Variant" + std::to_string(info.param.variant) +
           "Players" + std::to_string(info.param.players);
});

}  // namespace
}  // namespace karvolint
