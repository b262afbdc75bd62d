#include <gtest/gtest.h>

#include "core/games/deal_end.h"
#include "core/games/durak/circling.h"
#include "core/games/durak/deal_end.h"
#include "core/games/simulate.h"
#include "durak_position.h"

namespace karvolint {
namespace {

using durak::testing::DurakPosition;

// Three players pass aces round that nobody can beat; the talon is empty.
DurakPosition AcesGoingRound()
{
    DurakPosition position(13, durak::kThrowIn, 3);
    position.Hand(0, "AS 7C 8C 9C 10C JC")
        .Hand(1, "AH 7D 8D 9D 10D JD")
        .Hand(2, "AD 7H 8H 9H 10H JH")
        .TalonCards("")
        .Trump(kSuitSpades)
        .Turn(1, 2);
    return position;
}

TEST(CircleWatch, CallsADrawOnTheThirdTimeAPositionStartsABout)
{
    DurakPosition position = AcesGoingRound();
    durak::CircleWatch watch;
    EXPECT_FALSE(watch.Repeated(position.State()));
    EXPECT_FALSE(watch.Repeated(position.State()));
    // The same hands with another leader are another position.
    position.Turn(2, 0);
    EXPECT_FALSE(watch.Repeated(position.State()));
    position.Turn(1, 2);
    EXPECT_TRUE(watch.Repeated(position.State()));
    watch.Clear();
    EXPECT_FALSE(watch.Repeated(position.State()));
}

TEST(CircleWatch, HandsHoldingTheSameCardsInAnotherOrderAreTheSamePosition)
{
    DurakPosition first = AcesGoingRound();
    DurakPosition second = AcesGoingRound();
    second.Hand(0, "JC 10C 9C 8C 7C AS");
    durak::CircleWatch watch;
    EXPECT_FALSE(watch.Repeated(first.State()));
    EXPECT_FALSE(watch.Repeated(second.State()));
    EXPECT_TRUE(watch.Repeated(first.State()));
    // A card drawn from the talon makes a new position.
    second.Hand(0, "JC 10C 9C 8C 7C AS 6C");
    EXPECT_FALSE(watch.Repeated(second.State()));
}

TEST(CirclingDeal, EndsAsADrawWhateverTheLastCardRuleSays)
{
    DurakPosition position = AcesGoingRound();
    for (const bool lastCardGame : {false, true}) {
        Settings settings;
        settings.LastCardGame = lastCardGame;
        DealEndInput input{&settings, -1, 0};
        EXPECT_FALSE(durak::DurakDealFinding(position.State(), input).over);
        input.circling = true;
        const DealFinding finding = durak::DurakDealFinding(position.State(), input);
        EXPECT_TRUE(finding.over);
        EXPECT_EQ(finding.result, kResultDrawn);
        EXPECT_TRUE(finding.count);
    }
}

// Tedious Durak with three players goes round in circles more often than not when the computers
// lead their aces; every such deal must now end, as a draw.
TEST(CirclingDeal, TediousWithThreePlayersAlwaysEnds)
{
    SimulationOptions options;
    options.game = 13;
    options.variant = 1;
    options.players = 3;
    options.deals = 40;
    options.seed = 1;
    const SimulationReport report = Simulate(options);
    EXPECT_EQ(report.stalls, 0);
    EXPECT_EQ(report.violations, 0);
    EXPECT_GT(report.drawn, 0);
    EXPECT_EQ(report.won + report.lost + report.drawn, options.deals);
}

}  // namespace
}  // namespace karvolint
