// The card-tracking assistant beside the main window: F7 opens it on the deal on the table, which
// is then not counted; it shows the cards still in play; closing it is remembered, and the next
// deal counts again.

#include <QAction>
#include <QLabel>

#include <gtest/gtest.h>

#include "app/dialogs/Pomoshnikunit.h"
#include "app/shell/Mainunit.h"
#include "app/table/timeline_player.h"
#include "core/games/catalogue.h"
#include "core/persist/store.h"
#include "tests/app/window_folders.h"

namespace karvolint {
namespace {

int PresentIn(const GameState& state, std::initializer_list<int> piles)
{
    int cards = 0;
    for (int pile : piles)
        for (int slot = 0; slot < kSlots; ++slot)
            cards += PileSlot(state, pile, slot).present ? 1 : 0;
    return cards;
}

TEST(AssistantWindowTest, OpensOnTheDealMakesItUncountedAndRemembersBeingClosed)
{
    testing::WindowFolders folders;
    folders.Preset({{SettingId::Language, 1}, {SettingId::FirstRunDone, 1}});
    TFormMain window(folders.folders);
    window.MenuItem(menu::MMThrowUp_s)->trigger();
    window.Player().FastForward();
    ASSERT_EQ(window.State().CleanGame, 1) << "a deal without help counts";

    window.MenuItem(menu::MPomoshnik)->trigger();
    TPomoshnikForm* assistant = window.Assistant();
    ASSERT_NE(assistant, nullptr);
    EXPECT_TRUE(assistant->isVisible());
    EXPECT_EQ(assistant->windowTitle(), QString("Assistant"));
    EXPECT_EQ(window.State().CleanGame, 0) << "the deal on the table is played with help now";
    EXPECT_EQ(folders.Stored().PomoshnikVisible, 1);
    // The hands, the table and the talon hold the cards still in play.
    const int inPlay = PresentIn(window.State(), {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 16});
    EXPECT_EQ(assistant->View().cardsInPlay, inPlay);
    EXPECT_EQ(assistant->StatusText(), QString("Cards in play: %1").arg(inPlay));
    // The cells of the user's hand are marked as his.
    const CardSlot first = PileSlot(window.State(), 0, 0);
    ASSERT_TRUE(first.present);
    EXPECT_EQ(assistant->View().cells[static_cast<std::size_t>(first.suit * kRanks + first.rank)].state,
              AssistantCellState::Players);

    // A new deal while it is open is played with help too.
    window.MNewGameClick();
    window.Player().FastForward();
    EXPECT_EQ(window.State().CleanGame, 0);

    assistant->close();
    EXPECT_FALSE(window.Assistant()->isVisible());
    EXPECT_EQ(folders.Stored().PomoshnikVisible, 0);
    window.MNewGameClick();
    window.Player().FastForward();
    EXPECT_EQ(window.State().CleanGame, 1) << "closed before the deal: the deal counts again";
}

}  // namespace
}  // namespace karvolint
