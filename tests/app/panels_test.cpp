// The game panels and the action button's drop-down on Qt's offscreen platform: each game shows
// the panels it should and no others, the panels stay off the user's cards at the smallest window,
// their buttons report what was pressed, and the drop-down of Believe and Pokerfool says the right
// things, asks its rules at every opening and opens where it should.

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/table/button_move.h"
#include "app/table/fit_label.h"
#include "app/table/panels.h"
#include "core/games/game_ids.h"
#include "core/persist/language.h"
#include "core/persist/settings.h"
#include "core/table/captions.h"
#include "core/table/layout.h"
#include "core/table/state.h"

namespace karvolint {
namespace {

constexpr int kRussian = 0;
constexpr int kEnglish = 1;
// The fortune telling that writes its reading into a text box.
constexpr int kDestiny = 97;

const std::vector<QString> kAllPanels = {
    "PanelPoints",   "PanelTrump",    "ImageBank",       "PanelOchko",        "PanelPoker",
    "PanelHKTB",     "Panel1000",     "Panel1000Points", "PanelTrumpDeberts", "PanelKingTrump",
    "EditPiramidka", "EditNewFriend", "RichEditDestiny"};

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class PanelsTest : public ::testing::Test {
protected:
    PanelsTest()
    {
        window_ = WindowFromOuterSize(kMinWindowWidth, kMinWindowHeight);
        table_.resize(window_.clientWidth, window_.clientHeight);
        texts_ = LoadLanguage(KARVOLINT_SOURCE_DIR, kRussian);
        panels_.SetTexts(texts_);
    }

    // Deals nothing but lays the game out and shows its panels, as the window does at a new deal.
    void Show(int gameId)
    {
        state_.GameId = gameId;
        LayoutInputs inputs;
        inputs.window = window_;
        LayoutTable(state_, layout_, inputs);
        panels_.Apply(gameId, PanelsFor(gameId));
        panels_.Place(layout_, table_.size());
    }

    std::set<QString> ShownPanels() const
    {
        std::set<QString> shown;
        for (const QString& name : kAllPanels) {
            QWidget* panel = panels_.Panel(name);
            EXPECT_NE(panel, nullptr) << name.toStdString();
            if (panel != nullptr && !panel->isHidden())
                shown.insert(name);
        }
        return shown;
    }

    CaptionUpdate Captions(int ch, int button)
    {
        CaptionInputs inputs;
        inputs.ch = ch;
        inputs.button = button;
        inputs.windowWidth = window_.width;
        inputs.windowHeight = window_.height;
        inputs.playerName = "Оля";
        return UpdateCaptions(state_, settings_, texts_, inputs);
    }

    WindowSize window_;
    QWidget table_;
    GamePanels panels_{&table_};
    LanguageTexts texts_;
    GameState state_;
    TableLayout layout_;
    Settings settings_;
};

struct VisibilityRow {
    int gameId;
    std::set<QString> shown;
};

void PrintTo(const VisibilityRow& row, std::ostream* os)
{
    *os << "game " << row.gameId;
}

class PanelVisibilityTest : public PanelsTest, public ::testing::WithParamInterface<VisibilityRow> {};

TEST_P(PanelVisibilityTest, ShowsTheGamesPanelsClearOfTheUsersHand)
{
    const VisibilityRow& row = GetParam();
    // Another game's panels were on show before; a new deal must not leave them standing.
    Show(kPoker);
    Show(row.gameId);
    EXPECT_EQ(ShownPanels(), row.shown);

    // A five-card hand at the smallest window: no panel may lie over it or leave the table.
    constexpr int kHand = 5;
    const HandSpreadEntry& spread = state_.HandSpread[kHand];
    const QRect hand(spread.start, layout_.userRowY, (kHand - 1) * spread.step + kCardWidth, kCardHeight);
    for (const QString& name : row.shown) {
        const QRect geometry = panels_.Panel(name)->geometry();
        EXPECT_TRUE(table_.rect().contains(geometry)) << name.toStdString();
        EXPECT_FALSE(geometry.intersects(hand)) << name.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Games, PanelVisibilityTest,
                         ::testing::Values(VisibilityRow{0, {}},
                                           VisibilityRow{kCzech, {"PanelPoints", "PanelTrump"}},
                                           VisibilityRow{kOchko, {"PanelPoints", "PanelOchko"}},
                                           VisibilityRow{kPoker, {"PanelPoints", "ImageBank", "PanelPoker"}},
                                           VisibilityRow{kThousand, {"Panel1000Points"}},
                                           VisibilityRow{kLoto, {}}, VisibilityRow{kScarf, {}},
                                           VisibilityRow{kDestiny, {"RichEditDestiny"}}),
                         [](const ::testing::TestParamInfo<VisibilityRow>& info) {
                             return "Game" + std::to_string(info.param.gameId);
                         });

TEST_F(PanelsTest, ThePanelsAreMadeWhenAGameFirstNeedsThemWithWhatWasHandedInBefore)
{
    // A start into a game without panels makes none of their widgets.
    panels_.SetPlayerName(QStringLiteral("Оля"));
    Show(kDurakSimple);
    EXPECT_EQ(panels_.Panel("PanelPoints"), nullptr);
    EXPECT_TRUE(table_.findChildren<QWidget*>().isEmpty());

    Show(kOchko);
    auto* points = panels_.Panel("PanelPoints");
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->findChild<FitLabel*>("LabelComp")->FullText(), FromUtf8(Text(texts_, 390)));
    EXPECT_EQ(points->findChild<FitLabel*>("LabelPlay")->FullText(), QStringLiteral("Оля"));
}

TEST_F(PanelsTest, SuitButtonsReportTheSuitOnlyWhileASuitMustBeOrdered)
{
    Show(kCzech);
    std::vector<int> chosen;
    QObject::connect(&panels_, &GamePanels::SuitChosen, [&](int suit) { chosen.push_back(suit); });
    auto button = [&](int suit) {
        return panels_.Panel("PanelTrump")
            ->findChild<QToolButton*>(QStringLiteral("ButtonTrump%1").arg(suit));
    };

    // At the start of a deal the label and the buttons wait for an ordering card.
    EXPECT_FALSE(panels_.Panel("PanelTrump")->findChild<QLabel*>("LabelTrump")->isEnabled());
    button(1)->click();
    EXPECT_TRUE(chosen.empty());

    panels_.SetSuitOrderActive(true);
    for (int suit : {3, 0, 2, 1})
        button(suit)->click();
    EXPECT_EQ(chosen, (std::vector<int>{3, 0, 2, 1}));
}

TEST_F(PanelsTest, GameButtonsStartReadyAndTakeTheirCaptions)
{
    Show(kOchko);
    state_.PlayerScore[0] = 17;
    panels_.ShowCaptions(Captions(0, kNoCaption));
    auto* points = panels_.Panel("PanelPoints");
    EXPECT_EQ(points->findChild<FitLabel*>("LabelPoints")->FullText(), FromUtf8(Text(texts_, 382)));
    EXPECT_EQ(points->findChild<FitLabel*>("LabelPlay")->FullText(), QStringLiteral("Оля"));
    EXPECT_EQ(points->findChild<QLabel*>("LabelPlay1")->text(), QStringLiteral("17"));
    // The computer's points stay hidden until its cards are shown.
    EXPECT_EQ(points->findChild<QLabel*>("LabelComp1")->text(), QStringLiteral("?"));
    std::vector<int> pressed;
    QObject::connect(&panels_, &GamePanels::OchkoPressed, [&](int i) { pressed.push_back(i); });
    const auto pressAll = [&] {
        for (int i = 0; i < GamePanels::kOchkoButtons; ++i) {
            auto* button = panels_.Panel("PanelOchko")
                               ->findChild<QPushButton*>(QStringLiteral("ButtonOchko%1").arg(i + 1));
            EXPECT_EQ(button->text(), FromUtf8(Text(texts_, 12 + i)));
            button->click();
        }
    };
    // While the user draws, showing the cards waits; once the computer has drawn, only showing is left.
    pressAll();
    EXPECT_EQ(pressed, (std::vector<int>{0, 1}));
    state_.BoutResult = 1;
    panels_.ShowCaptions(Captions(0, kNoCaption));
    pressAll();
    EXPECT_EQ(pressed, (std::vector<int>{0, 1, 2}));
    // Once the cards are shown the panel goes; the next deal brings it back.
    state_.BoutResult = 2;
    panels_.ShowCaptions(Captions(0, kNoCaption));
    EXPECT_TRUE(panels_.Panel("PanelOchko")->isHidden());
    Show(kOchko);
    EXPECT_FALSE(panels_.Panel("PanelOchko")->isHidden());

    // Poker opens with bet and exchange; raise and call take their places later.
    Show(kPoker);
    auto pokerButton = [&](int i) {
        return panels_.Panel("PanelPoker")
            ->findChild<QPushButton*>(QStringLiteral("ButtonPoker%1").arg(i + 1));
    };
    std::vector<bool> shown;
    for (int i = 0; i < GamePanels::kPokerButtons; ++i)
        shown.push_back(!pokerButton(i)->isHidden());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false, false}));
    panels_.SetPokerRaising(true);
    EXPECT_TRUE(pokerButton(0)->isHidden());
    EXPECT_FALSE(pokerButton(4)->isHidden());

    // Deberts asks its question above OK and the pass button.
    Show(kDeberts);
    panels_.ShowCaptions(Captions(0, kNoCaption));
    auto* deberts = panels_.Panel("PanelTrumpDeberts");
    EXPECT_EQ(deberts->findChild<QLabel*>("LabelTrumpDeberts")->text(), FromUtf8(Text(texts_, 398)));
    EXPECT_EQ(deberts->findChild<QPushButton*>("ButtonTrumpDebertsOk")->text(), FromUtf8(Text(texts_, 399)));
    EXPECT_EQ(deberts->findChild<QPushButton*>("ButtonTrumpDebertsPass")->text(),
              FromUtf8(Text(texts_, 400)));
}

