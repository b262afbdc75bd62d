/*
 * Tests the byte layout of properties.dat and how SettingsStore reads and writes it. Covered are
 * the fresh image, the exact offsets each write touches, refusal of bad arguments, replacement of
 * damaged files with rotated .bad copies, repair of bad setting values with a log, and round trips
 * of statistics, players, partners and snapshot slots. The helpers read and write the file as raw
 * bytes and patch single 16-bit values, so tests can damage the file behind the store's back and
 * then see what it does. StoreTest only sets the folder, one level below a temporary root, while
 * FreshStoreTest also calls Prepare so a fresh file exists.
 */
#include "core/persist/store.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/persist/binio.h"

namespace karvolint {
namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::int16_t I16At(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    // ByteReader is little-endian, as the fresh file shows: version 720 (0x02D0) is stored as the
    // bytes D0 02.
    return ByteReader(bytes, offset).I16();
}

std::size_t SettingAtOffset(int record, SettingId id)
{
    // Every setting is two bytes at its index within a record.
    return RecordOffset(record) + 2 * static_cast<std::size_t>(id);
}

// The offsets where two images differ.
std::vector<std::size_t> Differences(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b)
{
    // Only the shared length is compared, so a change of size alone yields no offsets.
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i])
            offsets.push_back(i);
    }
    return offsets;
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "karvolint-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        // The store folder sits one level below the root and does not exist yet, which lets tests
        // check that it is created.
        folder_ = root_ / "Karvolint 7.2";
        store_ = SettingsStore(folder_);
    }
    void TearDown() override { fs::remove_all(root_); }

    fs::path DataPath() const { return folder_ / "properties.dat"; }
    std::vector<std::uint8_t> FileBytes() const { return ReadBytes(DataPath()); }
    // Rewrites the whole file with one 16-bit value changed, bypassing the store.
    void PokeI16(std::size_t offset, int value)
    {
        std::vector<std::uint8_t> bytes = FileBytes();
        ByteWriter(bytes, offset).I16(static_cast<std::int16_t>(value));
        WriteBytes(DataPath(), bytes);
    }

    fs::path root_;
    fs::path folder_;
    SettingsStore store_{fs::path()};
    StoreMemory memory_;
};

// Starts from a fresh file in a fresh folder.
class FreshStoreTest : public StoreTest {
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        ASSERT_TRUE(store_.Prepare().Ok());
    }
};

