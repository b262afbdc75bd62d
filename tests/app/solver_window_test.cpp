// The patience solver in the window: the hint marks the next move of a winning line or says that
// there is none, the demonstration plays a deal to its win, and with Deal Only Winnable Games on a
// new deal is one the solver proves won, its number in the title.

#include <QAction>
#include <QApplication>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

#include "app/shell/Mainunit.h"
#include "core/games/catalogue.h"
#include "core/games/patience/pile_roles.h"
#include "core/games/patience/solver.h"
#include "core/persist/language.h"
#include "core/table/pile_focus.h"
#include "tests/app/spin.h"
#include "tests/app/window_folders.h"

namespace karvolint {
namespace {

// Deals the solver wins and proves lost, turning one card at a time.
constexpr DealNumber kWonDeal = 1;
constexpr DealNumber kLostDeal = 11;
// A deal that the hint's search does not decide in its time.
constexpr DealNumber kUndecidedDeal = 14;

class SolverWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders_.Preset({{SettingId::Language, kLanguageEnglish},
                         {SettingId::FirstRunDone, 1},
                         {SettingId::KosynkaSdavatKarty, 0},
                         {SettingId::Animation, 0}});
        window_ = std::make_unique<TFormMain>(folders_.folders);
        window_->MenuItem(menu::MMScarf)->trigger();
    }

    bool ColumnsEmpty() const
    {
        for (int pile = patience::kKosynkaFirstColumn; pile <= patience::kKosynkaLastColumn; ++pile) {
            if (TopCardSlot(pile) >= 0)
                return false;
        }
        return true;
    }
    int TopCardSlot(int pile) const
    {
        for (int slot = kSlots - 1; slot >= 0; --slot) {
            if (SlotPresent(window_->State(), pile, slot))
                return slot;
        }
        return kNoSlot;
    }

    testing::WindowFolders folders_;
    std::unique_ptr<TFormMain> window_;
};

TEST_F(SolverWindow, TheItemsStandInTheGameMenuForTheGamesTheSolverKnows)
{
    for (const int item : {menu::MHint, menu::MDemo, menu::MWinnableDeals})
        EXPECT_TRUE(window_->MenuItem(item)->isEnabled()) << item;
    EXPECT_EQ(window_->MenuItem(menu::MHint)->text(), QStringLiteral("Hint"));
    EXPECT_EQ(window_->MenuItem(menu::MHint)->shortcut(), QKeySequence(QStringLiteral("F3")));
    window_->MenuItem(menu::MMThrowUp_s)->trigger();
    for (const int item : {menu::MHint, menu::MDemo, menu::MWinnableDeals})
        EXPECT_FALSE(window_->MenuItem(item)->isEnabled()) << item;
}

TEST_F(SolverWindow, TheHintMarksTheNextMoveAndThePositionStays)
{
    window_->DealByNumber(kWonDeal);
    const auto piles = window_->State().Piles;
    window_->MenuItem(menu::MHint)->trigger();
    EXPECT_NE(FocusPile(window_->State()), kNoSlot) << "the target, or the stock, is framed";
    EXPECT_TRUE(window_->State().Piles == piles) << "a hint moves no card";
    // The marks go after a moment.
    EXPECT_TRUE(testing::SpinUntil([&] { return FocusPile(window_->State()) == kNoSlot; }, 5000));
}

TEST_F(SolverWindow, TheHintSaysSoWhenNoLineWins)
{
    window_->DealByNumber(kLostDeal);
    window_->MenuItem(menu::MHint)->trigger();
    EXPECT_EQ(window_->statusBar()->currentMessage(), QStringLiteral("No winning line from here."));
    EXPECT_EQ(FocusPile(window_->State()), kNoSlot);
}

TEST_F(SolverWindow, ALongSearchShowsAWaitingWindowThatCanStopIt)
{
    window_->DealByNumber(kUndecidedDeal);
    const auto piles = window_->State().Piles;
    // The window goes on handling its events while the search runs: this timer finds the waiting
    // window once it shows and presses its button.
    QString shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* wait = window_->findChild<QProgressDialog*>();
        if (wait != nullptr && wait->isVisible() && shown.isEmpty()) {
            shown = wait->labelText();
            wait->cancel();
        }
    });
    watch.start(20);
    window_->MenuItem(menu::MHint)->trigger();
    EXPECT_EQ(shown, QStringLiteral("Looking for a winning line…"));
    EXPECT_EQ(window_->statusBar()->currentMessage(),
              QStringLiteral("No winning line was found in the time given."));
    EXPECT_EQ(window_->findChild<QProgressDialog*>(), nullptr) << "the waiting window is gone";
    EXPECT_TRUE(window_->State().Piles == piles);
}

TEST_F(SolverWindow, TheDemonstrationPlaysTheDealToItsWin)
{
    window_->DealByNumber(kWonDeal);
    // The result box that follows the win is answered as soon as it shows.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    answer.start(50);
    window_->MenuItem(menu::MDemo)->trigger();
    EXPECT_TRUE(testing::SpinUntil([&] { return ColumnsEmpty(); }, 60000));
    EXPECT_TRUE(window_->Session().DealOver());
}

TEST_F(SolverWindow, WinnableDealsOnDealsADealTheSolverWins)
{
    window_->MenuItem(menu::MWinnableDeals)->trigger();
    EXPECT_TRUE(window_->CurrentSettings().WinnableDeals);
    EXPECT_TRUE(window_->MenuItem(menu::MWinnableDeals)->isChecked());
    for (int deal = 0; deal < 3; ++deal) {
        window_->MenuItem(menu::MNewGame)->trigger();
        const std::optional<DealNumber> number = window_->Session().DealNumberOnTable();
        ASSERT_TRUE(number.has_value());
        EXPECT_TRUE(window_->windowTitle().contains(QStringLiteral("Deal %1").arg(*number)))
            << window_->windowTitle().toStdString();
        patience::SolveBudget budget;
        budget.nodes = 20'000'000;
        EXPECT_EQ(patience::Solve(window_->State(), window_->CurrentSettings(), budget).result,
                  patience::SolveResult::Won)
            << "deal " << *number;
    }
    window_->MenuItem(menu::MWinnableDeals)->trigger();
    EXPECT_FALSE(window_->CurrentSettings().WinnableDeals);
}

}  // namespace
}  // namespace karvolint