// ---- ButtonMove and its drop-down ----

struct DropDownRow {
    int gameId;
    bool dropDown;
    int firstText;
};

void PrintTo(const DropDownRow& row, std::ostream* os)
{
    *os << "game " << row.gameId;
}

class DropDownTest : public ::testing::TestWithParam<DropDownRow> {
protected:
    DropDownTest()
    {
        // English names the items of the two games differently, which Russian does not.
        texts_ = LoadLanguage(KARVOLINT_SOURCE_DIR, kEnglish);
        window_.setGeometry(20, 20, 400, 300);
        button_.setGeometry(40, 60, 120, 30);
        window_.show();
    }

    ~DropDownTest() override { button_.PopupMenuPokerFool()->hide(); }

    void ShowGame(int gameId)
    {
        GameState state;
        state.GameId = gameId;
        button_.SetGame(gameId);
        CaptionInputs inputs;
        inputs.button = 1;
        inputs.windowWidth = kMinWindowWidth;
        inputs.windowHeight = kMinWindowHeight;
        button_.ShowCaptions(UpdateCaptions(state, Settings{}, texts_, inputs));
    }

    void Press(QPoint at)
    {
        const QPointF local(at);
        const QPointF global(button_.mapToGlobal(at));
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&button_, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(&button_, &release);
    }

