// Resume where you left: the deal left unfinished at close is on the table again at the next start,
// unless the player asked for a fresh start; a new deal gives the old one up.

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

#include "app/shell/Mainunit.h"
#include "app/table/timeline_player.h"
#include "core/games/catalogue.h"
#include "core/games/durak/pile_roles.h"
#include "core/persist/resume.h"
#include "core/persist/store.h"

namespace karvolint {
namespace {

class ResumeWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(data_.isValid());
        ASSERT_TRUE(temp_.isValid());
        oldTemp_ = qgetenv("TMPDIR");
        qputenv("TMPDIR", temp_.path().toUtf8());
        folders_.programFolder = KARVOLINT_SOURCE_DIR;
        folders_.dataFolder = data_.path().toStdString();
        Change(SettingId::Language, 0);
        Change(SettingId::FirstRunDone, 1);
    }
    void TearDown() override { qputenv("TMPDIR", oldTemp_); }

    void Change(SettingId id, int value)
    {
        SettingsStore store(folders_.dataFolder);
        StoreMemory memory;
        ASSERT_TRUE(LoadAtStart(store, memory).Ok());
        ASSERT_TRUE(ChangeSetting(store, memory, id, value).Ok());
    }

    // Deals plain Durak, plays nothing and closes the window: the deal is left unfinished.
    GameState LeaveADeal()
    {
        TFormMain window(folders_);
        window.MenuItem(menu::MMThrowUp_s)->trigger();
        window.Player().FastForward();
        const GameState left = window.State();
        window.close();
        return left;
    }

    bool ExitSaveExists()
    {
        SettingsStore store(folders_.dataFolder);
        StoreMemory memory;
        EXPECT_TRUE(LoadAtStart(store, memory).Ok());
        return std::filesystem::exists(AutoSaveFile(SavedGamePlaces{store, memory}, AutoSave::Exit));
    }

    QTemporaryDir data_;
    QTemporaryDir temp_;
    QByteArray oldTemp_;
    StartFolders folders_;
};

TEST_F(ResumeWindowTest, TheDealLeftAtCloseIsOnTheTableAtTheNextStart)
{
    const GameState left = LeaveADeal();
    ASSERT_TRUE(ExitSaveExists());

    TFormMain next(folders_);
    next.StartTable();
    next.Player().FastForward();
    EXPECT_TRUE(next.State().GameOnTable);
    EXPECT_EQ(next.State().GameId, left.GameId);
    EXPECT_EQ(next.State().Piles, left.Piles);
    EXPECT_EQ(next.State().PileCount, left.PileCount);
    EXPECT_EQ(next.State().TurnPlayer, left.TurnPlayer);
    // Taken up once, it is not offered again; the deal now lives on in this window.
    EXPECT_FALSE(ExitSaveExists());

    // F2 deals anew, whatever was resumed: six fresh cards in each hand, one perhaps led already.
    next.MenuItem(menu::MNewGame)->trigger();
    next.Player().FastForward();
    EXPECT_EQ(next.State().PileCount[0], 6);
    EXPECT_EQ(next.State().PileCount[1] + next.State().PileCount[durak::AttackRow], 6);
}

TEST_F(ResumeWindowTest, AFreshStartDealsAnewAndGivesTheOldDealUp)
{
    LeaveADeal();
    Change(SettingId::StartFresh, 1);
    Change(SettingId::AvtoDistribution, 1);
    GameState second;
    {
        TFormMain next(folders_);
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
    TFormMain third(folders_);
    third.StartTable();
    third.Player().FastForward();
    EXPECT_TRUE(third.State().GameOnTable);
    EXPECT_EQ(third.State().Piles, second.Piles);
    EXPECT_EQ(third.State().PileCount, second.PileCount);
}

}  // namespace
}  // namespace karvolint
