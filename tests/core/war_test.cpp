// Drunkard and Pass played through their engine on piles written with card names (the last name is
// the top card): which card wins a bout, who takes the cards and in what order, equal cards that
// stay or are thrown out, the end when a pile runs out, the shuffle click, the bound on a long deal,
// the partner's cards through the same check, and a deal saved in the middle that plays on
// identically once loaded.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/games/cards/drunkard/engine.h"
#include "core/games/cards/drunkard/war_rules.h"
#include "core/games/cards/small/two_seat_engine.h"
#include "core/games/catalogue.h"
#include "core/games/deal_end.h"
#include "core/games/game_ids.h"
#include "core/persist/snapshot.h"
#include "core/persist/statistics.h"
#include "tests/core/saved_midway.h"
#include "tests/core/two_hand_table.h"

namespace karvolint::cards::war {
namespace {

using karvolint::testing::CuesOf;
using karvolint::testing::LayCards;
using karvolint::testing::NamesIn;
using karvolint::testing::PauseLengths;

// ---- Which card wins a bout ----

struct CompareCase {
    const char* name;
    bool drunkard;
    const char* user;
    const char* computer;
    int verdict;
};

class WarCompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(WarCompareTest, TheHigherCardWinsAndInDrunkardTheSixBeatsTheAce)
{
    const CompareCase& c = GetParam();
    EXPECT_EQ(CompareCards(c.drunkard ? kDrunkardRules : kPassRules, CardFromName(c.user),
                           CardFromName(c.computer)),
              c.verdict);
}

INSTANTIATE_TEST_SUITE_P(Cases, WarCompareTest,
                         ::testing::Values(CompareCase{"AnAceBeatsAKing", true, "AH", "KS", 1},
                                           CompareCase{"ASixBeatsAnAce", true, "6C", "AD", 1},
                                           CompareCase{"AnAceLosesToASix", true, "AD", "6C", -1},
                                           CompareCase{"ASevenDoesNotBeatAnAce", true, "7C", "AD", -1},
                                           CompareCase{"ASixLosesToASeven", true, "6C", "7D", -1},
                                           CompareCase{"EqualRanksOfOtherSuits", true, "9C", "9D", 0},
                                           CompareCase{"InPassTheAceBeatsTheSix", false, "6C", "AD", -1},
                                           CompareCase{"InPassEqualRanks", false, "QC", "QH", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Bouts ----

class WarTable : public karvolint::testing::EngineTable {
public:
    explicit WarTable(GameId game = kDrunkard)
        : EngineTable(game, game == kDrunkard ? MakeDrunkardEngine : MakePassEngine)
    {
    }

    // The piles bottom card first, the table empty, `leader` to turn first.
    void Piles(const char* user, const char* computer, int leader = kUser)
    {
        LayCards(*state_, kUserStack, user);
        LayCards(*state_, kComputerStack, computer);
        for (const int pile : {kUserTurned, kComputerTurned, kDiscards})
            LayCards(*state_, pile, "");
        state_->TurnPlayer = leader;
        state_->AuxCounter[kLeaderCounter] = leader;
    }
    void Click() { Engine().PointerRelease({PointerButton::Left, 5, 5}, kTalonClick); }
    // How often the stage sounded `effect`, and paused for `ms`.
    long Sounded(int effect) const
    {
        const std::vector<int> effects = Sounds();
        return std::count(effects.begin(), effects.end(), effect);
    }
    long Paused(int ms) const
    {
        const std::vector<int> pauses = PauseLengths(stage_);
        return std::count(pauses.begin(), pauses.end(), ms);
    }
    std::vector<int> Sounds() const
    {
        std::vector<int> effects;
        for (const SoundCue& sound : CuesOf<SoundCue>(stage_))
            effects.push_back(sound.effect);
        return effects;
    }
};

class DrunkardTest : public WarTable {};
class PassTest : public WarTable {
public:
    PassTest() : WarTable(kPass) {}
};

TEST_F(DrunkardTest, TheHigherCardTakesBothUnderItsPileComputersCardFirst)
{
    Piles("7C 10H", "8D 9S");
    Engine().StartDeal();
    Click();
    EXPECT_EQ(NamesIn(*state_, kUserStack), "9S 10H 7C");
    EXPECT_EQ(NamesIn(*state_, kComputerStack), "8D");
    EXPECT_EQ(NamesIn(*state_, kUserTurned), "");
    EXPECT_EQ(PauseLengths(stage_), (std::vector<int>{kComputerCardMs, kComputerCardMs}));
    EXPECT_EQ(state_->TurnPlayer, kUser);
    EXPECT_EQ(state_->AuxCounter[kTurnedCounter], 2);
    EXPECT_EQ(snapshots_, 1);
}

TEST_F(DrunkardTest, TheComputerWinningTheBoutLeadsTheNextAtOnce)
{
    Piles("7C 8H 9H", "QD 6D 10S");
    Engine().StartDeal();
    Click();
    // 10S took 9H; the computer's next card lies at once, waiting for the user's answer.
    EXPECT_EQ(NamesIn(*state_, kComputerStack), "10S 9H QD");
    EXPECT_EQ(NamesIn(*state_, kComputerTurned), "6D");
    EXPECT_EQ(state_->TurnPlayer, kUser);
    Click();
    // The user's 8H against the six: the eight is higher, the six beats only an ace.
    EXPECT_EQ(NamesIn(*state_, kUserStack), "6D 8H 7C");
}

TEST_F(DrunkardTest, EqualCardsStayAndTheLeadersNextCardsDecide)
{
    Piles("KC 7C 10H", "AS 8D 10S");
    Engine().StartDeal();
    Click();
    EXPECT_EQ(NamesIn(*state_, kUserTurned), "10H");
    EXPECT_EQ(NamesIn(*state_, kComputerTurned), "10S");
    EXPECT_EQ(state_->TurnPlayer, kUser) << "the user led the bout and turns again";
    Click();
    // The eight takes all four, and the computer leads the next bout with its ace at once.
    EXPECT_EQ(NamesIn(*state_, kComputerStack), "10S 8D 10H 7C");
    EXPECT_EQ(NamesIn(*state_, kComputerTurned), "AS");
    EXPECT_EQ(NamesIn(*state_, kUserStack), "KC");
}

TEST_F(DrunkardTest, APlayerWhoTurnsHisLastCardLosesBeforeTheComparison)
{
    Piles("AH", "6D KS");
    state_->PlayerScore = {0, 0};
    Engine().StartDeal();
    Click();
    EXPECT_TRUE(Engine().DealOver());
    EXPECT_EQ(Engine().Outcome().result, kResultLost);
    EXPECT_EQ(NamesIn(*state_, kUserTurned), "AH") << "the cards are not compared";
    EXPECT_EQ(state_->PlayerScore[kOtherSeat], 1);
    const DealFinding finding = GameRow(kDrunkard).ops->dealEnd(*state_, {&settings_});
    EXPECT_TRUE(finding.over);
    EXPECT_EQ(finding.result, kResultLost);
    EXPECT_EQ(finding.effect, 9);
}

TEST_F(DrunkardTest, TheComputerLeadingTheFirstBoutTurnsAtOnce)
{
    Piles("7C 10H", "8D 9S", kOtherSeat);
    Engine().StartDeal();
    EXPECT_EQ(NamesIn(*state_, kComputerTurned), "9S");
    EXPECT_TRUE(CuesOf<PauseCue>(stage_).empty());
    EXPECT_EQ(LastCaption(), (std::pair{kCommentYourMove, kButtonYourMove}));
    EXPECT_EQ(Engine().LegalActions().size(), 1u) << "no shuffle while a card lies";
}

TEST_F(DrunkardTest, TheBoundOnTurnedCardsEndsADrawnDeal)
{
    Piles("7C 10H", "8D 9S");
    Engine().StartDeal();
    state_->AuxCounter[kTurnedCounter] = kMostTurnedCards - 2;
    Click();
    EXPECT_TRUE(Engine().DealOver());
    EXPECT_EQ(Engine().Outcome().result, kResultDrawn);
    const DealFinding finding = GameRow(kDrunkard).ops->dealEnd(*state_, {&settings_});
    EXPECT_EQ(finding.result, kResultDrawn);
    EXPECT_EQ(finding.message, 3);
}

TEST_F(PassTest, EqualCardsAreThrownOutAndTheOtherPlayerLeads)
{
    Piles("7C 8C 9H", "8D 6S 9S");
    Engine().StartDeal();
    Click();
    EXPECT_EQ(NamesIn(*state_, kDiscards), "9S 9H");
    EXPECT_EQ(NamesIn(*state_, kComputerTurned), "6S") << "the computer leads after the user's bout";
    EXPECT_EQ(PauseLengths(stage_), (std::vector<int>{kComputerCardMs, kComputerCardMs, kComputerCardMs}));
    EXPECT_EQ(Sounds(),
              (std::vector<int>{kEffectUserCard, kEffectComputerCard, kThrowOutEffect, kEffectComputerCard}));
    Click();
    EXPECT_EQ(NamesIn(*state_, kUserStack), "6S 8C 7C") << "the six is no trump in Pass";
}

TEST_F(PassTest, ThePlayerWhoRunsOutFirstWins)
{
    Piles("10H", "8D 9S");
    Engine().StartDeal();
    Click();
    EXPECT_TRUE(Engine().DealOver());
    EXPECT_EQ(Engine().Outcome().result, kResultWon);
    EXPECT_EQ(GameRow(kPass).ops->dealEnd(*state_, {&settings_}).result, kResultWon);
}

// ---- The shuffle click ----

class WarShuffleTest : public WarTable {
public:
    void ClickShufflePlace()
    {
        state_->PileX[kComputerStack][0] = 100;
        state_->PileY[kComputerTurned][0] = 200;
        Engine().PointerRelease({PointerButton::Left, 100 + kShuffleLeft + 1, 200 + kShuffleBelow - 1},
                                kTalonClick);
    }
};

TEST_F(WarShuffleTest, TheShufflePlaceShufflesThePileBeforeTheClickTurnsItsTopCard)
{
    Piles("6C 7C 8C 9C 10C JC QC KC AC", "6D 7D 8D 9D 10D JD QD KD AD");
    Engine().StartDeal();
    ClickShufflePlace();
    // Eight exchanges, each redrawn with its sound and pause, then the bout.
    EXPECT_EQ(Sounded(kShuffleEffect), 8);
    EXPECT_EQ(Paused(kShuffleStepMs), 8);
    EXPECT_GE(state_->AuxCounter[kTurnedCounter], 2);
    // The shuffle only reorders the user's clubs.
    std::string clubs;
    for (const int pile : {kUserStack, kUserTurned, kComputerStack, kComputerTurned}) {
        for (int slot = 0; slot < state_->PileCount[pile]; ++slot)
            clubs += SlotSuit(*state_, pile, slot) == kSuitClubs ? "C" : "";
    }
    EXPECT_EQ(clubs.size(), 9u);
    EXPECT_NE(NamesIn(*state_, kUserStack) + NamesIn(*state_, kUserTurned), "6C 7C 8C 9C 10C JC QC KCAC");
}

TEST_F(WarShuffleTest, APileOfTwoStaysAsItIs)
{
    Piles("6C AC", "6D 7D 8D");
    Engine().StartDeal();
    ClickShufflePlace();
    EXPECT_EQ(Sounded(kShuffleEffect), 0);
    // AC against 8D: the user takes both under his six.
    EXPECT_EQ(NamesIn(*state_, kUserStack), "8D AC 6C");
}

TEST_F(WarShuffleTest, NoShuffleOnceTheBoutHasBegun)
{
    Piles("6C 7C 8C 9C", "6D 7D 8D 9D", kOtherSeat);
    Engine().StartDeal();
    ClickShufflePlace();
    EXPECT_EQ(Sounded(kShuffleEffect), 0);
}

// ---- The network partner in the computer's seat ----

TEST_F(DrunkardTest, TheUsersCardGoesToThePartnerAndHisMustBeHisTopCard)
{
    network_ = true;
    Piles("7C 10H", "8D 9S");
    Engine().StartDeal();
    Click();
    const int tenOfHearts = CardCode(CardFromName("10H"));
    EXPECT_EQ(Engine().TakeOutbox(), (std::vector<NetMove>{{tenOfHearts, static_cast<int>(WarMove::Turn)}}));
    EXPECT_EQ(LastCaption(), (std::pair{kCommentWaitPartner, kButtonWaitPartner}));
    EXPECT_TRUE(Engine().LegalActions().empty());
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("8D")), 0})) << "not his top card";
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("9S")), 4})) << "no such move";
    EXPECT_EQ(NamesIn(*state_, kComputerStack), "8D 9S");
    EXPECT_TRUE(Engine().NetReceived({CardCode(CardFromName("9S")), 0}));
    // The winner's own card goes first, so that the partner builds the same pile.
    EXPECT_EQ(NamesIn(*state_, kUserStack), "10H 9S 7C");
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("8D")), 0})) << "the user leads now";
}

// ---- Saved in the middle, loaded, played on ----

TEST(WarSnapshotTest, ADealSavedInTheMiddlePlaysOnIdenticallyOnceLoaded)
{
    karvolint::testing::ExpectPlaysOnIdenticallyOnceLoaded(kDrunkard, MakeDrunkardEngine, 5, 60);
    karvolint::testing::ExpectPlaysOnIdenticallyOnceLoaded(kPass, MakePassEngine, 5, 60);
}

}  // namespace
}  // namespace karvolint::cards::war
