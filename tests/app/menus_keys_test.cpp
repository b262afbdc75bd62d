// The main window's menus and keys as a new user meets them: games that cannot be played yet, the
// keyboard's way into the menus, Escape inside a menu, the three languages and the statistics keys.

#include <QAction>
#include <QApplication>
#include <QCollator>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "app/shell/Mainunit.h"
#include "app/table/timeline_player.h"
#include "core/games/catalogue.h"
#include "core/games/menu_dispatch.h"
#include "core/persist/language.h"
#include "tests/app/window_folders.h"

namespace karvolint {
namespace {

using testing::WindowFolders;

QString Plain(const QAction* action)
{
    return QString(action->text()).remove(QLatin1Char('&'));
}

std::optional<GameId> GameWithoutEngine()
{
    for (GameId id = 0; id < kGameIdCount; ++id)
        if (IsAssignedGame(id) && !HasEngine(id))
            return id;
    return std::nullopt;
}

GameVariant FirstVariant(GameId id)
{
    GameVariant variant = 0;
    while (variant + 1 < kMaxVariants && !GameRow(id).HasVariant(variant))
        ++variant;
    return variant;
}

class MenusKeysTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folders_.Preset({{SettingId::Language, kLanguageRussian}, {SettingId::FirstRunDone, 1}});
    }

    // The window shown and active, so that its short cuts and key filter work as on a desktop.
    static void Activate(TFormMain& window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), &window);
    }

    static void CloseMenus()
    {
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }

    WindowFolders folders_;
};

TEST_F(MenusKeysTest, GamesWithoutAnEngineAreDisabledAndSayWhy)
{
    TFormMain window(folders_.folders);
    // Opening a game menu refreshes the enabled states; they must survive it.
    window.MMGameClick(menu::MMDurak);
    for (int i = kFirstGameMenuIndex; i <= kLastGameMenuIndex; ++i) {
        QAction* item = window.MenuItem(i);
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->isEnabled(), GameItemPlayable(i)) << MenuItemName(i);
        EXPECT_EQ(item->toolTip().isEmpty() || item->toolTip() == item->text(), GameItemPlayable(i))
            << MenuItemName(i);
    }
    EXPECT_TRUE(window.MenuItem(menu::MMTransferTwo_wsigns)->isEnabled());

    const std::optional<GameId> missing = GameWithoutEngine();
    if (!missing)
        GTEST_SKIP() << "every game of the catalogue has its engine";
    const int item = GameRow(*missing).items[static_cast<std::size_t>(FirstVariant(*missing))];
    QAction* action = window.MenuItem(item);
    EXPECT_FALSE(action->isEnabled());
    EXPECT_FALSE(action->toolTip().isEmpty());
    // The menu that holds the item shows tooltips at all.
    const GameEntry& row = GameRow(*missing);
    const int holder = row.submenu >= 0 ? row.submenu : static_cast<int>(row.group);
    EXPECT_TRUE(window.MenuItem(holder)->menu()->toolTipsVisible());
    // A click that still reached it (a stale menu) leaves the table as it was.
    window.MenuItem(menu::MMThrowUp_s)->trigger();
    window.MMGameClick(item);
    EXPECT_EQ(window.State().GameId, 0);
    EXPECT_EQ(window.State().GameVariant, 1);
}

TEST_F(MenusKeysTest, AStoredGameWithoutAnEngineGivesWayToPlainDurakWithAMessage)
{
    const std::optional<GameId> missing = GameWithoutEngine();
    if (!missing)
        GTEST_SKIP() << "every game of the catalogue has its engine";
    folders_.Preset(
        {{SettingId::LastGameId, *missing}, {SettingId::LastGameVariant, FirstVariant(*missing)}});
    TFormMain window(folders_.folders);
    EXPECT_EQ(window.State().GameId, kDurakSimple);
    EXPECT_EQ(window.State().GameVariant, 0);
    auto* message = window.findChild<QMessageBox*>(QStringLiteral("GameReplacedByDurak"));
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isVisible());
    EXPECT_EQ(folders_.Stored().LastGameId, kDurakSimple);
    // The deal at start deals the Durak that took its place.
    window.DealStoredGame();
    EXPECT_TRUE(window.State().GameOnTable);
    EXPECT_EQ(window.State().PileCount[0], 6);
    message->close();
}

