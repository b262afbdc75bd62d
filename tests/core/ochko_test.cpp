// Ochko played through its engine on positions written with card names: the totals and who wins
// when the cards are shown, the deals that end as soon as they are dealt, the computer's draw by its
// four rules, the panel's buttons and hidden points, the end of a deal, and a deal saved in the
// middle that plays on identically once loaded.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/games/cards/ochko/computer.h"
#include "core/games/cards/ochko/engine.h"
#include "core/games/cards/ochko/rules.h"
#include "core/games/catalogue.h"
#include "core/games/deal_end.h"
#include "core/games/game_ids.h"
#include "core/persist/snapshot.h"
#include "core/persist/statistics.h"
#include "core/table/captions.h"
#include "core/table/new_deal.h"
#include "tests/core/two_hand_table.h"

namespace karvolint::cards::ochko {
namespace {

using karvolint::testing::CuesOf;
using karvolint::testing::LayCards;
using karvolint::testing::NamesIn;
using karvolint::testing::PauseLengths;

// The settings of a case: the ace's points, the two-aces rule, overshoot, the draw limit, the level.
struct Options {
    // True lets an ace count eleven, so AS 10S totals 21; false makes it one, so the same hand
    // totals 11 (AceCountsOne).
    bool aceEleven = true;
    // With it a hand of just two aces counts 21 rather than 22 and beats a plain 21: in
    // ComputersTwoAcesWin the user's AS 10S loses to AC AD at 21 each.
    bool twoAces = false;
    // With it two dealt aces no longer end the deal as soon as it is dealt (OvershootPlaysOn).
    bool overshoot = false;
    // Goes into OchkoDobirat: at 0 the user may draw a single card, at 1 the hidden plan's run of
    // three is cut to two cards, at 2 it stays three.
    int drawSetting = 2;
    // At level 1 the computer draws from the bottom of the talon; at 2 and 3 it takes the card
    // that brings it past sixteen.
    int level = 2;
};

// Each option becomes a 0/1 flag or a small integer field of Settings; the 52-card deck and
// animation switched on are the same for every case.
Settings SettingsWith(const Options& o)
{
    Settings settings;
    settings.OchkoTuzPoints = o.aceEleven ? 1 : 0;
    settings.Ochko2TuzaPobeda = o.twoAces ? 1 : 0;
    settings.OchkoPerebor = o.overshoot ? 1 : 0;
    settings.OchkoDobirat = static_cast<std::int16_t>(o.drawSetting);
    settings.OchkoLevel = static_cast<std::int16_t>(o.level);
    settings.OchkoDeckSize = 52;
    settings.Animation = 1;
    return settings;
}

class OchkoTable : public karvolint::testing::EngineTable {
public:
    // The default Options give aces of eleven, no two-aces rule, no overshoot, draw setting 2 and
    // level 2.
    OchkoTable() : EngineTable(kOchko, MakeOchkoEngine) { settings_ = SettingsWith({}); }

