#pragma once
// The settings store: everything the program remembers between runs, in properties.dat in the data
// folder. Every operation opens the file, runs the opening check, does exactly one thing and closes
// it again, so two copies of the program or a crash always leave a whole file behind.
//
// The operations read into and write from StoreMemory, the in-memory copy that the main window
// owns: the players header, the settings, statistics and partners of the player in use.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/persist/settings.h"
#include "core/persist/store_file.h"
#include "core/persist/store_layout.h"

namespace karvolint {

struct StoreMemory {
    PlayersHeader players;
    Settings settings;
    StatisticsBlock statistics{};
    PartnerList partners;
};

// One value that the repair replaced by its default.
struct RepairedValue {
    int record;
    int index;
    int oldValue;
};

struct RepairReport {
    StoreResult result;
    // The number of values replaced; language text 1194 is shown followed by it.
    int repaired = 0;
    std::vector<RepairedValue> values;
};

// The record every per-player operation uses: CurrentPlayer kept within the player slots, so that
// no value can make the defaults record (or a place past the end of the file) the live one.
int RecordInUse(const Settings& settings);

class SettingsStore {
public:
    explicit SettingsStore(std::filesystem::path dataFolder);

    const PropertiesFile& File() const { return file_; }

    // The opening check alone, for callers that only want the file to exist.
    StoreResult Prepare() const { return file_.Prepare(); }

    StoreResult WritePlayers(const StoreMemory& memory) const;
    StoreResult ReadPlayers(StoreMemory& memory) const;

    // Writes the low 16 bits of value as setting `index` of the player in use; setting 22
    // (CurrentPlayer) into all eleven records. Memory is not touched: the caller has set it.
    StoreResult WriteSetting(const StoreMemory& memory, int index, int value) const;
    StoreResult WriteSetting(const StoreMemory& memory, SettingId id, int value) const;
    // Reads the settings of the player in use. A stored CurrentPlayer outside 0..9 is clamped into
    // range and written back, since the next write would otherwise land outside the player records.
    StoreResult LoadSettings(StoreMemory& memory) const;
    // Checks every setting of the eleven records against its limits, puts the default in place of
    // each bad one and writes properties.log. A clean file is neither written nor logged. The
    // in-memory settings are not reloaded; the user is asked to restart.
    RepairReport RepairSettings(const StoreMemory& memory) const;

    // Gives the player in use the statistics of the defaults record, in the file and in memory.
    StoreResult ResetStatistics(StoreMemory& memory) const;
    StoreResult SaveStatistics(const StoreMemory& memory) const;
    // The statistics of the player in use and the players header (with his IQ) in one replacement
    // of the file, as a counted result needs them.
    StoreResult SaveStatisticsAndPlayers(const StoreMemory& memory) const;
    StoreResult LoadStatistics(StoreMemory& memory) const;
    // Closes the gap a deleted player left: every later slot moves down by one, in the file and in
    // memory. The header is not written; the caller runs WritePlayers.
    StoreResult CompactPlayers(StoreMemory& memory) const;
    // Sets the counters of one game to zero in memory and in the file.
    StoreResult ResetGameStatistics(StoreMemory& memory, int gameId) const;

    StoreResult WritePartners(const StoreMemory& memory) const;
    StoreResult ReadPartners(StoreMemory& memory) const;

    // The two snapshot slots of the player in use, as raw blocks that the saved-game format fills.
    StoreResult WriteSnapshotSlot(const StoreMemory& memory, SnapshotSlot slot,
                                  const SnapshotBytes& bytes) const;
    StoreResult ReadSnapshotSlot(const StoreMemory& memory, SnapshotSlot slot, SnapshotBytes& bytes) const;

private:
    // Reads the whole file, lets change() alter it and replaces the file with the result.
    template <typename Change>
    StoreResult RewriteFile(Change&& change) const;

    // Reads the record of the player in use and hands it to use() when the read succeeded.
    template <typename Use>
    StoreResult ReadRecordInUse(const Settings& settings, Use&& use) const;

    PropertiesFile file_;
};

// Sets a setting in memory and writes it through at once, as every single-setting writer does.
StoreResult ChangeSetting(const SettingsStore& store, StoreMemory& memory, SettingId id, int value);

// ReadPlayers, LoadSettings, LoadStatistics: after the settings dialog and a change of player.
StoreResult ReloadStore(const SettingsStore& store, StoreMemory& memory);

// The load at start: the header, the settings from record 0 (which bring the stored CurrentPlayer
// along), then the statistics and partners of that player. When the stored player is not slot 0
// he confirms himself in the players table, after which the caller runs ReloadStore.
StoreResult LoadAtStart(const SettingsStore& store, StoreMemory& memory);

// On the first run (FirstRunDone 0) chooses Russian when the English name of the interface
// language is exactly "Russian", else English, and stores the choice and FirstRunDone 1. Nothing
// happens on later runs.
StoreResult StoreFirstRunLanguage(const SettingsStore& store, StoreMemory& memory,
                                  std::string_view languageName);

// Brings settings older than version 711 up to date, in memory and in the file.
StoreResult UpgradeSettings(const SettingsStore& store, StoreMemory& memory);

// What the main window stores when it closes.
struct ClosingWindow {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool maximized = false;
    int gameId = 0;
    int gameVariant = 0;
    int extraPlayers = 0;
};

// Stores window bounds, maximized state, game, variant and number of players, in that order. The
// exit snapshot that follows when SaveGame is set belongs to the saved games.
StoreResult StoreAtClose(const SettingsStore& store, StoreMemory& memory, const ClosingWindow& window);

}  // namespace karvolint
