#pragma once
// The layout of properties.dat: a 256-byte players header and eleven player records, the last of
// which is the defaults record. These functions turn the bytes into the in-memory values and back,
// field by field; they do no file I/O.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/persist/settings.h"

namespace karvolint {

inline constexpr std::size_t kPlayerSlotCount = 10;
inline constexpr std::size_t kPlayerRecordCount = 11;
// The record that never belongs to a player: the template for an emptied slot and for a reset of
// statistics.
inline constexpr int kDefaultsRecord = 10;

inline constexpr std::size_t kPlayersHeaderBytes = 256;
inline constexpr std::size_t kPlayerRecordBytes = 15720;
inline constexpr std::size_t kAllRecordsBytes = kPlayerRecordCount * kPlayerRecordBytes;
inline constexpr std::size_t kPropertiesFileBytes = 173176;
static_assert(kPlayersHeaderBytes + kAllRecordsBytes == kPropertiesFileBytes);

// Players header.
inline constexpr std::size_t kUsedFlagsOffset = 0;
inline constexpr std::size_t kPlayerNamesOffset = 10;
inline constexpr std::size_t kPlayerNameBytes = 10;
inline constexpr std::size_t kPasswordsOffset = 110;
inline constexpr std::size_t kPasswordBytes = 6;
inline constexpr std::size_t kHeaderReservedOffset = 170;
inline constexpr std::size_t kIqOffset = 176;
static_assert(kPasswordsOffset == kPlayerNamesOffset + kPlayerSlotCount * kPlayerNameBytes);
static_assert(kHeaderReservedOffset == kPasswordsOffset + kPlayerSlotCount * kPasswordBytes);
static_assert(kIqOffset + kPlayerSlotCount * 8 == kPlayersHeaderBytes);

// Player record.
inline constexpr std::size_t kStatisticsGameCount = 100;
inline constexpr std::size_t kPartnerCount = 10;
inline constexpr std::size_t kPartnerNameBytes = 10;
inline constexpr std::size_t kPartnerAddressBytes = 15;
inline constexpr std::size_t kSnapshotSlotBytes = 7188;
inline constexpr std::size_t kSettingsOffset = 0;
inline constexpr std::size_t kStatisticsOffset = 452;
inline constexpr std::size_t kStatisticsBytes = kStatisticsGameCount * 3 * 2;
inline constexpr std::size_t kPartnerNamesOffset = 1052;
inline constexpr std::size_t kPartnerAddressesOffset = 1152;
inline constexpr std::size_t kRecordReservedOffset = 1302;
inline constexpr std::size_t kPartnerPortsOffset = 1304;
inline constexpr std::size_t kUndoSnapshotOffset = 1344;
inline constexpr std::size_t kRestartSnapshotOffset = 8532;
static_assert(kStatisticsOffset == kSettingsOffset + kSettingCount * 2);
static_assert(kPartnerNamesOffset == kStatisticsOffset + kStatisticsBytes);
static_assert(kPartnerAddressesOffset == kPartnerNamesOffset + kPartnerCount * kPartnerNameBytes);
static_assert(kRecordReservedOffset == kPartnerAddressesOffset + kPartnerCount * kPartnerAddressBytes);
static_assert(kUndoSnapshotOffset == kPartnerPortsOffset + kPartnerCount * 4);
static_assert(kRestartSnapshotOffset + kSnapshotSlotBytes == kPlayerRecordBytes);

inline constexpr double kNewPlayerIq = 100.0;
inline constexpr double kLargestIq = 999.0;
inline constexpr std::int32_t kDefaultPartnerPort = 21000;
inline constexpr std::int16_t kSpiderFreshCount = 500;

// Names, passwords and partner texts are kept as the Windows-1251 bytes of the file.
struct PlayerSlot {
    bool used = false;
    std::string name;
    std::string password;
    double iq = kNewPlayerIq;

    bool operator==(const PlayerSlot&) const = default;
};
using PlayersHeader = std::array<PlayerSlot, kPlayerSlotCount>;

// Counters of one game: [0] wins, [1] losses, [2] draws.
using GameCounters = std::array<std::int16_t, 3>;
using StatisticsBlock = std::array<GameCounters, kStatisticsGameCount>;

struct Partner {
    std::string name;
    std::string address;
    std::int32_t port = kDefaultPartnerPort;

    bool operator==(const Partner&) const = default;
};
using PartnerList = std::array<Partner, kPartnerCount>;

enum class SnapshotSlot { Undo, Restart };
using SnapshotBytes = std::array<std::uint8_t, kSnapshotSlotBytes>;

using PropertiesImage = std::vector<std::uint8_t>;

// The whole fresh file: slot 0 "Player", blank slots 1..9, IQ 100.0, every record the defaults.
PropertiesImage FreshPropertiesImage();

std::size_t RecordOffset(int record);

// Header <-> memory. The IQ read from a file is kept within 0..999 (100.0 for a value that is not
// a number), since the title and the status line turn it into an integer and an index.
PlayersHeader ParsePlayersHeader(std::span<const std::uint8_t> header);
// False when a name or password does not fit its field; the header is then left unchanged.
bool FormatPlayersHeader(const PlayersHeader& players, std::span<std::uint8_t> header);

// Parts of one record (a span of kPlayerRecordBytes).
SettingsBlock ParseSettingsBlock(std::span<const std::uint8_t> record);
void FormatSettingsBlock(const SettingsBlock& block, std::span<std::uint8_t> record);
StatisticsBlock ParseStatistics(std::span<const std::uint8_t> record);
void FormatStatistics(const StatisticsBlock& statistics, std::span<std::uint8_t> record);
PartnerList ParsePartners(std::span<const std::uint8_t> record);
// False when a partner's name or address does not fit its field; the record is then left unchanged.
bool FormatPartners(const PartnerList& partners, std::span<std::uint8_t> record);
std::size_t SnapshotOffset(SnapshotSlot slot);

// True when a name or password fits its field and the file can carry it: no zero byte inside and
// no longer than the field.
bool FitsTextField(const std::string& bytes, std::size_t width);

// The file's bytes for a name, password or partner text that the user typed (UTF-8), or nothing
// when the code page cannot carry it or it does not fit its field. Entry dialogs refuse such text
// instead of storing a mangled one.
std::optional<std::string> EncodeTextField(std::string_view utf8, std::size_t width);

}  // namespace karvolint
