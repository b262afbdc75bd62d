// The main window on Qt's offscreen platform: menus, checks, title, and what it remembers.

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>

#include <gtest/gtest.h>

#include "app/shell/Mainunit.h"
#include "app/table/timeline_player.h"
#include "core/games/catalogue.h"
#include "core/games/durak/pile_roles.h"
#include "core/persist/store.h"
#include "tests/app/window_folders.h"

namespace karvolint {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A player who has chosen Russian already, so the system locale of the test machine does not
        // decide the language.
        folders_.Preset({{SettingId::Language, 0}, {SettingId::FirstRunDone, 1}});
    }

    Settings StoredSettings() const { return folders_.Stored(); }

    static std::vector<int> CheckedGameItems(const TFormMain& window)
    {
        std::vector<int> checked;
        for (int i = kFirstGameMenuIndex; i <= kLastGameMenuIndex; ++i)
            if (window.MenuItem(i) && window.MenuItem(i)->isChecked())
                checked.push_back(i);
        return checked;
    }

    testing::WindowFolders folders_;
};

// A menu caption as the user reads it, without its accelerator mark.
QString Plain(const QAction* action)
{
    return QString(action->text()).remove(QLatin1Char('&'));
}

TEST_F(MainWindowTest, MenuHasEveryDesignedTopMenuInOrder)
{
    TFormMain window(folders_.folders);
    const QList<QAction*> top = window.menuBar()->actions();
    QStringList visible;
    for (QAction* action : top)
        if (action->isVisible())
            visible << Plain(action);
    EXPECT_EQ(visible, (QStringList{"Игра", "Дурак", "Пасьянсы 1", "Пасьянсы 2", "Другие игры", "Гадания",
                                    "Сеть", "Справка"}));
    // "Онлайн" exists but stays hidden without an address for it.
    ASSERT_NE(window.MenuItem(menu::MMOnline), nullptr);
    EXPECT_FALSE(window.MenuItem(menu::MMOnline)->isVisible());

    QMenu* chase = window.MenuItem(menu::MMWithSigns)->menu();
    ASSERT_NE(chase, nullptr);
    QStringList items;
    for (QAction* action : chase->actions())
        items << action->text();
    EXPECT_EQ(items, (QStringList{"Простой", "Подкидной", "Переводной", "Переводной 2"}));
}

TEST_F(MainWindowTest, ChoosingAGameChecksItAndItsSubmenuAndNamesItInTheTitle)
{
    TFormMain window(folders_.folders);
    EXPECT_EQ(window.windowTitle(), QString("Karvolint"));

    window.MenuItem(menu::MMTransferTwo_wsigns)->trigger();
    EXPECT_EQ(window.State().GameId, 18);
    EXPECT_EQ(window.State().GameVariant, 3);
    EXPECT_EQ(CheckedGameItems(window), (std::vector<int>{menu::MMWithSigns, menu::MMTransferTwo_wsigns}));
    EXPECT_TRUE(window.windowTitle().startsWith(window.MenuItem(menu::MMWithSigns)->text().left(4)))
        << window.windowTitle().toStdString();
    EXPECT_TRUE(window.windowTitle().contains("Player")) << window.windowTitle().toStdString();

    window.MenuItem(menu::MMThree)->trigger();
    EXPECT_EQ(window.State().GameId, 15);
    EXPECT_EQ(window.State().GameVariant, 1);
    EXPECT_EQ(CheckedGameItems(window), (std::vector<int>{menu::MMThree}));
}

TEST_F(MainWindowTest, ChosenGameAndWindowSizeAreRememberedForTheNextStart)
{
    {
        TFormMain window(folders_.folders);
        window.MenuItem(menu::MMTransferTwo_wsigns)->trigger();
        window.resize(800, 600);
        window.close();
    }
    const Settings stored = StoredSettings();
    EXPECT_EQ(stored.LastGameId, 18);
    EXPECT_EQ(stored.LastGameVariant, 3);
    EXPECT_EQ(stored.WindowWidth, 800);
    EXPECT_EQ(stored.WindowHeight, 600);

    TFormMain next(folders_.folders);
    EXPECT_EQ(next.State().GameId, 18);
    EXPECT_EQ(next.State().GameVariant, 3);
    EXPECT_EQ(next.size(), QSize(800, 600));
}