TEST_F(FreshStoreTest, FreshFileHasTheDocumentedBytes)
{
    const std::vector<std::uint8_t> bytes = FileBytes();
    // 173176 is a 256-byte header plus 11 records of 15720 bytes.
    ASSERT_EQ(bytes.size(), 173176u);

    // Header: ten used flags with only slot 0 set, then ten names of 10 bytes (slot 0 "Player"
    // padded with NULs, the rest spaces), ten passwords of 6 spaces, 6 zero bytes, and ten doubles
    // from 176, each holding 100.0.
    const std::vector<std::uint8_t> used(bytes.begin(), bytes.begin() + 10);
    EXPECT_EQ(used, (std::vector<std::uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(std::string(bytes.begin() + 10, bytes.begin() + 17), std::string("Player\0", 7));
    EXPECT_EQ(std::string(bytes.begin() + 20, bytes.begin() + 110), std::string(90, ' '));
    EXPECT_EQ(std::string(bytes.begin() + 110, bytes.begin() + 170), std::string(60, ' '));
    EXPECT_EQ(std::string(bytes.begin() + 170, bytes.begin() + 176), std::string(6, '\0'));
    const std::vector<std::uint8_t> iq100 = {0, 0, 0, 0, 0, 0, 0x59, 0x40};
    for (std::size_t k = 0; k < 10; ++k) {
        EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 176 + 8 * k, bytes.begin() + 184 + 8 * k), iq100);
    }

    for (const SettingInfo& info : kSettingTable) {
        EXPECT_EQ(I16At(bytes, 256 + 2 * static_cast<std::size_t>(info.index)), info.defaultValue)
            << info.name;
    }
    EXPECT_EQ(bytes[256], 0xD0);  // SettingsVersion 720
    EXPECT_EQ(bytes[257], 0x02);
    // Statistics start 452 bytes into a record: 100 games with three 2-byte counters each. Game 89
    // holds 500s.
    for (std::size_t g = 0; g < 100; ++g) {
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(I16At(bytes, 256 + 452 + 6 * g + 2 * k), g == 89 ? 500 : 0) << "game " << g;
        }
    }
    // 250 spaces hold the partners' names and addresses, 10 × (10 + 15) bytes. After two zero
    // bytes come ten 32-bit ports of 21000 at 1304, then zeros to the record's end.
    EXPECT_EQ(std::string(bytes.begin() + 256 + 1052, bytes.begin() + 256 + 1302), std::string(250, ' '));
    EXPECT_EQ(bytes[256 + 1302], 0);
    EXPECT_EQ(bytes[256 + 1303], 0);
    for (std::size_t p = 0; p < 10; ++p) {
        EXPECT_EQ(ByteReader(bytes, 256 + 1304 + 4 * p).I32(), 21000);
    }
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 256 + 1304, bytes.begin() + 256 + 1308),
              (std::vector<std::uint8_t>{0x08, 0x52, 0, 0}));
    EXPECT_TRUE(
        std::all_of(bytes.begin() + 256 + 1344, bytes.begin() + 256 + 15720, [](auto b) { return b == 0; }));

    // Records 1 to 10 start as byte copies of record 0.
    for (std::size_t r = 1; r <= 10; ++r) {
        EXPECT_TRUE(
            std::equal(bytes.begin() + 256, bytes.begin() + 256 + 15720, bytes.begin() + 256 + 15720 * r))
            << "record " << r;
    }
}

TEST_F(FreshStoreTest, FreshFileLoadsAsTheDefaults)
{
    ASSERT_TRUE(LoadAtStart(store_, memory_).Ok());
    EXPECT_EQ(memory_.settings, Settings{});
    EXPECT_TRUE(memory_.players[0].used);
    EXPECT_EQ(memory_.players[0].name, "Player");
    EXPECT_EQ(memory_.players[3].name, std::string(10, ' '));
    EXPECT_EQ(memory_.players[3].password, std::string(6, ' '));
    for (const PlayerSlot& slot : memory_.players)
        EXPECT_EQ(slot.iq, 100.0);
    EXPECT_EQ(memory_.statistics[89], (GameCounters{500, 500, 500}));
    ASSERT_TRUE(store_.ReadPartners(memory_).Ok());
    EXPECT_EQ(memory_.partners[9], (Partner{std::string(10, ' '), std::string(15, ' '), 21000}));
}

TEST_F(FreshStoreTest, CurrentPlayerIsWrittenIntoAllElevenRecordsAndNothingElse)
{
    const std::vector<std::uint8_t> before = FileBytes();
    // CurrentPlayer is stored in all eleven records. 3 changes only the low byte, so each record
    // differs in exactly one byte.
    ASSERT_TRUE(store_.WriteSetting(memory_, SettingId::CurrentPlayer, 3).Ok());
    const std::vector<std::uint8_t> after = FileBytes();
    std::vector<std::size_t> expected;
    for (int r = 0; r <= 10; ++r)
        expected.push_back(SettingAtOffset(r, SettingId::CurrentPlayer));
    EXPECT_EQ(Differences(before, after), expected);
    EXPECT_EQ(I16At(after, SettingAtOffset(10, SettingId::CurrentPlayer)), 3);
}

