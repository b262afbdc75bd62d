/*
 * Tests a store's life across program starts: loading at start, choosing the first-run language,
 * upgrading old settings, and storing the window at close. A final test checks that the data file
 * survives a writer killed in the middle of a write. Each test gets a fresh temporary folder, and
 * NextStart loads a new StoreMemory to see the settings as a later start would. The kill test
 * forks a child that writes in an endless loop, kills it after a random delay, and then checks the
 * file's size and that loading it neither fails nor recreates it.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <random>
#include <string>
#include <thread>

#include "core/persist/binio.h"
#include "core/persist/store.h"

namespace karvolint {
namespace {

namespace fs = std::filesystem;

class StoreSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "karvolint-session-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        store_ = SettingsStore(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The settings as the next start of the program would load them.
    Settings NextStart() const
    {
        StoreMemory memory;
        // EXPECT rather than ASSERT, because the helper returns a value; a failed load is reported
        // but the settings are still returned.
        EXPECT_TRUE(LoadAtStart(store_, memory).Ok());
        return memory.settings;
    }

    fs::path folder_;
    SettingsStore store_{fs::path()};
    StoreMemory memory_;
};

TEST_F(StoreSessionTest, StartLoadsTheStoredPlayersStatisticsFromRecordZerosChoice)
{
    ASSERT_TRUE(LoadAtStart(store_, memory_).Ok());
    // The statistics below are saved to record 2, the record CurrentPlayer 2 names.
    memory_.settings.CurrentPlayer = 2;
    memory_.statistics[1] = {7, 8, 9};
    ASSERT_TRUE(store_.SaveStatistics(memory_).Ok());
    ASSERT_TRUE(store_.WriteSetting(memory_, SettingId::CurrentPlayer, 2).Ok());
    // DeckStyle goes into the current player's record, record 2, while the start reads record 0's
    // DeckStyle, which is still 1.
    ASSERT_TRUE(store_.WriteSetting(memory_, SettingId::DeckStyle, 4).Ok());

    StoreMemory next;
    ASSERT_TRUE(LoadAtStart(store_, next).Ok());
    EXPECT_EQ(next.settings.CurrentPlayer, 2);
    // Record 0's own settings are in memory until the player confirms himself and ReloadStore runs.
    EXPECT_EQ(next.settings.DeckStyle, 1);
    EXPECT_EQ(next.statistics[1], (GameCounters{7, 8, 9}));
    ASSERT_TRUE(ReloadStore(store_, next).Ok());
    EXPECT_EQ(next.settings.DeckStyle, 4);
}

struct LanguageCase {
    std::string localeName;
    int language;
};

void PrintTo(const LanguageCase& c, std::ostream* os)
{
    *os << c.localeName;
}

// Passes the language cases to the same folder fixture.
class FirstRunLanguageTest : public StoreSessionTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(FirstRunLanguageTest, IsChosenOnceAndStored)
{
    ASSERT_TRUE(LoadAtStart(store_, memory_).Ok());
    // Only the exact name "Russian" gives 0. Every other name, including "russian" in lower case,
    // gives 1.
    ASSERT_TRUE(StoreFirstRunLanguage(store_, memory_, GetParam().localeName).Ok());
    EXPECT_EQ(memory_.settings.Language, GetParam().language);
    EXPECT_EQ(NextStart().Language, GetParam().language);
    // FirstRunDone is stored so that later starts do not choose the language again.
    EXPECT_EQ(NextStart().FirstRunDone, 1);

    // The user's later choice is not overridden by the next start.
    ASSERT_TRUE(ChangeSetting(store_, memory_, SettingId::Language, 2).Ok());
    StoreMemory next;
    ASSERT_TRUE(LoadAtStart(store_, next).Ok());
    // Once the first run is done, even "Russian" leaves the stored choice of 2.
    ASSERT_TRUE(StoreFirstRunLanguage(store_, next, "Russian").Ok());
    EXPECT_EQ(next.settings.Language, 2);
}

INSTANTIATE_TEST_SUITE_P(Locales, FirstRunLanguageTest,
                         ::testing::Values(LanguageCase{"Russian", 0}, LanguageCase{"English", 1},
                                           LanguageCase{"German", 1}, LanguageCase{"russian", 1}));

TEST_F(StoreSessionTest, OldSettingsAreUpgradedTo711)
{
    ASSERT_TRUE(LoadAtStart(store_, memory_).Ok());
    // Marks the file as version 700 and stores old Hearts values, so the next load sees an
    // out-of-date file.
    ASSERT_TRUE(ChangeSetting(store_, memory_, SettingId::SettingsVersion, 700).Ok());
    ASSERT_TRUE(ChangeSetting(store_, memory_, SettingId::HeartsLevel, 3).Ok());
    ASSERT_TRUE(ChangeSetting(store_, memory_, SettingId::HeartsZaderzhka, 2).Ok());

    StoreMemory next;
    ASSERT_TRUE(LoadAtStart(store_, next).Ok());
    ASSERT_TRUE(UpgradeSettings(store_, next).Ok());
    // The upgrade must show both in memory and in what the next start reads.
    for (const Settings& s : {next.settings, NextStart()}) {
        EXPECT_EQ(s.SettingsVersion, 711);
        EXPECT_EQ(s.ShufflePasses, 100);
        EXPECT_TRUE(s.HeartsDinamo);
        EXPECT_EQ(s.HeartsDama, 1);
        EXPECT_EQ(s.HeartsLevel, 1);
        EXPECT_EQ(s.HeartsZaderzhka, 0);
    }

    // A current file is left as it is.
    ASSERT_TRUE(ChangeSetting(store_, next, SettingId::ShufflePasses, 900).Ok());
    // At version 711 the upgrade leaves the values alone, so the user's 900 survives.
    ASSERT_TRUE(UpgradeSettings(store_, next).Ok());
    EXPECT_EQ(NextStart().ShufflePasses, 900);
}

TEST_F(StoreSessionTest, ClosingStoresTheWindowAndTheGameForTheNextStart)
{
    ASSERT_TRUE(LoadAtStart(store_, memory_).Ok());
    const ClosingWindow window{.left = 40,
                               .top = 30,
                               .width = 1024,
                               .height = 700,
                               .maximized = true,
                               .gameId = 89,
                               .gameVariant = 2,
                               .extraPlayers = 3};
    ASSERT_TRUE(StoreAtClose(store_, memory_, window).Ok());
    const Settings next = NextStart();
    EXPECT_EQ(next.WindowLeft, 40);
    EXPECT_EQ(next.WindowTop, 30);
    EXPECT_EQ(next.WindowWidth, 1024);
    EXPECT_EQ(next.WindowHeight, 700);
    EXPECT_EQ(next.WindowMaximized, 1);
    EXPECT_EQ(next.LastGameId, 89);
    EXPECT_EQ(next.LastGameVariant, 2);
    EXPECT_EQ(next.ExtraPlayers, 3);
    // Closing also updates memory, which must match what was stored.
    EXPECT_EQ(next, memory_.settings);
}

// A writer process is killed at arbitrary moments while it writes settings, players and
// statistics; after every kill the file must still be one that the next start accepts.
TEST_F(StoreSessionTest, KillingAWriterNeverLeavesAFileTheNextStartRejects)
{
    // The file exists before the first fork, so every child starts from a whole file.
    ASSERT_TRUE(store_.Prepare().Ok());
    constexpr int kKills = 25;
    // A fixed seed repeats the same kill delays on every run.
    std::mt19937 random(20261216);
    for (int round = 0; round < kKills; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // The child ignores every result and never leaves the loop; only SIGKILL ends it.
        if (child == 0) {
            StoreMemory memory;
            LoadAtStart(store_, memory);
            for (int i = 0;; ++i) {
                ChangeSetting(store_, memory, SettingId::WindowWidth, 600 + i % 400);
                memory.statistics[3][0] = static_cast<std::int16_t>(i);
                store_.SaveStatistics(memory);
                if (i % 3 == 0)
                    ChangeSetting(store_, memory, SettingId::CurrentPlayer, i % 10);
                if (i % 5 == 0) {
                    memory.players[1] = {true, "Writer", "", 100.0 + i % 50};
                    store_.WritePlayers(memory);
                }
            }
        }
        // The kill lands at a random point up to 30 ms into the child's writing.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        // Reaping the child guarantees its writes have stopped before the file is checked.
        ASSERT_EQ(waitpid(child, &status, 0), child);

        // Any size but the exact one would be taken as damage.
        ASSERT_EQ(fs::file_size(folder_ / "properties.dat"), kPropertiesFileBytes) << "round " << round;
        StoreMemory memory;
        const StoreResult loaded = LoadAtStart(store_, memory);
        ASSERT_TRUE(loaded.Ok()) << loaded.message;
        // recreated false means the start accepted the file as it was rather than replacing it.
        ASSERT_FALSE(loaded.recreated) << "round " << round;
        EXPECT_FALSE(fs::exists(folder_ / "properties.dat.bad"));
    }
}

}  // namespace
}  // namespace karvolint
