// The rules of Czech Durak on positions written with card names: which card may be played in each
// sub-variant, what each card does, and how the talon is drawn and rebuilt from the line.

#include <gtest/gtest.h>

#include <string>

#include "tests/core/czech_table.h"

namespace karvolint::durak::czech::testing {
namespace {

// ---- The playable card ----

struct FitCase {
    const char* name;
    int subVariant;
    const char* line;
    // The suit to follow when an order has changed it, -1 for the top card's suit.
    int follow;
    const char* card;
    bool fits;
};

class CzechFitTest : public CzechTable, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CzechFitTest, DecidesByTheSuitTheWildCardAndTheRank)
{
    const FitCase& c = GetParam();
    // OnLine writes the cards into both the line and the play log and sets the suit to follow to
    // the top card's suit, or to kNoTrump when the line is empty.
    Variant(c.subVariant).OnLine(c.line);
    // A non-negative follow overrides the top card's suit, as after a queen's order: on QH with
    // spades ordered, 7S fits and 7H does not, though QC still fits by rank.
    if (c.follow >= 0)
        Follow(c.follow);
    EXPECT_EQ(Fits(Rules().variant, State(), CardFromName(c.card)), c.fits);
}

// The naming lambda turns each case's name into its test name, so every name must be unique and a
// valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Cases, CzechFitTest,
    ::testing::Values(FitCase{"AnythingOpensTheDeal", kSimple, "", -1, "10S", true},
                      FitCase{"TheSuitToFollow", kSimple, "9H", -1, "6H", true},
                      FitCase{"TheTopCardsRank", kSimple, "9H", -1, "9S", true},
                      FitCase{"TheQueenOnAnything", kSimple, "9H", -1, "QS", true},
                      FitCase{"NeitherSuitNorRank", kSimple, "9H", -1, "10S", false},
                      FitCase{"TheOrderedSuitReplacesTheQueens", kSimple, "QH", kSuitSpades, "7S", true},
                      FitCase{"TheQueensSuitAfterAnOrder", kSimple, "QH", kSuitSpades, "7H", false},
                      FitCase{"TheQueensRankAfterAnOrder", kSimple, "QH", kSuitSpades, "QC", true},
                      FitCase{"JackVersionQueenIsNoWildCard", kJackVersion, "9H", -1, "QS", false},
                      FitCase{"JackVersionJackOnAnything", kJackVersion, "9H", -1, "JS", true},
                      FitCase{"SmallDeckPlaysAsUsual", kSmallDeck, "9H", -1, "9C", true},
                      FitCase{"PentagonTheSuit", kPentagon, "9H", -1, "6H", true},
                      FitCase{"PentagonNotTheRank", kPentagon, "9H", -1, "9S", false},
                      FitCase{"PentagonNoWildQueen", kPentagon, "9H", -1, "QS", false},
                      FitCase{"PentagonNotASixOnASix", kPentagon, "6H", -1, "6S", false},
                      FitCase{"PentagonAnythingOpensTheDeal", kPentagon, "", -1, "QS", true}),
    [](const auto& info) { return std::string(info.param.name); });

class CzechMayPlayTest : public CzechTable {};

TEST_F(CzechMayPlayTest, AsksForTheMoveAndAWaitingOrder)
{
    // Hands keep the order written, so the user's slot 0 is 9S, which fits 9H by rank, and slot 2
    // lies past the user's two cards.
    Variant(kSimple).Hand(kUser, "9S QC").Hand(1, "9C").OnLine("9H").Turn(kUser);
    // The result of MayPlay tests true when the move is allowed; otherwise its reason tells which
    // check refused it.
    EXPECT_TRUE(MayPlay(Rules(), State(), kUser, 0));
    EXPECT_EQ(MayPlay(Rules(), State(), 1, 0).reason, Refusal::NotYourTurn);
    EXPECT_EQ(MayPlay(Rules(), State(), kUser, 2).reason, Refusal::NoCard);
    // With an order open, even a fitting card is refused until the suit is ordered.
    State().ChoiceState = kOrderOpen;
    EXPECT_EQ(MayPlay(Rules(), State(), kUser, 0).reason, Refusal::OrderFirst);
    // In "Пентагон" whoever orders moves again, so a card may be played instead of ordering.
    Variant(kPentagon).Hand(kUser, "9H QC");
    EXPECT_TRUE(MayPlay(Rules(), State(), kUser, 0));
}

