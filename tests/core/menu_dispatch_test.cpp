/*
 * Tests the menu decisions: DecideGameClick turns a MenuInput (the table's state, the network role
 * and the clicked item in sender) into a MenuDecision with per-item enable states, checked items,
 * an outcome and any game to start. DecideNewGame, GameItemPlayable and PlayableGame are tested
 * the same way. The builders Playing, InNetwork, Idle, Arranging and NothingToRestore start from
 * one fully playing baseline and change only a flag or two, so each parameter row differs from the
 * baseline only in what it names. The parameterised suites pair inputs with expected results, and
 * each suite's PrintTo and name lambda give every row a readable name. Some tests feed a chosen
 * game back in as the table's game to see what opening a menu then checks.
 */
#include "core/games/menu_dispatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace karvolint {
namespace {

// The baseline is a game on the table in the middle of a deal, with restart, undo, redo and save
// all available; the network fields keep MenuInput's defaults, which the rows named Alone treat as
// a game without a network.
MenuInput Playing(GameId id, GameVariant variant, int sender)
{
    MenuInput input;
    input.gameOnTable = true;
    input.dealUnderWay = true;
    input.gameId = id;
    input.gameVariant = variant;
    input.restartAvailable = true;
    input.undoAvailable = true;
    input.redoAvailable = true;
    input.saveAvailable = true;
    input.sender = sender;
    return input;
}

// Takes the input by value and returns the changed copy, so it can wrap a Playing(...) call
// inline; netGameStarted is set because an unstarted network game gives only the NetworkNotStarted
// outcome (see NetworkGameNotYetStartedShowsTheMessageOnly). In these rows netRole 1 is the side
// named Choosing and 0 the side named Following.
MenuInput InNetwork(MenuInput input, int netRole)
{
    input.netRole = netRole;
    input.netGameStarted = true;
    return input;
}

// An unset optional means DecideGameClick left the item alone; that fails here with the index in
// the message, and false is returned so the caller's own expectation for that index fails or
// passes on its own terms.
bool Enabled(const MenuDecision& decision, int index)
{
    const std::optional<bool>& state = decision.enabled[static_cast<std::size_t>(index)];
    EXPECT_TRUE(state.has_value()) << "index " << index << " left untouched";
    return state.value_or(false);
}

// Only the listed indices are checked, enabled ones must be true and disabled ones false; any
// index in neither list may hold anything.
struct EnableRow {
    std::string name;
    MenuInput input;
    std::vector<int> enabled;
    std::vector<int> disabled;
};

// Found by gtest through argument lookup, so a failing row prints just its name instead of the raw
// bytes of the struct.
void PrintTo(const EnableRow& row, std::ostream* os)
{
    *os << row.name;
}

class MenuEnableTest : public ::testing::TestWithParam<EnableRow> {};

TEST_P(MenuEnableTest, EnablesWhatTheRoleAndFlagsAllow)
{
    const MenuDecision decision = DecideGameClick(GetParam().input);
    for (const int index : GetParam().enabled) {
        // The item's catalogue name goes into the failure message, so a failure names the menu
        // item rather than only a bare index.
        EXPECT_TRUE(Enabled(decision, index)) << MenuItemName(index);
    }
    for (const int index : GetParam().disabled) {
        EXPECT_FALSE(Enabled(decision, index)) << MenuItemName(index);
    }
}

// The baseline Durak click with deckArrangement set; its row expects 9, 10 and 13 to stay enabled
// while 11, 12, 14, 16 and 17 are disabled.
MenuInput Arranging()
{
    MenuInput input = Playing(0, 1, menu::MMDurak);
    input.deckArrangement = true;
    return input;
}

// All four restore flags are cleared, so any item whose enable state follows them must come out
// disabled.
MenuInput NothingToRestore()
{
    MenuInput input = Playing(61, 0, menu::MMSolitaires);
    input.restartAvailable = false;
    input.undoAvailable = false;
    input.redoAvailable = false;
    input.saveAvailable = false;
    return input;
}

// The two rows named Spider play the same game and variant: alone, items 17 to 20 are enabled;
// with netRole 1 in a started network game the same four are disabled. The Following row has only
// item 14 enabled among those it lists.
INSTANTIATE_TEST_SUITE_P(
    Roles, MenuEnableTest,
    ::testing::Values(EnableRow{"Alone",
                                Playing(0, 1, menu::MMDurak),
                                {35, 125, 157, 166, 169, 175, 221, 9, 10, 11, 12, 13, 14, 16},
                                {17, 18, 19, 20}},
                      EnableRow{"Choosing",
                                InNetwork(Playing(0, 1, menu::MMDurak), 1),
                                {35, 125, 157, 158, 165, 167, 168, 170, 174, 9, 13, 14},
                                {166, 169, 175, 176, 200, 221, 10, 11, 12, 16}},
                      EnableRow{"Following",
                                InNetwork(Playing(0, 1, menu::MMDurak), 0),
                                {14},
                                {35, 100, 157, 158, 174, 175, 221, 9, 10, 11, 12, 13, 16}},
                      EnableRow{"DeckArrangement", Arranging(), {9, 10, 13}, {11, 12, 14, 16, 17}},
                      EnableRow{"NothingToRestore", NothingToRestore(), {9, 12, 14, 17}, {10, 11, 13, 16}},
                      EnableRow{"SpiderAlone", Playing(89, 2, menu::MMSolitaires2), {17, 18, 19, 20}, {}},
                      EnableRow{"SpiderInNetwork",
                                InNetwork(Playing(89, 2, menu::MMSolitaires2), 1),
                                {},
                                {17, 18, 19, 20}}),
    [](const ::testing::TestParamInfo<EnableRow>& info) { return info.param.name; });

// checked is compared as a whole vector, so both the members and their order count: the variant's
// own item first, then the submenu that holds it, as in {MMSimple_s, MMSimple}.
struct CheckRow {
    std::string name;
    GameId id;
    GameVariant variant;
    std::vector<int> checked;
};

void PrintTo(const CheckRow& row, std::ostream* os)
{
    *os << row.name;
}

class MenuCheckTest : public ::testing::TestWithParam<CheckRow> {};

TEST_P(MenuCheckTest, OpeningAMenuChecksTheGameOnTheTable)
{
    const CheckRow& row = GetParam();
    // Sender MMGame stands for opening a top-level menu, which refreshes the check marks rather
    // than choosing anything.
    const MenuDecision decision = DecideGameClick(Playing(row.id, row.variant, menu::MMGame));
    EXPECT_EQ(decision.outcome, MenuOutcome::Refresh);
    EXPECT_TRUE(decision.checksRefreshed);
    EXPECT_EQ(decision.checked, row.checked);
}

// The last two rows check nothing: game 23 has items for variant 1 (the Road row) but not for
// variant 0, and id 50 has no items at all.
INSTANTIATE_TEST_SUITE_P(
    Games, MenuCheckTest,
    ::testing::Values(CheckRow{"SimpleDurak", 0, 0, {menu::MMSimple_s, menu::MMSimple}},
                      CheckRow{
                          "WithSignsTransferTwo", 18, 3, {menu::MMTransferTwo_wsigns, menu::MMWithSigns}},
                      CheckRow{"Three", 15, 1, {menu::MMThree}},
                      CheckRow{"Road", 23, 1, {menu::MMThrowUp_road, menu::MMRoad}},
                      CheckRow{"CzechPharaoh", 24, 5, {menu::MMPharaoh, menu::MMCzech}},
                      CheckRow{"SpiderTwoSuits", 89, 1, {menu::MMSpider2Suit, menu::MMSpider}},
                      CheckRow{"Memory52", 90, 1, {menu::MMMemory52, menu::MMMemory}},
                      CheckRow{"Poker", 28, 0, {menu::MMPoker}},
                      CheckRow{"Destiny", 97, 0, {menu::MMDestiny}},
                      CheckRow{"RoadWithoutSuchVariant", 23, 0, {}}, CheckRow{"UnassignedId", 50, 0, {}}),
    [](const ::testing::TestParamInfo<CheckRow>& info) { return info.param.name; });

TEST(GameClick, NoGameOnTheTableChecksNothing)
{
    // Game 18 variant 3 would check two items (the WithSignsTransferTwo row); with gameOnTable
    // false the checks are still refreshed but the list stays empty.
    MenuInput input = Playing(18, 3, menu::MMDurak);
    input.gameOnTable = false;
    const MenuDecision decision = DecideGameClick(input);
    EXPECT_TRUE(decision.checksRefreshed);
    EXPECT_TRUE(decision.checked.empty());
}

TEST(GameClick, ChoosingWithSignsTransferTwoPlaysVariantThreeAndChecksItNext)
{
    // The table holds game 0 variant 0, another game than the one chosen, so countLoss stays false
    // (compare the OtherGame loss row); no network is set, so the deal starts with NewDeal.
    const MenuDecision choice = DecideGameClick(Playing(0, 0, menu::MMTransferTwo_wsigns));
    ASSERT_EQ(choice.outcome, MenuOutcome::ChooseGame);
    EXPECT_EQ(choice.gameId, 18);
    EXPECT_EQ(choice.gameVariant, 3);
    EXPECT_FALSE(choice.countLoss);
    EXPECT_EQ(choice.dealStart, DealStart::NewDeal);

    // Round trip: the chosen id and variant become the table's game, and opening a menu then
    // checks the item just clicked and its submenu.
    const MenuDecision opened = DecideGameClick(Playing(choice.gameId, choice.gameVariant, menu::MMDurak));
    EXPECT_EQ(opened.checked, (std::vector<int>{125, 121}));
}

TEST(GameClick, ChoosingThreePlaysVariantOneAndChecksOnlyItself)
{
    // The chosen game is kThree with variant 1, and the round trip checks one item only, like the
    // Three row of the check suite.
    const MenuDecision choice = DecideGameClick(Playing(61, 0, menu::MMThree));
    ASSERT_EQ(choice.outcome, MenuOutcome::ChooseGame);
    EXPECT_EQ(choice.gameId, kThree);
    EXPECT_EQ(choice.gameVariant, 1);
    EXPECT_EQ(DecideGameClick(Playing(choice.gameId, choice.gameVariant, menu::MMDurak)).checked,
              (std::vector<int>{menu::MMThree}));
}

// countLoss is whether DecideGameClick reports that the click gives up a deal that should count as
// lost.
struct LossRow {
    std::string name;
    MenuInput input;
    bool countLoss;
};

void PrintTo(const LossRow& row, std::ostream* os)
{
    *os << row.name;
}

class AbandonedDealTest : public ::testing::TestWithParam<LossRow> {};

// The rows only pass if the click picks a game (ASSERT on ChooseGame), so every row uses a game
// item as sender.
TEST_P(AbandonedDealTest, CountsOnlyTheSameGameGivenUpDuringADeal)
{
    const MenuDecision decision = DecideGameClick(GetParam().input);
    ASSERT_EQ(decision.outcome, MenuOutcome::ChooseGame);
    EXPECT_EQ(decision.countLoss, GetParam().countLoss);
}

// Keeps a game on the table but with no deal under way, so leaving it cannot count as giving up a
// deal.
MenuInput Idle(GameId id, GameVariant variant, int sender)
{
    MenuInput input = Playing(id, variant, sender);
    input.dealUnderWay = false;
    return input;
}

// A loss is counted only when the clicked item is the game and variant already on the table and a
// deal is under way: between deals, with another variant or with another game nothing counts. The
// rows named SameSpider and SameMemory count nothing even during a deal, and the choosing side of
// a network game counts like a player alone.
INSTANTIATE_TEST_SUITE_P(
    Choices, AbandonedDealTest,
    ::testing::Values(LossRow{"SameItemWhileDealing", Playing(18, 3, menu::MMTransferTwo_wsigns), true},
                      LossRow{"SameItemBetweenDeals", Idle(18, 3, menu::MMTransferTwo_wsigns), false},
                      LossRow{"OtherVariant", Playing(18, 2, menu::MMTransferTwo_wsigns), false},
                      LossRow{"OtherGame", Playing(61, 0, menu::MMTransferTwo_wsigns), false},
                      LossRow{"SamePatience", Playing(61, 0, menu::MMScarf), true},
                      LossRow{"SameSpider", Playing(89, 2, menu::MMSpider4Suit), false},
                      LossRow{"SameMemory", Playing(90, 0, menu::MMMemory36), false},
                      LossRow{"SameGameInNetwork", InNetwork(Playing(0, 1, menu::MMThrowUp_s), 1), true}),
    [](const ::testing::TestParamInfo<LossRow>& info) { return info.param.name; });

TEST(GameClick, VictoryAnimationIsOnlyStopped)
{
    // The game on the table is a patience, and sender MMSolitaires opens a top-level menu.
    MenuInput input = Playing(61, 0, menu::MMSolitaires);
    input.victoryAnimation = true;
    MenuDecision decision = DecideGameClick(input);
    EXPECT_EQ(decision.outcome, MenuOutcome::StopVictoryAnimation);
    EXPECT_FALSE(decision.checksRefreshed);
    // Every enable state must be left unset, so the menu keeps whatever state it had before the
    // click.
    for (const std::optional<bool>& state : decision.enabled) {
        EXPECT_FALSE(state.has_value());
    }
    // Clicking a game item while the animation runs also only stops it and chooses no game.
    input.sender = menu::MMKoko;
    EXPECT_EQ(DecideGameClick(input).outcome, MenuOutcome::StopVictoryAnimation);

    // Only a patience or a fortune telling has a victory animation to stop.
    input = Playing(30, 0, menu::MMOtherGame);
    input.victoryAnimation = true;
    EXPECT_EQ(DecideGameClick(input).outcome, MenuOutcome::Refresh);
}

TEST(GameClick, NetworkGameNotYetStartedShowsTheMessageOnly)
{
    // netRole is set without netGameStarted, which DecideGameClick answers with the
    // NetworkNotStarted message alone: no checks and no enable states.
    MenuInput input = Playing(0, 1, menu::MMSimple_s);
    input.netRole = 1;
    const MenuDecision decision = DecideGameClick(input);
    EXPECT_EQ(decision.outcome, MenuOutcome::NetworkNotStarted);
    EXPECT_FALSE(decision.checksRefreshed);
    EXPECT_FALSE(decision.enabled[menu::MNewGame].has_value());
}

TEST(GameClick, NetworkGameAnnouncesAndReplacesLockedGamesByDurak)
{
    // The choosing side's click on MMBelka yields plain Durak (kDurakSimple, variant 0); the
    // scores are not reset, and the deal begins by sending an announcement to the partner rather
    // than dealing at once.
    const MenuDecision belka = DecideGameClick(InNetwork(Playing(0, 1, menu::MMBelka), 1));
    ASSERT_EQ(belka.outcome, MenuOutcome::ChooseGame);
    EXPECT_EQ(belka.gameId, kDurakSimple);
    EXPECT_EQ(belka.gameVariant, 0);
    EXPECT_EQ(belka.scoreReset, ScoreReset::None);
    EXPECT_EQ(belka.dealStart, DealStart::SendAnnouncement);

    // Hearts is not one of the games two copies play over the network, whose items the menu leaves
    // enabled for the choosing side; a click that still reaches it plays plain Durak.
    const MenuDecision hearts = DecideGameClick(InNetwork(Playing(0, 1, menu::MMHearts), 1));
    // Dereferenced directly: these four items must have been given an enable state by this click.
    EXPECT_FALSE(*hearts.enabled[menu::MMHearts]);
    EXPECT_TRUE(*hearts.enabled[menu::MMNine]);
    EXPECT_FALSE(*hearts.enabled[menu::MM1000]);
    EXPECT_TRUE(*hearts.enabled[menu::MMCzech]);
    EXPECT_EQ(hearts.gameId, kDurakSimple);
    EXPECT_EQ(hearts.scoreReset, ScoreReset::None);

    // The following side never chooses.
    EXPECT_EQ(DecideGameClick(InNetwork(Playing(0, 1, menu::MMSimple_s), 0)).outcome, MenuOutcome::Refresh);
}

TEST(GameClick, SubmenusAndOtherSendersChooseNothing)
{
    // Submenu headers, top-level menus, the New Game command and the out-of-range indices -1 and
    // kMenuItemCount all only refresh the menu; the table holds game 18 variant 3, so none of them
    // counts a loss either.
    for (const int sender : {menu::MMWithSigns, menu::MMSpider, menu::MMCzech, menu::MMFortune,
                             menu::MNewGame, -1, kMenuItemCount}) {
        const MenuDecision decision = DecideGameClick(Playing(18, 3, sender));
        EXPECT_EQ(decision.outcome, MenuOutcome::Refresh) << sender;
        EXPECT_FALSE(decision.countLoss);
    }
}

TEST(GameClick, ChoosingAGameResetsItsRunningScores)
{
    // The kind of reset depends on the game chosen: money scores for Poker, the sub-game score for
    // King, running scores for Krokodil and nothing for Bura.
    EXPECT_EQ(DecideGameClick(Playing(0, 0, menu::MMPoker)).scoreReset, ScoreReset::RunningWithMoney);
    EXPECT_EQ(DecideGameClick(Playing(0, 0, menu::MMKing)).scoreReset, ScoreReset::KingSubGame);
    EXPECT_EQ(DecideGameClick(Playing(0, 0, menu::MMKrokodil)).scoreReset, ScoreReset::Running);
    EXPECT_EQ(DecideGameClick(Playing(0, 0, menu::MMBura)).scoreReset, ScoreReset::None);
}

// Expected loss, score reset and way of starting the deal for one press of New Game.
struct NewGameRow {
    std::string name;
    MenuInput input;
    bool countLoss;
    ScoreReset reset;
    DealStart start;
};

void PrintTo(const NewGameRow& row, std::ostream* os)
{
    *os << row.name;
}

class NewGameTest : public ::testing::TestWithParam<NewGameRow> {};

TEST_P(NewGameTest, DecidesLossResetAndDeal)
{
    const NewGameDecision decision = DecideNewGame(GetParam().input);
    EXPECT_EQ(decision.countLoss, GetParam().countLoss);
    EXPECT_EQ(decision.scoreReset, GetParam().reset);
    EXPECT_EQ(decision.dealStart, GetParam().start);
}

// Alone, a press during a deal counts a loss and resets the running scores; the same press idle
// counts nothing. The row named Spider neither counts nor resets. The choosing side counts the
// loss and only announces the deal, and the following side does nothing: no loss, no reset and
// DealStart::None.
INSTANTIATE_TEST_SUITE_P(
    Roles, NewGameTest,
    ::testing::Values(NewGameRow{"AloneDealing", Playing(33, 0, menu::MNewGame), true, ScoreReset::Running,
                                 DealStart::NewDeal},
                      NewGameRow{"AloneIdle", Idle(43, 0, menu::MNewGame), false, ScoreReset::KingSubGame,
                                 DealStart::NewDeal},
                      NewGameRow{"Spider", Playing(89, 0, menu::MNewGame), false, ScoreReset::None,
                                 DealStart::NewDeal},
                      NewGameRow{"Choosing", InNetwork(Playing(16, 1, menu::MNewGame), 1), true,
                                 ScoreReset::None, DealStart::SendAnnouncement},
                      NewGameRow{"Following", InNetwork(Playing(16, 1, menu::MNewGame), 0), false,
                                 ScoreReset::None, DealStart::None}),
    [](const ::testing::TestParamInfo<NewGameRow>& info) { return info.param.name; });

// The first game of the catalogue that has no engine yet; nothing once every game has one.
std::optional<GameId> GameWithoutEngine()
{
    // IsAssignedGame skips ids with no catalogue row, so only real games are tested for an engine.
    for (GameId id = 0; id < kGameIdCount; ++id)
        if (IsAssignedGame(id) && !HasEngine(id))
            return id;
    return std::nullopt;
}

TEST(GamePlayability, PlayableGamesKeepTheirItemsAndStayOnTheTable)
{
    EXPECT_TRUE(GameItemPlayable(menu::MMWithSigns));
    EXPECT_TRUE(GameItemPlayable(menu::MMTransferTwo_wsigns));
    EXPECT_TRUE(GameItemPlayable(menu::MMThree));
    // The commands of the "Игра" menu are no game items.
    EXPECT_TRUE(GameItemPlayable(menu::MNewGame));
    // A game and variant that the catalogue has and that has an engine stays as it is, and
    // replaced is false.
    const TableGame kept = PlayableGame(18, 3);
    EXPECT_EQ(kept.id, 18);
    EXPECT_EQ(kept.variant, 3);
    EXPECT_FALSE(kept.replaced);
    // A damaged store may name a variant the game does not have.
    EXPECT_TRUE(PlayableGame(23, 0).replaced);
    EXPECT_TRUE(PlayableGame(47, 0).replaced);
    EXPECT_TRUE(PlayableGame(-3, 0).replaced);
}

TEST(GamePlayability, AGameWithoutAnEngineIsDisabledAndFallsBackToPlainDurak)
{
    const std::optional<GameId> missing = GameWithoutEngine();
    // When every game has its engine there is nothing to test, and the test is reported as
    // skipped, not passed.
    if (!missing)
        GTEST_SKIP() << "every game of the catalogue has its engine";
    const GameEntry& row = GameRow(*missing);
    // A negative entry in items marks an unused place, so only real menu items have to be
    // disabled.
    for (const std::int16_t item : row.items) {
        if (item >= 0) {
            EXPECT_FALSE(GameItemPlayable(item)) << MenuItemName(item);
        }
    }
    if (row.submenu >= 0) {
        EXPECT_FALSE(GameItemPlayable(row.submenu)) << MenuItemName(row.submenu);
    }
    // Every variant the game really has must fall back to plain Durak variant 0, marked replaced.
    for (GameVariant variant = 0; variant < kMaxVariants; ++variant) {
        if (!row.HasVariant(variant))
            continue;
        const TableGame fallen = PlayableGame(*missing, variant);
        EXPECT_TRUE(fallen.replaced);
        EXPECT_EQ(fallen.id, kDurakSimple);
        EXPECT_EQ(fallen.variant, 0);
    }
}

}  // namespace
}  // namespace karvolint