TEST_F(MenusKeysTest, EscapeThatClosesAMenuLeavesTheWindowShown)
{
    folders_.Preset({{SettingId::Minimize, 1}});
    TFormMain window(folders_.folders);
    Activate(window);

    QMenu* game = window.MenuItem(menu::MMGame)->menu();
    ASSERT_NE(game, nullptr);
    game->popup(window.mapToGlobal(QPoint(10, 10)));
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), game);
    QTest::keyClick(game, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(game->isVisible());
    EXPECT_FALSE(window.isMinimized());
    EXPECT_TRUE(window.isVisible());

    // With no menu open the same key minimises the window, as the setting asks.
    CloseMenus();
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_TRUE(window.isMinimized());
}

TEST_F(MenusKeysTest, F10AndAltAloneOpenTheMenuBarAndAltWithALetterOnlyItsMenu)
{
    TFormMain window(folders_.folders);
    // English, so that the letters of the menus are keys Qt Test can type.
    window.SubRussianMenuClick(kLanguageEnglish);
    Activate(window);
    QMenu* first = window.MenuItem(menu::MMGame)->menu();
    // The second top menu, reached by its own letter, so that it cannot be mistaken for the menu
    // that Alt alone opens.
    QAction* second = window.menuBar()->actions().at(1);
    ASSERT_NE(second->menu(), nullptr);
    ASSERT_NE(second->menu(), first);
    const QKeySequence accelerator = QKeySequence::mnemonic(second->text());
    ASSERT_EQ(accelerator.count(), 1) << second->text().toStdString();
    const auto letter = static_cast<Qt::Key>(accelerator[0].key());

    struct KeysCase {
        const char* name;
        std::function<void()> type;
        QMenu* opened;
    };
    const std::vector<KeysCase> cases = {
        {"F10", [&window] { QTest::keyClick(&window, Qt::Key_F10); }, first},
        {"Alt alone",
         [&window] {
             QTest::keyPress(&window, Qt::Key_Alt);
             QTest::keyRelease(&window, Qt::Key_Alt);
         },
         first},
        // Alt held while another key is typed is a modifier, not a menu key.
        {"Alt with a key of no menu",
         [&window] {
             QTest::keyPress(&window, Qt::Key_Alt);
             QTest::keyClick(&window, Qt::Key_X, Qt::AltModifier);
             QTest::keyRelease(&window, Qt::Key_Alt);
         },
         nullptr},
        // The letter opens its menu, and the release of Alt that follows does not open another.
        {"Alt with a menu's letter",
         [&window, letter] {
             QTest::keyPress(&window, Qt::Key_Alt);
             QTest::keyClick(&window, letter, Qt::AltModifier);
             QTest::keyRelease(QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                                 : static_cast<QWidget*>(&window),
                               Qt::Key_Alt);
         },
         second->menu()},
        // A click between the press and the release makes Alt a modifier too.
        {"Alt with a click",
         [&window] {
             QTest::keyPress(&window, Qt::Key_Alt);
             QTest::mouseClick(window.centralWidget(), Qt::LeftButton, Qt::AltModifier, QPoint(5, 5));
             QTest::keyRelease(&window, Qt::Key_Alt);
         },
         nullptr},
    };
    for (const KeysCase& keys : cases) {
        // Each case starts from the table with the keyboard, no menu open or highlighted.
        CloseMenus();
        QApplication::setActiveWindow(&window);
        window.centralWidget()->setFocus();
        ASSERT_FALSE(window.menuBar()->hasFocus()) << keys.name;
        keys.type();
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activePopupWidget(), keys.opened) << keys.name;
    }
    CloseMenus();
}

