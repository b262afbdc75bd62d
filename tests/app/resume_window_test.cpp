// Resume where you left: the deal left unfinished at close is on the table again at the next start,
// unless the player asked for a fresh start; a new deal gives the old one up.

#include <QLabel>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "app/shell/Mainunit.h"
#include "app/table/timeline_player.h"
#include "core/games/catalogue.h"
#include "core/games/durak/pile_roles.h"
#include "core/persist/resume.h"
#include "core/persist/store.h"
#include "tests/app/window_folders.h"

namespace karvolint {
namespace {

// The status bar's panels of the opponent, the IQ and the counts.
std::array<std::string, 3> StatusTexts(const TFormMain& window)
{
    std::array<std::string, 3> texts;
    for (int i = 0; i < 3; ++i)
        texts[static_cast<std::size_t>(i)] = window.StatusPanel(i)->text().toStdString();
    return texts;
}

class ResumeWindowTest : public ::testing::Test {
protected:
    void SetUp() override { folders_.Preset({{SettingId::Language, 0}, {SettingId::FirstRunDone, 1}}); }

    void Change(SettingId id, int value) { folders_.Preset({{id, value}}); }

    // Deals plain Durak, plays nothing and closes the window: the deal is left unfinished. The
    // status bar it showed is kept in `shown`.
    GameState LeaveADeal(std::array<std::string, 3>* shown = nullptr)
    {
        TFormMain window(folders_.folders);
        window.MenuItem(menu::MMThrowUp_s)->trigger();
        window.Player().FastForward();
        const GameState left = window.State();
        if (shown)
            *shown = StatusTexts(window);
        window.close();
        return left;
    }

    bool ExitSaveExists()
    {
        SettingsStore store(folders_.folders.dataFolder);
        StoreMemory memory;
        EXPECT_TRUE(LoadAtStart(store, memory).Ok());
        return std::filesystem::exists(AutoSaveFile(SavedGamePlaces{store, memory}, AutoSave::Exit));
    }

    testing::WindowFolders folders_;
};

TEST_F(ResumeWindowTest, TheDealLeftAtCloseIsOnTheTableAtTheNextStart)
{
    std::array<std::string, 3> shown;
    const GameState left = LeaveADeal(&shown);
    ASSERT_TRUE(ExitSaveExists());
    ASSERT_FALSE(shown[1].empty());
    ASSERT_FALSE(shown[2].empty());

    TFormMain next(folders_.folders);
    next.StartTable();
    next.Player().FastForward();
    EXPECT_TRUE(next.State().GameOnTable);
    EXPECT_EQ(next.State().GameId, left.GameId);
    EXPECT_EQ(next.State().Piles, left.Piles);
    EXPECT_EQ(next.State().PileCount, left.PileCount);
    EXPECT_EQ(next.State().TurnPlayer, left.TurnPlayer);
    // The IQ and the counts are there at once, not only from the next deal on.
    EXPECT_EQ(StatusTexts(next), shown);
    // Taken up once, it is not offered again; the deal now lives on in this window.
    EXPECT_FALSE(ExitSaveExists());

    // F2 deals anew, whatever was resumed: six fresh cards in each hand, one perhaps led already.
    next.MenuItem(menu::MNewGame)->trigger();
    next.Player().FastForward();
    EXPECT_EQ(next.State().PileCount[0], 6);
    EXPECT_EQ(next.State().PileCount[1] + next.State().PileCount[durak::AttackRow], 6);
}

TEST_F(ResumeWindowTest, ADealTakenUpAndLeftAgainComesBackAgain)
{
    const GameState left = LeaveADeal();
    {
        TFormMain second(folders_.folders);
        second.StartTable();
        second.Player().FastForward();
        ASSERT_EQ(second.State().Piles, left.Piles);
        second.close();
    }
    EXPECT_TRUE(ExitSaveExists());
    TFormMain third(folders_.folders);
    third.StartTable();
    third.Player().FastForward();
    EXPECT_EQ(third.State().Piles, left.Piles);
    EXPECT_EQ(third.State().PileCount, left.PileCount);
}

TEST_F(ResumeWindowTest, AFreshStartDealsAnewAndGivesTheOldDealUp)
{
    LeaveADeal();
    Change(SettingId::StartFresh, 1);
    Change(SettingId::AvtoDistribution, 1);
    GameState second;
    {
        TFormMain next(folders_.folders);
        next.StartTable();
        next.Player().FastForward();
        EXPECT_TRUE(next.State().GameOnTable);
        EXPECT_FALSE(ExitSaveExists());
        // Where the computer has led, the user takes: the position is then no fresh deal's, which
        // a start within the same second would give again.
        next.Session().PressButton();
        next.Player().FastForward();
        second = next.State();
        next.close();
    }
    // The deal of the second run was left unfinished too: that one comes back.
    Change(SettingId::StartFresh, 0);
    TFormMain third(folders_.folders);
    third.StartTable();
    third.Player().FastForward();
    EXPECT_TRUE(third.State().GameOnTable);
    EXPECT_EQ(third.State().Piles, second.Piles);
    EXPECT_EQ(third.State().PileCount, second.PileCount);
}

}  // namespace
}  // namespace karvolint
