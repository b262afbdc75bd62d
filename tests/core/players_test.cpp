/*
 * Tests the player roster kept in a temporary settings store: what the password dialog accepts or
 * refuses, creating, choosing, renaming and deleting players, the players table's sums, sorting
 * and buttons, and the fallback to the default player at start. The helpers read and write another
 * player's statistics through a copy of memory_ with CurrentPlayer switched, so the player in use
 * is never changed by them. Reloaded reads everything back from the store, so a test can check
 * what was persisted and not only what is in memory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>

#include "core/persist/language.h"
#include "core/persist/players.h"
#include "core/persist/statistics.h"

namespace karvolint {
namespace {

namespace fs = std::filesystem;

class PlayersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "karvolint-players-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        store_ = SettingsStore(folder_);
        ASSERT_TRUE(LoadAtStart(store_, memory_).Ok());
    }
    void TearDown() override { fs::remove_all(folder_); }

    // An ASSERT inside this void helper returns only from the helper, not from the test that
    // called it.
    void AddPlayer(int slot, const std::string& name, const std::string& password, double iq = 100.0)
    {
        memory_.players[static_cast<std::size_t>(slot)] = {true, name, password, iq};
        ASSERT_TRUE(store_.WritePlayers(memory_).Ok());
    }

    // Writes counters for the player in slot `slot` straight into his record.
    void GiveStatistics(int slot, int game, GameCounters counters)
    {
        // Working on a copy leaves memory_'s player in use untouched. Loading first keeps that
        // player's other games, so only the one game's counters change when saved.
        StoreMemory other = memory_;
        other.settings.CurrentPlayer = static_cast<std::int16_t>(slot);
        ASSERT_TRUE(store_.LoadStatistics(other).Ok());
        other.statistics[static_cast<std::size_t>(game)] = counters;
        ASSERT_TRUE(store_.SaveStatistics(other).Ok());
        // When the slot written is the record in use, memory_ is brought in line with what the
        // store now holds for it.
        if (slot == RecordInUse(memory_.settings))
            memory_.statistics = other.statistics;
    }

    StatisticsBlock StatisticsOf(int slot) const
    {
        StoreMemory other = memory_;
        other.settings.CurrentPlayer = static_cast<std::int16_t>(slot);
        // EXPECT, not ASSERT, because gtest's fatal assertions can only be used in functions
        // returning void.
        EXPECT_TRUE(store_.LoadStatistics(other).Ok());
        return other.statistics;
    }

    StoreMemory Reloaded() const
    {
        StoreMemory memory = memory_;
        EXPECT_TRUE(ReloadStore(store_, memory).Ok());
        return memory;
    }

    fs::path folder_;
    SettingsStore store_{fs::path()};
    StoreMemory memory_;
};

// ---- The password dialog's messages ----

struct EntryCase {
    const char* name;
    PasswordMode mode;
    int slot;
    PasswordEntry entry;
    // The message the dialog must give; kNoMessage means the entry is accepted.
    int message;
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << c.name;
}

// Mixing the fixture with the parameter interface gives every case a fresh store with the same two
// players.
class PasswordEntryTest : public PlayersTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PasswordEntryTest, GivesTheMessageOfThePart)
{
    AddPlayer(1, "Anna", "pw");
    AddPlayer(2, "Boris", "123");
    const EntryCase& c = GetParam();
    const PlayersHeader before = memory_.players;
    const PasswordAnswer answer = ApplyPasswordEntry(store_, memory_, c.mode, c.slot, c.entry);
    EXPECT_EQ(answer.message, c.message);
    // A refused entry must change nothing, in memory or in the store. The password field is
    // cleared only for a wrong password.
    if (c.message != kNoMessage) {
        EXPECT_EQ(memory_.players, before);
        EXPECT_EQ(Reloaded().players, before);
        EXPECT_EQ(answer.clearPassword, c.message == kMessageWrongPassword);
    }
}

using PM = PasswordMode;

// Blanks alone count as an empty name, and blanks around a password are trimmed. "Konstantino",
// eleven letters, is refused with the same message as text outside Cp1251. Slot 0 can be renamed
// without a password but never deleted, and keeping one's own name is not a taken name.
INSTANTIATE_TEST_SUITE_P(
    Modes, PasswordEntryTest,
    ::testing::Values(
        EntryCase{"NewEmptyName", PM::NewPlayer, 0, {"", "x"}, kMessageEmptyName},
        EntryCase{"NewBlankName", PM::NewPlayer, 0, {"   ", "x"}, kMessageEmptyName},
        EntryCase{"NewEmptyPassword", PM::NewPlayer, 0, {"Vera", ""}, kMessageEmptyPassword},
        EntryCase{"NewNameTaken", PM::NewPlayer, 0, {"Boris", "x"}, kMessageNameTaken},
        EntryCase{"NewNameOutsideCp1251", PM::NewPlayer, 0, {"日本", "x"}, kMessageTextDoesNotFit},
        EntryCase{"NewPasswordOutsideCp1251", PM::NewPlayer, 0, {"Vera", "密"}, kMessageTextDoesNotFit},
        EntryCase{"NewNameTooLong", PM::NewPlayer, 0, {"Konstantino", "x"}, kMessageTextDoesNotFit},
        EntryCase{"NewCyrillicName", PM::NewPlayer, 0, {"Вася", "пароль"}, kNoMessage},
        EntryCase{"ChooseEmptyPassword", PM::ChoosePlayer, 1, {"", ""}, kMessageEmptyPassword},
        EntryCase{"ChooseWrongPassword", PM::ChoosePlayer, 1, {"", "123"}, kMessageWrongPassword},
        EntryCase{"ChooseBlanksAroundPassword", PM::ChoosePlayer, 1, {"", " pw "}, kNoMessage},
        EntryCase{"DeleteWrongPassword", PM::DeletePlayer, 2, {"", "pw"}, kMessageWrongPassword},
        EntryCase{"DeleteDefaultPlayer", PM::DeletePlayer, 0, {"", "x"}, kMessageDefaultPlayerStays},
        EntryCase{"RenameToAnotherPlayersName", PM::RenamePlayer, 1, {"Boris", "pw"}, kMessageNameTaken},
        EntryCase{"RenameDefaultPlayerToEmpty", PM::RenamePlayer, 0, {"", ""}, kMessageEmptyName},
        EntryCase{"RenameDefaultPlayerWithoutPassword", PM::RenamePlayer, 0, {"Host", ""}, kNoMessage},
        EntryCase{"RenameEmptyPassword", PM::RenamePlayer, 1, {"Ann", ""}, kMessageEmptyPassword},
        EntryCase{"RenameWrongPassword", PM::RenamePlayer, 1, {"Ann", "zz"}, kMessageWrongPassword},
        EntryCase{"RenameKeepingOwnName", PM::RenamePlayer, 1, {"Anna", "pw"}, kNoMessage},
        EntryCase{"RenameOutsideCp1251", PM::RenamePlayer, 1, {"Ann€☃", "pw"}, kMessageTextDoesNotFit}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST_F(PlayersTest, PasswordDialogShowsTheFieldsOfItsMode)
{
    AddPlayer(1, "Anna", "pw");
    // Choosing and deleting ask only for the password, with no name field.
    EXPECT_FALSE(PasswordDialogFields(memory_.players, PM::ChoosePlayer, 1).name);
    EXPECT_FALSE(PasswordDialogFields(memory_.players, PM::DeletePlayer, 1).name);
    const PasswordFields rename = PasswordDialogFields(memory_.players, PM::RenamePlayer, 1);
    EXPECT_EQ(rename.presetName, "Anna");
    EXPECT_TRUE(rename.password);
    // Slot 0, the default player, is renamed without a password field.
    EXPECT_FALSE(PasswordDialogFields(memory_.players, PM::RenamePlayer, 0).password);
    const PasswordFields fresh = PasswordDialogFields(memory_.players, PM::NewPlayer, 0);
    EXPECT_TRUE(fresh.name && fresh.password);
}

// ---- Changes ----

TEST_F(PlayersTest, NewPlayerTakesTheFirstFreeSlotAndBecomesThePlayerInUse)
{
    // Slot 0's counters are saved first, so the test can show the new player does not inherit them
    // and slot 0 keeps them.
    memory_.statistics[0] = {9, 9, 9};
    ASSERT_TRUE(store_.SaveStatistics(memory_).Ok());
    const PasswordAnswer answer = ApplyPasswordEntry(store_, memory_, PM::NewPlayer, 0, {"Вася", " пароль "});
    ASSERT_TRUE(answer.store.Ok()) << answer.store.message;
    EXPECT_TRUE(answer.closeDialog && answer.closeTable && answer.newDealNeeded && answer.confirmed);
    // The first free slot here is 1, since only slot 0 is used.
    EXPECT_EQ(memory_.settings.CurrentPlayer, 1);
    // The new player's counters in memory start at zero.
    EXPECT_EQ(memory_.statistics[0], (GameCounters{0, 0, 0}));
    const StoreMemory next = Reloaded();
    EXPECT_TRUE(next.players[1].used);
    EXPECT_EQ(next.players[1].name, "\xC2\xE0\xF1\xFF");
    EXPECT_EQ(next.players[1].password, "\xEF\xE0\xF0\xEE\xEB\xFC");
    EXPECT_EQ(next.players[1].iq, 100.0);
    EXPECT_EQ(StatisticsOf(0)[0], (GameCounters{9, 9, 9}));
}

TEST_F(PlayersTest, NewPlayerKeepsTheLanguageAndWindowOfThePlayerWhoCreatedHim)
{
    // English at 1024 x 700, maximised; the window's size is in memory only, as the window leaves
    // it before the players table opens.
    ASSERT_TRUE(ChangeSetting(store_, memory_, SettingId::Language, kLanguageEnglish).Ok());
    memory_.settings.WindowWidth = 1024;
    memory_.settings.WindowHeight = 700;
    memory_.settings.WindowMaximized = 1;
    const Settings defaults = Settings{};
    ASSERT_TRUE(ApplyPasswordEntry(store_, memory_, PM::NewPlayer, 0, {"Vera", "v"}).store.Ok());
    // The same checks run on memory_ and on a fresh reload, so the copied settings must also have
    // been stored.
    for (const StoreMemory& seen : {memory_, Reloaded()}) {
        EXPECT_EQ(seen.settings.CurrentPlayer, 1);
        EXPECT_EQ(seen.settings.Language, kLanguageEnglish);
        EXPECT_EQ(seen.settings.WindowWidth, 1024);
        EXPECT_EQ(seen.settings.WindowHeight, 700);
        EXPECT_EQ(seen.settings.WindowMaximized, 1);
        // Everything else starts from the defaults.
        EXPECT_EQ(seen.settings.Animation, defaults.Animation);
    }
}

TEST_F(PlayersTest, ChoosingWithThePasswordSwitchesAndReloads)
{
    AddPlayer(1, "Anna", "pw");
    // Game 5's counters are written straight into Anna's record, so switching to her must load
    // them.
    GiveStatistics(1, 5, {1, 2, 3});
    const PasswordAnswer answer = ApplyPasswordEntry(store_, memory_, PM::ChoosePlayer, 1, {"", "pw"});
    ASSERT_TRUE(answer.store.Ok());
    EXPECT_TRUE(answer.closeTable && answer.newDealNeeded && answer.confirmed);
    EXPECT_EQ(memory_.settings.CurrentPlayer, 1);
    EXPECT_EQ(memory_.statistics[5], (GameCounters{1, 2, 3}));
}

TEST_F(PlayersTest, RenameStoresTheNewName)
{
    AddPlayer(1, "Anna", "pw");
    const PasswordAnswer answer = ApplyPasswordEntry(store_, memory_, PM::RenamePlayer, 1, {"Anja", "pw"});
    ASSERT_TRUE(answer.store.Ok());
    EXPECT_TRUE(answer.refillTable);
    EXPECT_EQ(Reloaded().players[1].name, "Anja");
}

TEST_F(PlayersTest, DeletingReloadsTheStoreSoSlotZeroKeepsItsOwnData)
{
    AddPlayer(1, "Anna", "pw");
    AddPlayer(2, "Boris", "123");
    GiveStatistics(0, 0, {1, 1, 1});
    GiveStatistics(2, 0, {7, 7, 7});
    // Switching to Boris first makes memory_ hold his record, {7,7,7}. The deletion then has to
    // replace it with slot 0's own.
    ASSERT_TRUE(ApplyPasswordEntry(store_, memory_, PM::ChoosePlayer, 2, {"", "123"}).store.Ok());
    ASSERT_EQ(memory_.statistics[0], (GameCounters{7, 7, 7}));

    const PasswordAnswer answer = ApplyPasswordEntry(store_, memory_, PM::DeletePlayer, 1, {"", "pw"});
    ASSERT_TRUE(answer.store.Ok()) << answer.store.message;
    EXPECT_TRUE(answer.closeDialog && answer.refillTable && answer.newDealNeeded);
    EXPECT_EQ(memory_.settings.CurrentPlayer, 0);
    EXPECT_EQ(memory_.statistics[0], (GameCounters{1, 1, 1}));
    // A result counted now goes to slot 0 on top of slot 0's own counters.
    ASSERT_TRUE(CountResult(store_, memory_, {0, 0, 5, 2}, kResultWon, {nullptr, 1, false}).Ok());
    EXPECT_EQ(StatisticsOf(0)[0], (GameCounters{2, 1, 1}));
    // Boris moved down into slot 1 with his record.
    EXPECT_EQ(memory_.players[1].name, "Boris");
    EXPECT_EQ(StatisticsOf(1)[0], (GameCounters{7, 7, 7}));
    EXPECT_FALSE(memory_.players[2].used);
}

TEST_F(PlayersTest, DeletingTheTenthPlayerFreesHisSlotCompletely)
{
    // Slots 1 to 9 filled, plus the default in slot 0, leave no free slot.
    for (int slot = 1; slot < 10; ++slot)
        AddPlayer(slot, "P" + std::to_string(slot), "pw", 150.0);
    GiveStatistics(9, 4, {5, 5, 5});
    EXPECT_EQ(NewPlayerRequest(memory_).message, kMessageAllSlotsUsed);

    ASSERT_TRUE(ApplyPasswordEntry(store_, memory_, PM::DeletePlayer, 9, {"", "pw"}).store.Ok());
    const StoreMemory next = Reloaded();
    // The slot returns to a default PlayerSlot, and its statistics are zeroed, not left for the
    // next owner.
    EXPECT_EQ(next.players[9], PlayerSlot{});
    EXPECT_EQ(StatisticsOf(9)[4], (GameCounters{0, 0, 0}));
    std::vector<PlayerRow> rows;
    ASSERT_TRUE(FillPlayersTable(store_, memory_, rows).Ok());
    // Nine rows remain: the default player and the eight others.
    EXPECT_EQ(rows.size(), 9u);

    // The name is free again and the next player starts from the defaults.
    ASSERT_TRUE(ApplyPasswordEntry(store_, memory_, PM::NewPlayer, 0, {"P9", "new"}).store.Ok());
    // Slot 9 is the only free one, so the new player lands there and starts at IQ 100, not the
    // deleted player's 150.
    EXPECT_EQ(memory_.settings.CurrentPlayer, 9);
    EXPECT_EQ(memory_.statistics[4], (GameCounters{0, 0, 0}));
    EXPECT_EQ(memory_.players[9].iq, 100.0);
}

// ---- The players table ----

TEST_F(PlayersTest, TableSumsEachPlayersGamesAndSortsStably)
{
    // Anna's IQ of 120.9 shows in the table as 120.
    AddPlayer(1, "Anna", "pw", 120.9);
    AddPlayer(2, "Boris", "123", 90.0);
    GiveStatistics(0, 0, {2, 0, 0});
    GiveStatistics(1, 0, {1, 5, 0});
    GiveStatistics(1, 30, {1, 0, 0});
    // Spider's counters are left out of Anna's sums, which come from game 0's {1,5,0} and game
    // 30's {1,0,0} only: won 2, lost 5, games 7.
    GiveStatistics(1, kSpider, {100, 100, 100});
    GiveStatistics(2, 0, {2, 1, 1});
    std::vector<PlayerRow> rows;
    ASSERT_TRUE(FillPlayersTable(store_, memory_, rows).Ok());
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].name, "Anna");
    EXPECT_EQ(rows[1].won, 2);
    EXPECT_EQ(rows[1].lost, 5);
    EXPECT_EQ(rows[1].games, 7);
    EXPECT_EQ(rows[1].iq, 120);

    const auto order = [&rows] {
        std::vector<int> slots;
        for (const PlayerRow& row : rows)
            slots.push_back(row.slot);
        return slots;
    };
    // The sort is stable: all three rows tie on 2 won, so the slot order stays.
    SortPlayersTable(rows, static_cast<int>(PlayersColumn::Won));
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2}));  // all three won twice: slot order stays
    // Games and IQ sort from the largest down, Anna's 7 games and IQ 120 first.
    SortPlayersTable(rows, static_cast<int>(PlayersColumn::Games));
    EXPECT_EQ(order(), (std::vector<int>{1, 2, 0}));
    SortPlayersTable(rows, static_cast<int>(PlayersColumn::Iq));
    EXPECT_EQ(order(), (std::vector<int>{1, 0, 2}));
    SortPlayersTable(rows, static_cast<int>(PlayersColumn::Name));
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2}));
}

TEST_F(PlayersTest, TableButtonsNeedAPlayersNameCell)
{
    AddPlayer(1, "Anna", "pw");
    const PlayerRow anna{1, "Anna"};
    const PlayerRow host{0, "Player"};
    // The second value is the cell clicked. Only cell 0, the name, opens a dialog; any other cell
    // or no row gives kMessageNoPlayerChosen.
    EXPECT_EQ(DeletePlayerRequest({&anna, 2}).message, kMessageNoPlayerChosen);
    EXPECT_EQ(DeletePlayerRequest({nullptr, 0}).message, kMessageNoPlayerChosen);
    // The default player's row refuses deletion outright, before any password dialog.
    EXPECT_EQ(DeletePlayerRequest({&host, 0}).message, kMessageDefaultPlayerStays);
    const TableAnswer deletion = DeletePlayerRequest({&anna, 0});
    EXPECT_TRUE(deletion.openPassword);
    EXPECT_EQ(deletion.mode, PM::DeletePlayer);
    EXPECT_EQ(deletion.slot, 1);
    EXPECT_EQ(RenamePlayerRequest({&host, 0}).mode, PM::RenamePlayer);
    EXPECT_EQ(RenamePlayerRequest({&host, 1}).message, kMessageNoPlayerChosen);
    EXPECT_EQ(NewPlayerRequest(memory_).mode, PM::NewPlayer);

    const TableAnswer choose = ChoosePlayerRow(store_, memory_, {&anna, 0}, true);
    EXPECT_TRUE(choose.openPassword);
    EXPECT_EQ(choose.mode, PM::ChoosePlayer);
    EXPECT_EQ(ChoosePlayerRow(store_, memory_, {&anna, 3}, true).message, kMessageNoPlayerChosen);
}

TEST_F(PlayersTest, ChoosingTheDefaultPlayerNeedsNoPassword)
{
    AddPlayer(1, "Anna", "pw");
    ASSERT_TRUE(ApplyPasswordEntry(store_, memory_, PM::ChoosePlayer, 1, {"", "pw"}).store.Ok());
    const PlayerRow host{0, "Player"};
    const TableAnswer answer = ChoosePlayerRow(store_, memory_, {&host, 0}, true);
    ASSERT_TRUE(answer.store.Ok());
    // The default player has no password, so choosing him switches at once and asks for a new
    // deal.
    EXPECT_TRUE(answer.close && answer.newDealNeeded && answer.confirmed);
    EXPECT_EQ(memory_.settings.CurrentPlayer, 0);
    // Choosing the player already in use just closes the table.
    const TableAnswer again = ChoosePlayerRow(store_, memory_, {&host, 0}, true);
    EXPECT_TRUE(again.close);
    EXPECT_FALSE(again.newDealNeeded);
}

TEST_F(PlayersTest, StartUpWithoutAChoiceFallsBackToTheDefaultPlayer)
{
    AddPlayer(1, "Anna", "pw");
    // CurrentPlayer 1 is stored, so the next start finds a player with a password and must ask.
    ASSERT_TRUE(ChangeSetting(store_, memory_, SettingId::CurrentPlayer, 1).Ok());
    StoreMemory start;
    ASSERT_TRUE(LoadAtStart(store_, start).Ok());
    EXPECT_TRUE(StartupChoiceNeeded(start.settings));
    // Falling back to the default player is stored too, so the following start needs no choice.
    ASSERT_TRUE(ChooseDefaultPlayerAtStart(store_, start).Ok());
    EXPECT_FALSE(StartupChoiceNeeded(start.settings));
    StoreMemory next;
    ASSERT_TRUE(LoadAtStart(store_, next).Ok());
    EXPECT_FALSE(StartupChoiceNeeded(next.settings));
}

}  // namespace
}  // namespace karvolint
