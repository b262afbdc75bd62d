/*
 * Maps the parts of StoreMemory onto the properties file: a players header at the start, then one
 * record per slot holding settings, statistics, partners and snapshot slots. Most writes go
 * through RewriteFile, which reads the whole file into an image, changes it and replaces the file
 * in one step; only a single setting other than CurrentPlayer is written in place. Reads call
 * Prepare and then read one range. The record is always chosen by RecordInUse(memory.settings), so
 * settings must be loaded before statistics, partners or snapshots are touched.
 */
#include "core/persist/store.h"

#include <algorithm>
#include <array>

#include "core/persist/binio.h"

namespace karvolint {

namespace {

constexpr int kCurrentPlayerIndex = static_cast<int>(SettingId::CurrentPlayer);

StoreResult BadArgument(std::string message)
{
    return {StoreError::BadArgument, false, std::move(message), {}};
}

// Keeps only the low 16 bits, wrapping rather than clamping: 70000 is stored as 4464.
std::int16_t Low16(int value)
{
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(value & 0xFFFF));
}

bool IsPlayerSlot(int value)
{
    return value >= 0 && value < static_cast<int>(kPlayerSlotCount);
}

std::size_t SettingOffset(int record, int index)
{
    // Each setting takes two bytes from the record's settings area.
    return RecordOffset(record) + kSettingsOffset + 2 * static_cast<std::size_t>(index);
}

std::span<std::uint8_t> RecordOf(PropertiesImage& image, int record)
{
    return std::span(image).subspan(RecordOffset(record), kPlayerRecordBytes);
}

void WriteInEveryRecord(PropertiesImage& image, int index, std::int16_t value)
{
    for (int r = 0; r < static_cast<int>(kPlayerRecordCount); ++r) {
        ByteWriter(image, SettingOffset(r, index)).I16(value);
    }
}

}  // namespace

int RecordInUse(const Settings& settings)
{
    // A damaged CurrentPlayer still names a real record: 12 reads slot 9 when there are ten slots.
    return std::clamp<int>(settings.CurrentPlayer, 0, static_cast<int>(kPlayerSlotCount) - 1);
}

SettingsStore::SettingsStore(std::filesystem::path dataFolder) : file_(std::move(dataFolder)) {}

template <typename Change>
StoreResult SettingsStore::RewriteFile(Change&& change) const
{
    // If the read fails, `change` never runs and the file stays as it was.
    const StoreResult prepared = file_.Prepare();
    if (!prepared.Ok())
        return prepared;
    PropertiesImage image;
    if (StoreResult read = file_.ReadAll(image); !read.Ok())
        return WithNews(prepared, read);
    change(image);
    return WithNews(prepared, file_.Replace(image));
}

template <typename Use>
StoreResult SettingsStore::ReadRecordInUse(const Settings& settings, Use&& use) const
{
    const StoreResult prepared = file_.Prepare();
    if (!prepared.Ok())
        return prepared;
    // `use` runs only after a full read of the record, and its result replaces the read's.
    std::vector<std::uint8_t> record(kPlayerRecordBytes);
    StoreResult read = file_.Read(RecordOffset(RecordInUse(settings)), record);
    if (read.Ok())
        read = use(std::span<const std::uint8_t>(record));
    return WithNews(prepared, read);
}

StoreResult SettingsStore::WritePlayers(const StoreMemory& memory) const
{
    std::array<std::uint8_t, kPlayersHeaderBytes> header{};
    // Formatting first means that a name that does not fit fails before the file is opened.
    if (!FormatPlayersHeader(memory.players, header)) {
        return BadArgument("a player name or password does not fit its field");
    }
    return RewriteFile(
        [&](PropertiesImage& image) { std::copy(header.begin(), header.end(), image.begin()); });
}

StoreResult SettingsStore::ReadPlayers(StoreMemory& memory) const
{
    const StoreResult prepared = file_.Prepare();
    if (!prepared.Ok())
        return prepared;
    std::array<std::uint8_t, kPlayersHeaderBytes> header{};
    const StoreResult read = file_.Read(0, header);
    // memory.players changes only after a successful read.
    if (read.Ok())
        memory.players = ParsePlayersHeader(header);
    return WithNews(prepared, read);
}

