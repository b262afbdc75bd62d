// The end of a bout: taking, discarding, the refill and the trump exchanges.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/core/durak_position.h"

namespace karvolint::durak {
namespace {

using testing::DurakPosition;
using testing::PileNames;

// Hearts, the trump in most positions below, under a short name for the card strings.
constexpr int H = kSuitHearts;

// One take for each combination of the two options; the expected fields are the taker's hand and
// both beaten piles afterwards, as space-separated card names in pile order.
struct TakeCase {
    const char* name;
    bool chastOtboi;
    bool naOtboi;
    const char* hand;
    const char* beatenAttack;
    const char* beatenCover;
};

// Lets gtest show a failing parameter by its case name.
void PrintTo(const TakeCase& c, std::ostream* os)
{
    *os << c.name;
}

class DurakTake : public ::testing::TestWithParam<TakeCase> {};

TEST_P(DurakTake, MovesTheTableIntoTheHand)
{
    const TakeCase& c = GetParam();
    DurakPosition position(0, kThrowIn);
    // Three attack cards with only the first two covered, so 8D is the uncovered one; player 1
    // takes and starts with AH, which stays first in every expected hand.
    position.Trump(H).Attack("7S 7C 8D").Cover("8S 9C").Hand(1, "AH");
    // One beaten pair already lies in the piles, so the checks can tell whether NaOtboi pulls the
    // old beaten cards into the hand as well.
    position.Pile(BeatenAttack, "6S").Pile(BeatenCover, "10S");
    position.Options().ChastOtboi = c.chastOtboi;
    position.Options().NaOtboi = c.naOtboi;
    GameState& state = position.State();
    // ASSERT rather than EXPECT, because the pile checks below mean nothing if the take was
    // refused.
    ASSERT_EQ(TakeTable(position.Rules(), state, 1), TakeOutcome::Taken);
    // In the Whole case the attack row is appended in order and the cover row after it in reverse,
    // giving AH 7S 7C 8D 9C 8S.
    EXPECT_EQ(PileNames(state, HandPile(1)), c.hand);
    EXPECT_EQ(PileNames(state, BeatenAttack), c.beatenAttack);
    EXPECT_EQ(PileNames(state, BeatenCover), c.beatenCover);
    // Both table rows end empty in every case, whichever cards went to the beaten piles.
    EXPECT_EQ(RowCount(state, AttackRow), 0);
    EXPECT_EQ(RowCount(state, CoverRow), 0);
    // Player 1 of a two-player game took them in front of the user.
    EXPECT_EQ(PileNames(state, KnownCards), PileNames(state, HandPile(1)).substr(3));
}

// ChastOtboi buries the covered pairs and takes only the uncovered 8D; NaOtboi also takes both
// beaten piles, attack pile before cover pile; with both, the pairs are buried first and then
// taken back with the older pair, so 6S 7S 7C and then 10S 8S 9C follow 8D.
INSTANTIATE_TEST_SUITE_P(
    Options, DurakTake,
    ::testing::Values(TakeCase{"Whole", false, false, "AH 7S 7C 8D 9C 8S", "6S", "10S"},
                      TakeCase{"ChastOtboi", true, false, "AH 8D", "6S 7S 7C", "10S 8S 9C"},
                      TakeCase{"NaOtboi", false, true, "AH 7S 7C 8D 9C 8S 6S 10S", "", ""},
                      TakeCase{"Both", true, true, "AH 8D 6S 7S 7C 10S 8S 9C", "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Big Durak deals two decks, so a hand can be asked to hold more than its 52 slots.
TEST(DurakTakeBigDurak, ATakePastTheLastSlotLosesAndMovesNothing)
{
    // The same limit is checked with the taking player in either seat.
    for (int taker : {0, 1}) {
        DurakPosition position(14, kThrowIn);
        std::string full;
        // Codes 0 up to kDeckSize - 2 give kDeckSize - 1 distinct cards, so adding the three table
        // cards would pass kDeckSize by two.
        for (int code = 0; code < kDeckSize - 1; ++code)
            full += CardName(CardFromCode(code)) + " ";
        position.Trump(H).Attack("7S 7C").Cover("8S").Hand(taker, full).Hand(1 - taker, "6D");
        GameState& state = position.State();
        // The refused take reports HandFull and leaves the hand size and the attack row as they
        // were; the streamed taker labels which seat failed.
        EXPECT_EQ(TakeTable(position.Rules(), state, taker), TakeOutcome::HandFull) << taker;
        EXPECT_EQ(HandCount(state, taker), kDeckSize - 1);
        EXPECT_EQ(PileNames(state, AttackRow), "7S 7C");
        // Shrinking the table to one uncovered card makes the take land exactly on kDeckSize,
        // which is accepted: the hand may reach the limit but not pass it.
        position.Attack("7S");
        position.Cover("");
        EXPECT_EQ(TakeTable(position.Rules(), state, taker), TakeOutcome::Taken);
        EXPECT_EQ(HandCount(state, taker), kDeckSize);
    }
}

TEST(DurakDiscard, BeatenBuriesEverySecondDiscardOverTheProgramRun)
{
    // The counter is passed apart from each GameState, so all three discards below count against
    // the same tally.
    DiscardCounter counter;
    DurakPosition first(4, kThrowIn);
    // Count 1: the first counted discard goes to the beaten piles.
    first.Trump(H).Attack("7S").Cover("8S").TalonCards("6H 9C 10C");
    EXPECT_EQ(Discard(first.Rules(), first.State(), counter), DiscardOutcome::ToBeaten);
    EXPECT_EQ(PileNames(first.State(), BeatenAttack), "7S");

    // A new deal does not restart the count.
    DurakPosition second(4, kThrowIn);
    // Count 2 sends both pairs into the talon instead: they go in pair by pair behind its first
    // card 6H and ahead of 9C 10C, and the beaten piles stay empty.
    second.Trump(H).Attack("7S 7D").Cover("8S 8D").TalonCards("6H 9C 10C");
    EXPECT_EQ(Discard(second.Rules(), second.State(), counter), DiscardOutcome::IntoTalon);
    EXPECT_EQ(PileNames(second.State(), Talon), "6H 7S 8S 7D 8D 9C 10C");
    EXPECT_EQ(RowCount(second.State(), BeatenAttack), 0);

    // With a single talon card the discard is not counted.
    DurakPosition third(4, kThrowIn);
    // Here the discard still goes to the beaten piles, but the counter stays at 2.
    third.Trump(H).Attack("7S").Cover("8S").TalonCards("6H");
    EXPECT_EQ(Discard(third.Rules(), third.State(), counter), DiscardOutcome::ToBeaten);
    EXPECT_EQ(counter.discards, 2);
}

TEST(DurakDiscard, TrumpDurakMakesTheLastCoverTheTrumpCard)
{
    DiscardCounter counter;
    // The talon's first card 6H is the trump card, and the last cover KC trades places with it.
    DurakPosition position(7, kThrowIn);
    position.Trump(H).Attack("7S 7C").Cover("8S KC").TalonCards("6H 9C");
    Discard(position.Rules(), position.State(), counter);
    // KC now sits in the trump card's place and 6H takes KC's place at the end of the beaten cover
    // pile, so every player's trump becomes clubs.
    EXPECT_EQ(PileNames(position.State(), Talon), "KC 9C");
    EXPECT_EQ(PileNames(position.State(), BeatenCover), "8S 6H");
    for (int trump : position.State().PlayerTrump)
        EXPECT_EQ(trump, kSuitClubs);

    // With no talon there is no trump card to trade, so KC is simply buried and hearts stay trump.
    DurakPosition noTalon(7, kThrowIn);
    noTalon.Trump(H).Attack("7S").Cover("KC");
    Discard(noTalon.Rules(), noTalon.State(), counter);
    EXPECT_EQ(PileNames(noTalon.State(), BeatenCover), "KC");
    EXPECT_EQ(noTalon.State().PlayerTrump[0], H);
}

TEST(DurakDiscard, PointDurakScoresTheDefendersCovers)
{
    DiscardCounter counter;
    // Three players; Turn(0, 2) puts player 2 on defence, and its two covers earn the two points
    // checked below.
    DurakPosition position(16, kThrowIn, 3);
    position.Trump(H).Turn(0, 2).Attack("7S 7C").Cover("8S 8C");
    Discard(position.Rules(), position.State(), counter);
    EXPECT_EQ(position.State().PlayerScore[2], 2);
    // PointResult traced over three score sets: with only player 2 scored it gives 1, with player
    // 0 raised to 3 it gives 0, and with player 1 also at 3 it gives 2.
    EXPECT_EQ(PointResult(position.Rules(), position.State()), 1);
    position.State().PlayerScore[0] = 3;
    EXPECT_EQ(PointResult(position.Rules(), position.State()), 0);
    position.State().PlayerScore[1] = 3;
    EXPECT_EQ(PointResult(position.Rules(), position.State()), 2);
}

// One refill scenario: hands and expected hold up to three seats, with unused seats left empty,
// and lastCards and shustry set the two refill options.
struct RefillCase {
    const char* name;
    GameId game;
    int players;
    int attacker;
    std::array<const char*, 3> hands;
    const char* talon;
    int lastCards;
    bool shustry;
    std::array<const char*, 3> expected;
    const char* talonAfter;
};

void PrintTo(const RefillCase& c, std::ostream* os)
{
    *os << c.name;
}

class DurakRefill : public ::testing::TestWithParam<RefillCase> {};

TEST_P(DurakRefill, DrawsInOrder)
{
    const RefillCase& c = GetParam();
    DurakPosition position(c.game, kThrowIn, c.players);
    position.Trump(H).TalonCards(c.talon);
    for (int p = 0; p < c.players; ++p)
        position.Hand(p, c.hands[static_cast<std::size_t>(p)]);
    position.Options().LastCards = c.lastCards;
    position.Options().Shustry = c.shustry;
    // Refill starts from the attacker; the expected hands show draws taken from the talon's end,
    // so its first card is the last to go.
    Refill(position.Rules(), position.State(), c.attacker);
    for (int p = 0; p < c.players; ++p)
        EXPECT_EQ(PileNames(position.State(), HandPile(p)), c.expected[static_cast<std::size_t>(p)]) << p;
    EXPECT_EQ(PileNames(position.State(), Talon), c.talonAfter);
}

// In the first case attacker 1 takes JS then QS to reach six, seat 2 already holds six, and seat 0
// gets KS, leaving AS; with lastCards set and too few cards for both hands the draws alternate one
// card at a time from the attacker, while with enough cards the usual order holds; with shustry
// and an empty attacker's hand nobody draws; a seven-card hand draws nothing; in game 20 only the
// empty hand fills, to six, and the one-card attacker gets nothing.
INSTANTIATE_TEST_SUITE_P(Options, DurakRefill,
                         ::testing::Values(RefillCase{"AttackerThenHighestSeatDown",
                                                      0,
                                                      3,
                                                      1,
                                                      {"6S 6C 6D 6H 7S", "7C 7D 7H 8S", "8C 8D 8H 9S 9C 9D"},
                                                      "AS KS QS JS",
                                                      0,
                                                      false,
                                                      {"6S 6C 6D 6H 7S KS", "7C 7D 7H 8S JS QS",
                                                       "8C 8D 8H 9S 9C 9D"},
                                                      "AS"},
                                           RefillCase{"EachDrawsAllWhileTheTalonLasts",
                                                      0,
                                                      2,
                                                      0,
                                                      {"6S 6C 6D", "7S 7C 7D", ""},
                                                      "AS KS QS",
                                                      0,
                                                      false,
                                                      {"6S 6C 6D QS KS AS", "7S 7C 7D", ""},
                                                      ""},
                                           RefillCase{"LastCardsSharedAttackerFirst",
                                                      0,
                                                      2,
                                                      0,
                                                      {"6S 6C 6D", "7S 7C 7D", ""},
                                                      "AS KS QS",
                                                      1,
                                                      false,
                                                      {"6S 6C 6D QS AS", "7S 7C 7D KS", ""},
                                                      ""},
                                           RefillCase{"LastCardsWhileTheTalonSuffices",
                                                      0,
                                                      2,
                                                      0,
                                                      {"6S 6C 6D 6H 10D", "7S 7C 7D 7H 10C", ""},
                                                      "AS KS QS",
                                                      1,
                                                      false,
                                                      {"6S 6C 6D 6H 10D QS", "7S 7C 7D 7H 10C KS", ""},
                                                      "AS"},
                                           RefillCase{"ShustryWithAnEmptyHand",
                                                      0,
                                                      2,
                                                      0,
                                                      {"", "7S 7C 7D", ""},
                                                      "AS KS QS",
                                                      0,
                                                      true,
                                                      {"", "7S 7C 7D", ""},
                                                      "AS KS QS"},
                                           RefillCase{"FullHandsDrawNothing",
                                                      0,
                                                      2,
                                                      1,
                                                      {"6S 6C 6D 6H 7S 7C 7D", "8S", ""},
                                                      "AS KS QS",
                                                      0,
                                                      false,
                                                      {"6S 6C 6D 6H 7S 7C 7D", "8S QS KS AS", ""},
                                                      ""},
                                           RefillCase{"EmptyOnlyEmptyHandsDraw",
                                                      20,
                                                      2,
                                                      1,
                                                      {"", "8S", ""},
                                                      "AS KS QS JS 10S 9S 8C",
                                                      0,
                                                      false,
                                                      {"8C 9S 10S JS QS KS", "8S", ""},
                                                      "AS"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DurakRefillTrumpChange, PlainSwapsTheLastTwoCards)
{
    DurakPosition position(0, kThrowIn);
    // Player 0 needs two cards from a three-card talon, so the refill would reach the trump card
    // 9H in the talon's first place.
    position.Trump(H).TalonCards("9H 10C QD").Hand(0, "6S 6C 6D 6H").Hand(1, "7S 7C 7D 7H 8S 8C");
    position.Options().TrumpChangeEnd = true;
    // With TrumpChangeEnd the last two talon cards trade places: player 0 ends with QD and 9H, 10C
    // stays behind as the trump card so clubs become trump, and the report counts one change.
    const RefillReport report = Refill(position.Rules(), position.State(), 0);
    EXPECT_EQ(report.trumpChanges, 1);
    EXPECT_EQ(PileNames(position.State(), HandPile(0)), "6S 6C 6D 6H QD 9H");
    EXPECT_EQ(PileNames(position.State(), Talon), "10C");
    for (int trump : position.State().PlayerTrump)
        EXPECT_EQ(trump, kSuitClubs);
}

TEST(DurakRefillTrumpChange, TwoTrumpSwapsBothTrumpCards)
{
    DurakPosition position(8, kThrowIn);
    // Game 8 gives each player a trump of their own; player 0's is set to clubs, matching 10C in
    // the second talon place, and player 1 keeps hearts, matching 9H in the first.
    position.Trump(H).TalonCards("9H 10C JD QS KS").Hand(0, "6S 6C 6D 6H").Hand(1, "7S 7C 7D 7H 8S 8C");
    position.State().PlayerTrump[0] = kSuitClubs;
    position.Options().TrumpChangeEnd = true;
    Refill(position.Rules(), position.State(), 0);
    // Player 0 draws KS and 10C; JD and QS then hold the first two places, so player 1's trump
    // becomes diamonds and player 0's spades.
    EXPECT_EQ(PileNames(position.State(), HandPile(0)), "6S 6C 6D 6H KS 10C");
    EXPECT_EQ(PileNames(position.State(), Talon), "JD QS 9H");
    EXPECT_EQ(position.State().PlayerTrump[0], kSuitSpades);
    EXPECT_EQ(position.State().PlayerTrump[1], kSuitDiamonds);
}

TEST(DurakRefillTrumpChange, OffOrWithoutTrumpNothingChanges)
{
    // Game 0 with the option off and game 17 with it on both leave the trump card 9H in place
    // while player 0 draws only 10C.
    for (GameId game : {0, 17}) {
        DurakPosition position(game, kThrowIn);
        position.Trump(H).TalonCards("9H 10C").Hand(0, "6S 6C 6D 6H 7S").Hand(1, "7C 7D 7H 8S 8C 8D");
        position.Options().TrumpChangeEnd = game == 17;
        Refill(position.Rules(), position.State(), 0);
        EXPECT_EQ(PileNames(position.State(), Talon), "9H") << game;
        EXPECT_EQ(position.State().PlayerTrump[0], H) << game;
    }
}

TEST(DurakRefillVariants, MagadanOpensAllCardsWhenTheTalonRunsOut)
{
    DurakPosition position(6, kThrowIn);
    // Player 0 draws the last talon card 9H; once the talon is empty, the closed cards of both
    // players are opened.
    position.Trump(H)
        .TalonCards("9H")
        .Hand(0, "6S 6C")
        .Hand(1, "7S 7C 7D 7H 8S 8C")
        .Closed(0, 0)
        .Closed(1, 3);
    Refill(position.Rules(), position.State(), 0);
    EXPECT_FALSE(IsClosed(position.State(), 0, 0));
    EXPECT_FALSE(IsClosed(position.State(), 1, 3));
}

TEST(DurakRefillVariants, BigDurakTopsUpFromTheSecondDeckOnceCardsAreBeaten)
{
    DurakPosition position(14, kThrowIn);
    position.Trump(H).TalonCards("9H 10C").Hand(0, "6S 6C 6D 6H 7S").Hand(1, "7C 7D 7H 8S 8C 8D");
    position.Pile(SecondDeck, "AS KS QS");
    // The first refill takes 10C and leaves 9H; with nothing beaten yet, the second deck is left
    // alone.
    Refill(position.Rules(), position.State(), 0);
    EXPECT_EQ(PileNames(position.State(), Talon), "9H");
    // After a beaten card and a draw that empties the talon, the second deck's three cards become
    // the talon in reverse order.
    position.Pile(BeatenAttack, "JS").Hand(0, "6S 6C 6D 6H 7S");
    Refill(position.Rules(), position.State(), 0);
    EXPECT_EQ(PileNames(position.State(), Talon), "QS KS AS");
    EXPECT_EQ(RowCount(position.State(), SecondDeck), 0);
}

TEST(DurakStash, EmptyHandTakesItsStashOnceTheTalonIsEmpty)
{
    DurakPosition position(0, kThrowIn);
    position.Trump(H).Hand(0, "").Hand(1, "7C");
    // Six stash cards with Zanachka 3: player 0, whose hand is empty, receives the first three,
    // and the other three stay.
    position.Pile(Stash, "AS KS QS AD KD QD");
    position.Options().Zanachka = 3;
    // While the talon still has a card, nothing is released and the count returned is 0.
    position.TalonCards("6H");
    EXPECT_EQ(ReleaseStash(position.Rules(), position.State()), 0);
    position.TalonCards("");
    EXPECT_EQ(ReleaseStash(position.Rules(), position.State()), 3);
    EXPECT_EQ(PileNames(position.State(), HandPile(0)), "AS KS QS");
    EXPECT_EQ(RowCount(position.State(), Stash), 3);
}

TEST(DurakTrumpExchange, TheLowestTrumpTakesTheTrumpCard)
{
    DurakPosition position(0, kThrowIn);
    // 6H is player 0's lowest trump and lower than player 1's 7H; the talon's first card QH is the
    // trump card.
    position.Trump(H).TalonCards("QH 7C").Hand(0, "AS 6H").Hand(1, "7H");
    position.Options().ChangeTrump = 1;
    EXPECT_TRUE(ChangeTrump(position.Rules(), position.State()));
    EXPECT_EQ(PileNames(position.State(), HandPile(0)), "AS QH");
    // QH joins the hand in 6H's place, and 6H takes the trump card's place at the head of the
    // talon.
    EXPECT_EQ(PileNames(position.State(), Talon), "6H 7C");
}

TEST(DurakTrumpExchange, NothingHappensWithoutATalon)
{
    DurakPosition position(0, kThrowIn);
    // Even with ChangeTrump set to 3, an empty talon leaves nothing to exchange and the call
    // returns false.
    position.Trump(H).TalonCards("").Hand(0, "AS 6H").Hand(1, "7H");
    position.Options().ChangeTrump = 3;
    EXPECT_FALSE(ChangeTrump(position.Rules(), position.State()));
    EXPECT_EQ(PileNames(position.State(), HandPile(0)), "AS 6H");
}

TEST(DurakTrumpExchange, TwoTrumpTakesItsTrumpsAgain)
{
    DurakPosition position(8, kThrowIn);
    // The table trump is clubs with QC face up; player 0's own trump is hearts, so only player 1's
    // 6C matches the trump card.
    position.Trump(kSuitClubs).TalonCards("QC 7H").Hand(0, "AS").Hand(1, "6C");
    position.State().PlayerTrump[0] = H;
    position.Options().ChangeTrump = 3;
    EXPECT_TRUE(ChangeTrump(position.Rules(), position.State()));
    // Player 1 swaps 6C for QC, and neither player's trump changes.
    EXPECT_EQ(PileNames(position.State(), Talon), "6C 7H");
    EXPECT_EQ(position.State().PlayerTrump[0], H);
    EXPECT_EQ(position.State().PlayerTrump[1], kSuitClubs);
}

TEST(DurakCircular, HandsChangePlacesUnlessOneIsEmpty)
{
    DurakPosition position(5, kThrowIn);
    // SwapHands reports whether it moved anything; after one swap, an empty hand at seat 0 blocks
    // a second swap and seat 1 keeps 6S 7S.
    position.Hand(0, "6S 7S").Hand(1, "AH");
    EXPECT_TRUE(SwapHands(position.State(), 0, 1));
    EXPECT_EQ(PileNames(position.State(), HandPile(0)), "AH");
    EXPECT_EQ(PileNames(position.State(), HandPile(1)), "6S 7S");
    position.Hand(0, "");
    EXPECT_FALSE(SwapHands(position.State(), 0, 1));
    EXPECT_EQ(PileNames(position.State(), HandPile(1)), "6S 7S");
}

}  // namespace
}  // namespace karvolint::durak
