// Player 1's lead once the talon is empty, one case per row and column of its decision table.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/games/durak/computer.h"
#include "tests/core/durak_position.h"

namespace karvolint::durak {
namespace {

using testing::DurakPosition;

constexpr int H = kSuitHearts;

// One row of player 1's endgame decision table. `game`, `style` and `level` default to game 0, a
// professional and level 2, so a row sets them only when it tests them. For example, the
// enthusiast row at level 0 holds the same hands as "FourAgainstTwoWithTrumps" but expects slot 3
// instead of 1.
struct EndgameCase {
    const char* name;
    const char* computerHand;
    const char* userHand;
    // The slot in the computer's hand, counted in the order the hand is written. In "QH 7C", slot
    // 0 is QH, the trump.
    int expected;
    GameId game = 0;
    int style = kStyleProfessional;
    int level = 2;
};

// Lets gtest name a failing case by its row name instead of printing the struct's bytes.
void PrintTo(const EndgameCase& c, std::ostream* os)
{
    *os << c.name;
}

class DurakEndgameLead : public ::testing::TestWithParam<EndgameCase> {};

TEST_P(DurakEndgameLead, ChoosesTheRowsCard)
{
    const EndgameCase& c = GetParam();
    DurakPosition position(c.game, kThrowIn);
    // Player 1 attacks the user, and the talon is set to no cards, so the empty-talon lead is what
    // gets tested.
    position.Trump(H).Turn(1, 0).Hand(1, c.computerHand).Hand(0, c.userHand).TalonCards("");
    position.Options().opponents[1].style = c.style;
    position.Options().opponents[1].level = c.level;
    // A fixed seed keeps any random choice inside `EndgameLead` the same on every run, so each
    // row's expected slot stays stable.
    Rng rng(11);
    const int slot = EndgameLead(position.State(), position.Rules(), rng, {});
    EXPECT_EQ(slot, c.expected);
    // Beyond matching the table, the chosen slot must also be a lead the rules allow.
    EXPECT_TRUE(MayLead(position.Rules(), position.State(), 1, slot));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DurakEndgameLead,
    ::testing::Values(EndgameCase{"TwoCardsUnbeatableTrump", "QH 7C", "10H 8S", 0},
                      EndgameCase{"TwoCardsAgainstNoTrumpLeadsTheTrump", "QH 7C", "10C 8S", 0},
                      EndgameCase{"FourCardsRowDisabledForAnEnthusiast", "KH QH 9C 7S", "10H 6S", 3, 0,
                                  kStyleEnthusiast, 0},
                      EndgameCase{"ThreeAgainstOneUnbeatable", "AH 8H 7C", "KH", 0},
                      EndgameCase{"ThreeAgainstOneOffSuit", "8H 9S 7C", "10C", 1},
                      EndgameCase{"ThreeAgainstTrumpsOneRank", "9S 9C 9D", "6H 7S 8S", 0},
                      EndgameCase{"ThreeAgainstNoTrumpTrumpFirst", "8H 8C 7C", "10S 9S 6D", 0},
                      EndgameCase{"FourAgainstTwoWithTrumps", "KH QH 9C 7S", "10H 6S", 1},
                      EndgameCase{"FourAgainstNoTrumpTrumpAndThreeOfARank", "KH 9S 9C 9D", "10C 8S", 0},
                      EndgameCase{"FiveAgainstOneUnbeatable", "AH 10S 9S 8C 7C", "KH", 0},
                      EndgameCase{"FiveAgainstOneTrumpThree", "AH QH 10H 8H 7C", "9C", 3},
                      EndgameCase{"FiveAgainstTrumpsTriple", "AH QS QC QD 7S", "KH 8S 8C", 1},
                      EndgameCase{"FiveAgainstNoTrumpAfterTrumps", "9H 8H 7S 7C 6D", "10S 10D 9S", 3},
                      EndgameCase{"SixAgainstTrumpsUnbeatable", "AH KH QH 8C 7C 6D", "JH 7D", 2},
                      EndgameCase{"SixAgainstNoTrumpAfterTrumps", "9H 8H 7S 7C 6D 6S", "10S", 4},
                      EndgameCase{"SevenAgainstTrumpsUnbeatable", "AH KH 9S 8C 7C 6D 6S", "QH 7S", 1},
                      EndgameCase{"SevenAgainstFourOffSuit", "9H 8S 8C 7D 7C 6S 6D", "10S 10C 10D 9S", 0},
                      EndgameCase{"TediousAlwaysLeadsItsHighestRank", "KH AS 9S", "QH", 1, 13}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karvolint::durak
