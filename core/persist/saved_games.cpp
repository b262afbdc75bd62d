/*
 * Moves positions between the table and their stores: the undo and restart slots inside the
 * settings store, a file the user chose, and the exit and network automatic saves. Saving encodes
 * the state once and routes the bytes by target; loading gets bytes from a slot or file and hands
 * them to LoadSnapshotBytes, which restores into a copy and replaces the caller's state only at
 * the end. Slot offsets come from the player record in use, so slots follow the current player.
 * SnapshotMenuState asks the game menu logic which of the undo, restart, load and save items to
 * enable.
 */
#include "core/persist/saved_games.h"

#include <algorithm>
#include <memory>

#include "core/games/catalogue.h"
#include "core/games/menu_dispatch.h"

namespace karvolint {

namespace {

// Every save failure carries kMessageCannotCreate; slot writes leave the path empty.
SaveResult CannotCreate(std::string reason, std::filesystem::path path = {})
{
    return {false, kMessageCannotCreate, std::move(reason), std::move(path)};
}

LoadResult CannotOpen(std::string reason)
{
    LoadResult result;
    result.message = kMessageCannotOpen;
    result.reason = std::move(reason);
    return result;
}

// Writes a slot of the player in use where it lies. The slot is rewritten before every move of the
// user, so it goes straight into the file rather than through a copy of the whole store: a crash in
// the middle can spoil only this slot, whose record is checked before it is ever restored.
StoreResult WriteSlot(const SavedGamePlaces& places, SnapshotSlot slot, const SnapshotBytes& bytes)
{
    const StoreResult prepared = places.store.Prepare();
    if (!prepared.Ok())
        return prepared;
    // The start of the player's record plus the slot's place inside it, so each player's slots lie
    // in his own record.
    const std::size_t offset = RecordOffset(RecordInUse(places.memory.settings)) + SnapshotOffset(slot);
    return places.store.File().WriteInPlace(offset, bytes);
}

// The undo record says what the flag will be once the slot holds it.
SnapshotBytes RecordFor(const GameState& state, SnapshotTarget target)
{
    SnapshotBytes bytes = WriteSnapshot(state);
    // Only the bytes get the flag; the state passed in is not changed here.
    if (target == SnapshotTarget::Undo)
        bytes[snapshot::kUndoAvailable] = 1;
    return bytes;
}

SaveResult WriteFile(const std::filesystem::path& path, const SnapshotBytes& bytes)
{
    if (const std::optional<std::string> fault = WriteSavedGameFile(path, bytes))
        return CannotCreate(*fault, path);
    return {true, kNoSavedGameMessage, {}, path};
}

}  // namespace

const std::string& PlayerInUseName(const StoreMemory& memory)
{
    // The name is the stored Windows-1251 bytes; AutoSavePath makes them safe for a file name.
    return memory.players[static_cast<std::size_t>(RecordInUse(memory.settings))].name;
}

std::filesystem::path AutoSaveFile(const SavedGamePlaces& places, AutoSave kind)
{
    return AutoSavePath(places.store.File().Folder(), kind, PlayerInUseName(places.memory));
}

SaveResult SaveSnapshot(GameState& state, SnapshotTarget target, const SavedGamePlaces& places,
                        const std::filesystem::path& chosenFile)
{
    // Built before the switch, so every target gets the same bytes.
    const SnapshotBytes bytes = RecordFor(state, target);
    switch (target) {
        case SnapshotTarget::Undo:
        case SnapshotTarget::Restart: {
            const SnapshotSlot slot =
                target == SnapshotTarget::Undo ? SnapshotSlot::Undo : SnapshotSlot::Restart;
            const StoreResult written = WriteSlot(places, slot, bytes);
            if (!written.Ok())
                return CannotCreate(written.message);
            // Raised only after the slot was written, so the state never offers an undo that was
            // not stored.
            if (target == SnapshotTarget::Undo)
                state.UndoAvailable = true;
            return {true, kNoSavedGameMessage, {}, {}};
        }
        case SnapshotTarget::ChosenFile:
            if (chosenFile.empty())
                return CannotCreate("no file was chosen");
            return WriteFile(chosenFile, bytes);
        case SnapshotTarget::ExitFile:
        case SnapshotTarget::NetFile: {
            // The folder may not exist yet when nothing else has been stored.
            if (const StoreResult prepared = places.store.Prepare(); !prepared.Ok())
                return CannotCreate(prepared.message);
            const AutoSave kind = target == SnapshotTarget::ExitFile ? AutoSave::Exit : AutoSave::Net;
            return WriteFile(AutoSaveFile(places, kind), bytes);
        }
    }
    // Reached only for a target outside the enum's named values.
    return CannotCreate("unknown snapshot target");
}

SaveResult SaveUndo(GameState& state, const SavedGamePlaces& places)
{
    return SaveSnapshot(state, SnapshotTarget::Undo, places);
}

std::function<void(const GameState&)> UndoHook(GameState& state, SavedGamePlaces places)
{
    // The lambda holds a reference to state, which must outlive it; places is captured by copy. A
    // failed write is dropped and leaves the flag as it was.
    return [&state, places](const GameState& position) {
        if (WriteSlot(places, SnapshotSlot::Undo, RecordFor(position, SnapshotTarget::Undo)).Ok())
            state.UndoAvailable = true;
    };
}

SaveResult SaveAtExit(GameState& state, const SavedGamePlaces& places)
{
    // With SaveGame off nothing is written and the result is still a success.
    if (!places.memory.settings.SaveGame)
        return {true, kNoSavedGameMessage, {}, {}};
    return SaveSnapshot(state, SnapshotTarget::ExitFile, places);
}

LoadResult LoadSnapshot(GameState& state, SnapshotSource source, const SavedGamePlaces& places,
                        const LoadInputs& inputs)
{
    SnapshotBytes bytes{};
    if (source == SnapshotSource::ChosenFile) {
        if (const std::optional<std::string> fault = ReadSavedGameFile(inputs.chosenFile, bytes))
            return CannotOpen(*fault);
    } else {
        const SnapshotSlot slot = source == SnapshotSource::Undo ? SnapshotSlot::Undo : SnapshotSlot::Restart;
        // Undo and Restart read the player's slot from the store rather than a file.
        const StoreResult read = places.store.ReadSnapshotSlot(places.memory, slot, bytes);
        if (!read.Ok())
            return CannotOpen(read.message);
    }

    return LoadSnapshotBytes(state, bytes, source, places, inputs);
}

LoadResult LoadSnapshotBytes(GameState& state, std::span<const std::uint8_t> bytes, SnapshotSource source,
                             const SavedGamePlaces& places, const LoadInputs& inputs)
{
    // The restore is built on a copy and handed over only when everything has succeeded.
    auto restored = std::make_unique<GameState>(state);
    if (const std::optional<std::string> fault = ReadSnapshot(bytes, *restored))
        return CannotOpen(*fault);
    // A table without a key slot stays without one after the restore.
    if (state.KeySlot == kNoSlot)
        restored->KeySlot = kNoSlot;
    // Deal counters and the undo, restart and victory flags start afresh for the restored
    // position.
    restored->DealNumber = 0;
    restored->CleanGame = 0;
    restored->UndoAvailable = false;
    restored->RestartAvailable = false;
    restored->VictoryAnimation = false;
    // An undo keeps GameOnTable as the snapshot gave it; the other sources always put a game on
    // the table.
    if (source != SnapshotSource::Undo)
        restored->GameOnTable = true;

    // An opened file becomes the restart point, so Restart brings it back; a failed write here
    // returns before state is touched.
    if (source == SnapshotSource::ChosenFile) {
        SnapshotBytes record{};
        std::copy(bytes.begin(), bytes.end(), record.begin());
        const StoreResult kept = WriteSlot(places, SnapshotSlot::Restart, record);
        if (!kept.Ok())
            return CannotOpen("cannot keep the opened game as the restart point: " + kept.message);
    }

    LoadResult result;
    result.ok = true;
    result.refresh = RefreshAfterRestore(*restored);
    // The pointer is placed only when a key slot survived and the game's table allows keyboard
    // play.
    result.placePointer = restored->KeySlot != kNoSlot && GameRow(restored->GameId).table.keyboardPlay;
    // A network leader announces a restart or an opened file and sends nothing for an undo; with
    // no network role only a restart redraws the whole table.
    if (inputs.netRole == kNetLeader) {
        if (source == SnapshotSource::Restart)
            result.netMessage = kNetMessageRestarted;
        else if (source == SnapshotSource::ChosenFile)
            result.netMessage = kNetMessageOpened;
    } else if (inputs.netRole == kNoNetRole) {
        result.redrawWholeTable = source == SnapshotSource::Restart;
    }
    // Every earlier return left state untouched; this is the only place it changes.
    state = *restored;
    return result;
}

SnapshotMenu SnapshotMenuState(const GameState& state, int netRole)
{
    MenuInput input;
    input.netRole = netRole;
    // The menu is refreshed here as it stands; whether a network game has begun does not matter
    // for these four items.
    input.netGameStarted = true;
    input.gameOnTable = state.GameOnTable;
    input.gameId = state.GameId;
    input.gameVariant = state.GameVariant;
    input.deckArrangement = state.SharperArrangement;
    input.restartAvailable = state.RestartAvailable;
    input.undoAvailable = state.UndoAvailable;
    input.saveAvailable = state.SaveAvailable;
    input.sender = menu::MMGame;
    const MenuDecision decision = DecideGameClick(input);
    // An item the decision leaves unset counts as enabled.
    const auto enabled = [&](int item) {
        return decision.enabled[static_cast<std::size_t>(item)].value_or(true);
    };
    return {enabled(menu::MUndo), enabled(menu::MRestartGame), enabled(menu::MLoadGame),
            enabled(menu::MSaveGame)};
}

}  // namespace karvolint
