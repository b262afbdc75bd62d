#pragma once
// Saved games, restart and undo: one snapshot record, kept in five places. The undo and restart
// snapshots lie in the record of the player in use inside properties.dat; a game the user saves,
// the automatic save at close ("exit_") and the one after a broken network game ("net_") are files
// of their own. Every file is reached through the data folder of the settings store handed in.
//
// A restore reads and checks the whole record before any of it is used: a damaged or foreign file
// is refused with message 9 and the game on the table stays exactly as it was.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/persist/after_restore.h"
#include "core/persist/saved_game_file.h"
#include "core/persist/store.h"
#include "core/table/state.h"

namespace karvolint {

// Messages of the end-of-game box; message n shows language text kFirstMessageText + n.
inline constexpr int kNoSavedGameMessage = 0;
inline constexpr int kMessageCannotCreate = 7;
inline constexpr int kMessageCannotOpen = 9;
inline constexpr int kFirstMessageText = 505;
constexpr int MessageText(int message)
{
    return kFirstMessageText + message;
}

// What a restore tells the partner when this side serves a network game.
inline constexpr int kNetMessageRestarted = -3;
inline constexpr int kNetMessageOpened = -4;

enum class SnapshotTarget : std::uint8_t { Undo = 0, Restart = 1, ChosenFile = 2, ExitFile = 3, NetFile = 4 };
enum class SnapshotSource : std::uint8_t { Undo = 0, Restart = 1, ChosenFile = 2 };

// Where the snapshots of the player in use are kept: the store gives the data folder and the two
// slots, the memory the player in use and his name. Both outlive every call.
struct SavedGamePlaces {
    const SettingsStore& store;
    const StoreMemory& memory;
};

// The name of the player in use as held in memory (Windows-1251 bytes, trailing spaces kept).
const std::string& PlayerInUseName(const StoreMemory& memory);
// The "exit_" or "net_" file of the player in use.
std::filesystem::path AutoSaveFile(const SavedGamePlaces& places, AutoSave kind);

struct SaveResult {
    bool ok = false;
    // kMessageCannotCreate when a file could not be written, else kNoSavedGameMessage.
    int message = kNoSavedGameMessage;
    std::string reason;
    // The file written, for targets 2 to 4.
    std::filesystem::path path;
};

// Writes the snapshot of `state` to the target; chosenFile names the file of target 2. The undo
// target also sets UndoAvailable, once the slot holds the position: a flag set before a failed write
// would let an undo bring back an older position.
SaveResult SaveSnapshot(GameState& state, SnapshotTarget target, const SavedGamePlaces& places,
                        const std::filesystem::path& chosenFile = {});

// The one call every engine makes immediately before it applies a move of the user.
SaveResult SaveUndo(GameState& state, const SavedGamePlaces& places);

// The same, as the hook an engine's context carries: `state` is the game on the table whose
// UndoAvailable the write sets, and the position handed to the hook is the one saved.
std::function<void(const GameState&)> UndoHook(GameState& state, SavedGamePlaces places);

// At close: the "exit_" file when the SaveGame setting is on; nothing otherwise (ok, no path).
SaveResult SaveAtExit(GameState& state, const SavedGamePlaces& places);

struct LoadInputs {
    // -1 no network game, 1 the serving side, 0 the connecting side.
    int netRole = -1;
    // The file chosen in the open dialog, for source 2.
    std::filesystem::path chosenFile;
};

struct LoadResult {
    bool ok = false;
    // kMessageCannotOpen when refused, else kNoSavedGameMessage. A refused restore changes nothing.
    int message = kNoSavedGameMessage;
    std::string reason;
    // The per-game refresh of the controls after a restore.
    AfterRestore refresh;
    // kNetMessageRestarted or kNetMessageOpened for the partner, when this side serves a network
    // game.
    std::optional<int> netMessage;
    // A restart outside a network game repaints the whole table, background included.
    bool redrawWholeTable = false;
    // Once the restored game is laid out, KeySlotPointer says where the pointer goes.
    bool placePointer = false;
};

// Restores the position of the source into `state`. The record is read and checked whole first.
// Then: DealNumber, CleanGame, UndoAvailable, RestartAvailable and the victory animation are
// cleared; KeySlot is taken over only while the keyboard play is on (KeySlot not -1); a Durak game
// drops the leftover cards of pile 14; restart and open mark a game as on the table. An opened file
// also becomes the restart point, so that restarting replays the opened position; when that cannot
// be stored the open is refused rather than leaving an older deal to replay.
LoadResult LoadSnapshot(GameState& state, SnapshotSource source, const SavedGamePlaces& places,
                        const LoadInputs& inputs = {});
// The same for a record already read (the deal's history in memory); `bytes` must be a whole record.
LoadResult LoadSnapshotBytes(GameState& state, std::span<const std::uint8_t> bytes, SnapshotSource source,
                             const SavedGamePlaces& places, const LoadInputs& inputs = {});

// The enabled states of the four items of the game menu that act on snapshots, as the menu refresh
// sets them for the game on the table.
struct SnapshotMenu {
    bool undo = false;     // "Отменить ход"
    bool restart = false;  // "Переиграть"
    bool open = false;     // "Открыть..."
    bool save = false;     // "Сохранить..."

    bool operator==(const SnapshotMenu&) const = default;
};
SnapshotMenu SnapshotMenuState(const GameState& state, int netRole);

}  // namespace karvolint
