// "Переиграть" in the window: the deal comes back as it was dealt and its opening is played again,
// so that a computer's first lead stands on the table and the user can answer it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/shell/Mainunit.h"
#include "app/table/timeline_player.h"
#include "core/games/catalogue.h"
#include "core/games/durak/first_attacker.h"
#include "core/games/durak/pile_roles.h"
#include "core/persist/language.h"
#include "tests/app/window_folders.h"

namespace karvolint {
namespace {

using testing::WindowFolders;

// The tag handed to GameSaveLoad that, as the test shows, brings the deal back as dealt and plays
// its opening again.
constexpr int kTagRestart = 1;

// One setting to check: the FirstMove and ExtraPlayers values to preset, and whether a computer's
// lead must then stand on the attack row.
struct ReplayCase {
    const char* name;
    int firstMove;
    int extraPlayers;
    bool computerLeads;
};

// Google Test prints a failing parameter with this, so a failure names the case and not its raw
// bytes.
void PrintTo(const ReplayCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReplayTest : public ::testing::TestWithParam<ReplayCase> {
protected:
    WindowFolders folders_;
};

TEST_P(ReplayTest, ReplayPlaysTheOpeningAgainAndTheUserCanAnswer)
{
    // The settings are written into the test's folders before the window is built on them.
    folders_.Preset({{SettingId::Language, kLanguageRussian},
                     {SettingId::FirstRunDone, 1},
                     {SettingId::FirstMove, GetParam().firstMove},
                     {SettingId::ExtraPlayers, GetParam().extraPlayers}});
    TFormMain window(folders_.folders);
    window.MenuItem(menu::MMThrowUp_s)->trigger();
    window.Player().FastForward();
    // A computer that leads leaves cards on the attack row, and a user who leads leaves it empty,
    // so the count being above zero must match computerLeads.
    const int attacking = window.State().PileCount[static_cast<std::size_t>(durak::AttackRow)];
    ASSERT_EQ(attacking > 0, GetParam().computerLeads);
    // A copy of the opened position, to set against the one after the replay.
    const GameState opened = window.State();

    // The replay must give the same piles, counts and turn, so a deal reshuffled or an opening
    // left unplayed fails below.
    window.GameSaveLoad(kTagRestart);
    window.Player().FastForward();
    EXPECT_EQ(window.State().Piles, opened.Piles);
    EXPECT_EQ(window.State().PileCount, opened.PileCount);
    EXPECT_EQ(window.State().TurnPlayer, opened.TurnPlayer);
    ASSERT_NE(window.Session().Engine(), nullptr);
    EXPECT_FALSE(window.Session().DealOver());
    // A replay that left the deal over or the engine without moves would leave the user nothing to
    // answer.
    EXPECT_FALSE(window.Session().Engine()->LegalActions().empty()) << "the user can answer the opening";
}

// ExtraPlayers 1 checks the replay with a third player at the table.
INSTANTIATE_TEST_SUITE_P(
    Window, ReplayTest,
    ::testing::Values(ReplayCase{"ComputerLeads", durak::kFirstMoveAlwaysComputer, 0, true},
                      ReplayCase{"UserLeads", durak::kFirstMoveAlwaysUser, 0, false},
                      ReplayCase{"ComputerLeadsThreePlayers", durak::kFirstMoveAlwaysComputer, 1, true}),
    [](const ::testing::TestParamInfo<ReplayCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karvolint
