#include "core/persist/snapshot.h"

#include <algorithm>
#include <limits>

#include "core/games/catalogue.h"
#include "core/persist/binio.h"

namespace karvolint {

namespace {

using namespace snapshot;

static_assert(kPileCount == kDefender + 1 + kReserved1Bytes);
static_assert(kDealResults == kPileCount + karvolint::kPiles);
static_assert(kSlotMark == kDealResults + kDealResultRows * kDealResultGroups * kDealResultColumns);
static_assert(kReserved2 == kSlotMark + karvolint::kPiles * kSlots);
static_assert(kAuxCounter == kPlayerScore + kPlayers * 2);
static_assert(kScoreSheet == kAuxCounter + kAuxCounters * 2);
static_assert(kCards == kScoreSheet + kScoreSheetRows * kScoreSheetColumns * 2);
static_assert(kCards + karvolint::kPiles * kSlots * kCardBytes == kSnapshotBytes);

std::uint8_t Byte(int value)
{
    const int clamped = std::clamp<int>(value, std::numeric_limits<std::int8_t>::min(),
                                        std::numeric_limits<std::int8_t>::max());
    return static_cast<std::uint8_t>(static_cast<std::int8_t>(clamped));
}

std::int16_t Word(int value)
{
    return static_cast<std::int16_t>(std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

int Signed(std::uint8_t byte)
{
    return static_cast<std::int8_t>(byte);
}

// Collects the first value that lies outside its range.
class Checker {
public:
    int Field(int value, int low, int high, const char* name)
    {
        if (!fault_ && (value < low || value > high)) {
            fault_ = std::string(name) + " is " + std::to_string(value) + ", outside " + std::to_string(low) +
                     ".." + std::to_string(high);
        }
        return value;
    }
    void Fail(std::string message)
    {
        if (!fault_)
            fault_ = std::move(message);
    }
    const std::optional<std::string>& Fault() const { return fault_; }

private:
    std::optional<std::string> fault_;
};

void WriteCard(ByteWriter& w, const CardSlot& card)
{
    w.U8(card.suit);
    w.U8(card.rank);
    w.U8(card.present);
}

}  // namespace

SnapshotBytes WriteSnapshot(const GameState& state)
{
    SnapshotBytes bytes{};
    ByteWriter w(bytes);
    w.U8(Byte(state.GameId));
    w.U8(Byte(state.GameVariant));
    w.U8(Byte(state.TurnPlayer));
    w.U8(Byte(state.BoutResult));
    w.U8(Byte(state.ExtraPlayers));
    w.U8(Byte(state.LayPending));
    w.U8(Byte(state.ShiftMode));
    w.U8(Byte(state.KeySlot));
    w.U8(Byte(state.FirstBoutDone));
    w.U8(Byte(state.StatusCode));
    w.U8(Byte(state.ButtonCode));
    w.U8(Byte(state.ChoiceState));
    w.U8(Byte(state.AuxState1));
    w.U8(Byte(state.AuxState2));
    w.U8(state.UndoAvailable ? 1 : 0);
    w.U8(state.SaveAvailable ? 1 : 0);
    for (int trump : state.PlayerTrump)
        w.U8(Byte(trump));
    w.U8(Byte(state.Defender));
    w.Fill(0, kReserved1Bytes);
    for (int count : state.PileCount)
        w.U8(Byte(count));
    for (const auto& row : state.DealResults) {
        for (const auto& group : row) {
            for (std::int8_t value : group)
                w.U8(static_cast<std::uint8_t>(value));
        }
    }
    for (const PileMarks& marks : state.SlotMark)
        w.Bytes(marks);
    w.U8(0);
    for (int score : state.PlayerScore)
        w.I16(Word(score));
    for (int counter : state.AuxCounter)
        w.I16(Word(counter));
    for (const auto& row : state.ScoreSheet) {
        for (int value : row)
            w.I16(Word(value));
    }
    for (const Pile& pile : state.Piles) {
        for (const CardSlot& card : pile)
            WriteCard(w, card);
    }
    return bytes;
}

std::optional<std::string> ReadSnapshot(std::span<const std::uint8_t> bytes, GameState& state)
{
    if (bytes.size() != kSnapshotBytes)
        return "a saved game has " + std::to_string(kSnapshotBytes) + " bytes, this one " +
               std::to_string(bytes.size());
    ByteReader r(bytes);
    Checker check;
    GameState read = state;
    read.GameId = check.Field(Signed(r.U8()), 0, kGameIdCount - 1, "GameId");
    read.GameVariant = check.Field(Signed(r.U8()), 0, kMaxVariants - 1, "GameVariant");
    if (!check.Fault() && !IsValidGame(read.GameId, read.GameVariant))
        check.Fail("game " + std::to_string(read.GameId) + " has no variant " +
                   std::to_string(read.GameVariant));
    read.TurnPlayer = check.Field(Signed(r.U8()), 0, kTurnUndecided, "TurnPlayer");
    read.BoutResult = Signed(r.U8());
    read.ExtraPlayers = check.Field(Signed(r.U8()), 0, kPlayers - 2, "ExtraPlayers");
    read.LayPending = check.Field(Signed(r.U8()), 0, 1, "LayPending");
    read.ShiftMode = check.Field(Signed(r.U8()), 0, 1, "ShiftMode");
    read.KeySlot = check.Field(Signed(r.U8()), kNoSlot, kSlots - 1, "KeySlot");
    read.FirstBoutDone = check.Field(Signed(r.U8()), 0, 1, "FirstBoutDone");
    read.StatusCode = check.Field(Signed(r.U8()), -1, kLargestStatusCode, "StatusCode");
    read.ButtonCode = check.Field(Signed(r.U8()), -1, kLargestButtonCode, "ButtonCode");
    read.ChoiceState = Signed(r.U8());
    read.AuxState1 = Signed(r.U8());
    read.AuxState2 = Signed(r.U8());
    check.Field(Signed(r.U8()), 0, 1, "UndoAvailable");
    read.SaveAvailable = check.Field(Signed(r.U8()), 0, 1, "SaveAvailable") != 0;
    for (int& trump : read.PlayerTrump)
        trump = check.Field(Signed(r.U8()), kNoTrump, kSuits - 1, "PlayerTrump");
    read.Defender = check.Field(Signed(r.U8()), 0, kPlayers - 1, "Defender");
    r.Skip(kReserved1Bytes);
    for (int& count : read.PileCount)
        count = check.Field(Signed(r.U8()), 0, kSlots, "PileCount");
    for (auto& row : read.DealResults) {
        for (auto& group : row) {
            for (std::int8_t& value : group)
                value = static_cast<std::int8_t>(r.U8());
        }
    }
    for (PileMarks& marks : read.SlotMark)
        r.Bytes(marks);
    r.Skip(1);
    for (int& score : read.PlayerScore)
        score = r.I16();
    for (int& counter : read.AuxCounter)
        counter = r.I16();
    for (auto& row : read.ScoreSheet) {
        for (int& value : row)
            value = r.I16();
    }
    for (Pile& pile : read.Piles) {
        for (CardSlot& card : pile) {
            card.suit = static_cast<std::uint8_t>(check.Field(r.U8(), 0, kSuits - 1, "a card's suit"));
            card.rank = static_cast<std::uint8_t>(check.Field(r.U8(), 0, kRanks - 1, "a card's rank"));
            card.present = static_cast<std::uint8_t>(check.Field(r.U8(), 0, 1, "a card's present flag"));
        }
    }
    if (!r.Ok())
        check.Fail("the saved game ends early");
    if (check.Fault())
        return "refused saved game: " + *check.Fault();
    state = read;
    return std::nullopt;
}

}  // namespace karvolint
