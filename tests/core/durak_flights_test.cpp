// What the user sees move in a Durak deal: a played card flies long enough to follow, and taking,
// discarding and refilling fly card by card too; with card movement off nothing flies.

#include <gtest/gtest.h>

#include <vector>

#include "core/games/durak/flow.h"
#include "core/table/flight.h"
#include "tests/core/durak_flow_fixture.h"

namespace karvolint::durak {
namespace {

constexpr int D = kSuitDiamonds;

class DurakFlights : public testing::DurakFlowFixture {
protected:
    FlowContext& LaidOutFlow()
    {
        layout_.attackRowX = 100;
        layout_.attackRowY = 150;
        layout_.coverRowX = 103;
        layout_.coverRowY = 198;
        layout_.rowStepA.fill(80);
        layout_.userRowY = 330;
        layout_.computerRowY = 10;
        Flow().layout = &layout_;
        return Flow();
    }

    std::vector<FlightCue> Flights() const
    {
        std::vector<FlightCue> flights;
        for (const Cue& cue : stage_.Cues()) {
            if (cue.Kind() == CueKind::Flight)
                flights.push_back(cue.As<FlightCue>());
        }
        return flights;
    }

    // A plain bout: the user leads 6S, the computer covers with 7S; three cards wait in the talon.
    void PlainBout()
    {
        Position(0, kPlain).Trump(D).Hand(kUser, "6S 9C KH").Hand(1, "7S 10C QC JH").TalonCards("AD 8H 8C");
        for (int n = 0; n < kSlots; ++n)
            State().HandSpread[static_cast<std::size_t>(n)] = {120, 40};
        LaidOutFlow();
    }

    TableLayout layout_;
};

TEST_F(DurakFlights, APlayedCardFliesAFifthOfASecondAtTheDefaultSpeed)
{
    PlainBout();
    Click("6S");
    const std::vector<FlightCue> flights = Flights();
    ASSERT_GE(flights.size(), 2u);
    for (const FlightCue& flight : flights) {
        EXPECT_GE(flight.durationMs, 150) << flight.fromX << "," << flight.fromY;
        EXPECT_LE(flight.durationMs, 250) << flight.fromX << "," << flight.fromY;
    }
}

TEST_F(DurakFlights, DiscardAndRefillFlyCardByCard)
{
    PlainBout();
    Click("6S");
    stage_.Take();
    PressMove(Flow());
    const std::vector<FlightCue> flights = Flights();
    // Two beaten cards leave over the top edge, then the three talon cards fly to the hands.
    ASSERT_GE(flights.size(), 5u);
    EXPECT_LT(flights[0].toY, 0);
    EXPECT_LT(flights[1].toY, 0);
    int intoUserRow = 0;
    for (const FlightCue& flight : flights)
        intoUserRow += flight.toY == layout_.userRowY ? 1 : 0;
    EXPECT_GE(intoUserRow, 3);
}

TEST_F(DurakFlights, TakenCardsFlyIntoTheTakersHand)
{
    Position(0, kPlain).Trump(D).Turn(1, kUser).Hand(kUser, "6S 9C KH").Hand(1, "7S 10C QC JH AS");
    position_.Attack("AS").TalonCards("AD");
    LaidOutFlow();
    PressMove(Flow());
    const std::vector<FlightCue> flights = Flights();
    ASSERT_FALSE(flights.empty());
    EXPECT_EQ(flights[0].fromPile, AttackRow);
    EXPECT_EQ(flights[0].toY, layout_.userRowY);
    EXPECT_GT(flights[0].durationMs, 0);
}

TEST_F(DurakFlights, WithCardMovementOffNothingFlies)
{
    settings_.Animation = false;
    PlainBout();
    Click("6S");
    PressMove(Flow());
    EXPECT_EQ(CountCues(CueKind::Flight), 0);
    EXPECT_EQ(HandCount(State(), kUser), 5);
}

TEST(PlayFlightTest, SlowerAndFasterSpeedsStretchAndShortenTheFlight)
{
    EXPECT_EQ(Settings{}.AnimationSpeed, kDefaultFlightSpeed);
    EXPECT_GE(PlayFlightMs(200, kDefaultFlightSpeed), 150);
    EXPECT_LE(PlayFlightMs(500, kDefaultFlightSpeed), 250);
    EXPECT_GE(PlayFlightMs(300, kDefaultFlightSpeed), 150);
    EXPECT_LE(PlayFlightMs(450, kDefaultFlightSpeed), 250);
    EXPECT_GT(PlayFlightMs(300, 50), PlayFlightMs(300, kDefaultFlightSpeed));
    EXPECT_LT(PlayFlightMs(300, 300), PlayFlightMs(300, kDefaultFlightSpeed));
    // A setting of 0 is paced as the slowest speed, not as an endless flight.
    EXPECT_EQ(PlayFlightMs(300, 0), PlayFlightMs(300, kSlowestFlightSpeed));
}

}  // namespace
}  // namespace karvolint::durak