// ---- What each card does ----

struct EffectCase {
    const char* name;
    int subVariant;
    // The card it is laid on, "" for the first card of the deal.
    const char* previous;
    const char* card;
    EffectKind kind;
    int draws;
};

// No fixture is needed, because EffectOf depends only on the sub-variant's row and the two cards.
class CzechEffectTest : public ::testing::TestWithParam<EffectCase> {};

TEST_P(CzechEffectTest, FollowsTheRankAndTheSubVariant)
{
    const EffectCase& c = GetParam();
    // An empty previous name becomes a default CardSlot, which stands for the first card of the
    // deal.
    const CardSlot previous = std::string(c.previous).empty() ? CardSlot{} : CardFromName(c.previous);
    // The sub-variant indexes kCzechRows directly, so every subVariant used must be a valid row.
    const CardEffect effect =
        EffectOf(kCzechRows[static_cast<std::size_t>(c.subVariant)], CardFromName(c.card), previous);
    // Kind and draw count are compared together, and every effect that is not a draw expects zero
    // draws.
    EXPECT_EQ(effect, (CardEffect{c.kind, c.draws}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CzechEffectTest,
    ::testing::Values(
        EffectCase{"SixDrawsTwo", kSimple, "6H", "6S", EffectKind::OpponentDraws, 2},
        EffectCase{"SevenDrawsOne", kSimple, "7H", "7S", EffectKind::OpponentDraws, 1},
        EffectCase{"QueenOrders", kSimple, "9S", "QS", EffectKind::OrdersSuit, 0},
        EffectCase{"AceSkips", kSimple, "9S", "AS", EffectKind::MovesAgain, 0},
        EffectCase{"OtherCardPasses", kSimple, "9S", "10S", EffectKind::TurnPasses, 0},
        EffectCase{"KingOfHeartsIsPlainOutsideCrocodile", kSimple, "9H", "KH", EffectKind::TurnPasses, 0},
        EffectCase{"FirstCardHasItsEffect", kFirstVersion, "", "6C", EffectKind::OpponentDraws, 2},
        EffectCase{"SmallDeckSevenActsAsSix", kSmallDeck, "9S", "7S", EffectKind::OpponentDraws, 2},
        EffectCase{"SmallDeckEightActsAsSeven", kSmallDeck, "9S", "8S", EffectKind::OpponentDraws, 1},
        EffectCase{"JackVersionQueenDoesNothing", kJackVersion, "9S", "QS", EffectKind::TurnPasses, 0},
        EffectCase{"JackVersionJackOrders", kJackVersion, "9S", "JS", EffectKind::OrdersSuit, 0},
        EffectCase{"EnglishQueenAloneDoesNothing", kEnglish, "9S", "QS", EffectKind::TurnPasses, 0},
        EffectCase{"EnglishAceLendsItsSuitTheOrder", kEnglish, "AH", "9H", EffectKind::OrdersSuit, 0},
        EffectCase{"EnglishEvenASixOnItsAceOrders", kEnglish, "AH", "6H", EffectKind::OrdersSuit, 0},
        EffectCase{"EnglishAnotherSuitOnAnAce", kEnglish, "AH", "AS", EffectKind::MovesAgain, 0},
        EffectCase{"EnglishAnAceStillSkips", kEnglish, "9S", "AS", EffectKind::MovesAgain, 0},
        EffectCase{"PharaohQueenOrders", kPharaoh, "9S", "QS", EffectKind::OrdersSuit, 0},
        EffectCase{"PentagonQueenOrders", kPentagon, "9S", "QS", EffectKind::OrdersSuit, 0},
        EffectCase{"PentagonSixDrawsTwo", kPentagon, "9S", "6S", EffectKind::OpponentDraws, 2},
        EffectCase{"CrocodileKingOfHeartsDrawsFive", kCrocodile, "9H", "KH", EffectKind::OpponentDraws, 5},
        EffectCase{"CrocodileOtherKingPasses", kCrocodile, "9S", "KS", EffectKind::TurnPasses, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Drawing and the rebuilt talon ----

class CzechTalonTest : public CzechTable {};

TEST_F(CzechTalonTest, TheLineBecomesTheTalonSecondCardFirstAndFirstCardLast)
{
    // Five cards on the line and an empty talon, so any draw has to rebuild the talon from the
    // line.
    Variant(kSimple).Hand(kUser, "6C").OnLine("6H 7H 8H 9H 10H");
    // CanDraw is true even though the talon is empty, because the line holds enough cards to
    // rebuild it.
    ASSERT_TRUE(CanDraw(State()));
    ASSERT_TRUE(RebuildTalon(State()));
    EXPECT_EQ(LineCards(), "10H");
    // The play log is cut down along with the line, leaving only the top card 10H.
    EXPECT_EQ(PileNames(State(), PlayLog), "10H");
    // Bottom first: the first card played lies at the bottom, the second card played on top.
    EXPECT_EQ(TalonNames(), "6H 9H 8H 7H");
    // Each draw takes the talon's top card, giving 7H, 8H, 9H and finally 6H, the first card
    // played.
    for (const char* next : {"7H", "8H", "9H", "6H"}) {
        const int slot = DrawFromTalon(State(), kUser);
        ASSERT_NE(slot, kNoSlot);
        EXPECT_EQ(CardName(PileSlot(State(), HandPile(kUser), slot)), next);
    }
    // After four draws the talon is empty and the line holds only 10H, so there is nothing left to
    // rebuild from.
    EXPECT_FALSE(CanDraw(State()));
    EXPECT_EQ(DrawFromTalon(State(), kUser), kNoSlot);
}

TEST_F(CzechTalonTest, TwoCardsOnTheLineGiveNothingToDraw)
{
    Variant(kSimple).Hand(kUser, "6C").OnLine("6H 7H");
    // With two cards on the line, CanDraw is false and RebuildTalon returns false, leaving the
    // line untouched.
    EXPECT_FALSE(CanDraw(State()));
    EXPECT_FALSE(RebuildTalon(State()));
    EXPECT_EQ(LineCards(), "6H 7H");
}

TEST_F(CzechTalonTest, ADrawTakesTheTopCardAndRebuildsOnlyWhenTheTalonIsEmpty)
{
    // TalonCards is written bottom first, so KS is on top and is drawn before AS.
    Variant(kSimple).Hand(kUser, "6C").OnLine("6H 7H 8H").TalonCards("AS KS");
    EXPECT_EQ(CardName(PileSlot(State(), HandPile(kUser), DrawFromTalon(State(), kUser))), "KS");
    // While the talon still has cards, drawing leaves the line alone.
    EXPECT_EQ(LineCards(), "6H 7H 8H");
    EXPECT_EQ(CardName(PileSlot(State(), HandPile(kUser), DrawFromTalon(State(), kUser))), "AS");
    EXPECT_EQ(CardName(PileSlot(State(), HandPile(kUser), DrawFromTalon(State(), kUser))), "7H");
    EXPECT_EQ(LineCards(), "8H");
    // HandOf sorts by card code, so the hand is compared as a set regardless of draw order.
    EXPECT_EQ(HandOf(kUser), SortedNames("6C KS AS 7H"));
}

TEST_F(CzechTalonTest, MayDrawOnceAMoveExceptInTheSimpleGame)
{
    Variant(kFirstVersion).Hand(kUser, "6C").OnLine("9H").TalonCards("AS KS");
    EXPECT_TRUE(MayDraw(Rules(), State()));
    // After one draw this move, the first version refuses another.
    DrawsThisMove(State()) = 1;
    EXPECT_FALSE(MayDraw(Rules(), State()));
    // Rules() is rebuilt from the state on each call, so switching to the simple game while
    // DrawsThisMove is still 1 lifts the limit.
    Variant(kSimple);
    EXPECT_TRUE(MayDraw(Rules(), State()));
}

}  // namespace
}  // namespace karvolint::durak::czech::testing
