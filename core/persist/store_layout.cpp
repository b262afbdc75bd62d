/*
 * Builds and parses the byte image of properties.dat. FreshPropertiesImage writes the header (slot
 * 0 used and named, the other slots blank, every IQ 100). It then writes one fresh record and
 * copies it to all eleven places. Each Parse/Format pair reads or writes one region of a header or
 * record span through ByteReader or ByteWriter at the layout's offsets. The Format functions that
 * take text check every field before writing, so a refused value leaves the span untouched.
 */
#include "core/persist/store_layout.h"

#include <algorithm>
#include <cmath>

#include "core/games/catalogue.h"
#include "core/persist/binio.h"
#include "core/text/cp1251.h"

namespace karvolint {

namespace {

constexpr const char* kFreshPlayerName = "Player";
constexpr std::uint8_t kBlank = ' ';

// Follows the record layout in order: 452 bytes of settings, 600 of counters, 100 of partner
// names, 150 of addresses, 2 reserved, 40 of ports and 14376 of snapshots, 15720 in all.
void WriteFreshRecord(std::span<std::uint8_t> record)
{
    ByteWriter w(record);
    for (const SettingInfo& info : kSettingTable)
        w.I16(info.defaultValue);
    for (std::size_t g = 0; g < kStatisticsGameCount; ++g) {
        // All three counters of a game start at that game's freshCounter, not at zero.
        const std::int16_t count = GameRow(static_cast<GameId>(g)).statistics.freshCounter;
        for (int k = 0; k < 3; ++k)
            w.I16(count);
    }
    w.Fill(kBlank, kPartnerCount * kPartnerNameBytes);
    w.Fill(kBlank, kPartnerCount * kPartnerAddressBytes);
    // Fills the 2 reserved bytes between offsets 1302 and 1304.
    w.Fill(0, kPartnerPortsOffset - kRecordReservedOffset);
    for (std::size_t p = 0; p < kPartnerCount; ++p)
        w.I32(kDefaultPartnerPort);
    w.Fill(0, 2 * kSnapshotSlotBytes);
}

double SaneIq(double iq)
{
    // Checked first because std::clamp passes a NaN through unchanged; -5 becomes 0, and infinity
    // becomes 999.
    if (std::isnan(iq))
        return kNewPlayerIq;
    return std::clamp(iq, 0.0, kLargestIq);
}

}  // namespace

std::size_t RecordOffset(int record)
{
    // Record 10, the defaults record, starts at 256 + 10 × 15720 = 157456.
    return kPlayersHeaderBytes + kPlayerRecordBytes * static_cast<std::size_t>(record);
}

PropertiesImage FreshPropertiesImage()
{
    PropertiesImage image(kPropertiesFileBytes, 0);
    ByteWriter header{std::span(image).first(kPlayersHeaderBytes)};
    // Slot 0 gets used flag 1 and slots 1 to 9 get 0.
    header.U8(1);
    header.Fill(0, kPlayerSlotCount - 1);
    header.FixedText(kFreshPlayerName, kPlayerNameBytes);
    header.Fill(kBlank, (kPlayerSlotCount - 1) * kPlayerNameBytes);
    header.Fill(kBlank, kPlayerSlotCount * kPasswordBytes);
    // Zeroes the 6 reserved bytes from 170 to 176.
    header.Fill(0, kIqOffset - kHeaderReservedOffset);
    for (std::size_t k = 0; k < kPlayerSlotCount; ++k)
        header.F64(kNewPlayerIq);

    const auto records = std::span(image).subspan(kPlayersHeaderBytes);
    WriteFreshRecord(records.first(kPlayerRecordBytes));
    // Copies record 0 to records 1 through 10, the defaults record included.
    for (std::size_t r = 1; r < kPlayerRecordCount; ++r) {
        std::copy_n(records.begin(), kPlayerRecordBytes, records.begin() + r * kPlayerRecordBytes);
    }
    return image;
}

PlayersHeader ParsePlayersHeader(std::span<const std::uint8_t> header)
{
    PlayersHeader players;
    ByteReader r(header);
    for (PlayerSlot& slot : players)
        slot.used = r.U8() != 0;
    for (PlayerSlot& slot : players)
        slot.name = r.FixedText(kPlayerNameBytes);
    for (PlayerSlot& slot : players)
        slot.password = r.FixedText(kPasswordBytes);
    // Skips the 6 reserved bytes to reach the IQ values at 176.
    r.Seek(kIqOffset);
    for (PlayerSlot& slot : players)
        slot.iq = SaneIq(r.F64());
    return players;
}

bool FitsTextField(const std::string& bytes, std::size_t width)
{
    // With width 10, a 10-byte name fits and an 11-byte one does not; an embedded zero byte is
    // refused even within the width.
    return bytes.size() <= width && bytes.find('\0') == std::string::npos;
}

std::optional<std::string> EncodeTextField(std::string_view utf8, std::size_t width)
{
    std::optional<std::string> bytes = Utf8ToCp1251(utf8);
    // The width is checked after conversion, so it counts Windows-1251 bytes: 'Иван' is 8 bytes in
    // UTF-8 but 4 in the file.
    if (!bytes || !FitsTextField(*bytes, width))
        return std::nullopt;
    return bytes;
}

bool FormatPlayersHeader(const PlayersHeader& players, std::span<std::uint8_t> header)
{
    for (const PlayerSlot& slot : players) {
        // Every slot is checked before any byte is written.
        if (!FitsTextField(slot.name, kPlayerNameBytes) || !FitsTextField(slot.password, kPasswordBytes)) {
            return false;
        }
    }
    ByteWriter w(header);
    for (const PlayerSlot& slot : players)
        w.U8(slot.used ? 1 : 0);
    for (const PlayerSlot& slot : players)
        w.FixedText(slot.name, kPlayerNameBytes);
    for (const PlayerSlot& slot : players)
        w.FixedText(slot.password, kPasswordBytes);
    w.Fill(0, kIqOffset - kHeaderReservedOffset);
    for (const PlayerSlot& slot : players)
        w.F64(slot.iq);
    return w.Ok();
}

SettingsBlock ParseSettingsBlock(std::span<const std::uint8_t> record)
{
    SettingsBlock block{};
    ByteReader r(record, kSettingsOffset);
    for (std::int16_t& value : block)
        value = r.I16();
    return block;
}

void FormatSettingsBlock(const SettingsBlock& block, std::span<std::uint8_t> record)
{
    ByteWriter w(record, kSettingsOffset);
    for (const std::int16_t value : block)
        w.I16(value);
}

StatisticsBlock ParseStatistics(std::span<const std::uint8_t> record)
{
    StatisticsBlock statistics{};
    // Game g's counters start at 452 + 6g, so game 2 starts at 464.
    ByteReader r(record, kStatisticsOffset);
    for (GameCounters& counters : statistics) {
        for (std::int16_t& value : counters)
            value = r.I16();
    }
    return statistics;
}

void FormatStatistics(const StatisticsBlock& statistics, std::span<std::uint8_t> record)
{
    ByteWriter w(record, kStatisticsOffset);
    for (const GameCounters& counters : statistics) {
        for (const std::int16_t value : counters)
            w.I16(value);
    }
}

PartnerList ParsePartners(std::span<const std::uint8_t> record)
{
    PartnerList partners;
    ByteReader r(record, kPartnerNamesOffset);
    for (Partner& partner : partners)
        partner.name = r.FixedText(kPartnerNameBytes);
    for (Partner& partner : partners)
        partner.address = r.FixedText(kPartnerAddressBytes);
    // Skips the reserved bytes at 1302 to reach the ports at 1304.
    r.Seek(kPartnerPortsOffset);
    for (Partner& partner : partners)
        partner.port = r.I32();
    return partners;
}

bool FormatPartners(const PartnerList& partners, std::span<std::uint8_t> record)
{
    // Every partner is checked before any byte is written.
    for (const Partner& partner : partners) {
        if (!FitsTextField(partner.name, kPartnerNameBytes) ||
            !FitsTextField(partner.address, kPartnerAddressBytes)) {
            return false;
        }
    }
    ByteWriter w(record, kPartnerNamesOffset);
    for (const Partner& partner : partners)
        w.FixedText(partner.name, kPartnerNameBytes);
    for (const Partner& partner : partners)
        w.FixedText(partner.address, kPartnerAddressBytes);
    w.Seek(kPartnerPortsOffset);
    for (const Partner& partner : partners)
        w.I32(partner.port);
    return w.Ok();
}

std::size_t SnapshotOffset(SnapshotSlot slot)
{
    // Undo gives offset 1344; any other slot gives 8532.
    return slot == SnapshotSlot::Undo ? kUndoSnapshotOffset : kRestartSnapshotOffset;
}

}  // namespace karvolint
