// Poliniak played through its engine on positions written with card names: who takes a trick, what
// it scores, the computer's lead and its answers, the draws after a trick, the end at 21 points, the
// network partner in the computer's seat, and a deal saved in the middle that plays on identically
// once loaded.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/games/cards/poliniak/engine.h"
#include "core/games/cards/poliniak/rules.h"
#include "core/games/catalogue.h"
#include "core/games/deal_end.h"
#include "core/games/game_ids.h"
#include "core/persist/snapshot.h"
#include "core/persist/statistics.h"
#include "tests/core/two_hand_table.h"

namespace karvolint::cards::poliniak {
namespace {

using karvolint::testing::CuesOf;
using karvolint::testing::LayCards;
using karvolint::testing::NamesIn;
using karvolint::testing::PauseLengths;

class PoliniakTable : public karvolint::testing::EngineTable {
public:
    PoliniakTable() : EngineTable(kPoliniak, MakePoliniakEngine) {}

    // The hands as written (the computer searches its hand from the last card), the talon with its
    // top card last, the trick with the lead first; `leader` led the trick or leads the next one.
    PoliniakTable& Position(const char* user, const char* computer, const char* talon, const char* trick,
                            int trump, int leader = kUser)
    {
        LayCards(*state_, kUserHand, user);
        LayCards(*state_, kComputerHand, computer);
        LayCards(*state_, kTalon, talon);
        LayCards(*state_, kTrick, trick);
        state_->PlayerTrump.fill(trump);
        state_->TurnPlayer = leader;
        return *this;
    }
    void Click(const char* name)
    {
        const CardSlot card = CardFromName(name);
        int slot = kNoSlot;
        for (int i = 0; i < state_->PileCount[kUserHand] && slot == kNoSlot; ++i)
            slot = SameCard(PileSlot(*state_, kUserHand, i), card) ? i : kNoSlot;
        ASSERT_NE(slot, kNoSlot) << name << " is not in the user's hand";
        Engine().PointerRelease(PointerEvent{}, slot);
    }
    // The flights of the cards of a taken trick off the table.
    std::vector<FlightCue> TrickLeaving() const
    {
        std::vector<FlightCue> leaving;
        for (const FlightCue& flight : CuesOf<FlightCue>(stage_)) {
            if (flight.fromPile == kTrick)
                leaving.push_back(flight);
        }
        return leaving;
    }
    // The computer's answer to the user's lead, as its name.
    std::string AnswerTo(const char* lead)
    {
        LayCards(*state_, kTrick, lead);
        return CardName(PileSlot(*state_, kComputerHand, ComputerAnswer(*state_, kComputer)));
    }
};

// ---- Who takes a trick, and what it scores ----

struct TrickCase {
    const char* name;
    const char* lead;
    const char* answer;
    int trump;
    bool answerTakes;
    int points;
};

class PoliniakTrickTest : public ::testing::TestWithParam<TrickCase> {};

TEST_P(PoliniakTrickTest, TrumpsBeatOthersTheHigherCardOfTheSuitWinsElseTheLeadAndJacksCost)
{
    const TrickCase& c = GetParam();
    const CardSlot lead = CardFromName(c.lead);
    const CardSlot answer = CardFromName(c.answer);
    EXPECT_EQ(AnswerTakes(lead, answer, c.trump), c.answerTakes);
    EXPECT_EQ(TrickPoints(lead, answer), c.points);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoliniakTrickTest,
    ::testing::Values(TrickCase{"HigherOfTheSuit", "9S", "KS", kSuitHearts, true, 2},
                      TrickCase{"LowerOfTheSuit", "KS", "9S", kSuitHearts, false, 2},
                      TrickCase{"ATrumpOnAnotherSuit", "AS", "2H", kSuitHearts, true, 2},
                      TrickCase{"AnotherSuitNeitherTrump", "2S", "AD", kSuitHearts, false, 2},
                      TrickCase{"ATrumpLedBeatsAnyOther", "2H", "AS", kSuitHearts, false, 2},
                      TrickCase{"TheJackOfClubsCostsTwo", "JC", "5D", kSuitHearts, false, 0},
                      TrickCase{"TheJackOfSpadesCostsOne", "5S", "JS", kSuitHearts, true, 1},
                      TrickCase{"TheJackOfDiamondsCostsThree", "JD", "QD", kSuitHearts, true, -1},
                      TrickCase{"TheJackOfHeartsCostsFour", "JH", "5C", kSuitDiamonds, false, -2},
                      TrickCase{"TwoJacks", "JH", "JD", kSuitClubs, false, -5}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The computer's answer ----

struct AnswerCase {
    const char* name;
    // The computer's hand, searched from its last card.
    const char* computer;
    const char* lead;
    int trump;
    const char* answer;
};

class PoliniakAnswerTest : public PoliniakTable, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(PoliniakAnswerTest, AnswersByItsOrderOfChoices)
{
    const AnswerCase& c = GetParam();
    Position("2C", c.computer, "", "", c.trump);
    EXPECT_EQ(AnswerTo(c.lead), c.answer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoliniakAnswerTest,
    ::testing::Values(
        // A trump led.
        AnswerCase{"UnderATrumpKingItsTrumpJack", "AS JH 5C", "KH", kSuitHearts, "JH"},
        AnswerCase{"ElseTheFirstJackOfAnotherSuit", "JS JD 5H AH", "KH", kSuitHearts, "JS"},
        AnswerCase{"ElseAHigherTrumpThatIsNoJack", "AH 9H 5C", "8H", kSuitHearts, "9H"},
        AnswerCase{"ElseItsLastCard", "AS 5C 3D", "AH", kSuitHearts, "3D"},
        AnswerCase{"TheTrumpJackIsNoAnswerToALowerTrump", "JH 5C", "9H", kSuitHearts, "5C"},
        // Neither a trump nor a jack led.
        AnswerCase{"AJackOfAnotherSuitOnAPlainCard", "AS JD 5C", "9S", kSuitHearts, "JD"},
        AnswerCase{"ALowerJackOfTheSuitLed", "JS 5C", "KS", kSuitHearts, "JS"},
        AnswerCase{"AHigherJackOfTheSuitLedOnlyAsAHigherCard", "JS 5C", "9S", kSuitHearts, "JS"},
        AnswerCase{"NotTheTrumpJack", "JH 5C", "9S", kSuitHearts, "5C"},
        AnswerCase{"ElseAHigherCardOfTheSuitFromTheEnd", "AS 10S 5C", "9S", kSuitHearts, "10S"},
        AnswerCase{"ElseATrumpThatIsNoJack", "AH 5C", "9S", kSuitHearts, "AH"},
        // A jack led that is no trump.
        AnswerCase{"AJackOnAJack", "AS JD 5C", "JS", kSuitHearts, "JD"},
        AnswerCase{"ElseTheLastCardBelowTheJack", "AS 9C QD", "JS", kSuitHearts, "9C"},
        AnswerCase{"ElseTheLastCard", "AS KD", "JS", kSuitHearts, "KD"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Play ----

class PoliniakPlayTest : public PoliniakTable {};

TEST_F(PoliniakPlayTest, TheComputerLeadsItsLastCardAtOnce)
{
    Position("9S 5D", "AS 7C", "QC KC", "", kSuitHearts, kComputer);
    Engine().StartDeal();
    EXPECT_EQ(NamesIn(*state_, kTrick), "7C");
    EXPECT_EQ(PauseLengths(stage_), (std::vector<int>{kPauseMs}));
    EXPECT_EQ(LastCaption(), (std::pair{kCommentYourAnswer, kNoCaption}));
    EXPECT_EQ(Engine().LegalActions().size(), 2u) << "any card may answer";
}

TEST_F(PoliniakPlayTest, ATrickIsScoredClearedTowardsItsTakerAndTheTakerDrawsFirstAndLeads)
{
    // Hearts not trump: the user leads the jack of hearts; the computer answers with a plain card of
    // another suit, so the user takes the trick and scores 2 - 4.
    Position("JH 9S", "AS 5C", "QC KC", "", kSuitDiamonds);
    settings_.Animation = 1;
    Engine().Resume();
    Click("JH");
    EXPECT_EQ(state_->PlayerScore[kUser], -2);
    EXPECT_EQ(state_->PlayerScore[kComputer], 0);
    EXPECT_EQ(NamesIn(*state_, kPlayed), "JH 5C");
    EXPECT_EQ(state_->PileCount[kTrick], 0);
    // The user took the trick, so he draws the talon's top card (KC) and the computer QC.
    EXPECT_EQ(state_->PileCount[kTalon], 0);
    EXPECT_EQ(state_->TurnPlayer, kUser);
    EXPECT_EQ(LastCaption(), (std::pair{kCommentYourMove, kNoCaption}));
    EXPECT_EQ(PauseLengths(stage_), (std::vector<int>{kPauseMs, kPauseMs}));
    const std::vector<FlightCue> leaving = TrickLeaving();
    ASSERT_EQ(leaving.size(), 2u);
    for (const FlightCue& flight : leaving)
        EXPECT_GT(flight.toY, flight.fromY) << "the user's trick leaves downwards";
    bool userHoldsKing = false;
    for (int slot = 0; slot < state_->PileCount[kUserHand]; ++slot)
        userHoldsKing = userHoldsKing || SameCard(PileSlot(*state_, kUserHand, slot), CardFromName("KC"));
    EXPECT_TRUE(userHoldsKing);
}

TEST_F(PoliniakPlayTest, TheComputersTrickLeavesUpwardsAndItLeadsTheNext)
{
    Position("9S 5D", "AS 5C", "QC KC", "", kSuitHearts);
    settings_.Animation = 1;
    Engine().Resume();
    Click("9S");
    EXPECT_EQ(state_->PlayerScore[kComputer], 2);
    const std::vector<FlightCue> leaving = TrickLeaving();
    ASSERT_EQ(leaving.size(), 2u);
    for (const FlightCue& flight : leaving)
        EXPECT_LT(flight.toY, flight.fromY) << "the computer's trick leaves upwards";
    EXPECT_EQ(state_->TurnPlayer, kComputer);
    EXPECT_EQ(state_->PileCount[kTrick], 1) << "the computer has led again";
    EXPECT_EQ(LastCaption(), (std::pair{kCommentYourAnswer, kNoCaption}));
}

// ---- The end ----

struct EndCase {
    const char* name;
    int userPoints;
    int computerPoints;
    const char* user;
    const char* computer;
    const char* click;
    bool over;
    int result;
};

class PoliniakEndTest : public PoliniakTable, public ::testing::WithParamInterface<EndCase> {};

TEST_P(PoliniakEndTest, TheFirstToTwentyOnePointsWins)
{
    const EndCase& c = GetParam();
    Position(c.user, c.computer, "QC KC", "", kSuitDiamonds);
    state_->PlayerScore[kUser] = c.userPoints;
    state_->PlayerScore[kComputer] = c.computerPoints;
    Engine().Resume();
    Click(c.click);
    EXPECT_EQ(Engine().DealOver(), c.over);
    const DealFinding finding = GameRow(kPoliniak).ops->dealEnd(*state_, {&settings_});
    EXPECT_EQ(finding.over, c.over);
    if (!c.over)
        return;
    EXPECT_EQ(finding.result, c.result);
    EXPECT_EQ(finding.effect, c.result == kResultWon ? kEffectWon : kEffectLost);
    EXPECT_EQ(state_->PileCount[kTalon], 2) << "nobody draws after the deciding trick";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PoliniakEndTest,
    ::testing::Values(
        EndCase{"TheUserTakesHisTwentyFirstPoint", 19, 0, "9S 5D", "2S 5C", "9S", true, kResultWon},
        EndCase{"TheComputerTakesItsTwentyFirst", 0, 19, "9S 5D", "AS 5C", "9S", true, kResultLost},
        EndCase{"TheJackOfHeartsTakesTwentyDownToEighteen", 20, 0, "JH 9S", "AS 5C", "JH", false, 0},
        EndCase{"TheComputersOwnJackCostsItself", 19, 0, "5S 5D", "JS 5C", "5S", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The network partner in the computer's seat ----

TEST_F(PoliniakPlayTest, TheUsersCardsGoToThePartnerAndHisComeBackThroughTheSameCheck)
{
    network_ = true;
    Position("9S 5D 2H", "AS 5C 3H", "QC KC 4C 4D", "", kSuitHearts);
    Engine().Resume();
    Click("9S");
    EXPECT_EQ(Engine().TakeOutbox(),
              (std::vector<NetMove>{{CardCode(CardFromName("9S")), static_cast<int>(PoliniakMove::Lead)}}));
    EXPECT_EQ(LastCaption(), (std::pair{kCommentWaitPartner, kNoCaption}));
    EXPECT_TRUE(Engine().LegalActions().empty());
    // A card he does not hold and a lead where he answers: refused.
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("2H")), 1}));
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("AS")), 0}));
    EXPECT_TRUE(Engine().NetReceived({CardCode(CardFromName("AS")), 1}));
    EXPECT_EQ(state_->PlayerScore[kComputer], 2);
    EXPECT_EQ(state_->TurnPlayer, kComputer);
    EXPECT_EQ(LastCaption(), (std::pair{kCommentWaitPartner, kNoCaption})) << "the partner leads next";
    EXPECT_TRUE(Engine().NetReceived({CardCode(CardFromName("3H")), 0}));
    EXPECT_EQ(LastCaption(), (std::pair{kCommentYourAnswer, kNoCaption}));
    Click("2H");
    EXPECT_EQ(Engine().TakeOutbox(),
              (std::vector<NetMove>{{CardCode(CardFromName("2H")), static_cast<int>(PoliniakMove::Answer)}}));
    EXPECT_EQ(state_->PlayerScore[kComputer], 4);
}

// ---- Saved in the middle, loaded, played on ----

TEST(PoliniakSnapshotTest, ADealSavedInTheMiddlePlaysOnIdenticallyOnceLoaded)
{
    karvolint::testing::ExpectDealsPlayOnOnceReopened(kPoliniak, MakePoliniakEngine, 8, 5);
}

}  // namespace
}  // namespace karvolint::cards::poliniak
