// The Czech match: the penalty of the cards left in the loser's hand, the deal that ends inside the
// match with message 27 and the one that decides it, who leads the next deal, and a deal saved in
// the middle that plays on identically once loaded.

#include <gtest/gtest.h>

#include <string>

#include "core/games/durak/czech/match.h"
#include "core/games/durak/czech/table.h"
#include "core/games/durak/deal.h"
#include "core/persist/snapshot.h"
#include "core/table/captions.h"
#include "core/table/deal_context.h"
#include "core/table/new_deal.h"
#include "tests/core/czech_table.h"

namespace karvolint::durak::czech::testing {
namespace {

// ---- The penalty ----

struct PenaltyCase {
    const char* name;
    int subVariant;
    const char* hand;
    // What PenaltyPoints gives for player 1 holding these cards.
    int points;
};

class CzechPenaltyTest : public CzechTable, public ::testing::WithParamInterface<PenaltyCase> {};

TEST_P(CzechPenaltyTest, CountsTheCardsLeftInTheHand)
{
    const PenaltyCase& c = GetParam();
    // Player 1 stands for the loser; only its hand and the sub-variant affect the penalty.
    Variant(c.subVariant).Hand(1, c.hand);
    EXPECT_EQ(PenaltyPoints(Rules().variant, State(), 1), c.points);
}

// All nine ranks count 60 under the simple rules but 47 in Pentagon. A queen counts 3, so two come
// to 6, but a queen held alone counts 20, or 30 in Pharaoh.
INSTANTIATE_TEST_SUITE_P(
    Cases, CzechPenaltyTest,
    ::testing::Values(PenaltyCase{"EveryRank", kSimple, "6S 7S 8S 9S 10S JS QS KS AS", 60},
                      PenaltyCase{"PentagonsTable", kPentagon, "6S 7S 8S 9S 10S JS QS KS AS", 47},
                      PenaltyCase{"ASingleQueenCountsTwenty", kSimple, "QD", 20},
                      PenaltyCase{"ASingleQueenInPharaohCountsThirty", kPharaoh, "QD", 30},
                      PenaltyCase{"TwoQueensCountAsUsual", kPharaoh, "QD QC", 6},
                      PenaltyCase{"ASingleOtherCard", kSimple, "AD", 11}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The end of a deal inside the match ----

struct MatchCase {
    const char* name;
    int subVariant;
    // Who goes out: the user plays his last card, or the computer its last card.
    bool userGoesOut;
    const char* lastCard;
    const char* loserHand;
    // Scores of the user and the computer before and after the deal; the penalty goes onto the
    // loser's score.
    int userScoreBefore;
    int computerScoreBefore;
    int userScoreAfter;
    int computerScoreAfter;
    // The match is decided and the deal counted; else message 27 and nothing counted.
    bool matchOver;
};

class CzechMatchTest : public CzechTable, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(CzechMatchTest, TheLosersPenaltyDecidesWhetherTheMatchGoesOn)
{
    const MatchCase& c = GetParam();
    // The player who goes out holds only lastCard, and the other holds loserHand. The user goes
    // out by a click; the computer, holding the turn, plays its card as soon as Resume runs.
    Variant(c.subVariant)
        .Hand(kUser, c.userGoesOut ? c.lastCard : c.loserHand)
        .Hand(1, c.userGoesOut ? c.loserHand : c.lastCard)
        .OnLine("9H")
        .TalonCards("AC KC")
        .Scores(c.userScoreBefore, c.computerScoreBefore)
        .Turn(c.userGoesOut ? kUser : 1);
    Resume();
    if (c.userGoesOut)
        Click(c.lastCard);
    // ASSERT, because the scores and the finding below only mean something once the deal is over.
    ASSERT_TRUE(Engine().DealOver());
    EXPECT_EQ(State().PlayerScore[0], c.userScoreAfter);
    EXPECT_EQ(State().PlayerScore[1], c.computerScoreAfter);

    // CzechDealFinding judges the finished state: over is set in every case and result is seen
    // from the user's side. count is set only when the match is decided; otherwise the message is
    // 27, and it is -1 when the match is decided.
    const DealFinding finding = CzechDealFinding(State(), DealEndInput{&settings_});
    EXPECT_TRUE(finding.over);
    EXPECT_EQ(finding.result, c.userGoesOut ? kResultWon : kResultLost);
    EXPECT_EQ(finding.count, c.matchOver);
    EXPECT_EQ(finding.message, c.matchOver ? -1 : 27);
}

// Penalties land on the loser: 70 + 9 + 10 + 3 = 92 lets the match go on, while 78 + 22 = 100 ends
// it. In Pharaoh the side that goes out on a queen also drops 30, so the user's 50 becomes 20. In
// the last Pharaoh case the computer's 40 becomes 10 while the user's 95 + 11 = 106 ends the
// match.
INSTANTIATE_TEST_SUITE_P(
    Cases, CzechMatchTest,
    ::testing::Values(
        MatchCase{"BelowAHundredTheMatchGoesOn", kSimple, true, "6H", "9S 10D QS", 0, 70, 0, 92, false},
        MatchCase{"AHundredEndsTheMatch", kSimple, true, "6H", "9S 10D QS", 0, 78, 0, 100, true},
        MatchCase{"TheUserLosesTheMatch", kSimple, false, "9C", "AS KS", 90, 10, 105, 10, true},
        MatchCase{"ASingleQueenLeftCountsTwenty", kFirstVersion, true, "8H", "QC", 10, 10, 10, 30, false},
        MatchCase{"PharaohsWinnerLosesThirtyWithAQueen", kPharaoh, true, "QS", "9S 10D", 50, 40, 20, 59,
                  false},
        MatchCase{"PharaohWithoutAQueenKeepsTheScore", kPharaoh, true, "8H", "9S 10D", 50, 40, 50, 59, false},
        MatchCase{"PharaohsQueenCanEndTheMatch", kPharaoh, false, "QC", "AS", 95, 40, 106, 10, true},
        MatchCase{"JackVersionAJackLosesTheMatch", kJackVersion, true, "8H", "JD 6S", 0, 0, 0, 100, true},
        MatchCase{"JackVersionWithoutAJackGoesOn", kJackVersion, true, "8H", "QD 6S", 0, 0, 0, 9, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CzechMatchTest, ADrawnDealEndsInsideTheMatch)
{
    // Neither 7S 8C nor 6C 9C fits 10H and the talon is empty, so the press ends the deal. The
    // hands total 15 each, a draw, which is not counted and reports message 27.
    Variant(kSimple).Hand(kUser, "7S 8C").Hand(1, "6C 9C").OnLine("9H 10H").Turn(kUser).Scores(40, 50);
    Resume();
    Press();
    const DealFinding finding = CzechDealFinding(State(), DealEndInput{&settings_});
    EXPECT_TRUE(finding.over);
    EXPECT_EQ(finding.result, kResultDrawn);
    EXPECT_FALSE(finding.count);
    EXPECT_EQ(finding.message, 27);
}

TEST_F(CzechMatchTest, ADealUnderWayIsNotOver)
{
    Variant(kSimple).Hand(kUser, "7S 8C").Hand(1, "6C 9C").OnLine("9H").TalonCards("AC").Turn(kUser);
    // With a card left on the talon the deal is not over, even though the engine was never
    // resumed.
    EXPECT_FALSE(CzechDealFinding(State(), DealEndInput{&settings_}).over);
}

// ---- Who leads the next deal ----

struct LeaderCase {
    const char* name;
    int result;
    int netRole;
    int turnPlayer;
    int keepLeader;
};

class CzechLeaderTest : public CzechTable, public ::testing::WithParamInterface<LeaderCase> {};

TEST_P(CzechLeaderTest, TheWinnerLeadsAndADrawIsLeftToTheLot)
{
    const LeaderCase& c = GetParam();
    // The state starts with the computer to move and KeepLeader 0, so each case shows what
    // BeforeNextCzechDeal writes over them.
    State().TurnPlayer = 1;
    State().KeepLeader = 0;
    DealFinding finding;
    finding.over = true;
    finding.result = c.result;
    BeforeNextCzechDeal(State(), stage_, finding, NextDealInput{&settings_, c.netRole, {}});
    EXPECT_EQ(State().TurnPlayer, c.turnPlayer);
    EXPECT_EQ(State().KeepLeader, c.keepLeader);
}

// Locally the winner leads, and a draw leaves TurnPlayer undecided for the lot; with netRole 0
// both fields keep their starting values.
INSTANTIATE_TEST_SUITE_P(Cases, CzechLeaderTest,
                         ::testing::Values(LeaderCase{"UserWon", kResultWon, -1, kUser, 1},
                                           LeaderCase{"UserLost", kResultLost, -1, 1, 1},
                                           LeaderCase{"Drawn", kResultDrawn, -1, kTurnUndecided, 1},
                                           LeaderCase{"ConnectingSideWaitsForTheServer", kResultWon, 0, 1,
                                                      0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Shuffles and deals a fresh simple Czech deal from the given KeepLeader and TurnPlayer, and
// returns who leads after the deal.
int DealtLeader(int keepLeader, int turnPlayer, int seed)
{
    GameState state;
    state.GameId = kCzech;
    state.GameVariant = kSimple;
    state.KeepLeader = keepLeader;
    state.TurnPlayer = turnPlayer;
    Settings settings;
    Rng rng;
    DealContext context{settings, rng, seed};
    ShuffleWithSettings(state, context);
    DealDurak(state, DurakDealOptionsFrom(settings, kCzech, kSimple), context);
    return state.TurnPlayer;
}

TEST_F(CzechLeaderTest, TheDealLetsTheUserStartAFreshGameAndDrawsLotsWhenUndecided)
{
    // KeepLeader 0 gives the lead to the user whatever TurnPlayer was; with 1 the decided leader
    // keeps the lead.
    EXPECT_EQ(DealtLeader(0, 1, 3), kUser);
    EXPECT_EQ(DealtLeader(1, 1, 3), 1);
    EXPECT_EQ(DealtLeader(1, kUser, 3), kUser);
    // An undecided leader is chosen by lot. Over 40 seeds the computer must lead more than 5 and
    // fewer than 35 times, which rules out a fixed choice without asking for an even split.
    int computer = 0;
    for (int seed = 0; seed < 40; ++seed)
        computer += DealtLeader(1, kTurnUndecided, seed) == 1 ? 1 : 0;
    EXPECT_GT(computer, 5);
    EXPECT_LT(computer, 35);
}

TEST_F(CzechLeaderTest, ADecidedMatchStartsAgainFromZero)
{
    // 104 is past the hundred that ends a match, so StartDeal resets both scores before the deal.
    Variant(kSimple).Hand(kUser, "7S 8C").Hand(1, "6C 9C").TalonCards("AC").Turn(kUser).Scores(20, 104);
    Engine().StartDeal();
    EXPECT_EQ(State().PlayerScore[0], 0);
    EXPECT_EQ(State().PlayerScore[1], 0);
}

// ---- What the window shows of an order ----

TEST_F(CzechMatchTest, TheSuitPanelFollowsTheState)
{
    Variant(kSimple).Hand(kUser, "QS 9C").Hand(1, "10S 8C").OnLine("9H").TalonCards("AC KC").Turn(kUser);
    LanguageTexts texts;
    PointsCaptions captions;
    // Before the queen is played the suit buttons are off, the suit to follow comes from the
    // line's 9H, and no ordered suit is shown.
    CzechPoints(State(), texts, CaptionInputs{}, captions);
    EXPECT_FALSE(captions.suitButtonsActive);
    EXPECT_EQ(captions.suitToFollow, kSuitHearts);
    EXPECT_EQ(OrderedSuitShown(State()), -1);
    Resume();
    Click("QS");
    // The played queen opens an order, which turns the suit buttons on until ChooseSuit closes it.
    CzechPoints(State(), texts, CaptionInputs{}, captions);
    EXPECT_TRUE(captions.suitButtonsActive);
    Engine().ChooseSuit(kSuitDiamonds);
    CzechPoints(State(), texts, CaptionInputs{}, captions);
    EXPECT_FALSE(captions.suitButtonsActive);
    EXPECT_EQ(captions.suitToFollow, kSuitDiamonds);
    // The computer could not follow: the queen of spades lies on top while diamonds are ordered, and
    // the table shows the order.
    EXPECT_EQ(OrderedSuitShown(State()), kSuitDiamonds);
}

// ---- Saved in the middle, loaded, played on ----

TEST(CzechSnapshotTest, ADealSavedInTheMiddlePlaysOnIdenticallyOnceLoaded)
{
    // Caps the replay so that a very long deal still lets the test end.
    constexpr int kMostSteps = 3000;
    for (int variant = 0; variant < kCzechVariants; ++variant) {
        Settings settings;
        SetSetting(settings, SettingId::StyleGame1, kStyleChild);
        auto played = std::make_unique<GameState>();
        played->GameId = kCzech;
        played->GameVariant = variant;
        // Each variant gets its own deal seed, kept apart from the play seeds variant and variant
        // + 100.
        Rng dealRng(variant + 40);
        DealSession session;
        ASSERT_TRUE(
            NewDeal(*played, settings, dealRng, session, NewDealInputs{variant + 40, false, false}).dealt);
        Stage stage;
        RunMemory run;
        Rng rng(variant);
        Rng seat(variant + 100);
        const auto engine = MakeCzechEngine(EngineDeps{*played, settings, rng, stage, run});
        engine->StartDeal();
        // Six computer moves take the deal into its middle; a deal already over fails the test
        // instead of saving a finished state.
        for (int step = 0; step < 6 && !engine->DealOver(); ++step)
            engine->Apply(*engine->ComputerChoice(seat));
        ASSERT_FALSE(engine->DealOver()) << "variant " << variant << " ended too soon for the test";

        auto loaded = std::make_unique<GameState>();
        // ReadSnapshot returns a value only on failure, so has_value must be false.
        ASSERT_FALSE(ReadSnapshot(WriteSnapshot(*played), *loaded).has_value());
        // The generators are copied at the save point, so the loaded engine draws the same numbers
        // the original draws next. With fresh generators the two games would part even from equal
        // states.
        Rng loadedRng = rng;
        Rng loadedSeat = seat;
        const auto resumed = MakeCzechEngine(EngineDeps{*loaded, settings, loadedRng, stage, run});
        // The loaded engine resumes the saved position instead of starting a deal.
        resumed->Resume();
        // Some deals run long (in "Пентагон" a child that draws keeps the game going); a few
        // thousand moves show the round trip well enough.
        for (int step = 0; step < kMostSteps && !engine->DealOver(); ++step) {
            ASSERT_FALSE(resumed->DealOver());
            engine->Apply(*engine->ComputerChoice(seat));
            resumed->Apply(*resumed->ComputerChoice(loadedSeat));
            // After each pair of moves both states must serialise to identical bytes, and the
            // resumed engine's CheckPosition must return an empty text.
            ASSERT_EQ(WriteSnapshot(*loaded), WriteSnapshot(*played)) << "variant " << variant;
            ASSERT_EQ(resumed->CheckPosition(), "");
        }
        // Both engines must end together and with the same result.
        EXPECT_EQ(resumed->DealOver(), engine->DealOver());
        EXPECT_EQ(resumed->Outcome().result, engine->Outcome().result);
    }
}

}  // namespace
}  // namespace karvolint::durak::czech::testing