TEST_F(FreshStoreTest, OtherSettingsTouchTwoBytesOfThePlayersRecord)
{
    memory_.settings.CurrentPlayer = 4;
    const std::vector<std::uint8_t> before = FileBytes();
    // Other settings go only into the record of memory's CurrentPlayer, here 4. 0x1234 changes
    // both bytes.
    ASSERT_TRUE(store_.WriteSetting(memory_, SettingId::WindowWidth, 0x1234).Ok());
    const std::vector<std::uint8_t> after = FileBytes();
    const std::size_t offset = SettingAtOffset(4, SettingId::WindowWidth);
    EXPECT_EQ(Differences(before, after), (std::vector<std::size_t>{offset, offset + 1}));
    EXPECT_EQ(I16At(after, offset), 0x1234);

    ASSERT_TRUE(store_.WriteSetting(memory_, SettingId::ShufflePasses, 70000).Ok());
    // 70000 does not fit 16 bits and is stored as its low 16 bits, 70000 − 65536 = 4464.
    EXPECT_EQ(I16At(FileBytes(), SettingAtOffset(4, SettingId::ShufflePasses)), 4464);
}

TEST_F(FreshStoreTest, BadWritesAreRefusedAndChangeNothing)
{
    const std::vector<std::uint8_t> before = FileBytes();
    // Refused: indices 226 and −1, CurrentPlayer 10 (the defaults record), an 11-byte name, and a
    // 16-byte address for a 15-byte field. ChangeSetting also keeps memory's old value, and the
    // file must not change at all.
    EXPECT_EQ(store_.WriteSetting(memory_, 226, 1).error, StoreError::BadArgument);
    EXPECT_EQ(store_.WriteSetting(memory_, -1, 1).error, StoreError::BadArgument);
    EXPECT_EQ(store_.WriteSetting(memory_, SettingId::CurrentPlayer, 10).error, StoreError::BadArgument);
    EXPECT_EQ(ChangeSetting(store_, memory_, SettingId::CurrentPlayer, -1).error, StoreError::BadArgument);
    EXPECT_EQ(memory_.settings.CurrentPlayer, 0);
    memory_.players[2].name = "ElevenBytes";
    EXPECT_EQ(store_.WritePlayers(memory_).error, StoreError::BadArgument);
    memory_.partners[0].address = "255.255.255.255x";
    EXPECT_EQ(store_.WritePartners(memory_).error, StoreError::BadArgument);
    EXPECT_EQ(FileBytes(), before);
}

class StoredCurrentPlayerTest : public FreshStoreTest,
                                public ::testing::WithParamInterface<std::pair<int, int>> {};

// A damaged CurrentPlayer used to send writes past the end of the file, after which the next
// opening check wiped every player.
TEST_P(StoredCurrentPlayerTest, IsClampedToAPlayerSlotAndRepaired)
{
    const auto [stored, clamped] = GetParam();
    // The damage is written into record 0 only, as if by a stray write.
    PokeI16(SettingAtOffset(0, SettingId::CurrentPlayer), stored);
    const StoreResult loaded = LoadAtStart(store_, memory_);
    ASSERT_TRUE(loaded.Ok());
    // 10 and 32767 clamp to 9 and −1 to 0, and the start writes the clamped value back into every
    // record.
    EXPECT_EQ(memory_.settings.CurrentPlayer, clamped);
    for (int r = 0; r <= 10; ++r)
        EXPECT_EQ(I16At(FileBytes(), SettingAtOffset(r, SettingId::CurrentPlayer)), clamped);

    const StoreResult written = store_.WriteSetting(memory_, SettingId::Background, 7);
    ASSERT_TRUE(written.Ok());
    // The write lands in the clamped record, never in record 10, without recreating or growing the
    // file.
    EXPECT_FALSE(written.recreated);
    EXPECT_EQ(I16At(FileBytes(), SettingAtOffset(clamped, SettingId::Background)), 7);
    EXPECT_EQ(I16At(FileBytes(), SettingAtOffset(10, SettingId::Background)), 0);
    EXPECT_EQ(fs::file_size(DataPath()), 173176u);
}

