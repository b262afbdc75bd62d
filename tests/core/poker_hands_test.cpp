// Poker's hands written with card names: every category of EvaluateHand with and without the joker,
// what the joker becomes at the showdown, and how equal categories are decided.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/games/cards/poker/hands.h"
#include "core/table/card_names.h"

namespace karvolint::cards::poker {
namespace {

// Five card names; the joker is the two of clubs at `jokerSlot`.
PokerHand Hand(std::string_view names, int jokerSlot = kNoSlot)
{
    // Cards are copied only as far as both the parsed names and the hand's own card array reach,
    // so a short list leaves the remaining cards as PokerHand starts them, and extra names are
    // dropped.
    PokerHand hand;
    const std::vector<CardSlot> cards = CardsFromNames(names);
    for (std::size_t i = 0; i < cards.size() && i < hand.cards.size(); ++i)
        hand.cards[i] = cards[i];
    // The default kNoSlot builds a hand without a joker, which is how the computer's hands in the
    // showdown cases are made.
    hand.jokerSlot = jokerSlot;
    return hand;
}

// Names renders the hand in the same "AH KD ..." form the SubstituteJoker cases are written in, so
// the two strings can be compared directly.
std::string Names(const PokerHand& hand)
{
    std::string names;
    for (const CardSlot& card : hand.cards)
        names += (names.empty() ? "" : " ") + CardName(card);
    return names;
}

// One EvaluateHand case: jokerMode is passed as EvaluateHand's second argument, and category is
// the expected result.
struct CategoryCase {
    const char* hand;
    int jokerSlot;
    bool jokerMode;
    int category;
};

// gtest prints this text for a failing case; the note is shown whenever jokerMode is set, even for
// a hand with no joker slot.
void PrintTo(const CategoryCase& c, std::ostream* os)
{
    *os << c.hand << (c.jokerMode ? " (joker left out)" : "");
}

class EvaluateHandTest : public ::testing::TestWithParam<CategoryCase> {};

// Only the category is checked here; marks and keys are covered by the next test.
TEST_P(EvaluateHandTest, FindsTheCategory)
{
    const CategoryCase& c = GetParam();
    EXPECT_EQ(EvaluateHand(Hand(c.hand, c.jokerSlot), c.jokerMode).category, c.category);
}

// With the joker left out, four cards can still make a straight with a gap, e.g. 9 8 7 5, and
// three twos plus the joker two count as three of a kind.
INSTANTIATE_TEST_SUITE_P(
    Hands, EvaluateHandTest,
    ::testing::Values(
        // Without a joker.
        CategoryCase{"AH KD 9S 5C 3D", kNoSlot, false, kHighCard},
        CategoryCase{"AH 5D 4S 3C 2D", kNoSlot, false, kHighCard},  // the ace is never low
        CategoryCase{"AH AD 9S 5C 3D", kNoSlot, false, kOnePair},
        CategoryCase{"9S 5C 3D AH AD", kNoSlot, false, kOnePair},
        CategoryCase{"AH AD 9S 9C 3D", kNoSlot, false, kTwoPairs},
        CategoryCase{"7H 7D 7S 5C 3D", kNoSlot, false, kThreeOfAKind},
        CategoryCase{"9H 8D 7S 6C 5D", kNoSlot, false, kStraight},
        CategoryCase{"AH KD QS JC 10D", kNoSlot, false, kStraight},
        CategoryCase{"AH JH 9H 5H 3H", kNoSlot, false, kFlush},
        CategoryCase{"KH KD KS 5C 5D", kNoSlot, false, kFullHouse},
        CategoryCase{"5C 5D KH KS KD", kNoSlot, false, kFullHouse},
        CategoryCase{"QH QD QS QC 3D", kNoSlot, false, kFourOfAKind},
        CategoryCase{"9H 8H 7H 6H 5H", kNoSlot, false, kStraightFlush},
        CategoryCase{"AH KH QH JH 10H", kNoSlot, false, kRoyalFlush},
        // The joker (the two of clubs) left out: the other four decide.
        CategoryCase{"AH KD 9S 5C 2C", 4, true, kHighCard}, CategoryCase{"AH AD 9S 5C 2C", 4, true, kOnePair},
        CategoryCase{"AH AD 9S 9C 2C", 4, true, kTwoPairs},
        CategoryCase{"7H 7D 7S 5D 2C", 4, true, kThreeOfAKind},
        CategoryCase{"2H 2D 2S 9C 2C", 4, true, kThreeOfAKind},
        CategoryCase{"9H 8D 7S 6C 2C", 4, true, kStraight},
        CategoryCase{"9H 8D 7S 5C 2C", 4, true, kStraight}, CategoryCase{"AH JH 9H 5H 2C", 4, true, kFlush},
        CategoryCase{"9H 8H 7H 5H 2C", 4, true, kStraightFlush},
        CategoryCase{"AH KH QH 10H 2C", 4, true, kRoyalFlush},
        CategoryCase{"KH QH JH 10H 2C", 4, true, kRoyalFlush},
        CategoryCase{"QH QD QS QC 2C", 4, true, kFiveOfAKind},
        // Joker mode changes nothing for a hand without a joker.
        CategoryCase{"QH QD QS QC 3D", kNoSlot, true, kFourOfAKind},
        CategoryCase{"AH KD 9S 5C 2C", kNoSlot, true, kHighCard}));

TEST(EvaluateHandTest, MarksTheCardsOfTheCombinationAndItsKeys)
{
    // The kings sit in slots 0 and 2 and the nines in slots 1 and 4, so only the four of clubs in
    // slot 3 is left unmarked.
    const HandValue twoPairs = EvaluateHand(Hand("KH 9D KS 4C 9C"), false);
    EXPECT_EQ(twoPairs.category, kTwoPairs);
    EXPECT_EQ(twoPairs.marks, (std::array<bool, 5>{true, true, true, false, true}));
    EXPECT_EQ(twoPairs.firstKey, 0);
    EXPECT_EQ(twoPairs.secondKey, 1);

    // A high card marks nothing: the expected array is all false.
    const HandValue nothing = EvaluateHand(Hand("AH KD 9S 5C 3D"), false);
    EXPECT_EQ(nothing.marks, (std::array<bool, 5>{}));
}

// One SubstituteJoker case: turnedJoker is the joker slot expected after the turn, and category is
// what EvaluateHand gives the turned hand with joker mode off.
struct SubstituteCase {
    const char* hand;
    int jokerSlot;
    // The hand after the joker has turned, and its category as the showdown values it.
    const char* turned;
    int turnedJoker;
    int category;
};

void PrintTo(const SubstituteCase& c, std::ostream* os)
{
    *os << c.hand;
}

class SubstituteJokerTest : public ::testing::TestWithParam<SubstituteCase> {};

// Joker mode is off in the evaluation, so the turned card counts as an ordinary card.
TEST_P(SubstituteJokerTest, TurnsTheJokerIntoTheCardThatServesBest)
{
    const SubstituteCase& c = GetParam();
    const PokerHand turned = SubstituteJoker(Hand(c.hand, c.jokerSlot));
    EXPECT_EQ(Names(turned), c.turned);
    EXPECT_EQ(turned.jokerSlot, c.turnedJoker);
    EXPECT_EQ(EvaluateHand(turned, false).category, c.category);
}

// For four of a kind the joker slot moves to slot 3, the card that turned, and the original 2C
// stays. Five queens come back unchanged and rate only four of a kind. A hand without a joker is
// returned as it was.
INSTANTIATE_TEST_SUITE_P(
    Jokers, SubstituteJokerTest,
    ::testing::Values(SubstituteCase{"AH KD 9S 5C 2C", 4, "AH KD 9S 5C AH", 4, kOnePair},
                      SubstituteCase{"9S 5C AH AD 2C", 4, "9S 5C AH AD AH", 4, kThreeOfAKind},
                      SubstituteCase{"9S 9C AH AD 2C", 4, "9S 9C AH AD AH", 4, kFullHouse},
                      // Four of a kind from a three: the first card outside the three turns.
                      SubstituteCase{"7H 7D 7S 5D 2C", 4, "7H 7D 7S 7H 2C", 3, kFourOfAKind},
                      SubstituteCase{"2H 2D 2S 9C 2C", 4, "2H 2D 2S 2H 2C", 3, kFourOfAKind},
                      SubstituteCase{"9H 8D 7S 6C 2C", 4, "9H 8D 7S 6C 10C", 4, kStraight},
                      SubstituteCase{"9H 8D 7S 5C 2C", 4, "9H 8D 7S 5C 6C", 4, kStraight},
                      SubstituteCase{"AH KD QS JC 2C", 4, "AH KD QS JC 10C", 4, kStraight},
                      SubstituteCase{"AH JH 9H 5H 2C", 4, "AH JH 9H 5H AH", 4, kFlush},
                      SubstituteCase{"9H 8H 7H 5H 2C", 4, "9H 8H 7H 5H 6H", 4, kStraightFlush},
                      SubstituteCase{"KH QH JH 10H 2C", 4, "KH QH JH 10H AH", 4, kRoyalFlush},
                      SubstituteCase{"QH QD QS QC 2C", 4, "QH QD QS QC 2C", 4, kFourOfAKind},
                      SubstituteCase{"AH KD 9S 5C 3D", kNoSlot, "AH KD 9S 5C 3D", kNoSlot, kHighCard}));

// One showdown: only the user's hand can hold a joker, and jokerWinsTie is passed as CompareHands'
// third argument.
struct CompareCase {
    const char* user;
    int userJoker;
    const char* computer;
    bool jokerWinsTie;
    int winner;
};

void PrintTo(const CompareCase& c, std::ostream* os)
{
    *os << c.user << " against " << c.computer;
}

class CompareHandsTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareHandsTest, DecidesTheShowdown)
{
    const CompareCase& c = GetParam();
    // Only the winner field of CompareHands' result is checked.
    EXPECT_EQ(CompareHands(Hand(c.user, c.userJoker), Hand(c.computer), c.jokerWinsTie).winner, c.winner);
}

// The rows test the category first, then the higher pair or three, then the remaining pair or odd
// card, then kickers down to the last one; identical ranks give kTie. The last two rows share the
// same cards: with the option on, the joker's holder wins the equal pair even though the
// computer's king kicker beats the nine.
INSTANTIATE_TEST_SUITE_P(
    Showdowns, CompareHandsTest,
    ::testing::Values(
        CompareCase{"2H 2D 5S 7C 9D", kNoSlot, "AH KD QS JC 9C", false, kUserWins},  // categories first
        CompareCase{"AH AD 9S 5C 3D", kNoSlot, "KS KC 9H 5D 3C", false, kUserWins},
        CompareCase{"AH AD 9S 5C 3D", kNoSlot, "AS AC 9H 5D 4C", false, kComputerWins},  // kickers
        CompareCase{"AH AD 9S 5C 3D", kNoSlot, "AS AC 9H 5D 3C", false, kTie},
        CompareCase{"KH KD 3S 3C 2D", kNoSlot, "QS QC JH JD AC", false, kUserWins},      // higher pair
        CompareCase{"KH KD 5S 5C 3D", kNoSlot, "KS KC 6H 6D 2C", false, kComputerWins},  // lower pair
        CompareCase{"KH KD 5S 5C 3D", kNoSlot, "KS KC 5H 5D 4C", false, kComputerWins},  // odd card
        CompareCase{"7H 7D 7S 2C 3D", kNoSlot, "6S 6C 6H AD KC", false, kUserWins},
        CompareCase{"3H 3D 3S KC KD", kNoSlot, "2H 2D 2S AC AD", false, kUserWins},      // the three
        CompareCase{"3H 3D 3S KC KD", kNoSlot, "3C 3D 3S AC AD", false, kComputerWins},  // then the pair
        CompareCase{"5H 5D 5S 5C 3D", kNoSlot, "4S 4C 4H 4D AC", false, kUserWins},
        CompareCase{"9H 8D 7S 6C 5D", kNoSlot, "10H 9D 8S 7C 6H", false, kComputerWins},
        CompareCase{"9H 8D 7S 6C 5D", kNoSlot, "9S 8C 7H 6D 5C", false, kTie},
        CompareCase{"AH JH 9H 5H 3H", kNoSlot, "AS JS 9S 5S 4S", false, kComputerWins},
        CompareCase{"AH KD 9S 5C 3D", kNoSlot, "AS KC 9H 5D 3C", false, kTie},
        // The joker's holder wins an equal category when the option says so.
        CompareCase{"AH AD 9S 5C 3C", 4, "AS AC KH 5D 4D", true, kUserWins},
        CompareCase{"AH AD 9S 5C 3C", 4, "AS AC KH 5D 4D", false, kComputerWins}));

// MissingRunRank fills a gap inside the run (9 8 7 5). A run with no gap is extended above its top
// card (10 to 7 gives a jack). A run topped by the ace is extended below (ace to jack gives a
// ten).
TEST(MissingRunRankTest, CompletesTheRunFromItsLowestCard)
{
    EXPECT_EQ(MissingRunRank(Hand("9H 8D 7S 5C 2C", 4)), 4);
    EXPECT_EQ(MissingRunRank(Hand("10H 9D 8S 7C 2C", 4)), kRankJack);
    EXPECT_EQ(MissingRunRank(Hand("AH KD QS JC 2C", 4)), kRankTen);
}

}  // namespace
}  // namespace karvolint::cards::poker
