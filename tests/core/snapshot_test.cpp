// The 7188-byte saved-game record: golden bytes at the documented offsets, clamping at save, the
// round trip, and refusal of a damaged record as a whole.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/persist/snapshot.h"

namespace karvolint {
namespace {

class SnapshotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // SetUp builds one position whose counts agree with its cards, and every test here starts
        // from it, including the damaged-record cases that derive from this fixture.
        state_ = std::make_unique<GameState>();
        GameState& s = *state_;
        s.GameId = 8;
        s.GameVariant = 2;
        s.TurnPlayer = kTurnUndecided;
        s.BoutResult = 200;  // too big for a byte: clamped
        s.ExtraPlayers = 3;
        s.LayPending = 1;
        // kNoSlot and the negative fields are written as their two's-complement byte: 0xFF at
        // offset 7, -10 as 0xF6 at 11 and -2 as 0xFE at 13.
        s.KeySlot = kNoSlot;
        s.FirstBoutDone = 1;
        s.StatusCode = 13;
        s.ButtonCode = 6;
        s.ChoiceState = -10;
        s.AuxState1 = 5;
        s.AuxState2 = -2;
        s.UndoAvailable = true;
        s.SaveAvailable = true;
        // The six trump entries fill offsets 16 to 21, with kNoTrump written as 0xFF, and Defender
        // follows at 22.
        s.PlayerTrump = {3, kNoTrump, 0, 1, 2, 3};
        s.Defender = 4;
        // A position whose counts agree with its cards: the user holds 2C..6C and 10S, and pile 21
        // the other 46 cards from slot 6 on, ending with the ace of hearts.
        s.PileCount[0] = 6;
        // Pile counts take one byte each from offset 25, so pile 21's count lands at 46.
        s.PileCount[21] = 46;
        for (int code = 0; code < 5; ++code)
            s.Piles[0][static_cast<std::size_t>(code + 1)] = CardFromCode(code);
        int slot = 6;
        for (int code = 5; code < kDeckSize; ++code) {
            // The ten of spades is skipped because Piles[0][0] holds it. That leaves 46 cards for
            // slots 6 to 51, which matches the count, and the last card lands at 3756 + 3 * (21 *
            // 52 + 51) = 7185.
            if (code != CardCode(kSuitSpades, kRankTen))
                s.Piles[21][static_cast<std::size_t>(slot++)] = CardFromCode(code);
        }
        s.DealResults[1][0][0] = 1;
        s.DealResults[1][1][0] = 1;
        // Deal results are signed bytes: [1][0][0] sits at 55 and [1][1][0] four bytes on at 59,
        // while -5 at [17][1][3] is written as 0xFB at 190.
        s.DealResults[17][1][3] = -5;
        s.SlotMark[0][0] = 1;
        // Slot marks take one byte per slot in rows of 52 from offset 191, so [21][51] is at 191 +
        // 21 * 52 + 51 = 1334.
        s.SlotMark[21][51] = 7;
        // Scores are little-endian 16-bit values: 1000 is E8 03 at 1336, and -2 is FE FF ten bytes
        // on at 1346.
        s.PlayerScore[0] = 1000;
        s.PlayerScore[5] = -2;
        // Both values overflow a signed 16-bit field and are clamped at save, to 32767 (FF 7F at
        // 1354) and -32768 (00 80 at 3754).
        s.AuxCounter[3] = 40000;
        s.ScoreSheet[199][5] = -40000;
        // Each card takes three bytes (suit, rank and present flag), starting at 3756 in rows of
        // 52 slots.
        s.Piles[0][0] = {kSuitSpades, kRankTen, 1};
        s.Piles[8][3] = {kSuitDiamonds, kRankTwo, 0};
    }

    std::unique_ptr<GameState> state_;
};

struct Golden {
    std::size_t offset;
    std::vector<std::uint8_t> bytes;
};

TEST_F(SnapshotTest, WritesEveryFieldAtItsOffset)
{
    const SnapshotBytes bytes = WriteSnapshot(*state_);
    // Offset 2 holds kTurnUndecided written as 6, and offset 3 holds the clamped BoutResult 127.
    const std::vector<Golden> golden = {
        {0, {8, 2, 6, 0x7F, 3, 1, 0, 0xFF, 1, 13, 6, 0xF6, 5, 0xFE, 1, 1}},
        {16, {3, 0xFF, 0, 1, 2, 3, 4, 0, 0}},
        {25, {6}},
        {46, {46}},
        {55, {1, 0, 0, 0, 1}},
        {190, {0xFB}},
        {191, {1}},
        {1334, {7, 0}},
        {1336, {0xE8, 0x03}},
        {1346, {0xFE, 0xFF}},
        {1354, {0xFF, 0x7F}},
        {3754, {0x00, 0x80}},
        {3756, {kSuitSpades, kRankTen, 1}},
        {3756 + 3 * (8 * 52 + 3), {kSuitDiamonds, kRankTwo, 0}},
        {7185, {kSuitHearts, kRankAce, 1}},
    };
    for (const Golden& g : golden) {
        for (std::size_t i = 0; i < g.bytes.size(); ++i)
            EXPECT_EQ(bytes[g.offset + i], g.bytes[i]) << "offset " << g.offset + i;
    }
}