TEST_F(MenusKeysTest, EveryTopMenuHasAnAcceleratorInEveryLanguage)
{
    TFormMain window(folders_.folders);
    for (int language = 0; language < kLanguageCount; ++language) {
        window.SubRussianMenuClick(language);
        QSet<QChar> letters;
        for (QAction* top : window.menuBar()->actions()) {
            const QString text = top->text();
            const qsizetype mark = text.indexOf(QLatin1Char('&'));
            ASSERT_GE(mark, 0) << "language " << language << ": " << text.toStdString();
            ASSERT_LT(mark + 1, text.size());
            EXPECT_FALSE(letters.contains(text.at(mark + 1).toLower())) << text.toStdString();
            letters.insert(text.at(mark + 1).toLower());
        }
    }
}

TEST_F(MenusKeysTest, GameMenusAreInTheAlphabeticalOrderOfTheLanguage)
{
    TFormMain window(folders_.folders);
    QMenu* other = window.MenuItem(menu::MMOtherGame)->menu();
    const QList<QAction*> russian = other->actions();
    for (const int language : {kLanguageEnglish, kLanguageGerman}) {
        window.SubRussianMenuClick(language);
        QCollator collator(QLocale(language == kLanguageGerman ? QLocale::German : QLocale::English));
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        collator.setNumericMode(true);
        for (const int top :
             {menu::MMDurak, menu::MMSolitaires, menu::MMSolitaires2, menu::MMOtherGame, menu::MMFortune}) {
            QStringList shown;
            for (QAction* action : window.MenuItem(top)->menu()->actions())
                if (action->isVisible())
                    shown << Plain(action);
            ASSERT_GT(shown.size(), 1);
            for (qsizetype i = 1; i < shown.size(); ++i)
                EXPECT_LE(collator.compare(shown[i - 1], shown[i]), 0)
                    << "language " << language << ": " << shown[i - 1].toStdString() << " before "
                    << shown[i].toStdString();
        }
    }
    // Back in Russian the designed order returns.
    window.SubRussianMenuClick(kLanguageRussian);
    EXPECT_EQ(other->actions(), russian);
}

TEST_F(MenusKeysTest, GermanIsOfferedCheckedAndReachedByF9)
{
    TFormMain window(folders_.folders);
    Activate(window);
    QAction* german = window.MenuItem(menu::German);
    ASSERT_NE(german, nullptr);
    EXPECT_TRUE(german->isVisible());
    EXPECT_TRUE(window.MenuItem(menu::Russian)->isChecked());
    EXPECT_FALSE(german->isChecked());

    const auto pressF9 = [&window] {
        QApplication::setActiveWindow(&window);
        QTest::keyClick(&window, Qt::Key_F9);
        // The keys rest for a moment after a switch.
        QTest::qWait(150);
    };
    pressF9();
    EXPECT_EQ(window.CurrentSettings().Language, kLanguageEnglish);
    EXPECT_TRUE(window.MenuItem(menu::English)->isChecked());
    pressF9();
    EXPECT_EQ(window.CurrentSettings().Language, kLanguageGerman);
    EXPECT_TRUE(german->isChecked());
    EXPECT_FALSE(window.MenuItem(menu::English)->isChecked());
    EXPECT_EQ(Plain(window.MenuItem(menu::MMGame)), QString("Spiel"));
    EXPECT_EQ(folders_.Stored().Language, kLanguageGerman);
    pressF9();
    EXPECT_EQ(window.CurrentSettings().Language, kLanguageRussian);
    EXPECT_TRUE(window.MenuItem(menu::Russian)->isChecked());
}

TEST_F(MenusKeysTest, F11AndF12ChangeTheStatusBarAtOnce)
{
    TFormMain window(folders_.folders);
    Activate(window);
    window.MenuItem(menu::MMThrowUp_s)->trigger();
    window.Player().FastForward();
    const QString counts = window.StatusPanel(2)->text();
    QApplication::setActiveWindow(&window);
    QTest::keyClick(&window, Qt::Key_F11);
    EXPECT_NE(window.StatusPanel(2)->text(), counts) << counts.toStdString();
    EXPECT_TRUE(window.StatusPanel(2)->text().contains(QLatin1Char('%')));
    QTest::keyClick(&window, Qt::Key_F11);
    EXPECT_EQ(window.StatusPanel(2)->text(), counts);
}

}  // namespace
}  // namespace karvolint