INSTANTIATE_TEST_SUITE_P(Values, StoredCurrentPlayerTest,
                         ::testing::Values(std::pair{10, 9}, std::pair{32767, 9}, std::pair{-1, 0}));

TEST_F(FreshStoreTest, WritesNeverUseTheDefaultsRecordWhateverMemorySays)
{
    // Even a CurrentPlayer of 10 in memory writes to record 9, and the defaults record keeps 0.
    memory_.settings.CurrentPlayer = 10;
    ASSERT_TRUE(store_.WriteSetting(memory_, SettingId::Background, 5).Ok());
    EXPECT_EQ(I16At(FileBytes(), SettingAtOffset(10, SettingId::Background)), 0);
    EXPECT_EQ(I16At(FileBytes(), SettingAtOffset(9, SettingId::Background)), 5);
}

class WrongSizeTest : public StoreTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(WrongSizeTest, IsReplacedAndKeptBesideAsBad)
{
    fs::create_directories(folder_);
    // Any size but the exact one counts as damage, including empty and one byte short or long.
    const std::vector<std::uint8_t> damaged(GetParam(), 0x5A);
    WriteBytes(DataPath(), damaged);
    // The damaged bytes are moved to .bad, a fresh image takes their place, and the players are
    // then read from that fresh image.
    const StoreResult result = store_.ReadPlayers(memory_);
    ASSERT_TRUE(result.Ok());
    EXPECT_TRUE(result.recreated);
    EXPECT_EQ(FileBytes(), FreshPropertiesImage());
    EXPECT_EQ(ReadBytes(folder_ / "properties.dat.bad"), damaged);
    EXPECT_EQ(result.keptDamaged, folder_ / "properties.dat.bad");
    EXPECT_EQ(memory_.players[0].name, "Player");
}

INSTANTIATE_TEST_SUITE_P(Sizes, WrongSizeTest, ::testing::Values(0u, 256u, 173175u, 173177u));

TEST_F(StoreTest, EveryDamagedFileIsKeptUntilTheOldestFallsOff)
{
    fs::create_directories(folder_);
    // Damage n is a file of n + 1 bytes of value n.
    const auto damage = [&](int n) {
        WriteBytes(DataPath(),
                   std::vector<std::uint8_t>(static_cast<std::size_t>(n + 1), static_cast<std::uint8_t>(n)));
        const StoreResult result = LoadAtStart(store_, memory_);
        ASSERT_TRUE(result.Ok());
        EXPECT_EQ(result.keptDamaged, folder_ / "properties.dat.bad");
    };
    const auto kept = [&](int generation) {
        // Generation 0 is .bad; older ones carry the suffixes .1, .2 and so on.
        return ReadBytes(generation == 0 ? folder_ / "properties.dat.bad"
                                         : folder_ / ("properties.dat.bad." + std::to_string(generation)));
    };
    damage(0);
    damage(1);
    // After two damages the newer one (two bytes of 1) is .bad and the older one has moved to
    // .bad.1.
    EXPECT_EQ(kept(0), std::vector<std::uint8_t>(2, 1));
    EXPECT_EQ(kept(1), std::vector<std::uint8_t>(1, 0));

    // After damages 0 to kKeptDamagedFiles, generation g holds damage kKeptDamagedFiles − g, so
    // damage 0 has fallen off and no higher suffix exists.
    for (int n = 2; n <= kKeptDamagedFiles; ++n)
        damage(n);
    for (int generation = 0; generation < kKeptDamagedFiles; ++generation) {
        const int n = kKeptDamagedFiles - generation;
        EXPECT_EQ(kept(generation),
                  std::vector<std::uint8_t>(static_cast<std::size_t>(n + 1), static_cast<std::uint8_t>(n)))
            << "generation " << generation;
    }
    EXPECT_FALSE(fs::exists(folder_ / ("properties.dat.bad." + std::to_string(kKeptDamagedFiles))));
    // A whole file is no news.
    EXPECT_TRUE(LoadAtStart(store_, memory_).keptDamaged.empty());
}

