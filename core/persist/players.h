#pragma once
// The players who share the program: the players table (choose, add, rename, delete a player) and
// the password dialog in its four modes. The dialogs of the window only show what these functions
// decide: a message number for the user, or the change they have made to the store.

#include <string>
#include <vector>

#include "core/persist/store.h"

namespace karvolint {

// Message numbers of the message box (text 505 + n).
inline constexpr int kNoMessage = -1;
inline constexpr int kMessageEmptyName = 14;
inline constexpr int kMessageEmptyPassword = 17;
inline constexpr int kMessageNoPlayerChosen = 18;
inline constexpr int kMessageWrongPassword = 19;
inline constexpr int kMessageAllSlotsUsed = 20;
// A name or password holds a character the file cannot store, or is too long for its field.
inline constexpr int kMessageTextDoesNotFit = 21;
inline constexpr int kMessageDefaultPlayerStays = 31;
inline constexpr int kMessageNameTaken = 32;

inline constexpr int kDefaultPlayerSlot = 0;

// The columns of the players table, as the header buttons number them.
enum class PlayersColumn { Name = 0, Won = 1, Lost = 2, Drawn = 3, Games = 4, Iq = 5 };
inline constexpr int kPlayersColumns = 6;

// One row of the players table: a used slot with its statistics summed over the games.
struct PlayerRow {
    int slot = 0;
    // UTF-8, for showing.
    std::string name;
    int won = 0;
    int lost = 0;
    int drawn = 0;
    int games = 0;
    int iq = 0;

    // The number shown in column `column` (1..5); 0 for the name column.
    int Number(int column) const;
};

// The used slots in slot order, their counters summed over the games 0..88. The statistics of the
// player in use come from memory, the others' from the file.
StoreResult FillPlayersTable(const SettingsStore& store, const StoreMemory& memory,
                             std::vector<PlayerRow>& rows);

// Sorts by column `column`, largest first, equal rows keeping their order; column 0 (or a number
// outside 1..5) gives slot order.
void SortPlayersTable(std::vector<PlayerRow>& rows, int column);

enum class PasswordMode { NewPlayer = 0, DeletePlayer = 1, RenamePlayer = 2, ChoosePlayer = 3 };

// What a button of the players table leads to.
struct TableAnswer {
    int message = kNoMessage;
    // Open the password dialog in `mode` for `slot`.
    bool openPassword = false;
    PasswordMode mode = PasswordMode::ChoosePlayer;
    int slot = kDefaultPlayerSlot;
    // Close the players table.
    bool close = false;
    bool newDealNeeded = false;
    // The player in use has confirmed himself.
    bool confirmed = false;
    // The store was changed: reload captions and the status line.
    bool playerChanged = false;
    StoreResult store;
};

// The selected cell: the row's slot (or nullptr for an empty row) and its column.
struct TableSelection {
    const PlayerRow* row = nullptr;
    int column = 0;
};

// "OK" or a double click: choose the selected player. Slot 0 is chosen at once; any other slot
// asks for the password.
TableAnswer ChoosePlayerRow(const SettingsStore& store, StoreMemory& memory, const TableSelection& selection,
                            bool confirmed);
// "Новый".
TableAnswer NewPlayerRequest(const StoreMemory& memory);
// "Удалить".
TableAnswer DeletePlayerRequest(const TableSelection& selection);
// "Изменить".
TableAnswer RenamePlayerRequest(const TableSelection& selection);

// Which fields the password dialog shows, and the name it starts with (UTF-8).
struct PasswordFields {
    bool name = true;
    bool password = true;
    std::string presetName;
};
PasswordFields PasswordDialogFields(const PlayersHeader& players, PasswordMode mode, int slot);

// What the user typed, as UTF-8.
struct PasswordEntry {
    std::string name;
    std::string password;
};

struct PasswordAnswer {
    int message = kNoMessage;
    // A wrong password is taken out of the field.
    bool clearPassword = false;
    bool closeDialog = false;
    // The players table closes too (a player was chosen or created).
    bool closeTable = false;
    bool refillTable = false;
    bool newDealNeeded = false;
    bool confirmed = false;
    StoreResult store;
};

// The message the entry gets, or kNoMessage when it is accepted. Changes nothing.
int CheckPasswordEntry(const PlayersHeader& players, PasswordMode mode, int slot, const PasswordEntry& entry);

// The password dialog's "OK": checks the entry and, when it is accepted, makes the change in memory
// and in the store.
PasswordAnswer ApplyPasswordEntry(const SettingsStore& store, StoreMemory& memory, PasswordMode mode,
                                  int slot, const PasswordEntry& entry);

// At start, when the stored player is not slot 0, he must confirm himself in the players table.
bool StartupChoiceNeeded(const Settings& settings);
// Closing that table without a choice makes slot 0 the player in use; a new deal follows.
StoreResult ChooseDefaultPlayerAtStart(const SettingsStore& store, StoreMemory& memory);

}  // namespace karvolint
