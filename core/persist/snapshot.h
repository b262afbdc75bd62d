#pragma once
// The saved-game snapshot: the whole state of the game on the table in 7188 bytes, written and read
// field by field. The same record serves undo, restart, saved files and the automatic saves; where
// it is kept and when it is written belongs to the callers.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/persist/store_layout.h"
#include "core/table/state.h"

namespace karvolint {

inline constexpr std::size_t kSnapshotBytes = 7188;
static_assert(kSnapshotBytes == kSnapshotSlotBytes);

// Offsets of the record's fields.
namespace snapshot {
inline constexpr std::size_t kGameId = 0;
inline constexpr std::size_t kGameVariant = 1;
inline constexpr std::size_t kTurnPlayer = 2;
inline constexpr std::size_t kBoutResult = 3;
inline constexpr std::size_t kExtraPlayers = 4;
inline constexpr std::size_t kLayPending = 5;
inline constexpr std::size_t kShiftMode = 6;
inline constexpr std::size_t kKeySlot = 7;
inline constexpr std::size_t kFirstBoutDone = 8;
inline constexpr std::size_t kStatusCode = 9;
inline constexpr std::size_t kButtonCode = 10;
inline constexpr std::size_t kGameState = 11;
inline constexpr std::size_t kAuxState1 = 12;
inline constexpr std::size_t kAuxState2 = 13;
inline constexpr std::size_t kUndoAvailable = 14;
inline constexpr std::size_t kSaveAvailable = 15;
inline constexpr std::size_t kPlayerTrump = 16;
inline constexpr std::size_t kDefender = 22;
inline constexpr std::size_t kReserved1 = 23;
inline constexpr std::size_t kReserved1Bytes = 2;
inline constexpr std::size_t kPileCount = 25;
inline constexpr std::size_t kDealResults = 47;
inline constexpr std::size_t kSlotMark = 191;
inline constexpr std::size_t kReserved2 = 1335;
inline constexpr std::size_t kPlayerScore = 1336;
inline constexpr std::size_t kAuxCounter = 1348;
inline constexpr std::size_t kScoreSheet = 1356;
inline constexpr std::size_t kCards = 3756;
inline constexpr std::size_t kCardBytes = 3;
}  // namespace snapshot

// The text numbers the record may carry: the comment (-1 for none, 100 for the engine's own text)
// and the caption of the action button (-1 for none; Loto's "draw a barrel" is the highest).
inline constexpr int kLargestStatusCode = 100;
inline constexpr int kLargestButtonCode = 10;

// The record of a state. Single-byte fields take the value's low byte; a value outside -128..127
// (and a 16-bit field's value outside -32768..32767) is clamped to the nearest value that fits
// rather than wrapped.
SnapshotBytes WriteSnapshot(const GameState& state);

// Reads a record into `state`: every field the record holds except UndoAvailable, which describes
// the moment of saving. Every value is checked first (ids, seats, trumps, counts, cards, text
// numbers), then the counts and cards against each other (CheckPiles); a record that fails a check
// changes nothing and the answer names the first fault. Nothing on success.
std::optional<std::string> ReadSnapshot(std::span<const std::uint8_t> bytes, GameState& state);

}  // namespace karvolint