StoreResult SettingsStore::WriteSetting(const StoreMemory& memory, int index, int value) const
{
    if (index < 0 || index >= kSettingCount)
        return BadArgument("no setting has index " + std::to_string(index));
    const std::int16_t stored = Low16(value);
    // The check follows truncation, so 65537 is accepted as slot 1.
    if (index == kCurrentPlayerIndex && !IsPlayerSlot(stored)) {
        return BadArgument("CurrentPlayer must be a player slot 0..9");
    }
    if (index == kCurrentPlayerIndex) {
        // Eleven writes in place could be cut short between records and leave them disagreeing on
        // the player in use; the whole file is replaced at once instead.
        return RewriteFile([&](PropertiesImage& image) { WriteInEveryRecord(image, index, stored); });
    }
    const StoreResult prepared = file_.Prepare();
    if (!prepared.Ok())
        return prepared;
    std::array<std::uint8_t, 2> bytes{};
    ByteWriter(bytes).I16(stored);
    // Other settings go only into the current player's record, located through memory.settings,
    // not through the value being written.
    return WithNews(prepared, file_.WriteInPlace(SettingOffset(RecordInUse(memory.settings), index), bytes));
}

StoreResult SettingsStore::WriteSetting(const StoreMemory& memory, SettingId id, int value) const
{
    return WriteSetting(memory, static_cast<int>(id), value);
}

StoreResult SettingsStore::LoadSettings(StoreMemory& memory) const
{
    return ReadRecordInUse(memory.settings, [&](std::span<const std::uint8_t> record) -> StoreResult {
        SettingsBlock block = ParseSettingsBlock(record);
        const std::int16_t storedPlayer = block[kCurrentPlayerIndex];
        // The record was read through the CurrentPlayer already in memory; a stored value outside
        // the slots is clamped and written to every record.
        if (!IsPlayerSlot(storedPlayer)) {
            const auto clamped = static_cast<std::int16_t>(
                std::clamp<int>(storedPlayer, 0, static_cast<int>(kPlayerSlotCount) - 1));
            block[kCurrentPlayerIndex] = clamped;
            StoreResult repaired = RewriteFile(
                [&](PropertiesImage& image) { WriteInEveryRecord(image, kCurrentPlayerIndex, clamped); });
            // If the repair fails, memory.settings keeps its old values.
            if (!repaired.Ok())
                return repaired;
        }
        memory.settings = FromBlock(block);
        return {};
    });
}

StoreResult SettingsStore::ResetStatistics(StoreMemory& memory) const
{
    const int record = RecordInUse(memory.settings);
    StatisticsBlock defaults{};
    const StoreResult result = RewriteFile([&](PropertiesImage& image) {
        // The reset copies the statistics of the defaults record into the player's own record.
        defaults = ParseStatistics(RecordOf(image, kDefaultsRecord));
        FormatStatistics(defaults, RecordOf(image, record));
    });
    // The counters in memory follow the file, or the next save of the statistics would write the
    // old values back.
    if (result.Ok())
        memory.statistics = defaults;
    return result;
}

StoreResult SettingsStore::SaveStatistics(const StoreMemory& memory) const
{
    const int record = RecordInUse(memory.settings);
    return RewriteFile(
        [&](PropertiesImage& image) { FormatStatistics(memory.statistics, RecordOf(image, record)); });
}

StoreResult SettingsStore::SaveStatisticsAndPlayers(const StoreMemory& memory) const
{
    std::array<std::uint8_t, kPlayersHeaderBytes> header{};
    if (!FormatPlayersHeader(memory.players, header))
        return BadArgument("a player name or password does not fit its field");
    const int record = RecordInUse(memory.settings);
    // The header and the statistics travel in one replacement, so both are stored or neither is.
    return RewriteFile([&](PropertiesImage& image) {
        std::copy(header.begin(), header.end(), image.begin());
        FormatStatistics(memory.statistics, RecordOf(image, record));
    });
}