    // Call before Cards: Cards recounts the totals under settings_, so rules changed afterwards
    // would leave totals counted by the old ones.
    OchkoTable& With(const Options& options)
    {
        settings_ = SettingsWith(options);
        return *this;
    }
    // Talon: bottom card first, the top card (the user's next draw) last.
    OchkoTable& Cards(const char* user, const char* computer, const char* talon)
    {
        LayCards(*state_, kUserHand, user);
        LayCards(*state_, kComputerHand, computer);
        LayCards(*state_, kTalon, talon);
        // Totals are counted once all three piles are laid, under the rules just chosen, so
        // PlayerScore agrees with the cards before any deal starts.
        RecountTotals(OchkoRulesOf(settings_), *state_);
        return *this;
    }
    // Panel buttons are pressed by their integer value, with kNoSlot since they act on no card.
    void Press(OchkoButton button) { Engine().PressPanelButton(static_cast<int>(button), kNoSlot); }
};

// ---- Who wins when the cards are shown ----

struct ShowdownCase {
    const char* name;
    Options options;
    const char* user;
    const char* computer;
    // Totals as HandTotal counts them; result is read from the user's side, so kResultWon means
    // the user's hand beats the computer's.
    int userTotal;
    int computerTotal;
    int result;
};

class OchkoShowdownTest : public OchkoTable, public ::testing::WithParamInterface<ShowdownCase> {};

TEST_P(OchkoShowdownTest, ComparesTheTotals)
{
    const ShowdownCase& c = GetParam();
    // No talon and no started deal: the totals and the showdown come from the two hands alone.
    With(c.options).Cards(c.user, c.computer, "");
    const OchkoRules rules = OchkoRulesOf(settings_);
    EXPECT_EQ(HandTotal(rules, *state_, kUser), c.userTotal);
    EXPECT_EQ(HandTotal(rules, *state_, kComputer), c.computerTotal);
    EXPECT_EQ(ShowdownResult(rules, *state_), c.result);
}

// Designated initializers change one option and leave the rest at their defaults.
constexpr Options kAceOne{.aceEleven = false};
constexpr Options kTwoAces{.twoAces = true};

// Tens score ten, J, Q and K two, three and four, 2 to 5 nothing (JS QS KS 10S = 19, 2S 3S 4S 5S
// 10S = 10); a hand over 21 loses to one that is not, even 25 against 17, two hands over 21 draw
// whatever their totals, and otherwise the higher total wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, OchkoShowdownTest,
    ::testing::Values(
        ShowdownCase{"TwentyOneBeatsTwenty", {}, "AH 10S", "10C JC 8C", 21, 20, kResultWon},
        ShowdownCase{"NotOverBeatsOver", {}, "10S 7S", "10H 9H 6H", 17, 25, kResultWon},
        ShowdownCase{"OverLosesToNotOver", {}, "10S 9S 6S", "7H 10H", 25, 17, kResultLost},
        ShowdownCase{"HigherUnderTwentyOneWins", {}, "10S 8S", "10H 9H", 18, 19, kResultLost},
        ShowdownCase{"EqualTotalsDraw", {}, "10S 8S", "10H 8H", 18, 18, kResultDrawn},
        ShowdownCase{"TwentyOneAgainstTwentyOneDraws", {}, "AS 10S", "AH 10H", 21, 21, kResultDrawn},
        ShowdownCase{"BothOverDraw", {}, "10S 9S 6S", "10H 9H 4H 6D", 25, 25, kResultDrawn},
        ShowdownCase{"BothOverUnequalDraw", {}, "10S 9S 6S", "10H 9H 4H 7D", 25, 26, kResultDrawn},
        ShowdownCase{"PicturesCountTwoThreeFour", {}, "JS QS KS 10S", "9H 9D", 19, 18, kResultWon},
        ShowdownCase{"LowCardsCountNothing", {}, "2S 3S 4S 5S 10S", "10H 2H", 10, 10, kResultDrawn},
        ShowdownCase{"AceCountsOne", kAceOne, "AS 10S", "10H 2H", 11, 10, kResultWon},
        ShowdownCase{"TwoAcesElevenAreOver", {}, "AS AH", "10H 9H", 22, 19, kResultLost},
        ShowdownCase{"UsersTwoAcesCountTwentyOne", kTwoAces, "AS AH", "10H 9H", 21, 19, kResultWon},
        ShowdownCase{"ComputersTwoAcesWin", kTwoAces, "AS 10S", "AH AD", 21, 21, kResultLost}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Deals that the dealt cards decide ----

struct AtOnceCase {
    const char* name;
    Options options;
    const char* user;
    const char* computer;
    // True when StartDeal decides the deal at once; result is 0 and unchecked when play goes on.
    bool endsAtOnce;
    int result;
};

class OchkoAtOnceTest : public OchkoTable, public ::testing::WithParamInterface<AtOnceCase> {};

TEST_P(OchkoAtOnceTest, TheDealEndsAsSoonAsItIsDealtOrWaitsForTheUser)
{
    const AtOnceCase& c = GetParam();
    // The talon holds three cards so that a deal that goes on has something for the user to draw.
    With(c.options).Cards(c.user, c.computer, "7C 8C 9C");
    Engine().StartDeal();
    EXPECT_EQ(Engine().DealOver(), c.endsAtOnce);
    if (c.endsAtOnce) {
        EXPECT_EQ(Engine().Outcome().result, c.result);
        EXPECT_EQ(PhaseOf(*state_), Phase::Decided);
        // A decided deal offers no action and cues its end exactly once.
        EXPECT_TRUE(Engine().LegalActions().empty());
        EXPECT_EQ(CuesOf<DealOverCue>(stage_).size(), 1u);
    } else {
        EXPECT_EQ(PhaseOf(*state_), Phase::UserDraws);
        EXPECT_EQ(Engine().LegalActions().size(), 2u) << "draw and stand";
    }
}

// With aces of eleven, two dealt aces make 22 and end the deal: their holder loses, or both draw
// if both hold them; under the two-aces rule the same hand wins at once instead. Overshoot, aces
// of one point or ordinary cards leave the user to draw.
INSTANTIATE_TEST_SUITE_P(
    Cases, OchkoAtOnceTest,
    ::testing::Values(AtOnceCase{"UsersTwoAcesOvershoot", {}, "AS AH", "10H 9H", true, kResultLost},
                      AtOnceCase{"BothOvershootDraw", {}, "AS AH", "AC AD", true, kResultDrawn},
                      AtOnceCase{"ComputersTwoAcesOvershoot", {}, "10S 9S", "AC AD", true, kResultWon},
                      AtOnceCase{"TwoAcesRuleUser", kTwoAces, "AS AH", "10H 9H", true, kResultWon},
                      AtOnceCase{"TwoAcesRuleComputer", kTwoAces, "AS 10S", "AC AD", true, kResultLost},
                      AtOnceCase{"OvershootPlaysOn", {.overshoot = true}, "AS AH", "10H 9H", false, 0},
                      AtOnceCase{"AcesOfOnePointPlayOn", kAceOne, "AS AH", "10H 9H", false, 0},
                      AtOnceCase{"PlainCardsPlayOn", {}, "10S 9S", "10H 9H", false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The computer's plan, rule by rule ----

struct PlanCase {
    const char* name;
    Options options;
    const char* computer;
    const char* talon;
    // Whether the hidden plan may be made at all; without it the computer falls back on its other
    // rules.
    bool hiddenPlan;
    int targetIndex;
    // Passed as the second member of the pair whose first is 0; at 4 the two aces are no longer
    // taken (TwoAcesOnlyAtTheStartOfTheRound).
    int plansMade;
    DrawRule rule;
    // Slot, counted from the bottom of the talon, where the taken cards start: in
    // PastSixteenSkipsWhatOvershootsTwentyTwo the hand 6H 7H totals 13, JC would make 15 and 10C
    // 23, so the eight at slot 2 is taken for 21.
    int from;
    int cards;
    bool swap;
};

class OchkoPlanTest : public OchkoTable, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(OchkoPlanTest, TheFirstRuleThatFindsAPlanDecides)
{
    const PlanCase& c = GetParam();
    With(c.options).Cards("10S 8S", c.computer, c.talon);
    // A fixed seed keeps any random choice inside PlanWith the same from run to run.
    Rng rng(3);
    const DrawPlan plan =
        PlanWith(OchkoRulesOf(settings_), *state_, {0, c.plansMade}, c.targetIndex, c.hiddenPlan, rng);
    EXPECT_EQ(plan.rule, c.rule);
    EXPECT_EQ(plan.swapAces, c.swap);
    // The bottom draw is random, so only its start and its range are checked.
    if (c.rule == DrawRule::FromBottom) {
        // The lower levels draw none to two cards from the bottom, as the chance falls.
        EXPECT_EQ(plan.from, 0);
        EXPECT_GE(plan.cards, 0);
        EXPECT_LE(plan.cards, 2);
        return;
    }
    EXPECT_EQ(plan.from, c.from);
    EXPECT_EQ(plan.cards, c.cards);
}

// The talon of the hidden plans, bottom first: 10 0 9 0 6 6 4 4 11 points. From a total of 6 the run of
// three from slot 3 (0 6 6) reaches 18; no run of four or five does, and the run of two from slot 4
// (6 6) is found too but is shorter.
constexpr const char* kPlanTalon = "10C 2C 9D 3D 6S 6D KS KH AC";

// Worked cases: 6H 2H totals 6, and with JC 7C 9D 10S the first nine or ten from the bottom is 9D
// at slot 2; 6H 6D totals 12, JC would make only 14 and 10C makes 22, so slot 1; 4H 2H 6H totals 6
// and no run reaches the target, so the nine at slot 6 is taken; 10H 6H totals 16 and stands.
INSTANTIATE_TEST_SUITE_P(
    Cases, OchkoPlanTest,
    ::testing::Values(
        PlanCase{
            "HiddenPlanTakesTheLongestRun", {}, "6H 2H", kPlanTalon, true, 1, 0, DrawRule::Plan, 3, 3, false},
        PlanCase{"HiddenPlanIsCappedByTheDrawLimit",
                 {.drawSetting = 1},
                 "6H 2H",
                 kPlanTalon,
                 true,
                 1,
                 0,
                 DrawRule::Plan,
                 3,
                 2,
                 false},
        PlanCase{"WithoutTheChanceANineOrTen",
                 {},
                 "6H 2H",
                 kPlanTalon,
                 false,
                 1,
                 0,
                 DrawRule::NineOrTen,
                 0,
                 1,
                 false},
        PlanCase{"NoRunToTheTargetFallsThrough",
                 {},
                 "4H 2H 6H",
                 "2C 3C 4C 5C 2D 3D 9S",
                 true,
                 4,
                 0,
                 DrawRule::NineOrTen,
                 6,
                 1,
                 false},
        PlanCase{"TwoAcesTakeThePlaceOfTheHand", kTwoAces, "10H 6H", "7C AC 8C AD 9C", true, 5, 0,
                 DrawRule::Plan, 0, 0, true},
        PlanCase{"TwoAcesOnlyAtTheStartOfTheRound", kTwoAces, "10H 6H", "7C AC 8C AD 9C", true, 5, 4,
                 DrawRule::None, 0, 0, false},
        PlanCase{
            "TwoAcesNeedTheRule", {}, "10H 6H", "7C AC 8C AD 9C", true, 5, 0, DrawRule::None, 0, 0, false},
        PlanCase{"LowTotalTakesTheFirstNineOrTen",
                 {},
                 "6H 2H",
                 "JC 7C 9D 10S",
                 false,
                 0,
                 0,
                 DrawRule::NineOrTen,
                 2,
                 1,
                 false},
        PlanCase{"HigherLevelsGoPastSixteenUpToTwentyTwo",
                 {},
                 "6H 6D",
                 "JC 10C 8D 5S",
                 false,
                 0,
                 0,
                 DrawRule::PastSixteen,
                 1,
                 1,
                 false},
        PlanCase{"PastSixteenSkipsWhatOvershootsTwentyTwo",
                 {.level = 3},
                 "6H 7H",
                 "JC 10C 8D",
                 false,
                 0,
                 0,
                 DrawRule::PastSixteen,
                 2,
                 1,
                 false},
        PlanCase{"HigherLevelsStandOnSixteen",
                 {},
                 "10H 6H",
                 "JC 10C 8D 5S",
                 false,
                 0,
                 0,
                 DrawRule::None,
                 0,
                 0,
                 false},
        PlanCase{"LowerLevelsDrawFromTheBottom",
                 {.level = 1},
                 "6H 6D",
                 "JC 10C 8D 5S",
                 false,
                 0,
                 0,
                 DrawRule::FromBottom,
                 0,
                 0,
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- When the hidden plan may be made at all ----

struct ChanceCase {
    const char* name;
    // Becomes FirstBoutDone, which marks that the user has drawn.
    bool userDrew;
    // Minutes the clock has run; 61 behaves as 1 and 62 as 2, so only the minutes within the hour
    // count.
    int minutes;
    bool planPossible;
};

class OchkoChanceTest : public OchkoTable, public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(OchkoChanceTest, TheHiddenPlanWaitsForTheUsersDrawAndTheClock)
{
    const ChanceCase& c = GetParam();
    With({.level = 3}).Cards("10S 8S", "6H 2H", kPlanTalon);
    state_->FirstBoutDone = c.userDrew ? 1 : 0;
    bool planned = false;
    // The plan is made by chance, so up to 200 seeds are tried: a possible plan must appear for at
    // least one of them, an impossible one for none.
    for (int seed = 0; seed < 200 && !planned; ++seed) {
        Rng rng(seed);
        planned =
            PlanComputerDraw(OchkoRulesOf(settings_), *state_, {c.minutes, 0}, rng).rule == DrawRule::Plan;
    }
    EXPECT_EQ(planned, c.planPossible);
}

INSTANTIATE_TEST_SUITE_P(Cases, OchkoChanceTest,
                         ::testing::Values(ChanceCase{"AfterADrawAndTwoMinutes", true, 2, true},
                                           ChanceCase{"NotBeforeTheUserDrew", false, 2, false},
                                           ChanceCase{"NotInTheFirstTwoMinutes", true, 1, false},
                                           ChanceCase{"OnlyTheMinutesOfTheHourCount", true, 61, false},
                                           ChanceCase{"AgainLaterInTheHour", true, 62, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StopCase {
    int user;
    int computer;
    bool stops;
};

class OchkoStopTest : public ::testing::TestWithParam<StopCase> {};

TEST_P(OchkoStopTest, TheComputerStopsOnceAheadOrPastTwentyTwo)
{
    // Only the two scores are set on an otherwise default state.
    GameState state;
    state.PlayerScore[kUser] = GetParam().user;
    state.PlayerScore[kComputer] = GetParam().computer;
    EXPECT_EQ(ComputerStops(state), GetParam().stops);
}

// Against the user's 18 the computer goes on at 17 and 18, stops at 19 to 21, goes on at 22 and
// stops at 23; at 22 it also goes on against the user's 23.
INSTANTIATE_TEST_SUITE_P(Cases, OchkoStopTest,
                         ::testing::Values(StopCase{18, 17, false}, StopCase{18, 18, false},
                                           StopCase{18, 19, true}, StopCase{18, 21, true},
                                           StopCase{18, 22, false}, StopCase{18, 23, true},
                                           StopCase{23, 22, false}));

// ---- The deal played through the panel ----

class OchkoPlayTest : public OchkoTable {};

TEST_F(OchkoPlayTest, TheUserDrawsFromTheTopUntilHisHandIsFull)
{
    With({.drawSetting = 0}).Cards("10S 6S", "9H 8H", "7C 8C 9C JC");
    // The talon lies apart from the hands, so that the card is seen to fly.
    state_->PileX[kTalon].fill(300);
    Engine().StartDeal();
    EXPECT_TRUE(Points().buttonEnabled[0]);
    // JC, the talon's last card, is its top, and 10 and 6 and its 2 make the 18 checked below.
    Press(OchkoButton::Draw);
    EXPECT_EQ(NamesIn(*state_, kUserHand), "10S 6S JC");
    EXPECT_EQ(NamesIn(*state_, kTalon), "7C 8C 9C");
    EXPECT_EQ(state_->PlayerScore[kUser], 18);
    EXPECT_EQ(CuesOf<FlightCue>(stage_).size(), 1u);
    // One card may be drawn: the button closes and a second press changes nothing.
    EXPECT_FALSE(Points().buttonEnabled[0]);
    Press(OchkoButton::Draw);
    EXPECT_EQ(NamesIn(*state_, kUserHand), "10S 6S JC");
    // Only the first press is saved: the refused second press takes no snapshot.
    EXPECT_EQ(snapshots_, 1);
    EXPECT_EQ(Engine().LegalActions().size(), 1u) << "only stand is left";
}

TEST_F(OchkoPlayTest, StandingLetsTheComputerDrawThenShowingDecides)
{
    With({}).Cards("10S 8S", "6H 7H", "JC 10C 8D");
    Engine().StartDeal();
    // Before the user stands the computer's points show only as "?".
    const PointsCaptions before = Points();
    EXPECT_EQ(before.labelComp1, "?");
    EXPECT_FALSE(before.buttonEnabled[2]);
    Press(OchkoButton::Stand);
    // At the second level the computer takes the card that brings 13 just past 16: the eight.
    EXPECT_EQ(NamesIn(*state_, kComputerHand), "6H 7H 8D");
    EXPECT_EQ(NamesIn(*state_, kTalon), "JC 10C");
    // One pause of kComputerDrawMs for the one card the computer draws.
    EXPECT_EQ(PauseLengths(stage_), (std::vector<int>{kComputerDrawMs}));
    EXPECT_EQ(PhaseOf(*state_), Phase::ComputerDrew);
    const PointsCaptions drawn = Points();
    EXPECT_EQ(drawn.labelComp1, "?") << "the computer's points stay hidden until its cards are shown";
    EXPECT_FALSE(drawn.buttonEnabled[0]);
    EXPECT_FALSE(drawn.buttonEnabled[1]);
    EXPECT_TRUE(drawn.buttonEnabled[2]);
    EXPECT_TRUE(drawn.buttonVisible[0] && drawn.buttonVisible[1] && drawn.buttonVisible[2]);
    EXPECT_EQ(state_->StatusCode, kCommentComputerDrew);
    EXPECT_FALSE(Engine().DealOver());

    Press(OchkoButton::Show);
    EXPECT_TRUE(Engine().DealOver());
    EXPECT_EQ(Engine().Outcome().result, kResultLost);
    // 6 + 7 + 8 = 21 beats the user's 18, so the user loses.
    EXPECT_EQ(state_->PlayerScore[kComputer], 21);
    EXPECT_NE(Points().labelComp1, "?");
    const PointsCaptions shown = Points();
    EXPECT_FALSE(shown.buttonVisible[0] || shown.buttonVisible[1] || shown.buttonVisible[2])
        << "the panel goes once the cards are shown";
    // One snapshot for the stand and one for the show.
    EXPECT_EQ(snapshots_, 2);
}

TEST_F(OchkoPlayTest, ButtonsOutOfTurnChangeNothing)
{
    With({}).Cards("10S 8S", "10H 7H", "JC 10C 8D");
    Engine().StartDeal();
    const std::string before = NamesIn(*state_, kTalon);
    // Show before the user has stood is refused and the phase stays UserDraws; the values 7 and -1
    // name no button and are ignored too.
    Press(OchkoButton::Show);
    EXPECT_EQ(PhaseOf(*state_), Phase::UserDraws);
    Engine().PressPanelButton(7, kNoSlot);
    Engine().PressPanelButton(-1, kNoSlot);
    EXPECT_EQ(NamesIn(*state_, kTalon), before);
    // None of the refused presses takes a snapshot.
    EXPECT_EQ(snapshots_, 0);
}

// Seeds for which the computer's plan, drawn as the engine draws it, is the wanted one.
int SeedPlanning(const OchkoRules& rules, const GameState& state, int minutes,
                 bool (*wanted)(const DrawPlan&))
{
    // Each seed gets a fresh Rng against the position as it stands before the computer's turn,
    // with the engine's minutes; the first seed that yields the wanted plan is returned, -1 if
    // none of 2000 does.
    for (int seed = 0; seed < 2000; ++seed) {
        Rng rng(seed);
        if (wanted(PlanComputerDraw(rules, state, {minutes, 0}, rng)))
            return seed;
    }
    return -1;
}

TEST_F(OchkoPlayTest, TheComputerTakesTwoAcesForItsHand)
{
    // The user's 10S 6S total 16; JS, the talon's top card, is what Draw takes below.
    With({.twoAces = true, .level = 3}).Cards("10S 6S", "10H 6H", "7C AC 8C AD 9C JS");
    minutes_ = 5;
    Engine().StartDeal();
    // The user draws JS off the top, leaving the talon 7C AC 8C AD 9C for the computer's plan.
    Press(OchkoButton::Draw);
    const int seed = SeedPlanning(OchkoRulesOf(settings_), *state_, minutes_,
                                  [](const DrawPlan& plan) { return plan.swapAces; });
    ASSERT_GE(seed, 0);
    // The engine then plans with the random numbers of the seed SeedPlanning found.
    rng_ = Rng(seed);
    Press(OchkoButton::Stand);
    EXPECT_EQ(NamesIn(*state_, kComputerHand), "AC AD");
    // The computer's 10H and 6H take the places the two aces left in the talon.
    EXPECT_EQ(NamesIn(*state_, kTalon), "7C 10H 8C 6H 9C");
    EXPECT_EQ(state_->PlayerScore[kComputer], 21);
    EXPECT_TRUE(PauseLengths(stage_).empty()) << "the exchange is not shown";
    // The swap counts as one plan in the run's memory.
    EXPECT_EQ(run_.ochkoPlans, 1);
    Press(OchkoButton::Show);
    // Two aces beat the user's 18 under the rule.
    EXPECT_EQ(Engine().Outcome().result, kResultLost);
}

TEST_F(OchkoPlayTest, AHiddenPlanDrawsItsRunFourHundredMillisecondsApart)
{
    // From 6 the run 0 6 6 of kPlanTalon reaches 18; the user stands on 16.
    With({.drawSetting = 2, .level = 3}).Cards("10S 4S", "6H 2H", kPlanTalon);
    // The talon is laid again with 2S on top, so the user's draw takes a card worth nothing and
    // leaves kPlanTalon below it as in the plan cases.
    LayCards(*state_, kTalon, std::string(kPlanTalon) + " 2S");
    // Two minutes is the least the chance cases allow for a hidden plan.
    minutes_ = 2;
    Engine().StartDeal();
    Press(OchkoButton::Draw);
    // 10S 4S and the drawn 2S make 10 + 0 + 0.
    ASSERT_EQ(state_->PlayerScore[kUser], 10);
    const int seed = SeedPlanning(OchkoRulesOf(settings_), *state_, minutes_, [](const DrawPlan& plan) {
        return plan.rule == DrawRule::Plan && plan.from == 3 && plan.cards == 3;
    });
    ASSERT_GE(seed, 0);
    rng_ = Rng(seed);
    Press(OchkoButton::Stand);
    // The first card (3D, nothing) leaves it at 6, the second (6S) at 12, ahead of the user's 10:
    // it stops there.
    EXPECT_EQ(PauseLengths(stage_), (std::vector<int>{kComputerDrawMs, kComputerDrawMs}));
    EXPECT_EQ(state_->PlayerScore[kComputer], 12);
    EXPECT_EQ(NamesIn(*state_, kComputerHand), "6H 2H 3D 6S");
}

// ---- The end of a deal ----

struct EndCase {
    const char* name;
    const char* user;
    const char* computer;
    int message;
    int effect;
};

class OchkoEndTest : public OchkoTable, public ::testing::WithParamInterface<EndCase> {};

TEST_P(OchkoEndTest, TheResultHasItsOwnMessageAndSound)
{
    const EndCase& c = GetParam();
    With({}).Cards(c.user, c.computer, "7C");
    // The Ochko row of the catalogue supplies the deal-end branch checked here.
    const DealEndBranch branch = GameRow(kOchko).ops->dealEnd;
    EXPECT_FALSE(branch(*state_, {&settings_}).over) << "not before the cards are shown";
    // Forces the phase a shown deal ends in, so the branch now reports the deal over and counted,
    // with the result's message and sound.
    SetPhase(*state_, Phase::Decided);
    const DealFinding finding = branch(*state_, {&settings_});
    EXPECT_TRUE(finding.over);
    EXPECT_TRUE(finding.count);
    EXPECT_EQ(finding.message, c.message);
    EXPECT_EQ(finding.effect, c.effect);
}

// Won is 21 against 19, Lost 18 against 19, Drawn 19 against 19.
INSTANTIATE_TEST_SUITE_P(Cases, OchkoEndTest,
                         ::testing::Values(EndCase{"Won", "AS 10S", "10H 9H", kMessageWon, kEffectWon},
                                           EndCase{"Lost", "10S 8S", "10H 9H", kMessageLost, kEffectLost},
                                           EndCase{"Drawn", "10S 9S", "10H 9H", kMessageDrawn, kEffectDrawn}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Saved in the middle, loaded, played on ----

TEST(OchkoSnapshotTest, ADealSavedInTheMiddlePlaysOnIdenticallyOnceLoaded)
{
    int compared = 0;
    for (int seed = 1; seed <= 12; ++seed) {
        // Even seeds turn on the two-aces rule and the level runs through 0 to 3, so the twelve
        // deals differ in rules as well as cards.
        const Settings settings = SettingsWith({.twoAces = seed % 2 == 0, .level = seed % 4});
        const auto played = karvolint::testing::DealtPosition(kOchko, settings, seed);
        Stage stage;
        RunMemory run;
        Rng rng(seed);
        // Both engines read the same fixed minutes, so their plans depend only on the position and
        // the random numbers.
        const auto minutes = [] { return 3; };
        EngineDeps deps{*played, settings, rng, stage, run};
        deps.minutesRunning = minutes;
        const auto engine = MakeOchkoEngine(deps);
        engine->StartDeal();
        // A deal decided as soon as it is dealt has no middle to save.
        if (engine->DealOver())
            continue;
        // The user draws once so that the position reopened below is taken in the middle of play.
        engine->PressPanelButton(static_cast<int>(OchkoButton::Draw), kNoSlot);

        const auto loaded = karvolint::testing::Reopened(*played);
        // Copies of the random generator and the run memory let the loaded engine go on from the
        // same random state and plan count as the played one; the stage is shared.
        Rng loadedRng = rng;
        RunMemory loadedRun = run;
        EngineDeps loadedDeps{*loaded, settings, loadedRng, stage, loadedRun};
        loadedDeps.minutesRunning = minutes;
        const auto resumed = MakeOchkoEngine(loadedDeps);
        // Resume, not StartDeal, takes up the loaded position.
        resumed->Resume();
        ASSERT_EQ(resumed->LegalActions(), engine->LegalActions());
        // Both engines get the same three presses in the same order, and a press one engine
        // refuses must be refused by the other, since the snapshots are compared after every
        // press.
        for (OchkoButton button : {OchkoButton::Draw, OchkoButton::Stand, OchkoButton::Show}) {
            engine->PressPanelButton(static_cast<int>(button), kNoSlot);
            resumed->PressPanelButton(static_cast<int>(button), kNoSlot);
            ASSERT_EQ(WriteSnapshot(*loaded), WriteSnapshot(*played)) << "seed " << seed;
            // An empty report from CheckPosition is expected after each press.
            ASSERT_EQ(resumed->CheckPosition(), "") << "seed " << seed;
        }
        EXPECT_TRUE(resumed->DealOver());
        EXPECT_EQ(resumed->Outcome().result, engine->Outcome().result);
        ++compared;
    }
    // More than six of the twelve seeds must reach the comparison, so the check cannot pass by
    // skipping most deals.
    EXPECT_GT(compared, 6);
}

}  // namespace
}  // namespace karvolint::cards::ochko
