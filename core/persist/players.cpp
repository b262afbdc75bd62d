/*
 * Drives the players table and its password dialog over a fixed array of player slots.
 * FillPlayersTable builds rows from the slot header and each player's statistics. The request
 * functions turn a table selection into a dialog mode and slot, and ApplyPasswordEntry checks the
 * dialog's entry with CheckPasswordEntry before it runs the chosen action. Delete, rename and
 * create work on a copy of StoreMemory and move it into the caller's memory only after every store
 * step has succeeded. Slot kDefaultPlayerSlot needs no password to choose or rename and cannot be
 * deleted.
 */
#include "core/persist/players.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string_view>

#include "core/games/catalogue.h"
#include "core/persist/statistics.h"
#include "core/text/cp1251.h"

namespace karvolint {

namespace {

// The name column's index: SelectedPlayer accepts only this column, and SortPlayersTable sorts
// this column and any column left of it by slot.
constexpr int kNameColumn = static_cast<int>(PlayersColumn::Name);

std::string_view TrimBlanks(std::string_view text)
{
    // Only spaces are trimmed; tabs stay part of the text.
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

bool IsSlot(int slot)
{
    return slot >= 0 && slot < static_cast<int>(kPlayerSlotCount);
}

const PlayerSlot& SlotOf(const PlayersHeader& players, int slot)
{
    return players[static_cast<std::size_t>(slot)];
}

// A selection names a player only in the name column of a row with a name.
const PlayerRow* SelectedPlayer(const TableSelection& selection)
{
    if (selection.column != kNameColumn || selection.row == nullptr || selection.row->name.empty())
        return nullptr;
    // A row whose slot lies outside the header is refused too, so callers can index the header
    // with row->slot.
    return IsSlot(selection.row->slot) ? selection.row : nullptr;
}

std::optional<int> FirstFreeSlot(const PlayersHeader& players)
{
    // Slots are searched from 0, so a new player always takes the lowest free slot.
    for (std::size_t s = 0; s < players.size(); ++s) {
        if (!players[s].used)
            return static_cast<int>(s);
    }
    return std::nullopt;
}

bool NameTakenByAnother(const PlayersHeader& players, const std::string& name, int except)
{
    // The slot being renamed is skipped, so keeping one's own name is no clash; names are compared
    // byte for byte after encoding, so names that differ only in letter case are distinct.
    for (std::size_t s = 0; s < players.size(); ++s) {
        if (static_cast<int>(s) != except && players[s].used && players[s].name == name)
            return true;
    }
    return false;
}

// The password as the file stores it, blanks around it removed; nothing when it cannot be stored.
std::optional<std::string> StoredPassword(const std::string& typed)
{
    // Trimming before encoding makes " pw " and "pw" store the same, so either spelling matches
    // the other.
    return EncodeTextField(TrimBlanks(typed), kPasswordBytes);
}

// The message for a password that must match the slot's, or kNoMessage when it does.
int PasswordMessage(const PlayersHeader& players, int slot, const std::string& typed)
{
    // Only a fully empty entry is refused here; an entry of blanks trims to empty and is compared
    // with the stored password.
    if (typed.empty())
        return kMessageEmptyPassword;
    const std::optional<std::string> password = StoredPassword(typed);
    if (!password)
        return kMessageTextDoesNotFit;
    return *password == SlotOf(players, slot).password ? kNoMessage : kMessageWrongPassword;
}

// The message for a new name, or kNoMessage when it may be stored in `slot`.
int NameMessage(const PlayersHeader& players, int slot, const std::string& typed)
{
    // A name of blanks counts as empty, but the name is encoded untrimmed, so its leading blanks
    // stay part of it.
    if (TrimBlanks(typed).empty())
        return kMessageEmptyName;
    const std::optional<std::string> name = EncodeTextField(typed, kPlayerNameBytes);
    if (!name)
        return kMessageTextDoesNotFit;
    return NameTakenByAnother(players, *name, slot) ? kMessageNameTaken : kNoMessage;
}

// A freed place gets the defaults record, settings, statistics, partners and snapshots alike, so
// nothing of the player who held it is left for the next one.
StoreResult ResetRecord(const SettingsStore& store, int slot)
{
    // The whole properties image is read, patched in memory and written back with one Replace, and
    // only after Prepare has succeeded.
    const StoreResult prepared = store.Prepare();
    if (!prepared.Ok())
        return prepared;
    PropertiesImage image;
    if (StoreResult read = store.File().ReadAll(image); !read.Ok())
        return read;
    const auto defaults = std::span(image).subspan(RecordOffset(kDefaultsRecord), kPlayerRecordBytes);
    std::copy(defaults.begin(), defaults.end(),
              image.begin() + static_cast<std::ptrdiff_t>(RecordOffset(slot)));
    return store.File().Replace(image);
}

// Makes `slot` the player in use and reads his record.
StoreResult MakePlayerInUse(const SettingsStore& store, StoreMemory& memory, int slot)
{
    // The setting changes first and the record is read after, because the reload must read the
    // record of the player just made current.
    if (StoreResult changed = ChangeSetting(store, memory, SettingId::CurrentPlayer, slot); !changed.Ok())
        return changed;
    return ReloadStore(store, memory);
}

PasswordAnswer Refused(int message)
{
    PasswordAnswer answer;
    answer.message = message;
    // Only a wrong password clears the typed password; other refusals leave the fields for the
    // user to correct.
    answer.clearPassword = message == kMessageWrongPassword;
    return answer;
}

PasswordAnswer ChooseWithPassword(const SettingsStore& store, StoreMemory& memory, int slot)
{
    PasswordAnswer answer;
    answer.store = MakePlayerInUse(store, memory, slot);
    // Every flag follows the store result, so a failed switch keeps both the dialog and the table
    // open.
    answer.closeDialog = answer.closeTable = answer.store.Ok();
    answer.newDealNeeded = answer.confirmed = answer.store.Ok();
    return answer;
}

PasswordAnswer DeletePlayer(const SettingsStore& store, StoreMemory& memory, int slot)
{
    PasswordAnswer answer;
    // Taken before anything changes, to tell at the end whether a player other than the default
    // one was in use and a new deal is needed.
    const int previous = RecordInUse(memory.settings);
    StoreMemory changed = memory;
    // The slot is cleared in the copy, then its record is reset, the players compacted,
    // CurrentPlayer pointed at the default slot and the header written; each step runs only when
    // the one before succeeded.
    changed.players[static_cast<std::size_t>(slot)] = PlayerSlot{};
    answer.store = ResetRecord(store, slot);
    if (answer.store.Ok())
        answer.store = store.CompactPlayers(changed);
    if (answer.store.Ok())
        answer.store = ChangeSetting(store, changed, SettingId::CurrentPlayer, kDefaultPlayerSlot);
    if (answer.store.Ok())
        answer.store = store.WritePlayers(changed);
    // The settings and statistics in memory still belong to the player who was in use; reading
    // slot 0's record keeps them from being saved into it.
    if (answer.store.Ok())
        answer.store = ReloadStore(store, changed);
    if (!answer.store.Ok())
        return answer;
    // Memory takes the changed copy only here, so a failed step leaves the caller's memory as it
    // was.
    memory = std::move(changed);
    answer.closeDialog = answer.refillTable = true;
    // When the default player was already in use, the deleted player was not playing, so no new
    // deal is needed.
    answer.newDealNeeded = previous != kDefaultPlayerSlot;
    return answer;
}

PasswordAnswer RenamePlayer(const SettingsStore& store, StoreMemory& memory, int slot,
                            const PasswordEntry& entry)
{
    PasswordAnswer answer;
    PlayersHeader players = memory.players;
    // The dereference holds because CheckPasswordEntry has already shown through NameMessage that
    // the name encodes.
    players[static_cast<std::size_t>(slot)].name = *EncodeTextField(entry.name, kPlayerNameBytes);
    StoreMemory changed = memory;
    changed.players = players;
    answer.store = store.WritePlayers(changed);
    if (!answer.store.Ok())
        return answer;
    // Only the header changes; the slot's record and the settings stay as they were, so nothing is
    // reloaded and no new deal is needed.
    memory.players = players;
    answer.closeDialog = answer.refillTable = true;
    return answer;
}

// A new player goes on in the language and the window of the player who created him, not in the
// defaults' Russian at the smallest size. The window's size is the one in memory, which the window
// brings up to date before the players table opens.
StoreResult CarryInterfaceOver(const SettingsStore& store, StoreMemory& memory, const Settings& from)
{
    // The five settings are written one by one through ChangeSetting, and the first failure stops
    // the rest.
    for (const SettingId id : {SettingId::Language, SettingId::SizeWindowGame, SettingId::WindowWidth,
                               SettingId::WindowHeight, SettingId::WindowMaximized}) {
        if (StoreResult result = ChangeSetting(store, memory, id, GetSetting(from, id)); !result.Ok())
            return result;
    }
    return {};
}

PasswordAnswer CreatePlayer(const SettingsStore& store, StoreMemory& memory, const PasswordEntry& entry)
{
    PasswordAnswer answer;
    // CheckPasswordEntry has proved a free slot and an encodable name and password, so these
    // dereferences hold.
    const int slot = *FirstFreeSlot(memory.players);
    StoreMemory changed = memory;
    changed.players[static_cast<std::size_t>(slot)] = {true, *EncodeTextField(entry.name, kPlayerNameBytes),
                                                       *StoredPassword(entry.password), kNewPlayerIq};
    changed.settings.CurrentPlayer = static_cast<std::int16_t>(slot);
    answer.store = ResetRecord(store, slot);
    if (answer.store.Ok())
        answer.store = store.WritePlayers(changed);
    if (answer.store.Ok())
        answer.store = store.ResetStatistics(changed);
    // The new player is made current and his freshly reset record is read before
    // CarryInterfaceOver, so the carried values change his settings; they come from
    // memory.settings, which still holds the creator's.
    if (answer.store.Ok())
        answer.store = MakePlayerInUse(store, changed, slot);
    if (answer.store.Ok())
        answer.store = CarryInterfaceOver(store, changed, memory.settings);
    if (!answer.store.Ok())
        return answer;
    memory = std::move(changed);
    answer.closeDialog = answer.closeTable = true;
    answer.newDealNeeded = answer.confirmed = true;
    return answer;
}

}  // namespace

int PlayerRow::Number(int column) const
{
    // The name column and any unknown column give 0.
    switch (static_cast<PlayersColumn>(column)) {
        case PlayersColumn::Won:
            return won;
        case PlayersColumn::Lost:
            return lost;
        case PlayersColumn::Drawn:
            return drawn;
        case PlayersColumn::Games:
            return games;
        case PlayersColumn::Iq:
            return iq;
        default:
            return 0;
    }
}

StoreResult FillPlayersTable(const SettingsStore& store, const StoreMemory& memory,
                             std::vector<PlayerRow>& rows)
{
    const StoreResult prepared = store.Prepare();
    if (!prepared.Ok())
        return prepared;
    PropertiesImage image;
    if (StoreResult read = store.File().ReadAll(image); !read.Ok())
        return read;
    const int inUse = RecordInUse(memory.settings);
    std::vector<PlayerRow> filled;
    // Unused slots give no row, so a row's slot need not equal its index in rows.
    for (int slot = 0; slot < static_cast<int>(kPlayerSlotCount); ++slot) {
        const PlayerSlot& player = SlotOf(memory.players, slot);
        if (!player.used)
            continue;
        // Only the player in use takes his statistics from memory; every other used slot's
        // statistics are parsed from his record in the image read above.
        const StatisticsBlock statistics = slot == inUse
                                               ? memory.statistics
                                               : ParseStatistics(std::span<const std::uint8_t>(image).subspan(
                                                     RecordOffset(slot), kPlayerRecordBytes));
        PlayerRow row;
        row.slot = slot;
        row.name = Cp1251ToUtf8(player.name);
        for (GameId g = 0; g < static_cast<int>(kStatisticsGameCount); ++g) {
            // Only games marked summed in the catalogue count toward the totals.
            if (!GameRow(g).statistics.summed)
                continue;
            const GameCounters& counters = statistics[static_cast<std::size_t>(g)];
            row.won += counters[kResultWon];
            row.lost += counters[kResultLost];
            row.drawn += counters[kResultDrawn];
        }
        // Games is the sum of the three counts: 5 won, 3 lost and 1 drawn give 9.
        row.games = row.won + row.lost + row.drawn;
        row.iq = ShownIq(player.iq);
        filled.push_back(std::move(row));
    }
    // Rows are replaced only once every slot is filled; after a failed Prepare or read they keep
    // their old contents.
    rows = std::move(filled);
    return prepared;
}

void SortPlayersTable(std::vector<PlayerRow>& rows, int column)
{
    // Out-of-range columns also sort by slot; a number column sorts descending, and stable_sort
    // keeps ties in their previous order.
    if (column <= kNameColumn || column >= kPlayersColumns) {
        std::stable_sort(rows.begin(), rows.end(),
                         [](const PlayerRow& a, const PlayerRow& b) { return a.slot < b.slot; });
        return;
    }
    std::stable_sort(rows.begin(), rows.end(), [column](const PlayerRow& a, const PlayerRow& b) {
        return a.Number(column) > b.Number(column);
    });
}

TableAnswer ChoosePlayerRow(const SettingsStore& store, StoreMemory& memory, const TableSelection& selection,
                            bool confirmed)
{
    TableAnswer answer;
    const PlayerRow* row = SelectedPlayer(selection);
    if (row == nullptr) {
        answer.message = kMessageNoPlayerChosen;
        return answer;
    }
    const int inUse = RecordInUse(memory.settings);
    // Choosing the player already in use just closes the table when confirmed; unconfirmed, a
    // non-default player in use is asked for his password again.
    if (row->slot == inUse && confirmed) {
        answer.close = true;
        return answer;
    }
    if (row->slot != kDefaultPlayerSlot) {
        answer.openPassword = true;
        answer.mode = PasswordMode::ChoosePlayer;
        answer.slot = row->slot;
        return answer;
    }
    // The default player needs no password: the setting changes directly, and the record is
    // reloaded and a new deal asked for only when another player was in use.
    answer.store = ChangeSetting(store, memory, SettingId::CurrentPlayer, kDefaultPlayerSlot);
    if (answer.store.Ok() && inUse != kDefaultPlayerSlot) {
        answer.store = ReloadStore(store, memory);
        answer.newDealNeeded = answer.playerChanged = answer.confirmed = true;
    }
    answer.close = answer.store.Ok();
    return answer;
}

TableAnswer NewPlayerRequest(const StoreMemory& memory)
{
    TableAnswer answer;
    // Refused before the dialog opens when every slot is used; CheckPasswordEntry tests this again
    // when the entry arrives.
    if (!FirstFreeSlot(memory.players)) {
        answer.message = kMessageAllSlotsUsed;
        return answer;
    }
    answer.openPassword = true;
    answer.mode = PasswordMode::NewPlayer;
    return answer;
}

TableAnswer DeletePlayerRequest(const TableSelection& selection)
{
    TableAnswer answer;
    const PlayerRow* row = SelectedPlayer(selection);
    if (row == nullptr) {
        answer.message = kMessageNoPlayerChosen;
    } else if (row->slot == kDefaultPlayerSlot) {
        answer.message = kMessageDefaultPlayerStays;
    } else {
        answer.openPassword = true;
        answer.mode = PasswordMode::DeletePlayer;
        answer.slot = row->slot;
    }
    return answer;
}

TableAnswer RenamePlayerRequest(const TableSelection& selection)
{
    TableAnswer answer;
    const PlayerRow* row = SelectedPlayer(selection);
    if (row == nullptr) {
        answer.message = kMessageNoPlayerChosen;
        return answer;
    }
    answer.openPassword = true;
    answer.mode = PasswordMode::RenamePlayer;
    answer.slot = row->slot;
    return answer;
}

PasswordFields PasswordDialogFields(const PlayersHeader& players, PasswordMode mode, int slot)
{
    PasswordFields fields;
    switch (mode) {
        case PasswordMode::NewPlayer:
            break;
        case PasswordMode::DeletePlayer:
        case PasswordMode::ChoosePlayer:
            // Choosing and deleting ask only for the password, with no name field.
            fields.name = false;
            break;
        case PasswordMode::RenamePlayer:
            if (IsSlot(slot))
                fields.presetName = Cp1251ToUtf8(SlotOf(players, slot).name);
            // Renaming shows the current name and asks for a password only for a non-default slot,
            // matching the checks in CheckPasswordEntry.
            fields.password = slot != kDefaultPlayerSlot;
            break;
    }
    return fields;
}

int CheckPasswordEntry(const PlayersHeader& players, PasswordMode mode, int slot, const PasswordEntry& entry)
{
    switch (mode) {
        case PasswordMode::ChoosePlayer:
        case PasswordMode::DeletePlayer:
            // A slot out of range or freed since the dialog opened is refused before any password
            // is compared.
            if (!IsSlot(slot) || !SlotOf(players, slot).used)
                return kMessageNoPlayerChosen;
            if (mode == PasswordMode::DeletePlayer && slot == kDefaultPlayerSlot)
                return kMessageDefaultPlayerStays;
            return PasswordMessage(players, slot, entry.password);
        case PasswordMode::RenamePlayer:
            if (!IsSlot(slot) || !SlotOf(players, slot).used)
                return kMessageNoPlayerChosen;
            if (int message = NameMessage(players, slot, entry.name); message != kNoMessage)
                return message;
            // The default slot is renamed without a password.
            return slot == kDefaultPlayerSlot ? kNoMessage : PasswordMessage(players, slot, entry.password);
        case PasswordMode::NewPlayer: {
            const std::optional<int> free = FirstFreeSlot(players);
            if (!free)
                return kMessageAllSlotsUsed;
            if (TrimBlanks(entry.name).empty())
                return kMessageEmptyName;
            // Unlike PasswordMessage, a password of blanks is refused for a new player.
            if (TrimBlanks(entry.password).empty())
                return kMessageEmptyPassword;
            if (!EncodeTextField(entry.name, kPlayerNameBytes) || !StoredPassword(entry.password))
                return kMessageTextDoesNotFit;
            // The free slot is passed as the exception, but it is unused, so the name is checked
            // against every used slot.
            return NameMessage(players, *free, entry.name);
        }
    }
    // Reached only for a mode value outside the enumeration.
    return kMessageNoPlayerChosen;
}

PasswordAnswer ApplyPasswordEntry(const SettingsStore& store, StoreMemory& memory, PasswordMode mode,
                                  int slot, const PasswordEntry& entry)
{
    // The entry is checked again here, so every action below may rely on a valid slot, encodable
    // texts and a matching password.
    if (int message = CheckPasswordEntry(memory.players, mode, slot, entry); message != kNoMessage)
        return Refused(message);
    switch (mode) {
        case PasswordMode::ChoosePlayer:
            return ChooseWithPassword(store, memory, slot);
        case PasswordMode::DeletePlayer:
            return DeletePlayer(store, memory, slot);
        case PasswordMode::RenamePlayer:
            return RenamePlayer(store, memory, slot, entry);
        case PasswordMode::NewPlayer:
            return CreatePlayer(store, memory, entry);
    }
    return Refused(kMessageNoPlayerChosen);
}

bool StartupChoiceNeeded(const Settings& settings)
{
    return RecordInUse(settings) != kDefaultPlayerSlot;
}

StoreResult ChooseDefaultPlayerAtStart(const SettingsStore& store, StoreMemory& memory)
{
    // Switches to the default slot through the same path as choosing a player: change the setting,
    // then reload the record.
    return MakePlayerInUse(store, memory, kDefaultPlayerSlot);
}

}  // namespace karvolint