TEST_F(FreshStoreTest, AWholeFileRewriteKeepsThePermissionsTheUserGaveIt)
{
    // A fresh file is owner read and write only. The group read bit the user adds must survive a
    // rewrite of the whole file.
    EXPECT_EQ(fs::status(DataPath()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    fs::permissions(DataPath(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(store_.WritePlayers(memory_).Ok());
    EXPECT_EQ(fs::status(DataPath()).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(StoreTest, MissingFolderAndFileAreCreated)
{
    // Both the store folder and "deeper" below it are missing and must be made.
    store_ = SettingsStore(folder_ / "deeper");
    const StoreResult result = store_.LoadSettings(memory_);
    ASSERT_TRUE(result.Ok());
    EXPECT_TRUE(result.recreated);
    EXPECT_EQ(fs::file_size(folder_ / "deeper" / "properties.dat"), 173176u);
    EXPECT_FALSE(fs::exists(folder_ / "deeper" / "properties.dat.bad"));
}

TEST_F(StoreTest, AFolderThatCannotBeMadeSkipsTheOperation)
{
    // A plain file in the middle of the path makes folder creation fail with ENOTDIR, and memory
    // keeps its value.
    WriteBytes(root_ / "plainfile", {1});
    store_ = SettingsStore(root_ / "plainfile" / "Karvolint 7.2");
    memory_.settings.Background = 9;
    const StoreResult result = store_.LoadSettings(memory_);
    EXPECT_EQ(result.error, StoreError::CannotCreate);
    EXPECT_EQ(memory_.settings.Background, 9);
    // The message names the system's reason, not only what failed.
    EXPECT_NE(result.message.find(std::strerror(ENOTDIR)), std::string::npos) << result.message;
}

TEST_F(FreshStoreTest, RepairLeavesACleanFileUntouched)
{
    const auto before = FileBytes();
    // The write time must not change either, so a clean repair writes nothing and creates no log.
    const auto modified = fs::last_write_time(DataPath());
    const RepairReport report = store_.RepairSettings(memory_);
    ASSERT_TRUE(report.result.Ok());
    EXPECT_EQ(report.repaired, 0);
    EXPECT_EQ(FileBytes(), before);
    EXPECT_EQ(fs::last_write_time(DataPath()), modified);
    EXPECT_FALSE(fs::exists(folder_ / "properties.log"));
}

TEST_F(FreshStoreTest, RepairPutsDefaultsInPlaceOfBadValuesAndLogsThem)
{
    // Three bad values: Background −1 in record 0, version 1001 in record 4, and a set reserved
    // setting in record 10.
    PokeI16(SettingAtOffset(0, SettingId::Background), -1);
    PokeI16(SettingAtOffset(4, SettingId::SettingsVersion), 1001);
    PokeI16(SettingAtOffset(10, SettingId::Reserved54), 5);
    // German and the page the old program stored are accepted as they are.
    PokeI16(SettingAtOffset(2, SettingId::Language), 2);
    PokeI16(SettingAtOffset(2, SettingId::PropertiesPage), 22);
    // Memory's version is written as the log's first line, and each further line gives the record,
    // the setting index and the old value.
    memory_.settings.SettingsVersion = 705;

    const RepairReport report = store_.RepairSettings(memory_);
    ASSERT_TRUE(report.result.Ok());
    EXPECT_EQ(report.repaired, 3);
    const auto bytes = FileBytes();
    EXPECT_EQ(I16At(bytes, SettingAtOffset(0, SettingId::Background)), 0);
    EXPECT_EQ(I16At(bytes, SettingAtOffset(4, SettingId::SettingsVersion)), 720);
    EXPECT_EQ(I16At(bytes, SettingAtOffset(10, SettingId::Reserved54)), 0);
    EXPECT_EQ(I16At(bytes, SettingAtOffset(2, SettingId::Language)), 2);
    EXPECT_EQ(I16At(bytes, SettingAtOffset(2, SettingId::PropertiesPage)), 22);

    const auto log = ReadBytes(folder_ / "properties.log");
    EXPECT_EQ(std::string(log.begin(), log.end()),
              "Версия 705\n"
              "игрок 0 параметр 3 значение -1\n"
              "игрок 4 параметр 0 значение 1001\n"
              "игрок 10 параметр 54 значение 5\n");
    // Once repaired, a second pass finds nothing.
    EXPECT_EQ(store_.RepairSettings(memory_).repaired, 0);
}

TEST_F(FreshStoreTest, RepairClearsEveryReservedSetting)
{
    const std::vector<SettingId> reserved = {
        SettingId::Reserved54,  SettingId::Reserved121, SettingId::Reserved122,
        SettingId::Reserved218, SettingId::Reserved219, SettingId::Reserved220,
        SettingId::Reserved221, SettingId::Reserved222, SettingId::Reserved225};
    // All nine reserved settings are set in record 7. Clearing them must restore the fresh image
    // byte for byte.
    for (const SettingId id : reserved)
        PokeI16(SettingAtOffset(7, id), 1);
    EXPECT_EQ(store_.RepairSettings(memory_).repaired, static_cast<int>(reserved.size()));
    EXPECT_EQ(FileBytes(), FreshPropertiesImage());
}

TEST_F(FreshStoreTest, StatisticsRoundTripForThePlayerInUse)
{
    memory_.settings.CurrentPlayer = 2;
    memory_.statistics[5] = {3, 4, 5};
    ASSERT_TRUE(store_.SaveStatistics(memory_).Ok());
    // The third counter of game 5 sits in record 2, and record 0 keeps its zero.
    EXPECT_EQ(I16At(FileBytes(), RecordOffset(2) + 452 + 5 * 6 + 4), 5);
    EXPECT_EQ(I16At(FileBytes(), RecordOffset(0) + 452 + 5 * 6 + 4), 0);
    StoreMemory other;
    other.settings.CurrentPlayer = 2;
    ASSERT_TRUE(store_.LoadStatistics(other).Ok());
    EXPECT_EQ(other.statistics, memory_.statistics);
}

// The overflow reset of the status line used to reset only the file; the next save then wrote the
// old counters back.
TEST_F(FreshStoreTest, ResetStatisticsResetsMemoryToo)
{
    memory_.settings.CurrentPlayer = 1;
    memory_.statistics[3] = {10000, 1, 2};
    ASSERT_TRUE(store_.SaveStatistics(memory_).Ok());
    ASSERT_TRUE(store_.ResetStatistics(memory_).Ok());
    EXPECT_EQ(memory_.statistics[3], (GameCounters{0, 0, 0}));
    // Reset restores the fresh values in memory too, 500s for game 89 included, so the next save
    // writes the fresh image.
    EXPECT_EQ(memory_.statistics[89], (GameCounters{500, 500, 500}));
    ASSERT_TRUE(store_.SaveStatistics(memory_).Ok());
    EXPECT_EQ(FileBytes(), FreshPropertiesImage());
}

TEST_F(FreshStoreTest, ResetGameStatisticsClearsOneTriple)
{
    ASSERT_TRUE(store_.LoadStatistics(memory_).Ok());
    memory_.statistics[7] = {1, 2, 3};
    // Game 89's 500s become zeros in memory and in record 0. Game 7's value, set only in memory,
    // stays. Indices 100 and −1 are outside the 100 games.
    ASSERT_TRUE(store_.ResetGameStatistics(memory_, 89).Ok());
    EXPECT_EQ(memory_.statistics[89], (GameCounters{0, 0, 0}));
    EXPECT_EQ(memory_.statistics[7], (GameCounters{1, 2, 3}));
    EXPECT_EQ(I16At(FileBytes(), RecordOffset(0) + 452 + 89 * 6), 0);
    EXPECT_EQ(store_.ResetGameStatistics(memory_, 100).error, StoreError::BadArgument);
    EXPECT_EQ(store_.ResetGameStatistics(memory_, -1).error, StoreError::BadArgument);
}

TEST_F(FreshStoreTest, CompactPlayersClosesTheGapOfADeletedPlayer)
{
    ASSERT_TRUE(store_.ReadPlayers(memory_).Ok());
    const char* names[] = {"Player", "Anna", "Boris", "Vera", "Gleb"};
    for (int k = 0; k < 5; ++k) {
        memory_.players[k] = PlayerSlot{true, names[k], "", 100.0 + k};
        memory_.settings.CurrentPlayer = static_cast<std::int16_t>(k);
        // Each player's own record gets Background 10 + k, so the moved records can be recognised.
        ASSERT_TRUE(store_.WriteSetting(memory_, SettingId::Background, 10 + k).Ok());
    }
    memory_.players[3].used = false;
    // Slot 3 is freed. Gleb moves from 4 to 3 with his IQ, record 3 gets his Background 14, Boris
    // keeps 12, and record 4 becomes a copy of the defaults record.
    ASSERT_TRUE(store_.CompactPlayers(memory_).Ok());

    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(memory_.players[k].used) << k;
    EXPECT_EQ(memory_.players[3].name, "Gleb");
    EXPECT_EQ(memory_.players[3].iq, 104.0);
    EXPECT_FALSE(memory_.players[4].used);
    // The pass moves every later slot down, so the freed slot ends up at the end.
    EXPECT_EQ(memory_.players[9], PlayerSlot{});
    const auto bytes = FileBytes();
    EXPECT_EQ(I16At(bytes, SettingAtOffset(2, SettingId::Background)), 12);
    EXPECT_EQ(I16At(bytes, SettingAtOffset(3, SettingId::Background)), 14);
    EXPECT_TRUE(std::equal(bytes.begin() + RecordOffset(4), bytes.begin() + RecordOffset(5),
                           bytes.begin() + RecordOffset(10)));
}

TEST_F(FreshStoreTest, NamesKeepTheirLengthAndTrailingSpaces)
{
    ASSERT_TRUE(store_.ReadPlayers(memory_).Ok());
    // "TenLetters" fills its field exactly, and the trailing spaces of "Ann  " and "pw " must
    // survive the round trip.
    memory_.players[1] = {true, "TenLetters", "abcdef", 250.5};
    memory_.players[2] = {true, "Ann  ", "pw ", 99.0};
    ASSERT_TRUE(store_.WritePlayers(memory_).Ok());
    StoreMemory read;
    ASSERT_TRUE(store_.ReadPlayers(read).Ok());
    EXPECT_EQ(read.players, memory_.players);
}

// One case: the typed text, the field width, and the stored bytes, or none when the text is
// refused.
struct EntryCase {
    std::string typed;
    std::size_t width;
    std::optional<std::string> stored;
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.typed << "/" << c.width;
}

class EnteredTextTest : public ::testing::TestWithParam<EntryCase> {};

TEST_P(EnteredTextTest, IsEncodedOrRefusedNeverMangled)
{
    EXPECT_EQ(EncodeTextField(GetParam().typed, GetParam().width), GetParam().stored);
}

// Cyrillic letters take one byte each, so ten fit a 10-byte name and eleven do not. "Jürgen" and
// an embedded NUL are refused rather than altered, and a 15-character address fits its 15-byte
// field.
INSTANTIATE_TEST_SUITE_P(
    Names, EnteredTextTest,
    ::testing::Values(EntryCase{"Вася", kPlayerNameBytes, "\xC2\xE0\xF1\xFF"},
                      EntryCase{"Иннокентий", kPlayerNameBytes, "\xC8\xED\xED\xEE\xEA\xE5\xED\xF2\xE8\xE9"},
                      EntryCase{"Иннокентий1", kPlayerNameBytes, std::nullopt},
                      EntryCase{"Jürgen", kPlayerNameBytes, std::nullopt},
                      EntryCase{std::string("a\0b", 3), kPlayerNameBytes, std::nullopt},
                      EntryCase{"секрет", kPasswordBytes, "\xF1\xE5\xEA\xF0\xE5\xF2"},
                      EntryCase{"192.168.100.200", kPartnerAddressBytes, "192.168.100.200"}));

struct IqCase {
    double stored;
    double read;
};

void PrintTo(const IqCase& c, std::ostream* os)
{
    *os << c.stored;
}

class StoredIqTest : public FreshStoreTest, public ::testing::WithParamInterface<IqCase> {};

TEST_P(StoredIqTest, IsKeptWithinTheRangeOfAnIq)
{
    std::vector<std::uint8_t> bytes = FileBytes();
    // 176 + 8 is slot 1's IQ.
    ByteWriter(bytes, 176 + 8).F64(GetParam().stored);
    WriteBytes(DataPath(), bytes);
    ASSERT_TRUE(store_.ReadPlayers(memory_).Ok());
    EXPECT_EQ(memory_.players[1].iq, GetParam().read);
}

// An in-range value reads back exactly, NaN becomes 100, a huge value 999, and a negative one 0.
INSTANTIATE_TEST_SUITE_P(Values, StoredIqTest,
                         ::testing::Values(IqCase{123.25, 123.25}, IqCase{std::nan(""), 100.0},
                                           IqCase{1e300, 999.0}, IqCase{-5.0, 0.0}));

TEST_F(FreshStoreTest, PartnersRoundTripForThePlayerInUse)
{
    memory_.settings.CurrentPlayer = 6;
    ASSERT_TRUE(store_.ReadPartners(memory_).Ok());
    // An empty name and address and a port of −1 are stored as given.
    memory_.partners[0] = {"Friend", "192.168.100.200", 21001};
    memory_.partners[9] = {"", "", -1};
    ASSERT_TRUE(store_.WritePartners(memory_).Ok());
    StoreMemory other;
    other.settings.CurrentPlayer = 6;
    ASSERT_TRUE(store_.ReadPartners(other).Ok());
    EXPECT_EQ(other.partners, memory_.partners);
    other.settings.CurrentPlayer = 0;
    ASSERT_TRUE(store_.ReadPartners(other).Ok());
    // The partners live in player 6's record, so record 0 still holds the default port.
    EXPECT_EQ(other.partners[0].port, 21000);
}

TEST_F(FreshStoreTest, SnapshotSlotsAreRawBlocksOfThePlayersRecord)
{
    memory_.settings.CurrentPlayer = 1;
    SnapshotBytes snapshot{};
    // A varying fill, so that any misplaced byte shows.
    for (std::size_t i = 0; i < snapshot.size(); ++i)
        snapshot[i] = static_cast<std::uint8_t>(i * 7 + 1);
    ASSERT_TRUE(store_.WriteSnapshotSlot(memory_, SnapshotSlot::Restart, snapshot).Ok());
    const auto bytes = FileBytes();
    // The Restart slot sits 8532 bytes into the current player's record.
    EXPECT_TRUE(std::equal(snapshot.begin(), snapshot.end(), bytes.begin() + RecordOffset(1) + 8532));
    SnapshotBytes read{};
    ASSERT_TRUE(store_.ReadSnapshotSlot(memory_, SnapshotSlot::Restart, read).Ok());
    EXPECT_EQ(read, snapshot);
    ASSERT_TRUE(store_.ReadSnapshotSlot(memory_, SnapshotSlot::Undo, read).Ok());
    // The Undo slot is stored elsewhere and is still all zeros in a fresh file.
    EXPECT_EQ(read, SnapshotBytes{});
}

}  // namespace
}  // namespace karvolint
