/*
 * Keeps two stacks of positions, each a snapshot record with its runs of zero bytes packed, stored
 * beside the generator state of that moment. Record pushes onto the undo stack and empties the
 * redo stack. Undo and Redo each pop one stack and push the position being left onto the other, so
 * stepping back and forth moves positions between the two. Position turns an entry back into a
 * whole record for loading.
 */
#include "core/games/undo_history.h"

namespace karvolint {

namespace {

// A zero byte is followed by the length of its run (1..255); every other byte stands for itself.
std::vector<std::uint8_t> Pack(const SnapshotBytes& bytes)
{
    constexpr std::size_t kLongestRun = 255;
    std::vector<std::uint8_t> packed;
    for (std::size_t i = 0; i < bytes.size();) {
        if (bytes[i] != 0) {
            packed.push_back(bytes[i++]);
            continue;
        }
        // A run longer than 255 zeros is split into several pairs, so 600 zeros pack as 0 255, 0
        // 255, 0 90.
        std::size_t run = 0;
        while (i < bytes.size() && bytes[i] == 0 && run < kLongestRun) {
            ++run;
            ++i;
        }
        packed.push_back(0);
        packed.push_back(static_cast<std::uint8_t>(run));
    }
    packed.shrink_to_fit();
    return packed;
}

}  // namespace

SnapshotBytes HistoryEntry::Position() const
{
    SnapshotBytes bytes{};
    std::size_t out = 0;
    for (std::size_t i = 0; i < packed.size() && out < bytes.size(); ++i) {
        if (packed[i] != 0) {
            bytes[out++] = packed[i];
        } else if (i + 1 < packed.size()) {
            // A pair 0 n skips n places. A lone zero at the very end has no length and is dropped.
            // A run that overshoots the record simply ends the loop.
            out += packed[++i];  // the record starts zeroed
        }
    }
    return bytes;
}

HistoryEntry HistoryEntryOf(const GameState& state, const Rng& rng)
{
    return {Pack(WriteSnapshot(state)), rng.State()};
}

namespace {

// Takes the newest entry off `from` and pushes the position it replaces onto `to`. An empty `from`
// leaves both stacks untouched.
std::optional<HistoryEntry> Swap(std::deque<HistoryEntry>& from, std::deque<HistoryEntry>& to,
                                 const GameState& current, const Rng& rng)
{
    if (from.empty())
        return std::nullopt;
    // Copied before pop_back, because the reference back() returns is invalid once the entry is
    // popped.
    HistoryEntry taken = from.back();
    from.pop_back();
    to.push_back(HistoryEntryOf(current, rng));
    return taken;
}

}  // namespace

void UndoHistory::Record(const GameState& before, const Rng& rng)
{
    undo_.push_back(HistoryEntryOf(before, rng));
    // After a new move, what was undone is no longer on this line of play.
    redo_.clear();
}

std::optional<HistoryEntry> UndoHistory::Undo(const GameState& current, const Rng& rng)
{
    return Swap(undo_, redo_, current, rng);
}

std::optional<HistoryEntry> UndoHistory::Redo(const GameState& current, const Rng& rng)
{
    return Swap(redo_, undo_, current, rng);
}

void UndoHistory::KeepForRedo(const HistoryEntry& current)
{
    redo_.push_back(current);
}

void UndoHistory::Clear()
{
    undo_ = {};
    redo_ = {};
}

std::size_t UndoHistory::Bytes() const
{
    // Counts each entry's own size plus its packed buffer's capacity; the deques' internal blocks
    // are not counted.
    std::size_t bytes = (undo_.size() + redo_.size()) * sizeof(HistoryEntry);
    for (const auto* side : {&undo_, &redo_})
        for (const HistoryEntry& entry : *side)
            bytes += entry.packed.capacity();
    return bytes;
}

}  // namespace karvolint