TEST_F(MainWindowTest, ChoosingAGameDealsItAndNewDealsAgain)
{
    TFormMain window(folders_.folders);
    window.MenuItem(menu::MMThrowUp_s)->trigger();
    // Plain Durak for two: six cards each, the rest in the talon. A computer that attacks first
    // has already led one of its six.
    EXPECT_EQ(window.State().PileCount[0], 6);
    EXPECT_EQ(window.State().PileCount[1] + window.State().PileCount[durak::AttackRow], 6);
    int inPlay = 0;
    for (int pile = 0; pile < kPiles; ++pile)
        inPlay += window.State().PileCount[static_cast<std::size_t>(pile)];
    EXPECT_EQ(inPlay, window.CurrentSettings().DeckSize);

    const auto firstHand = window.State().Piles[0];
    window.MenuItem(menu::MNewGame)->trigger();
    EXPECT_EQ(window.State().PileCount[0], 6);
    // A second deal in the same second still gives another order: the deck is never rebuilt.
    EXPECT_NE(window.State().Piles[0], firstHand);
}

TEST_F(MainWindowTest, LanguageMenuSwitchesEveryCaptionAndStoresTheChoice)
{
    TFormMain window(folders_.folders);
    window.MenuItem(menu::English)->trigger();
    EXPECT_EQ(window.CurrentSettings().Language, 1);
    EXPECT_EQ(StoredSettings().Language, 1);
    EXPECT_NE(Plain(window.MenuItem(menu::MMDurak)), QString("Дурак"));
    EXPECT_FALSE(window.MenuItem(menu::MMDurak)->text().isEmpty());
    window.MenuItem(menu::Russian)->trigger();
    EXPECT_EQ(Plain(window.MenuItem(menu::MMDurak)), QString("Дурак"));
}

TEST_F(MainWindowTest, F9GoesFromGermanToRussianThenToEnglish)
{
    TFormMain window(folders_.folders);
    window.MenuItem(menu::German)->trigger();
    ASSERT_EQ(window.CurrentSettings().Language, 2);
    window.SwitchLanguageByKey();
    EXPECT_EQ(window.CurrentSettings().Language, 0);
    EXPECT_EQ(Plain(window.MenuItem(menu::MMDurak)), QString("Дурак"));
    // A second press straight away is part of the same keystroke and changes nothing.
    window.SwitchLanguageByKey();
    EXPECT_EQ(window.CurrentSettings().Language, 0);
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    window.SwitchLanguageByKey();
    EXPECT_EQ(window.CurrentSettings().Language, 1);
    EXPECT_EQ(StoredSettings().Language, 1);
}

// Believe and Pokerfool give the action button its drop-down; the items follow the engine's rules
// each time it opens, and the plain games keep a plain button.
TEST_F(MainWindowTest, TheActionButtonOffersItsDropDownOnlyInBelieveAndPokerfool)
{
    TFormMain window(folders_.folders);
    auto* button = qobject_cast<ButtonMove*>(window.MoveButton());
    ASSERT_NE(button, nullptr);
    window.MenuItem(menu::MMThrowUp_bl)->trigger();
    window.Player().FastForward();
    EXPECT_TRUE(button->HasDropDown());
    button->OpenDropDown();
    EXPECT_EQ(button->PMF1()->isEnabled(), window.Session().ItemEnabled(DropDownItem::Choose));
    EXPECT_EQ(button->PMF2()->isEnabled(), window.Session().ItemEnabled(DropDownItem::Change));
    button->PopupMenuPokerFool()->close();

    window.MenuItem(menu::MMThrowUp_pokerf)->trigger();
    window.Player().FastForward();
    EXPECT_TRUE(button->HasDropDown());
    window.MenuItem(menu::MMThrowUp_s)->trigger();
    window.Player().FastForward();
    EXPECT_FALSE(button->HasDropDown());
}

}  // namespace
}  // namespace karvolint
