// Covering the card the user means: a card dragged from the hand onto one of several uncovered
// attacking cards covers that one when the cover check allows it, and flies back with the reason
// when it does not. A drop anywhere else plays the card as a click would.

#include <gtest/gtest.h>

#include <string>

#include "core/games/durak/flow.h"
#include "tests/core/durak_flow_fixture.h"

namespace karvolint::durak {
namespace {

constexpr int H = kSuitHearts;

// The table as the layout places it: attacking card k at (100 + 80k, 150), the user's row at 330.
constexpr int kRowX = 100;
constexpr int kRowY = 150;
constexpr int kStep = 80;
constexpr int kUserRowY = 330;

class DurakDrop : public testing::DurakFlowFixture {
protected:
    void SetUp() override
    {
        layout_.attackRowX = kRowX;
        layout_.attackRowY = kRowY;
        layout_.coverRowX = kRowX + 3;
        layout_.coverRowY = kRowY + 48;
        layout_.rowStepA.fill(kStep);
        layout_.userRowY = kUserRowY;
    }

    FlowContext& LaidOutFlow()
    {
        Flow().layout = &layout_;
        return Flow();
    }

    // The user's card `name` let go with the pointer on the middle of attacking card `attackSlot`.
    void DropOn(const char* name, int attackSlot)
    {
        const int x = kRowX + kStep * attackSlot + kCardWidth / 2;
        Drop(name, x, kRowY + 20);
    }
    void Drop(const char* name, int x, int y)
    {
        HandDrop drop;
        drop.slot = Slot(kUser, name);
        drop.x = x;
        drop.y = y;
        drop.cardX = x - 30;
        drop.cardY = y - 40;
        DropHandCard(LaidOutFlow(), drop);
    }
    int Notice() const
    {
        for (const Cue& cue : stage_.Cues()) {
            if (cue.Kind() == CueKind::Notice)
                return cue.As<NoticeCue>().text;
        }
        return 0;
    }

    TableLayout layout_;
};

struct DropCase {
    const char* name;
    const char* card;
    int attackSlot;
    const char* attackAfter;
    const char* coverAfter;
    int handAfter;
    // The text of the status line's note, 0 for none.
    int notice;
};

class DurakDropOnCard : public DurakDrop, public ::testing::WithParamInterface<DropCase> {};

// The user defends against 8C and 8S (trumps are hearts), 8C already covered where the row says so.
TEST_P(DurakDropOnCard, CoversTheChosenCardOrSaysWhyNot)
{
    const DropCase& c = GetParam();
    Position(0, kThrowIn).Trump(H).Turn(1, kUser).Hand(kUser, "9S 10C 6H").Hand(1, "6C 7D JD QD");
    position_.Attack("8C 8S").TalonCards("AH");
    if (std::string(c.name).find("Covered") != std::string::npos)
        position_.Cover("QC");
    DropOn(c.card, c.attackSlot);
    EXPECT_EQ(Row(AttackRow), c.attackAfter);
    EXPECT_EQ(Row(CoverRow), c.coverAfter);
    EXPECT_EQ(HandCount(State(), kUser), c.handAfter);
    EXPECT_EQ(Notice(), c.notice);
    if (c.notice != 0) {
        // The refused card flies back to the hand and shakes there before the table is shown.
        EXPECT_GE(CountCues(CueKind::Flight), 2);
        EXPECT_EQ(stage_.Cues().back().Kind(), CueKind::Frame);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Drops, DurakDropOnCard,
    ::testing::Values(
        // 9S beats 8S, the second card: it becomes the first uncovered one and is covered.
        DropCase{"SecondCardOfTwo", "9S", 1, "8S 8C", "9S", 2, 0},
        DropCase{"FirstCardOfTwo", "10C", 0, "8C 8S", "10C", 2, 0},
        // A trump beats either card.
        DropCase{"TrumpOnTheSecond", "6H", 1, "8S 8C", "6H", 2, 0},
        // 9S does not beat 8C: nothing moves and the status line says why.
        DropCase{"RefusedWithItsReason", "9S", 0, "8C 8S", "", 3, kTextDoesNotBeat},
        // On a card that is covered already the drop is a click: it covers the first uncovered card,
        // and the computer throws in the queen that matches the cover.
        DropCase{"CoveredCardTakesTheClick", "9S", 0, "8C 8S QD", "QC 9S", 2, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DurakDrop, InANetworkGameCoversGoInOrder)
{
    Position(0, kThrowIn).Trump(H).Turn(1, kUser).Hand(kUser, "9S 10C 6H").Hand(1, "6C 7D JD QD");
    position_.Attack("8C 8S").TalonCards("AH");
    LaidOutFlow().network = true;
    DropOn("9S", 1);
    EXPECT_EQ(Row(AttackRow), "8C 8S");
    EXPECT_EQ(Row(CoverRow), "");
    EXPECT_EQ(Notice(), kTextCoverInOrder);
    DropOn("10C", 0);
    EXPECT_EQ(Row(CoverRow), "10C");
}

TEST_F(DurakDrop, ADropOnTheTablePlaysTheCardAndOneOnTheHandDoesNothing)
{
    Position(0, kThrowIn).Trump(H).Turn(kUser, 1).Hand(kUser, "9S 10C 6H").Hand(1, "JC 7D JD QD");
    position_.TalonCards("AH");
    Drop("10C", 300, kUserRowY + 20);
    EXPECT_EQ(Hand(kUser), "9S 10C 6H");
    EXPECT_EQ(Row(AttackRow), "");
    EXPECT_EQ(Notice(), 0);

    // Let go in the middle of the empty table, the card leads as a click on it does.
    Drop("10C", 400, 200);
    EXPECT_EQ(Row(AttackRow).substr(0, 3), "10C");
    EXPECT_EQ(HandCount(State(), kUser), 2);
}

}  // namespace
}  // namespace karvolint::durak
