/*
 * Turns a GameState into the fixed-size snapshot record and back. WriteSnapshot emits the fields
 * in a fixed order through ByteWriter, saturating each to a signed byte or 16-bit word, and
 * ReadSnapshot reads them in the same order through ByteReader. Before any field is assigned, the
 * record's size, the ranges of the single-byte fields, the game and variant pair, every card byte
 * and the agreement of pile counts with cards are checked, so a refused record leaves the state
 * untouched. The static_asserts tie the offset constants to that order.
 */
#include "core/persist/snapshot.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "core/games/catalogue.h"
#include "core/persist/binio.h"
#include "core/persist/position_check.h"

namespace karvolint {

namespace {

using namespace snapshot;

// Each offset must follow the block before it exactly, so the sequential writer and reader land
// every field at its offset and the last card ends at kSnapshotBytes.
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
    // Values outside -128..127 saturate rather than wrap: 200 is stored as 127, and -1 as 0xFF.
    const int clamped = std::clamp<int>(value, std::numeric_limits<std::int8_t>::min(),
                                        std::numeric_limits<std::int8_t>::max());
    return static_cast<std::uint8_t>(static_cast<std::int8_t>(clamped));
}

std::int16_t Word(int value)
{
    // Saturates to -32768..32767, so a score of 40000 comes back as 32767.
    return static_cast<std::int16_t>(std::clamp<int>(value, std::numeric_limits<std::int16_t>::min(),
                                                     std::numeric_limits<std::int16_t>::max()));
}

int Signed(std::uint8_t byte)
{
    // Reverses Byte, so 0xFF reads back as -1.
    return static_cast<std::int8_t>(byte);
}

// The single-byte fields whose values are used as ids, seats, suits, counts, flags or text numbers,
// with the range each must lie in.
struct ByteRange {
    std::size_t offset;
    // Count consecutive bytes from offset all share the range low..high.
    std::size_t count;
    int low;
    int high;
    const char* name;
};
// The bounds are compared with the signed reading of each byte. BoutResult, ChoiceState,
// AuxState1, AuxState2, DealResults and SlotMark have no entry and are taken as they are.
constexpr std::array<ByteRange, 15> kByteRanges = {{
    {kGameId, 1, 0, kGameIdCount - 1, "GameId"},
    {kGameVariant, 1, 0, kMaxVariants - 1, "GameVariant"},
    {kTurnPlayer, 1, 0, kTurnUndecided, "TurnPlayer"},
    {kExtraPlayers, 1, 0, kPlayers - 2, "ExtraPlayers"},
    {kLayPending, 1, 0, 1, "LayPending"},
    {kShiftMode, 1, 0, 1, "ShiftMode"},
    {kKeySlot, 1, kNoSlot, kSlots - 1, "KeySlot"},
    {kFirstBoutDone, 1, 0, 1, "FirstBoutDone"},
    {kStatusCode, 1, -1, kLargestStatusCode, "StatusCode"},
    {kButtonCode, 1, -1, kLargestButtonCode, "ButtonCode"},
    {kUndoAvailable, 1, 0, 1, "UndoAvailable"},
    {kSaveAvailable, 1, 0, 1, "SaveAvailable"},
    {kPlayerTrump, kPlayers, kNoTrump, kSuits - 1, "PlayerTrump"},
    {kDefender, 1, 0, kPlayers - 1, "Defender"},
    {kPileCount, karvolint::kPiles, 0, kSlots, "PileCount"},
}};

std::string OutOfRange(const char* name, int value, int low, int high)
{
    return std::string(name) + " is " + std::to_string(value) + ", outside " + std::to_string(low) + ".." +
           std::to_string(high);
}

// The first value of the record that lies outside its range, or nothing.
std::optional<std::string> CheckRecord(std::span<const std::uint8_t> bytes)
{
    // The table is walked in order, and the first value out of range ends the check; a TurnPlayer
    // byte 0xFF is reported as -1 outside its bounds.
    for (const ByteRange& range : kByteRanges) {
        for (std::size_t k = 0; k < range.count; ++k) {
            const int value = Signed(bytes[range.offset + k]);
            if (value < range.low || value > range.high)
                return OutOfRange(range.name, value, range.low, range.high);
        }
    }
    const int game = Signed(bytes[kGameId]);
    const int variant = Signed(bytes[kGameVariant]);
    // The pair is checked only after both bytes have passed their single ranges.
    if (!IsValidGame(game, variant))
        return "game " + std::to_string(game) + " has no variant " + std::to_string(variant);
    constexpr std::array<std::pair<int, const char*>, kCardBytes> kCardLimits = {
        {{kSuits - 1, "a card's suit"}, {kRanks - 1, "a card's rank"}, {1, "a card's present flag"}}};
    // Card bytes are compared unsigned, so 0xFF fails as 255 instead of passing as -1. Every slot
    // of every pile is checked, present or not.
    for (std::size_t offset = kCards; offset < kSnapshotBytes; offset += kCardBytes) {
        for (std::size_t k = 0; k < kCardBytes; ++k) {
            if (bytes[offset + k] > kCardLimits[k].first)
                return OutOfRange(kCardLimits[k].second, bytes[offset + k], 0, kCardLimits[k].first);
        }
    }
    return std::nullopt;
}

// One pile's cards as they lie in the record: suit, rank and present flag of each slot in turn. A
// whole pile is moved through the reader and writer at once, which keeps a save well below the
// time of a move.
using PileRow = std::array<std::uint8_t, kSlots * kCardBytes>;

// Slot s takes the bytes from s times kCardBytes onward, in the order suit, rank, present flag.
PileRow RowOf(const Pile& pile)
{
    PileRow row;
    for (std::size_t slot = 0; slot < pile.size(); ++slot) {
        row[slot * kCardBytes] = pile[slot].suit;
        row[slot * kCardBytes + 1] = pile[slot].rank;
        row[slot * kCardBytes + 2] = pile[slot].present;
    }
    return row;
}

// The inverse of RowOf, slot by slot, over the same layout.
void PileFrom(const PileRow& row, Pile& pile)
{
    for (std::size_t slot = 0; slot < pile.size(); ++slot)
        pile[slot] = {row[slot * kCardBytes], row[slot * kCardBytes + 1], row[slot * kCardBytes + 2]};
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
    // The flags are written as 0 or 1; ReadSnapshot ignores this UndoAvailable byte.
    w.U8(state.UndoAvailable ? 1 : 0);
    w.U8(state.SaveAvailable ? 1 : 0);
    for (int trump : state.PlayerTrump)
        w.U8(Byte(trump));
    w.U8(Byte(state.Defender));
    // The reserved bytes are written as zero and skipped on reading.
    w.Fill(0, kReserved1Bytes);
    for (int count : state.PileCount)
        w.U8(Byte(count));
    // DealResults are already signed bytes, so they are copied without clamping.
    for (const auto& row : state.DealResults) {
        for (const auto& group : row) {
            for (std::int8_t value : group)
                w.U8(static_cast<std::uint8_t>(value));
        }
    }
    for (const PileMarks& marks : state.SlotMark)
        w.Bytes(marks);
    // The byte at kReserved2, between SlotMark and PlayerScore, is written as 0 and skipped on
    // reading.
    w.U8(0);
    for (int score : state.PlayerScore)
        w.I16(Word(score));
    for (int counter : state.AuxCounter)
        w.I16(Word(counter));
    for (const auto& row : state.ScoreSheet) {
        for (int value : row)
            w.I16(Word(value));
    }
    // The piles come last, one PileRow each, which fills the record to its end.
    for (const Pile& pile : state.Piles)
        w.Bytes(RowOf(pile));
    return bytes;
}

std::optional<std::string> ReadSnapshot(std::span<const std::uint8_t> bytes, GameState& state)
{
    // The size is checked first because CheckRecord reads fixed offsets.
    if (bytes.size() != kSnapshotBytes)
        return "a saved game has " + std::to_string(kSnapshotBytes) + " bytes, this one " +
               std::to_string(bytes.size());
    if (const std::optional<std::string> fault = CheckRecord(bytes))
        return "refused saved game: " + *fault;
    // The counts and the cards must also agree with each other before anything is taken over.
    std::array<int, karvolint::kPiles> counts{};
    ByteReader countReader(bytes, kPileCount);
    for (int& count : counts)
        count = Signed(countReader.U8());
    std::array<Pile, karvolint::kPiles> piles;
    ByteReader cardReader(bytes, kCards);
    for (Pile& pile : piles) {
        PileRow row;
        cardReader.Bytes(row);
        PileFrom(row, pile);
    }
    if (const std::optional<std::string> fault = CheckPiles(Signed(bytes[kGameId]), counts, piles))
        return "refused saved game: " + *fault;

    // This reader starts at offset 0 and must follow WriteSnapshot's order field for field; a
    // field added to one side alone shifts every later one.
    ByteReader r(bytes);
    state.GameId = Signed(r.U8());
    state.GameVariant = Signed(r.U8());
    state.TurnPlayer = Signed(r.U8());
    state.BoutResult = Signed(r.U8());
    state.ExtraPlayers = Signed(r.U8());
    state.LayPending = Signed(r.U8());
    state.ShiftMode = Signed(r.U8());
    state.KeySlot = Signed(r.U8());
    state.FirstBoutDone = Signed(r.U8());
    state.StatusCode = Signed(r.U8());
    state.ButtonCode = Signed(r.U8());
    state.ChoiceState = Signed(r.U8());
    state.AuxState1 = Signed(r.U8());
    state.AuxState2 = Signed(r.U8());
    r.Skip(1);  // UndoAvailable describes the moment of saving.
    state.SaveAvailable = r.U8() != 0;
    for (int& trump : state.PlayerTrump)
        trump = Signed(r.U8());
    state.Defender = Signed(r.U8());
    r.Skip(kReserved1Bytes);
    // The counts were read and checked above; their bytes are skipped so that the reader stays
    // aligned.
    state.PileCount = counts;
    r.Skip(counts.size());
    for (auto& row : state.DealResults) {
        for (auto& group : row) {
            for (std::int8_t& value : group)
                value = static_cast<std::int8_t>(r.U8());
        }
    }
    for (PileMarks& marks : state.SlotMark)
        r.Bytes(marks);
    r.Skip(1);
    // The scores come back as the saturated words that were written.
    for (int& score : state.PlayerScore)
        score = r.I16();
    for (int& counter : state.AuxCounter)
        counter = r.I16();
    for (auto& row : state.ScoreSheet) {
        for (int& value : row)
            value = r.I16();
    }
    // The checked piles are assigned last, completing the restore.
    state.Piles = piles;
    return std::nullopt;
}

}  // namespace karvolint