TEST_F(SnapshotTest, ReadsBackWhatItWroteAndWritesTheSameBytesAgain)
{
    const SnapshotBytes first = WriteSnapshot(*state_);
    auto read = std::make_unique<GameState>();
    read->UndoAvailable = true;
    // An empty optional means the record was accepted; a refusal would come back as text.
    ASSERT_EQ(ReadSnapshot(first, *read), std::nullopt);
    EXPECT_EQ(read->TurnPlayer, kTurnUndecided);
    EXPECT_EQ(read->PlayerTrump[1], kNoTrump);
    EXPECT_EQ(read->ChoiceState, -10);
    // The value clamped at save stays 32767, which is why the second write gives the same bytes as
    // the first.
    EXPECT_EQ(read->AuxCounter[3], 32767);
    EXPECT_EQ(read->DealResults[17][1][3], -5);
    EXPECT_EQ(read->Piles[21][51], state_->Piles[21][51]);
    EXPECT_EQ(WriteSnapshot(*read), first);
}

TEST_F(SnapshotTest, LeavesUndoAvailableAsItWas)
{
    const SnapshotBytes bytes = WriteSnapshot(*state_);
    auto read = std::make_unique<GameState>();
    ASSERT_EQ(ReadSnapshot(bytes, *read), std::nullopt);
    // Byte 14 is 1 in the record, yet the flag keeps the false it had before the read.
    EXPECT_FALSE(read->UndoAvailable);
}

struct Damage {
    const char* name;
    std::size_t offset;
    std::uint8_t value;
};

void PrintTo(const Damage& d, std::ostream* os)
{
    *os << d.name;
}

class DamagedSnapshotTest : public SnapshotTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedSnapshotTest, IsRefusedAsAWhole)
{
    SnapshotBytes bytes = WriteSnapshot(*state_);
    bytes[GetParam().offset] = GetParam().value;
    auto target = std::make_unique<GameState>();
    // Non-default values in the target show that a refused record leaves it exactly as it was,
    // neither reset nor partly filled.
    target->GameId = 61;
    target->PileCount[3] = 9;
    const GameState before = *target;
    const std::optional<std::string> fault = ReadSnapshot(bytes, *target);
    ASSERT_TRUE(fault.has_value());
    EXPECT_FALSE(fault->empty());
    EXPECT_TRUE(*target == before);
}

// Each case overwrites one byte. Offset 30 is pile 5's count, 3756 is the suit of the first card,
// 7186 is the rank of the last card, and 3756 + 3 * 82 + 2 is the present flag of pile 1's slot
// 30, since 82 = 52 + 30. The lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Fields, DamagedSnapshotTest,
    ::testing::Values(Damage{"UnassignedGame", 0, 47}, Damage{"GameBeyondTheCatalogue", 0, 98},
                      Damage{"NegativeGame", 0, 0xFF}, Damage{"VariantTheGameLacks", 1, 5},
                      Damage{"TurnPlayerSeven", 2, 7}, Damage{"FivePlayersExtra", 4, 5},
                      Damage{"LayPendingTwo", 5, 2}, Damage{"KeySlotBeyondTheHand", 7, 52},
                      Damage{"StatusTextBeyondItsList", 9, 101}, Damage{"ButtonCaptionBeyondItsList", 10, 11},
                      Damage{"TrumpSuitFour", 17, 4}, Damage{"DefenderSix", 22, 6},
                      Damage{"PileCount53", 30, 53}, Damage{"SuitFour", 3756, 4},
                      Damage{"RankThirteen", 7186, 13}, Damage{"PresentTwo", 3756 + 3 * 82 + 2, 2},
                      // The counts and cards no longer agree: a hand that counts one card less
                      // than it holds, and pile 21's seven of clubs turned into the user's two.
                      Damage{"CountBelowItsCards", 25, 5},
                      Damage{"ACardTwice", 3756 + 3 * (21 * 52 + 6) + 1, 0}),
    [](const ::testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

TEST(SnapshotSizeTest, ARecordOfAnyOtherSizeIsRefused)
{
    // A record one byte short of kSnapshotBytes must come back with a fault.
    const std::vector<std::uint8_t> shortRecord(kSnapshotBytes - 1, 0);
    auto state = std::make_unique<GameState>();
    EXPECT_TRUE(ReadSnapshot(shortRecord, *state).has_value());
}

}  // namespace
}  // namespace karvolint
