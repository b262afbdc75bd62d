// Czech Durak played through its engine on positions written with card names: each card's effect in
// play, drawing in the sub-variants, the rebuilt talon, suit orders by the user and by the computer,
// the computer's own ways, the action button's captions, and the deal that nobody can move on.

#include <gtest/gtest.h>

#include <string>

#include "core/games/durak/czech/computer.h"
#include "tests/core/czech_table.h"

namespace karvolint::durak::czech::testing {
namespace {

using Caption = std::pair<int, int>;

// ---- Cards that make the opponent draw or let the player move again ----

struct KeepsTurnCase {
    const char* name;
    int subVariant;
    // The card the user plays onto 9H; each one is a heart, so it fits.
    const char* card;
    // The computer's hand after the card: it drew from the talon's top.
    const char* computerAfter;
};

class CzechKeepsTurnTest : public CzechTable, public ::testing::WithParamInterface<KeepsTurnCase> {};

TEST_P(CzechKeepsTurnTest, TheOpponentDrawsAndTheUserMovesAgain)
{
    const KeepsTurnCase& c = GetParam();
    // The talon's top is the last card listed, so the computer draws 9D first, then AC, KC, QC and
    // JC.
    Variant(c.subVariant)
        .Hand(kUser, std::string(c.card) + " 9C")
        .Hand(1, "10S JS")
        .OnLine("9H")
        .TalonCards("10C JC QC KC AC 9D")
        .Turn(kUser);
    Resume();
    Click(c.card);
    EXPECT_EQ(LineCards(), std::string("9H ") + c.card);
    EXPECT_EQ(HandOf(1), SortedNames(c.computerAfter));
    EXPECT_EQ(State().TurnPlayer, kUser);
    EXPECT_EQ(LastCaption(), (Caption{kCommentYourMove, kButtonDraw}));
    EXPECT_EQ(CountPauses(kComputerCardMs), 0) << "the computer must not have moved";
}

// A six draws two, and in the first version a seven draws one. In the small deck the seven draws
// two and the eight one. An ace only skips, and the crocodile's king of hearts draws five.
INSTANTIATE_TEST_SUITE_P(Cases, CzechKeepsTurnTest,
                         ::testing::Values(KeepsTurnCase{"SixDrawsTwo", kSimple, "6H", "10S JS 9D AC"},
                                           KeepsTurnCase{"SevenDrawsOne", kFirstVersion, "7H", "10S JS 9D"},
                                           KeepsTurnCase{"AceSkips", kSimple, "AH", "10S JS"},
                                           KeepsTurnCase{"SmallDeckSeven", kSmallDeck, "7H", "10S JS 9D AC"},
                                           KeepsTurnCase{"SmallDeckEight", kSmallDeck, "8H", "10S JS 9D"},
                                           KeepsTurnCase{"CrocodileKingOfHearts", kCrocodile, "KH",
                                                         "10S JS 9D AC KC QC JC"}),
                         [](const auto& info) { return std::string(info.param.name); });

class CzechPlayTest : public CzechTable {};

TEST_F(CzechPlayTest, APlainCardPassesTheTurnAndTheComputerPlaysItsWeakestFittingCard)
{
    // 10H fits on 8H. The computer's 10S, 9H and KH all fit, it plays 9H, and the move returns to
    // the user.
    Variant(kSimple).Hand(kUser, "10H 9C").Hand(1, "10S 9H KH").OnLine("8H").TalonCards("AC KC").Turn(kUser);
    Resume();
    Click("10H");
    EXPECT_EQ(LineCards(), "8H 10H 9H");
    // PlayLog keeps the same cards in the order they reached the line.
    EXPECT_EQ(PileNames(State(), PlayLog), "8H 10H 9H");
    EXPECT_EQ(HandOf(1), SortedNames("10S KH"));
    EXPECT_EQ(CountPauses(kComputerCardMs), 1);
    EXPECT_EQ(State().TurnPlayer, kUser);
    EXPECT_EQ(LastCaption(), (Caption{kCommentYourMove, kButtonDraw}));
    // One snapshot for this accepted move; the ignored click in the next test leaves the count at
    // 0.
    EXPECT_EQ(snapshots_, 1);
}

TEST_F(CzechPlayTest, ACardThatDoesNotFitIsIgnored)
{
    // 10S matches neither the suit nor the rank of 8H, so the click leaves the line, the hand and
    // the snapshot count as they were.
    Variant(kSimple).Hand(kUser, "10S 9C").Hand(1, "10D").OnLine("8H").TalonCards("AC").Turn(kUser);
    Resume();
    Click("10S");
    EXPECT_EQ(LineCards(), "8H");
    EXPECT_EQ(HandOf(kUser), SortedNames("10S 9C"));
    EXPECT_EQ(snapshots_, 0);
}

TEST_F(CzechPlayTest, ASixOnAnEmptyTalonIsDrawnFromTheRebuiltLine)
{
    // The talon is empty, so the six's two-card draw has to come from the line rebuilt into a
    // talon.
    Variant(kSimple).Hand(kUser, "6H 9C").Hand(1, "JS KC").OnLine("7H 8H 9H 10H").Turn(kUser);
    Resume();
    Click("6H");
    // The line but its top card became the talon; the second card played is drawn first.
    EXPECT_EQ(LineCards(), "6H");
    EXPECT_EQ(PileNames(State(), PlayLog), "6H");
    EXPECT_EQ(HandOf(1), SortedNames("JS KC 8H 9H"));
    EXPECT_EQ(TalonNames(), "7H 10H");
    EXPECT_EQ(State().TurnPlayer, kUser);
}

// ---- Drawing when no card fits ----

struct ComputerDrawCase {
    const char* name;
    int subVariant;
    const char* computerAfter;
    const char* lineAfter;
    const char* talonAfter;
};

class CzechComputerDrawTest : public CzechTable, public ::testing::WithParamInterface<ComputerDrawCase> {};

// The computer's 7S 8C fit neither hearts nor tens, so it must draw from the end of the talon
// list. In the simple game it draws 6D and 6C, then 9H, which it plays, leaving AC; the first
// version draws 6D once and passes.
TEST_P(CzechComputerDrawTest, DrawsUntilItCanPlayOnlyInTheSimpleGame)
{
    const ComputerDrawCase& c = GetParam();
    Variant(c.subVariant)
        .Hand(kUser, "10H 9C")
        .Hand(1, "7S 8C")
        .OnLine("8H")
        .TalonCards("AC 9H 6C 6D")
        .Turn(kUser);
    Resume();
    Click("10H");
    EXPECT_EQ(HandOf(1), SortedNames(c.computerAfter));
    EXPECT_EQ(LineCards(), c.lineAfter);
    EXPECT_EQ(TalonNames(), c.talonAfter);
    EXPECT_EQ(State().TurnPlayer, kUser);
}

INSTANTIATE_TEST_SUITE_P(Cases, CzechComputerDrawTest,
                         ::testing::Values(ComputerDrawCase{"SimpleKeepsDrawing", kSimple, "7S 8C 6C 6D",
                                                            "8H 10H 9H", "AC"},
                                           ComputerDrawCase{"FirstVersionDrawsOnceAndPasses", kFirstVersion,
                                                            "7S 8C 6D", "8H 10H", "AC 9H 6C"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CzechPlayTest, TheSimpleGamesButtonKeepsDrawing)
{
    // 7S 8C cannot go on 10H. Each press draws one card, 6C and then 6D, and the button stays a
    // draw while the user keeps the move.
    Variant(kSimple).Hand(kUser, "7S 8C").Hand(1, "10S 9D").OnLine("10H").TalonCards("AC 6D 6C").Turn(kUser);
    Resume();
    EXPECT_EQ(LastCaption(), (Caption{kCommentYourMove, kButtonDraw}));
    Press();
    Press();
    EXPECT_EQ(HandOf(kUser), SortedNames("7S 8C 6C 6D"));
    EXPECT_EQ(State().TurnPlayer, kUser);
    EXPECT_EQ(LastCaption(), (Caption{kCommentYourMove, kButtonDraw}));
    EXPECT_EQ(snapshots_, 2);
}

TEST_F(CzechPlayTest, ElsewhereTheButtonDrawsOnceAndThenPasses)
{
    // The same position in the first version: the first press draws 6C and turns the button into a
    // pass. The second press passes, the computer plays 10S on 10H, and the user's new move offers
    // a draw again.
    Variant(kFirstVersion)
        .Hand(kUser, "7S 8C")
        .Hand(1, "10S 9D")
        .OnLine("10H")
        .TalonCards("AC 6D 6C")
        .Turn(kUser);
    Resume();
    Press();
    EXPECT_EQ(HandOf(kUser), SortedNames("7S 8C 6C"));
    EXPECT_EQ(LastCaption(), (Caption{kCommentYourMove, kButtonPass}));
    Press();
    // The computer plays the ten on the ten, and the turn comes back with a fresh move.
    EXPECT_EQ(LineCards(), "10H 10S");
    EXPECT_EQ(HandOf(kUser), SortedNames("7S 8C 6C"));
    EXPECT_EQ(State().TurnPlayer, kUser);
    EXPECT_EQ(LastCaption(), (Caption{kCommentYourMove, kButtonDraw}));
}

// ---- Ordering a suit ----

TEST_F(CzechPlayTest, TheUserOrdersASuitWithTheSuitButtons)
{
    Variant(kSimple)
        .Hand(kUser, "QS 9C 7D")
        .Hand(1, "10S 9D 9H")
        .OnLine("9S")
        .TalonCards("AC KC")
        .Turn(kUser);
    Resume();
    // The queen opens an order, and the move stays with the user until a suit is chosen.
    Click("QS");
    EXPECT_TRUE(OrderOpen(State()));
    EXPECT_EQ(LastCaption(), (Caption{kCommentOrderSuit, kButtonPass}));
    // While the order waits the cards stay in the hand; the suits and the button are the moves.
    Click("9C");
    EXPECT_EQ(LineCards(), "9S QS");
    // Counts the suit choices: there must be one per suit, and no action may play a card.
    int suits = 0;
    for (const Action& action : Engine().LegalActions()) {
        EXPECT_NE(action.kind, ActionKind::PlayCard);
        suits += action.kind == ActionKind::ChooseSuit ? 1 : 0;
    }
    EXPECT_EQ(suits, kSuits);

    // Choosing diamonds instead of the queen's spades sounds the order effect once and blinks
    // kOrderBlinkPhases times, each phase with its own pause.
    Engine().ChooseSuit(kSuitDiamonds);
    EXPECT_EQ(CountSounds(kOrderEffect), 1);
    EXPECT_EQ(CountCues(CueKind::Blink), kOrderBlinkPhases);
    EXPECT_EQ(CountPauses(kOrderBlinkMs), kOrderBlinkPhases);
    EXPECT_EQ(LastBlinkedSuit(), kSuitDiamonds) << "the blinking ends on the ordered suit";
    // The computer answers the order with its diamond.
    EXPECT_EQ(LineCards(), "9S QS 9D");
    EXPECT_EQ(State().TurnPlayer, kUser);
    EXPECT_FALSE(OrderOpen(State()));
    // The queen and the ordered suit bring the snapshot count to 2, one more than a plain card
    // gives.
    EXPECT_EQ(snapshots_, 2);
}

TEST_F(CzechPlayTest, OrderingTheQueensOwnSuitDoesNotBlink)
{
    // Ordering the queen's own suit changes nothing to show, so no blink is cued, and the computer
    // follows with 10S.
    Variant(kSimple).Hand(kUser, "QS 9C").Hand(1, "10S 9D").OnLine("9S").TalonCards("AC KC").Turn(kUser);
    Resume();
    Click("QS");
    Engine().ChooseSuit(kSuitSpades);
    EXPECT_EQ(CountCues(CueKind::Blink), 0);
    EXPECT_EQ(LineCards(), "9S QS 10S");
}

TEST_F(CzechPlayTest, TheButtonWhileAnOrderWaitsPassesWithTheQueensSuit)
{
    // The press passes with spades, the queen's suit, so the computer can follow with 10S although
    // the line began with 9H.
    Variant(kSimple).Hand(kUser, "QS 9C").Hand(1, "10S 9D").OnLine("9H").TalonCards("AC KC").Turn(kUser);
    Resume();
    Click("QS");
    Press();
    EXPECT_EQ(LineCards(), "9H QS 10S");
    EXPECT_EQ(State().TurnPlayer, kUser);
}

TEST_F(CzechPlayTest, PentagonsOrdererMovesAgainAndMayPlayInstead)
{
    // In Pentagon the player who orders keeps the move: 9S can still be played on the queen, and
    // after diamonds are chosen the user plays 7D.
    Variant(kPentagon).Hand(kUser, "QS 9S 7D").Hand(1, "10S 9H").OnLine("8S").TalonCards("AC KC").Turn(kUser);
    Resume();
    Click("QS");
    EXPECT_EQ(LastCaption(), (Caption{kCommentOrderAndMoveAgain, kButtonDraw}));
    bool nineOfSpades = false;
    for (const Action& action : Engine().LegalActions())
        nineOfSpades =
            nineOfSpades || (action.kind == ActionKind::PlayCard && action.slot == Slot(kUser, "9S"));
    EXPECT_TRUE(nineOfSpades);
    Engine().ChooseSuit(kSuitDiamonds);
    EXPECT_EQ(State().TurnPlayer, kUser);
    EXPECT_EQ(LastCaption(), (Caption{kCommentYourMove, kButtonDraw}));
    Click("7D");
    // The seven makes the computer draw the talon's top card; the user moves on.
    EXPECT_EQ(LineCards(), "8S QS 7D");
    EXPECT_EQ(HandOf(1), SortedNames("10S 9H KC"));
}

TEST_F(CzechPlayTest, InTheJackVersionTheJackOrdersAndTheQueenIsPlain)
{
    // Here QH is a plain heart on 9H. The computer has no fit and passes, so the user moves again
    // and JS opens the order.
    Variant(kJackVersion)
        .Hand(kUser, "JS QH 9C")
        .Hand(1, "10S 8S")
        .OnLine("9H")
        .TalonCards("AC KC")
        .Turn(kUser);
    Resume();
    Click("QH");
    EXPECT_FALSE(OrderOpen(State()));
    EXPECT_EQ(State().TurnPlayer, kUser) << "the computer had nothing and passed";
    Click("JS");
    EXPECT_TRUE(OrderOpen(State()));
}

TEST_F(CzechPlayTest, InEnglishACardOnItsAceOrders)
{
    // In English the card played on the ace orders: 9H on AH opens an order.
    Variant(kEnglish)
        .Hand(kUser, "9H QC 8C")
        .Hand(1, "10S 8S")
        .OnLine("10H AH")
        .TalonCards("AC KC")
        .Turn(kUser);
    Resume();
    Click("9H");
    EXPECT_TRUE(OrderOpen(State()));
}

struct ComputerOrderCase {
    const char* name;
    int subVariant;
    int style;
    int level;
    // The suit to follow after the computer's card, and whether it was shown blinking.
    int suitAfter;
    bool blinks;
};

class CzechComputerOrderTest : public CzechTable, public ::testing::WithParamInterface<ComputerOrderCase> {};

TEST_P(CzechComputerOrderTest, OnlyTheSharperAndTheProfessionalAboveTheLowestLevelChoose)
{
    const ComputerOrderCase& c = GetParam();
    // In English the queen orders nothing: the computer's nine on the user's ace of hearts does.
    const bool english = c.subVariant == kEnglish;
    // The computer moves first, and its QH, or in English its 9H on AH, opens its order. Its
    // remaining 7D 8D make diamonds its longest suit; a computer that does not choose leaves
    // hearts, the suit of the card it played.
    Variant(c.subVariant)
        .Computer(c.style, c.level)
        .Hand(kUser, "9C 8C")
        .Hand(1, english ? "9H 7D 8D 10S" : "QH 7D 8D 9S")
        .OnLine(english ? "10H AH" : "10H")
        .TalonCards("AC KC")
        .Turn(1);
    Resume();
    EXPECT_EQ(SuitToFollow(State()), c.suitAfter);
    EXPECT_EQ(CountCues(CueKind::Blink) > 0, c.blinks);
    EXPECT_EQ(State().TurnPlayer, kUser);
    EXPECT_FALSE(OrderOpen(State()));
}

// Only the sharper and the professional above level 0 order diamonds, and only their choice
// blinks; the child, the aggressor, level 0 and any English computer keep hearts.
INSTANTIATE_TEST_SUITE_P(
    Cases, CzechComputerOrderTest,
    ::testing::Values(
        ComputerOrderCase{"ProfessionalOrdersItsLongestSuit", kSimple, kStyleProfessional, 2, kSuitDiamonds,
                          true},
        ComputerOrderCase{"SharperOrdersToo", kSimple, kStyleSharper, 1, kSuitDiamonds, true},
        ComputerOrderCase{"LowestLevelLeavesTheQueensSuit", kSimple, kStyleProfessional, 0, kSuitHearts,
                          false},
        ComputerOrderCase{"ChildLeavesTheQueensSuit", kSimple, kStyleChild, 2, kSuitHearts, false},
        ComputerOrderCase{"AggressorLeavesTheQueensSuit", kSimple, kStyleAggressor, 3, kSuitHearts, false},
        ComputerOrderCase{"EnglishComputerNeverOrders", kEnglish, kStyleProfessional, 3, kSuitHearts, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CzechPlayTest, AfterTwoMinutesAndAUserMoveTheComputerOftenOrdersASuitTheUserLacks)
{
    // The user holds clubs and a diamond, and the computer holds diamonds and a heart, so diamonds
    // is the computer's longest suit and hearts a suit the user lacks.
    Variant(kSimple).Hand(kUser, "9C 8C 6D").Hand(1, "7D 8D 9H").OnLine("10H");
    const CzechRules rules = Rules();
    int lacking = 0;
    int longest = 0;
    for (int seed = 0; seed < 64; ++seed) {
        Rng rng(seed);
        // Before the clock gate opens the choice is always the longest suit.
        EXPECT_EQ(OrderedSuit(rules, State(), 1, rng, kOrderCleverMinutes - 1), kSuitDiamonds);
        // UserHasMoved gives a writable field of the state, so the gate can be shut and opened
        // between calls on the same state.
        UserHasMoved(State()) = 0;
        // At kOrderCleverMinutes but with no user move the choice is still diamonds: both
        // conditions must hold.
        EXPECT_EQ(OrderedSuit(rules, State(), 1, rng, kOrderCleverMinutes), kSuitDiamonds);
        UserHasMoved(State()) = 1;
        const int suit = OrderedSuit(rules, State(), 1, rng, kOrderCleverMinutes);
        ASSERT_TRUE(suit == kSuitDiamonds || suit == kSuitHearts) << suit;
        // Hearts: of the suits the computer holds, the first one the user has none of.
        (suit == kSuitHearts ? lacking : longest) += 1;
    }
    // Over 64 seeds each outcome must come up more than 16 times, so the later choice is random,
    // not fixed.
    EXPECT_GT(lacking, 16);
    EXPECT_GT(longest, 16);
}

// ---- The computer's own ways ----

struct SharperCase {
    const char* name;
    int sharperLevel;
    // Swaps logged before this move.
    const char* logged;
    bool swaps;
};

class CzechSharperTest : public CzechTable, public ::testing::WithParamInterface<SharperCase> {};

TEST_P(CzechSharperTest, SwapsItsLastCardForTheFirstFittingTalonCardWhileItsCheatsLast)
{
    const SharperCase& c = GetParam();
    // On 10H the computer's 9S 8S do not fit. The sharper swaps its last card, 8S, for the first
    // fitting talon card, 9H, and plays it, as long as its logged cheats stay below the limit:
    // three at level 1, five at level 2.
    Variant(kFirstVersion)
        .Computer(kStyleSharper, 2, c.sharperLevel)
        .Hand(kUser, "10C JC")
        .Hand(1, "9S 8S")
        .OnLine("10H")
        .TalonCards("6C 9H 6D")
        .Pile(CheatLog, c.logged)
        .Turn(1);
    const int before = State().PileCount[CheatLog];
    Resume();
    if (c.swaps) {
        EXPECT_EQ(LineCards(), "10H 9H");
        EXPECT_EQ(HandOf(1), SortedNames("9S"));
        EXPECT_EQ(TalonNames(), "6C 8S 6D");
        EXPECT_EQ(State().PileCount[CheatLog], before + 1);
        // The new entry goes at index before, the old count.
        EXPECT_EQ(CardName(PileSlot(State(), CheatLog, before)), "9H");
    } else {
        // Without a cheat it has nothing that fits: it draws its one card and passes.
        EXPECT_EQ(LineCards(), "10H");
        EXPECT_EQ(HandOf(1), SortedNames("9S 8S 6D"));
        EXPECT_EQ(State().PileCount[CheatLog], before);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CzechSharperTest,
                         ::testing::Values(SharperCase{"FirstCheat", 0, "", true},
                                           SharperCase{"LowLevelStopsAtThree", 1, "2C 3C 4C", false},
                                           SharperCase{"HighLevelGoesOnToFive", 2, "2C 3C 4C", true},
                                           SharperCase{"HighLevelStopsAtFive", 2, "2C 3C 4C 5C 2D", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CzechPlayTest, OnlyTheChildDrawsFirstAndNotAlways)
{
    // DrawsFirst is random for the child: over 60 seeds it must hold more than 25 and fewer than
    // 55 times. The professional, sharing the same generator, never draws first.
    int draws = 0;
    for (int seed = 0; seed < 60; ++seed) {
        Rng rng(seed);
        draws += DrawsFirst(MakeCzechRules(kSimple, Opponent{kStyleChild, 2, 0}), rng) ? 1 : 0;
        EXPECT_FALSE(DrawsFirst(MakeCzechRules(kSimple, Opponent{kStyleProfessional, 2, 0}), rng));
    }
    EXPECT_GT(draws, 25);
    EXPECT_LT(draws, 55);
}

TEST_F(CzechPlayTest, AComputerThatLeadsPlaysItsLastCardAtOnce)
{
    // KeepLeader 1 with the computer to move lets StartDeal give it the lead. Its first cue is a
    // pause of kComputerLeadMs, and then 9H goes onto the empty line.
    Variant(kSimple)
        .Computer(kStyleChild)
        .Hand(kUser, "9C 8C")
        .Hand(1, "KD 10S 9H")
        .TalonCards("AC KC")
        .Turn(1);
    State().KeepLeader = 1;
    Engine().StartDeal();
    ASSERT_GE(stage_.Cues().size(), 1u);
    ASSERT_EQ(stage_.Cues().front().Kind(), CueKind::Pause);
    EXPECT_EQ(stage_.Cues().front().As<PauseCue>().ms, kComputerLeadMs);
    EXPECT_EQ(LineCards(), "9H");
    EXPECT_EQ(State().TurnPlayer, kUser);
}

// ---- Nobody can move: the deal that the rules leave open ----

struct BlockedCase {
    const char* name;
    int subVariant;
    const char* computer;
    EngineOutcome outcome;
    int userScore;
    int computerScore;
};

class CzechBlockedTest : public CzechTable, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(CzechBlockedTest, WhenNeitherCanPlayNorDrawTheFewerPointsWin)
{
    const BlockedCase& c = GetParam();
    // Neither hand fits 10H and the talon is empty, so only a pass is left; the user holds 7 + 8 =
    // 15 points.
    Variant(c.subVariant).Hand(kUser, "7S 8C").Hand(1, c.computer).OnLine("9H 10H").Turn(kUser).Scores(5, 5);
    Resume();
    // Nothing can be drawn: the button passes at once.
    EXPECT_EQ(LastCaption(), (Caption{kCommentYourMove, kButtonPass}));
    Press();
    const EngineOutcome outcome = Engine().Outcome();
    EXPECT_EQ(outcome.over, c.outcome.over);
    EXPECT_EQ(outcome.result, c.outcome.result);
    EXPECT_EQ(Engine().DealOver(), c.outcome.over);
    EXPECT_EQ(State().PlayerScore[0], c.userScore);
    EXPECT_EQ(State().PlayerScore[1], c.computerScore);
}

// The lower total wins, and the loser takes its own points. Against 6C 7C (13) the user's score
// becomes 5 + 15 = 20, and against 9C 9D (18) the computer's becomes 5 + 18 = 23. At 15 against 15
// the deal is drawn and no points are added.
INSTANTIATE_TEST_SUITE_P(
    Cases, CzechBlockedTest,
    ::testing::Values(BlockedCase{"UserHoldsMoreAndLoses", kSimple, "6C 7C", {true, kResultLost}, 20, 5},
                      BlockedCase{"UserHoldsLessAndWins", kFirstVersion, "9C 9D", {true, kResultWon}, 5, 23},
                      BlockedCase{
                          "EqualPointsDrawWithoutPoints", kSimple, "6C 9C", {true, kResultDrawn}, 5, 5},
                      // The computer's ten fits: it plays, and three cards on the line can be drawn again.
                      BlockedCase{"TheComputerCanPlaySoPlayGoesOn", kSimple, "6C 10S", {false, 0}, 5, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CzechPlayTest, AComputerWithNothingToPlayOrDrawPassesAtOnce)
{
    // The computer's 6C 7C cannot go on 10H and nothing can be drawn, so it passes at once; the
    // deal stays open and the user is offered the pass.
    Variant(kSimple).Hand(kUser, "10S 8C").Hand(1, "6C 7C").OnLine("9H 10H").Turn(1);
    Resume();
    EXPECT_FALSE(Engine().DealOver());
    EXPECT_EQ(State().TurnPlayer, kUser);
    EXPECT_EQ(HandOf(1), SortedNames("6C 7C"));
    EXPECT_EQ(LastCaption(), (Caption{kCommentYourMove, kButtonPass}));
}

// ---- The end of a deal ----

TEST_F(CzechPlayTest, TheLastCardEndsTheDealBeforeItsEffect)
{
    // The six would make the computer draw two, but as the user's last card it ends the deal
    // first, and the computer's 9 + 10 + 3 go onto its 4.
    Variant(kSimple)
        .Hand(kUser, "6H")
        .Hand(1, "9S 10D QS")
        .OnLine("9H")
        .TalonCards("AC KC")
        .Turn(kUser)
        .Scores(3, 4);
    Resume();
    Click("6H");
    EXPECT_TRUE(Engine().DealOver());
    EXPECT_EQ(Engine().Outcome().result, kResultWon);
    EXPECT_EQ(HandOf(1), SortedNames("9S 10D QS")) << "the six's draw does not follow the last card";
    EXPECT_EQ(State().PlayerScore[0], 3);
    EXPECT_EQ(State().PlayerScore[1], 4 + 9 + 10 + 3);
    EXPECT_EQ(CountCues(CueKind::DealOver), 1);
    // Once the deal is over it offers no actions.
    EXPECT_TRUE(Engine().LegalActions().empty());
    Press();
    EXPECT_EQ(HandOf(kUser), "");
}

// ---- The network partner ----

TEST_F(CzechPlayTest, EveryLocalMoveGoesToThePartnerAndHisMovesComeBackThroughTheSameChecks)
{
    // With network_ set, each local move is queued for the partner and read back by TakeOutbox.
    // NetReceived puts the partner's moves through the engine's checks and returns false for an
    // illegal one.
    network_ = true;
    Variant(kFirstVersion)
        .Hand(kUser, "9H 6C 8S")
        .Hand(1, "10H 8D QD 6H")
        .OnLine("9S")
        .TalonCards("AC KC QC JC 10C")
        .Turn(kUser);
    Resume();
    Click("9H");
    // A card goes out as its code with 0 as the second field.
    EXPECT_EQ(Engine().TakeOutbox(), (std::vector<NetMove>{{CardCode(CardFromName("9H")), 0}}));
    EXPECT_EQ(LastCaption(), (Caption{kCommentWaitPartner, kButtonWaitPartner}));
    // A card he does not hold, or one that does not fit, is refused and changes nothing.
    const GameState before = State();
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("AS")), 0}));
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("8D")), 0}));
    EXPECT_FALSE(Engine().NetReceived({kNetButton, 3})) << "he may still draw, so he may not pass";
    // A button move with an unknown second field is refused too.
    EXPECT_FALSE(Engine().NetReceived({kNetButton, 99}));
    // Comparing whole states shows that the refusals left no trace.
    EXPECT_EQ(State(), before);
    // His six makes the user draw two on this side too, and he moves again.
    EXPECT_TRUE(Engine().NetReceived({CardCode(CardFromName("6H")), 0}));
    // His six makes the user draw 10C and JC, the last two talon cards listed.
    EXPECT_EQ(HandOf(kUser), SortedNames("6C 8S 10C JC"));
    EXPECT_EQ(State().TurnPlayer, 1);
    // His queen waits for his order.
    EXPECT_TRUE(Engine().NetReceived({CardCode(CardFromName("QD")), 0}));
    EXPECT_TRUE(OrderOpen(State()));
    // While his order is open a card is refused; the order itself arrives as the suit with 6 as
    // the second field.
    EXPECT_FALSE(Engine().NetReceived({CardCode(CardFromName("10H")), 0}));
    EXPECT_TRUE(Engine().NetReceived({kSuitSpades, 6}));
    EXPECT_EQ(SuitToFollow(State()), kSuitSpades);
    EXPECT_EQ(State().TurnPlayer, kUser);
    EXPECT_FALSE(Engine().NetReceived({kNetButton, 2})) << "not his move";
    Press();
    Press();
    // The spade would fit, but after the pass it is the partner's move.
    Click("8S");
    // The two presses went out as button moves 2 and 3, and the ignored click added nothing.
    EXPECT_EQ(Engine().TakeOutbox(), (std::vector<NetMove>{{kNetButton, 2}, {kNetButton, 3}}));
    EXPECT_EQ(State().TurnPlayer, 1);
}

TEST_F(CzechPlayTest, TheUsersOrderIsSentAsItsSuit)
{
    network_ = true;
    Variant(kSimple).Hand(kUser, "QH 6C").Hand(1, "10H 8D").OnLine("9S").TalonCards("AC").Turn(kUser);
    Resume();
    Click("QH");
    Engine().ChooseSuit(kSuitClubs);
    // The user's order goes out as two moves: the queen's code, then the chosen suit with 6.
    EXPECT_EQ(Engine().TakeOutbox(),
              (std::vector<NetMove>{{CardCode(CardFromName("QH")), 0}, {kSuitClubs, 6}}));
}

}  // namespace
}  // namespace karvolint::durak::czech::testing
