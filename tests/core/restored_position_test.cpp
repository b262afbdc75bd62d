// Positions that come out of a saved game: a record whose counts disagree with its cards is refused
// before a move can append past a pile's end, and an append into a full pile writes nothing even
// where the position allows it.

#include <gtest/gtest.h>

#include <memory>

#include "core/persist/position_check.h"
#include "core/persist/snapshot.h"
#include "tests/core/durak_flow_fixture.h"

namespace karvolint::durak::testing {
namespace {

class RestoredPositionTest : public DurakFlowFixture {};

TEST_F(RestoredPositionTest, ADiscardThatCountsCardsItDoesNotHoldIsRefusedBeforeTheDiscard)
{
    // The user led 7S and the computer covered it with 9S; the discard holds QS but its count
    // claims a full pile, so the discard after "Done" would append at slot 52.
    Position(kDurakSimple, kThrowIn)
        .Hand(0, "6H 8C 10S")
        .Hand(1, "JD QC")
        .Attack("7S")
        .Cover("9S")
        .TalonCards("AS KD")
        .Pile(BeatenAttack, "QS")
        .Trump(kSuitSpades);
    PileCountOf(State(), BeatenAttack) = kSlots;
    const SnapshotBytes saved = WriteSnapshot(State());

    auto opened = std::make_unique<GameState>();
    const std::optional<std::string> fault = ReadSnapshot(saved, *opened);
    EXPECT_TRUE(fault.has_value());
    if (!fault) {
        // Played as the window would: under the sanitizer build this discard writes past the pile.
        position_.State() = *opened;
        PressMove(Flow());
    }
}

TEST_F(RestoredPositionTest, ADiscardIntoAFullPileWritesNothingPastItsEnd)
{
    // Big Durak plays two decks: one whole deck can lie in the discard while the other is played.
    Position(kBigDurak, kThrowIn)
        .Hand(0, "6H 8C")
        .Hand(1, "JD QC")
        .Attack("7S")
        .Cover("9S")
        .Pile(BeatenAttack,
              "2C 3C 4C 5C 6C 7C 8C 9C 10C JC QC KC AC 2S 3S 4S 5S 6S 7S 8S 9S 10S JS QS KS AS "
              "2D 3D 4D 5D 6D 7D 8D 9D 10D JD QD KD AD 2H 3H 4H 5H 6H 7H 8H 9H 10H JH QH KH AH")
        .Trump(kSuitSpades);
    ASSERT_EQ(CheckPosition(State()), std::nullopt);
    DiscardCounter counter;
    Discard(position_.Rules(), State(), counter);
    EXPECT_EQ(RowCount(State(), BeatenAttack), kSlots);
    EXPECT_EQ(Row(BeatenCover), "9S");
    for (int pile = 0; pile < kPiles; ++pile)
        EXPECT_LE(State().PileCount[static_cast<std::size_t>(pile)], kSlots) << "pile " << pile;
}

}  // namespace
}  // namespace karvolint::durak::testing