StoreResult SettingsStore::LoadStatistics(StoreMemory& memory) const
{
    return ReadRecordInUse(memory.settings, [&](std::span<const std::uint8_t> record) {
        memory.statistics = ParseStatistics(record);
        return StoreResult{};
    });
}

StoreResult SettingsStore::CompactPlayers(StoreMemory& memory) const
{
    // The slots are changed in a copy and given to memory only when the file replacement succeeds.
    PlayersHeader players = memory.players;
    const StoreResult result = RewriteFile([&](PropertiesImage& image) {
        const auto defaults = RecordOf(image, kDefaultsRecord);
        // The pass runs once upward: each unused slot takes the record and header entry of the
        // slot after it, and that slot becomes defaults.
        for (std::size_t d = 0; d + 1 < kPlayerSlotCount; ++d) {
            if (players[d].used)
                continue;
            const auto next = RecordOf(image, static_cast<int>(d + 1));
            std::copy(next.begin(), next.end(), RecordOf(image, static_cast<int>(d)).begin());
            std::copy(defaults.begin(), defaults.end(), next.begin());
            players[d] = players[d + 1];
            players[d + 1] = PlayerSlot{};
        }
    });
    if (result.Ok())
        memory.players = players;
    return result;
}

StoreResult SettingsStore::ResetGameStatistics(StoreMemory& memory, int gameId) const
{
    // Unlike GameIndex's clamping, an id outside the block is refused here.
    if (gameId < 0 || gameId >= static_cast<int>(kStatisticsGameCount)) {
        return BadArgument("no statistics for game " + std::to_string(gameId));
    }
    // The counters are zeroed in a copy, so a failed rewrite leaves memory unchanged.
    StatisticsBlock statistics = memory.statistics;
    statistics[static_cast<std::size_t>(gameId)] = GameCounters{};
    const int record = RecordInUse(memory.settings);
    const StoreResult result =
        RewriteFile([&](PropertiesImage& image) { FormatStatistics(statistics, RecordOf(image, record)); });
    if (result.Ok())
        memory.statistics = statistics;
    return result;
}

StoreResult SettingsStore::WritePartners(const StoreMemory& memory) const
{
    std::vector<std::uint8_t> scratch(kPlayerRecordBytes);
    // The partners are formatted into scratch space first, so a value that does not fit is refused
    // before the file is touched.
    if (!FormatPartners(memory.partners, scratch)) {
        return BadArgument("a partner name or address does not fit its field");
    }
    const int record = RecordInUse(memory.settings);
    return RewriteFile(
        [&](PropertiesImage& image) { FormatPartners(memory.partners, RecordOf(image, record)); });
}

StoreResult SettingsStore::ReadPartners(StoreMemory& memory) const
{
    return ReadRecordInUse(memory.settings, [&](std::span<const std::uint8_t> record) {
        memory.partners = ParsePartners(record);
        return StoreResult{};
    });
}

StoreResult SettingsStore::WriteSnapshotSlot(const StoreMemory& memory, SnapshotSlot slot,
                                             const SnapshotBytes& bytes) const
{
    // A slot lies at the snapshot offset within the current player's record; its size is fixed by
    // SnapshotBytes.
    const std::size_t offset = RecordOffset(RecordInUse(memory.settings)) + SnapshotOffset(slot);
    return RewriteFile(
        [&](PropertiesImage& image) { std::copy(bytes.begin(), bytes.end(), image.begin() + offset); });
}

StoreResult SettingsStore::ReadSnapshotSlot(const StoreMemory& memory, SnapshotSlot slot,
                                            SnapshotBytes& bytes) const
{
    const StoreResult prepared = file_.Prepare();
    if (!prepared.Ok())
        return prepared;
    // Reading into a local copy leaves the caller's bytes untouched when the read fails.
    SnapshotBytes read{};
    const StoreResult result =
        file_.Read(RecordOffset(RecordInUse(memory.settings)) + SnapshotOffset(slot), read);
    if (result.Ok())
        bytes = read;
    return WithNews(prepared, result);
}

}  // namespace karvolint
