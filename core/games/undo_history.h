#pragma once
// The deal's history of the user's moves, kept in memory beside the one undo slot of the store. Each
// entry is the position before a move, as the snapshot record the slot holds, with the random
// generator's state at that moment, so that the computers answer a redone move as they did.
//
// Undo hands back the newest entry and keeps the position it replaces for redo; a new move drops
// what could be redone. Nothing in here outlives the program: after a restart the store's slot
// still undoes the last move.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "core/persist/snapshot.h"
#include "core/table/rng.h"
#include "core/table/state.h"

namespace karvolint {

// A snapshot record is mostly empty card places, so an entry keeps it with its runs of zero bytes
// packed: a deal's history costs a few hundred bytes a move rather than a whole record.
struct HistoryEntry {
    std::vector<std::uint8_t> packed;
    std::uint64_t rngState = 0;

    SnapshotBytes Position() const;
};

HistoryEntry HistoryEntryOf(const GameState& state, const Rng& rng);

class UndoHistory {
public:
    // The user is about to move from `before`.
    void Record(const GameState& before, const Rng& rng);
    // Takes the newest undo entry and keeps `current` to redo; nothing when there is none.
    std::optional<HistoryEntry> Undo(const GameState& current, const Rng& rng);
    // Takes the newest redo entry and keeps `current` to undo again; nothing when there is none.
    std::optional<HistoryEntry> Redo(const GameState& current, const Rng& rng);
    // A position the slot undid without the history (the history was empty): it may be redone.
    void KeepForRedo(const HistoryEntry& current);
    // A new deal, a restart, an open or a point past which the game allows no undo.
    void Clear();

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // The memory the entries hold.
    std::size_t Bytes() const;

private:
    std::deque<HistoryEntry> undo_;
    std::deque<HistoryEntry> redo_;
};

}  // namespace karvolint
