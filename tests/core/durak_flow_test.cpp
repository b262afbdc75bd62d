// A Durak deal played move by move: the user's clicks and presses, the computers' answers, the
// refill and the next attacker, the captions and what the timeline shows.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "core/games/durak/flow.h"
#include "core/table/card_names.h"
#include "tests/core/durak_flow_fixture.h"
#include "tests/core/durak_position.h"

namespace karvolint::durak {
namespace {

using testing::DurakPosition;
using testing::PileNames;

constexpr int S = kSuitSpades;
constexpr int D = kSuitDiamonds;
constexpr int H = kSuitHearts;

class DurakFlow : public testing::DurakFlowFixture {};

TEST_F(DurakFlow, PlainBoutIsCoveredThenDiscardedAndRefilled)
{
    Position(0, kPlain).Trump(D).Hand(kUser, "6S 9C KH").Hand(1, "7S 10C QC JH").TalonCards("AD 8H 8C");
    Click("6S");
    EXPECT_EQ(Row(AttackRow), "6S");
    EXPECT_EQ(Row(CoverRow), "7S");
    EXPECT_EQ(State().StatusCode, 7);
    EXPECT_EQ(State().ButtonCode, 2);
    EXPECT_EQ(snapshots_, 1);
    // The plain game holds one card a bout: another click is refused.
    Click("9C");
    EXPECT_EQ(Row(AttackRow), "6S");

    PressMove(Flow());
    EXPECT_EQ(Row(BeatenAttack), "6S");
    EXPECT_EQ(Row(BeatenCover), "7S");
    // The attacker draws first: the user takes all three talon cards.
    EXPECT_EQ(HandCount(State(), kUser), 5);
    EXPECT_EQ(RowCount(State(), Talon), 0);
    // The defender who beat the attack off leads, and the user must answer.
    EXPECT_EQ(State().TurnPlayer, 1);
    EXPECT_EQ(RowCount(State(), AttackRow), 1);
    EXPECT_EQ(State().StatusCode, 1);
    EXPECT_EQ(State().ButtonCode, 1);
    EXPECT_EQ(State().FirstBoutDone, 1);
}

TEST_F(DurakFlow, TimelineShowsTheUserCardAndTheComputerCover)
{
    Position(0, kPlain).Trump(D).Hand(kUser, "6S 9C KH").Hand(1, "7S 10C QC JH").TalonCards("AD 8H 8C");
    State().PileX[AttackRow][0] = 300;
    State().PileY[AttackRow][0] = 200;
    State().PileX[CoverRow][0] = 320;
    Click("6S");
    const Timeline& cues = stage_.Cues();
    ASSERT_FALSE(cues.empty());
    // The user's card sounds as the attacker's, flies to the first place of the row, then the table
    // is shown; the computer's cover flies after it.
    EXPECT_EQ(cues[0].Kind(), CueKind::Sound);
    EXPECT_EQ(cues[0].As<SoundCue>().effect, 1);
    ASSERT_EQ(cues[1].Kind(), CueKind::Flight);
    EXPECT_EQ(cues[1].As<FlightCue>().toX, 300);
    EXPECT_EQ(cues[1].As<FlightCue>().toY, 200);
    EXPECT_EQ(cues[1].As<FlightCue>().fromPile, HandPile(kUser));
    EXPECT_EQ(cues[2].Kind(), CueKind::Frame);
    EXPECT_EQ(CountCues(CueKind::Flight), 2);
    EXPECT_EQ(cues.back().Kind(), CueKind::Caption);
    EXPECT_TRUE(HasCaption(7, 2));
}

TEST_F(DurakFlow, FlightsFollowTheWindowLayout)
{
    Position(0, kPlain).Trump(D).Hand(kUser, "6S 9C KH").Hand(1, "7S 10C QC JH").TalonCards("AD 8H 8C");
    TableLayout layout;
    layout.userRowY = 480;
    layout.computerRowY = 20;
    layout.attackRowX = 250;
    layout.attackRowY = 200;
    layout.coverRowX = 270;
    layout.coverRowY = 230;
    State().HandSpread[3] = {100, 80};
    Flow().layout = &layout;
    Click("9C");
    Timeline flights;
    for (const Cue& cue : stage_.Cues()) {
        if (cue.Kind() == CueKind::Flight)
            flights.push_back(cue);
    }
    ASSERT_EQ(flights.size(), 2u);
    // The user's second card leaves from its place in the spread hand.
    EXPECT_EQ(flights[0].As<FlightCue>().fromX, 180);
    EXPECT_EQ(flights[0].As<FlightCue>().fromY, 480);
    EXPECT_EQ(flights[0].As<FlightCue>().toX, 250);
    EXPECT_EQ(flights[0].As<FlightCue>().toY, 200);
    EXPECT_EQ(flights[1].As<FlightCue>().fromY, 20);
    EXPECT_EQ(flights[1].As<FlightCue>().toX, 270);
    EXPECT_EQ(flights[1].As<FlightCue>().toY, 230);
}

TEST_F(DurakFlow, ComputerTakesAndTheSameAttackerLeadsAgain)
{
    Position(0, kThrowIn).Trump(D).Hand(kUser, "9H 9S 6C").Hand(1, "6S 7S 8C").TalonCards("AD 10H 10C JC");
    Click("9H");
    EXPECT_EQ(Row(CoverRow), "");
    EXPECT_EQ(State().ButtonCode, 5);
    // The user may add a card of a rank on the table while the computer takes.
    Click("9S");
    EXPECT_EQ(Row(AttackRow), "9H 9S");
    PressMove(Flow());
    EXPECT_EQ(HandCount(State(), 1), 5);
    EXPECT_EQ(HandCount(State(), kUser), 5);
    EXPECT_EQ(RowCount(State(), Talon), 0);
    // The taker does not lead: the user attacks again.
    EXPECT_EQ(State().TurnPlayer, kUser);
    EXPECT_EQ(RowCount(State(), AttackRow), 0);
    EXPECT_TRUE(HasCaption(0, 0));
}

struct LimitCase {
    const char* name;
    bool firstBout;
    int attackingAfter;
};

void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class DurakFlowLimit : public DurakFlow, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(DurakFlowLimit, FiveCardsInTheFirstBoutSixLater)
{
    const LimitCase& c = GetParam();
    Position(0, kThrowIn)
        .Trump(D)
        .Hand(kUser, "6H 9C")
        .Hand(1, "AH AC KS KC QS QC")
        .Attack("6S 7S 8S 9S 10S")
        .Cover("7D 8D 9D 10D JD")
        .TalonCards("AD");
    if (c.firstBout)
        position_.FirstBout();
    Click("6H");
    EXPECT_EQ(RowCount(State(), AttackRow), c.attackingAfter);
}

INSTANTIATE_TEST_SUITE_P(Bouts, DurakFlowLimit,
                         ::testing::Values(LimitCase{"FirstBout", true, 5}, LimitCase{"LaterBout", false, 6}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DurakFlow, NoMoreCardsThanTheTakingDefenderHolds)
{
    Position(0, kThrowIn).Trump(D).Hand(kUser, "9H 9S 9C").Hand(1, "6S 7C").TalonCards("AD");
    Click("9H");
    ASSERT_EQ(State().ButtonCode, 5);
    Click("9S");
    // Two uncovered cards against a hand of two: the third is refused.
    Click("9C");
    EXPECT_EQ(Row(AttackRow), "9H 9S");
}

struct TransferCase {
    const char* name;
    int subVariant;
    const char* cover;
    bool firstBout;
    bool firstDiscardTransfer;
    // Where the sevens went: passed on, the table rows; covered, the beaten piles, since nobody
    // throws in and the table is discarded at once.
    bool transferred;
    const char* attackAfter;
    const char* coverAfter;
};

void PrintTo(const TransferCase& c, std::ostream* os)
{
    *os << c.name;
}

class DurakFlowTransfer : public DurakFlow, public ::testing::WithParamInterface<TransferCase> {};

// The computer attacks with 7S and 7C; a click on the user's 7H passes the bout on where the rules
// allow it and covers (7H is a trump) where they do not. Player 1 cannot cover two cards and takes.
TEST_P(DurakFlowTransfer, PassesTheBoutOnOrCovers)
{
    const TransferCase& c = GetParam();
    Position(0, c.subVariant)
        .Trump(H)
        .Turn(1, kUser)
        .Hand(kUser, "7H 10D QD")
        .Hand(1, "6C 9D 6D")
        .Attack("7S 7C")
        .Cover(c.cover)
        .TalonCards("AH");
    if (c.firstBout)
        position_.FirstBout();
    position_.Options().FirstDiscardTransfer = c.firstDiscardTransfer;
    Click("7H");
    EXPECT_EQ(Row(c.transferred ? AttackRow : BeatenAttack), c.attackAfter);
    EXPECT_EQ(Row(c.transferred ? CoverRow : BeatenCover), c.coverAfter);
}

INSTANTIATE_TEST_SUITE_P(SubVariants, DurakFlowTransfer,
                         ::testing::Values(TransferCase{"TransferOnEmptyCovers", kTransfer, "", false, false,
                                                        true, "7S 7C 7H", ""},
                                           TransferCase{"TransferRefusedOverACover", kTransfer, "8S", false,
                                                        false, false, "7S 7C", "8S 7H"},
                                           TransferCase{"TransferAfterCovers", kTransferAfterCovers, "8S",
                                                        false, false, true, "7S 7C 7H", "8S"},
                                           TransferCase{"FirstDiscardTransferCovers", kTransferAfterCovers,
                                                        "8S", true, true, false, "7S 7C", "8S 7H"},
                                           TransferCase{"FirstBoutWithoutTheOption", kTransferAfterCovers,
                                                        "8S", true, false, true, "7S 7C 7H", "8S"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DurakFlow, TransferHandsTheBoutToTheNextPlayer)
{
    Position(0, kTransfer).Trump(H).Turn(1, kUser).Hand(kUser, "7H 10D QD").Hand(1, "6C 8C 6D").Attack("7S");
    position_.TalonCards("AH");
    Click("7H");
    EXPECT_EQ(State().TurnPlayer, kUser);
    // Player 1 cannot cover both sevens and takes; the user may let him take.
    EXPECT_EQ(State().ButtonCode, 5);
    PressMove(Flow());
    EXPECT_EQ(HandCount(State(), 1), 5);
    EXPECT_EQ(RowCount(State(), AttackRow), 0);
}

TEST_F(DurakFlow, ShiftClickCoversInsteadOfTransferring)
{
    Position(0, kTransfer).Trump(H).Turn(1, kUser).Hand(kUser, "7H 10D QD").Hand(1, "6C 8C 6D").Attack("7S");
    position_.TalonCards("AH");
    Click("7H", false, true);
    // Covered and, with nothing thrown in, discarded at once.
    EXPECT_EQ(Row(BeatenAttack), "7S");
    EXPECT_EQ(Row(BeatenCover), "7H");
}

TEST_F(DurakFlow, TravelKeepsTheCardAndTheNextPlayerCoversEverything)
{
    Position(0, kTransfer, 3)
        .Trump(H)
        .Turn(2, kUser)
        .Hand(kUser, "7H 10D QD")
        .Hand(1, "8S 9C 6D")
        .Hand(2, "JC QC KC")
        .Attack("7S")
        .TalonCards("AH");
    position_.Options().Travel = true;
    Click("7H");
    EXPECT_EQ(HandCount(State(), kUser), 3);
    EXPECT_NE(Slot(kUser, "7H"), kNoSlot);
    EXPECT_EQ(State().TurnPlayer, kUser);
    EXPECT_EQ(Row(AttackRow), "7S");
    EXPECT_EQ(Row(CoverRow), "8S");
    EXPECT_EQ(State().LayPending, 0);
}

TEST_F(DurakFlow, RightButtonLaysWithoutAnAnswerUntilTheNextClick)
{
    Position(0, kThrowIn).Trump(S).Hand(kUser, "9C 9D 6H").Hand(1, "10C 10D 7C 7D").TalonCards("AS");
    Click("9C", true);
    EXPECT_EQ(Row(AttackRow), "9C");
    EXPECT_EQ(Row(CoverRow), "");
    EXPECT_EQ(State().LayPending, 1);
    EXPECT_TRUE(HasCaption(3, 0));
    Click("9D", true);
    EXPECT_EQ(Row(AttackRow), "9C 9D");
    EXPECT_EQ(Row(CoverRow), "");
    // Any left click now makes the defender answer every laid card.
    Click("6H");
    EXPECT_EQ(Row(AttackRow), "9C 9D");
    EXPECT_EQ(Row(CoverRow), "10C 10D");
    EXPECT_EQ(State().LayPending, 0);
}

TEST_F(DurakFlow, ThreePlayersTheTakerDoesNotAttackNext)
{
    Position(0, kThrowIn, 3)
        .Trump(D)
        .Turn(kUser, 1)
        .Hand(kUser, "9H 10S JS")
        .Hand(1, "6S 7C 8C")
        .Hand(2, "6C 7H QS")
        .TalonCards("AD");
    Click("9H");
    ASSERT_EQ(State().ButtonCode, 5);
    PressMove(Flow());
    EXPECT_EQ(HandCount(State(), 1), 4);
    // Player 2 attacks the user.
    EXPECT_EQ(State().TurnPlayer, 2);
    EXPECT_EQ(State().Defender, kUser);
    EXPECT_EQ(RowCount(State(), AttackRow), 1);
    EXPECT_EQ(State().ButtonCode, 1);
}

TEST_F(DurakFlow, ThreePlayersABoutBetweenComputersStopsAfterTheFirstCover)
{
    Position(0, kThrowIn, 3)
        .Trump(D)
        .Turn(kUser, 1)
        .Hand(kUser, "6S 10C JC")
        .Hand(1, "7S 8H 9H")
        .Hand(2, "AD KD QD")
        .TalonCards("AC");
    Click("6S");
    ASSERT_EQ(Row(CoverRow), "7S");
    PressMove(Flow());
    // The old defender attacks player 2, who covers; then the flow waits for the user.
    EXPECT_EQ(State().TurnPlayer, 1);
    EXPECT_EQ(State().Defender, 2);
    EXPECT_EQ(RowCount(State(), AttackRow), 1);
    EXPECT_EQ(RowCount(State(), CoverRow), 1);
    EXPECT_EQ(State().ButtonCode, 2);
    PressMove(Flow());
    EXPECT_EQ(State().TurnPlayer, 2);
    EXPECT_EQ(State().Defender, kUser);
    EXPECT_EQ(RowCount(State(), AttackRow), 1);
}

TEST_F(DurakFlow, ReverseTakesOnACardThatFitsNothing)
{
    Position(2, kThrowIn)
        .Trump(D)
        .Hand(kUser, "QC 9H")
        .Hand(1, "6S 7S 8S 6H")
        .Attack("9S")
        .Cover("10S")
        .TalonCards("AD 6C 7C");
    Click("QC");
    EXPECT_TRUE(HasPause(500));
    // The user took the three cards, the hands were refilled, and player 1 leads.
    EXPECT_EQ(HandCount(State(), kUser), 6);
    EXPECT_EQ(RowCount(State(), Talon), 0);
    EXPECT_EQ(State().TurnPlayer, 1);
    EXPECT_EQ(RowCount(State(), AttackRow), 1);
    EXPECT_EQ(State().ButtonCode, 1);
}

TEST_F(DurakFlow, ThreeOpensWithThreeCardsOfAnyRank)
{
    Position(15, kThrowIn).Trump(D).Hand(kUser, "6S 9C QH KH").Hand(1, "7S 10C AH 6D").TalonCards("AD 6C 7C");
    Click("6S");
    EXPECT_EQ(Row(AttackRow), "6S");
    PressMove(Flow());
    EXPECT_EQ(Row(AttackRow), "6S");
    Click("9C");
    EXPECT_EQ(Row(CoverRow), "");
    Click("QH");
    // The third card makes player 1 answer all three at once.
    EXPECT_EQ(Row(AttackRow), "6S 9C QH");
    EXPECT_EQ(Row(CoverRow), "7S 10C AH");
}

TEST_F(DurakFlow, ComputersThrowInAfterTheUserCovers)
{
    Position(0, kThrowIn)
        .Trump(D)
        .Turn(1, kUser)
        .Hand(kUser, "7S 10C JC")
        .Hand(1, "6C QH KH")
        .Attack("6S")
        .TalonCards("AD 8C 8H 9C");
    Click("7S");
    EXPECT_EQ(Row(CoverRow), "7S");
    // Player 1 throws in the other six; the user must cover again.
    EXPECT_EQ(Row(AttackRow), "6S 6C");
    EXPECT_EQ(State().ButtonCode, 1);
    Click("10C");
    EXPECT_EQ(RowCount(State(), AttackRow) + RowCount(State(), CoverRow) + RowCount(State(), BeatenAttack) +
                  RowCount(State(), BeatenCover),
              4);
}

TEST_F(DurakFlow, TableRowClickTakesBackTheBeatenCards)
{
    Position(0, kThrowIn).Trump(D).Turn(1, kUser).Hand(kUser, "7S 10C JC").Hand(1, "AH KH").Attack("6S");
    position_.TalonCards("AD");
    position_.Options().ReturnBeatCards = true;
    Click("7S");
    ASSERT_EQ(Row(CoverRow), "7S");
    EXPECT_EQ(State().ButtonCode, 2);
    TableRelease(Flow(), TableClick{kNoSlot, false, false, true});
    EXPECT_EQ(HandCount(State(), kUser), 4);
    EXPECT_EQ(RowCount(State(), AttackRow), 1);
}

TEST_F(DurakFlow, StartDealShowsTheLowestTrumpAndTheComputerOpens)
{
    Position(0, kThrowIn).Trump(D).Hand(kUser, "9S 10C JC").Hand(1, "6D 8S KH").TalonCards("AD 7C");
    StartDeal(Flow(), FirstAttacker{1, 0});
    EXPECT_EQ(CountCues(CueKind::Lift), 4);
    EXPECT_TRUE(HasPause(1000));
    EXPECT_TRUE(HasPause(200));
    EXPECT_EQ(State().TurnPlayer, 1);
    EXPECT_EQ(RowCount(State(), AttackRow), 1);
    EXPECT_TRUE(HasCaption(1, 1));
}

TEST_F(DurakFlow, NetworkMovesGoOutAndComeBackChecked)
{
    Position(0, kThrowIn).Trump(D).Hand(kUser, "9S 10C").Hand(1, "6D 8S KH").TalonCards("AD 7C");
    Flow().network = true;
    Click("9S");
    ASSERT_EQ(Flow().outbox.size(), 1u);
    EXPECT_EQ(Flow().outbox[0], (NetMove{SlotCardCode(State(), AttackRow, 0), 0}));
    EXPECT_EQ(State().ButtonCode, 6);
    // The partner covers with a card he holds; a card he does not hold, or one that does not beat,
    // changes nothing.
    const GameState before = State();
    EXPECT_FALSE(NetReceived(Flow(), NetMove{CardCode(*ParseCardName("QS")), 3}));
    EXPECT_FALSE(NetReceived(Flow(), NetMove{CardCode(*ParseCardName("KH")), 3}));
    EXPECT_FALSE(NetReceived(Flow(), NetMove{0, 12}));
    EXPECT_EQ(State(), before);
    EXPECT_TRUE(NetReceived(Flow(), NetMove{CardCode(*ParseCardName("6D")), 3}));
    EXPECT_EQ(Row(CoverRow), "6D");
    EXPECT_EQ(State().ButtonCode, 2);
}

struct EndCase {
    const char* name;
    const char* user;
    const char* computer;
    const char* attack;
    bool over;
    int result;
};

void PrintTo(const EndCase& c, std::ostream* os)
{
    *os << c.name;
}

class DurakBasicEnd : public ::testing::TestWithParam<EndCase> {};

TEST_P(DurakBasicEnd, TalonEmptyAndOneHandLeft)
{
    const EndCase& c = GetParam();
    DurakPosition position(0, kThrowIn);
    position.Trump(D).Hand(kUser, c.user).Hand(1, c.computer).Attack(c.attack);
    const BasicDealEnd end = BasicDurakDealOver(position.Rules(), position.State());
    EXPECT_EQ(end.over, c.over);
    if (c.over) {
        EXPECT_EQ(end.result, c.result);
    }
}

INSTANTIATE_TEST_SUITE_P(Hands, DurakBasicEnd,
                         ::testing::Values(EndCase{"UserOut", "", "6S 7S", "", true, 0},
                                           EndCase{"ComputerOut", "6S 7S", "", "", true, 1},
                                           EndCase{"BothOut", "", "", "", true, 2},
                                           EndCase{"LastCardCanStillBeat", "", "7S", "6S", false, 0},
                                           EndCase{"LastCardCannotBeat", "", "7C", "6S", true, 0},
                                           EndCase{"BothHold", "6S", "7S", "", false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karvolint::durak