    LanguageTexts texts_;
    QWidget window_;
    ButtonMove button_{&window_};
};

TEST_P(DropDownTest, ItemsOnlyInBelieveAndPokerfool)
{
    const DropDownRow& row = GetParam();
    // The button came from a game with the drop-down; the new game decides.
    ShowGame(kPokerfool);
    ShowGame(row.gameId);
    EXPECT_EQ(button_.HasDropDown(), row.dropDown);
    EXPECT_EQ(button_.text(), FromUtf8(Text(texts_, 1)));

    int clicks = 0;
    QObject::connect(&button_, &QPushButton::clicked, [&] { ++clicks; });
    // The arrow sits at the right end; there it opens the menu instead of pressing the button.
    Press(QPoint(button_.width() - 4, button_.height() / 2));
    EXPECT_EQ(button_.PopupMenuPokerFool()->isVisible(), row.dropDown);
    EXPECT_EQ(clicks, row.dropDown ? 0 : 1);
    button_.PopupMenuPokerFool()->hide();
    Press(QPoint(10, button_.height() / 2));
    EXPECT_EQ(clicks, row.dropDown ? 1 : 2);

    if (row.dropDown) {
        EXPECT_EQ(button_.PMF1()->text(), FromUtf8(Text(texts_, row.firstText)));
        EXPECT_EQ(button_.PMF2()->text(), FromUtf8(Text(texts_, row.firstText + 1)));
        EXPECT_GT(button_.sizeHint().width(), QPushButton(button_.text()).sizeHint().width());
    }
}

INSTANTIATE_TEST_SUITE_P(Games, DropDownTest,
                         ::testing::Values(DropDownRow{10, true, 377}, DropDownRow{kPokerfool, true, 379},
                                           DropDownRow{kDurakSimple, false, 0},
                                           DropDownRow{kCzech, false, 0}),
                         [](const ::testing::TestParamInfo<DropDownRow>& info) {
                             return "Game" + std::to_string(info.param.gameId);
                         });

TEST_F(DropDownTest, AsksItsRulesAtEveryOpeningAndReportsTheChoice)
{
    ShowGame(kPokerfool);
    bool mayChoose = true;
    bool mayChange = false;
    button_.SetPermissions([&] { return mayChoose; }, [&] { return mayChange; });
    int chosen = 0;
    int changed = 0;
    QObject::connect(&button_, &ButtonMove::ChooseRequested, [&] { ++chosen; });
    QObject::connect(&button_, &ButtonMove::ChangeRequested, [&] { ++changed; });

    button_.OpenDropDown();
    EXPECT_TRUE(button_.PMF1()->isEnabled());
    EXPECT_FALSE(button_.PMF2()->isEnabled());
    button_.PMF1()->trigger();
    button_.PopupMenuPokerFool()->hide();

    mayChoose = false;
    mayChange = true;
    button_.OpenDropDown();
    EXPECT_FALSE(button_.PMF1()->isEnabled());
    EXPECT_TRUE(button_.PMF2()->isEnabled());
    button_.PMF2()->trigger();
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(changed, 1);

    // Without rules nothing may be chosen.
    button_.PopupMenuPokerFool()->hide();
    button_.SetPermissions({}, {});
    button_.OpenDropDown();
    EXPECT_FALSE(button_.PMF1()->isEnabled());
    EXPECT_FALSE(button_.PMF2()->isEnabled());
}

TEST_F(DropDownTest, OpensBelowTheButtonAndAlittleToTheRight)
{
    ShowGame(10);
    const QPoint expected = button_.mapToGlobal(QPoint(10, button_.height() + 48));
    EXPECT_EQ(button_.DropDownPosition(), expected);
    button_.OpenDropDown();
    ASSERT_TRUE(button_.PopupMenuPokerFool()->isVisible());
    EXPECT_EQ(button_.PopupMenuPokerFool()->pos(), expected);
}

}  // namespace
}  // namespace karvolint
