// The layout against values worked out by hand from its formulas, at the minimum window, 800 x 600,
// a wide window and on both sides of the width and height thresholds.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/games/catalogue.h"
#include "core/games/durak/pile_roles.h"
#include "core/table/layout.h"

namespace karvolint {
namespace {

using durak::Stash;
using durak::Talon;

struct Laid {
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    TableLayout layout;
};

Laid Lay(int gameId, WindowSize window, int extraPlayers = 0, int netRole = kNoNetRole)
{
    Laid laid;
    laid.state->GameId = gameId;
    laid.state->ExtraPlayers = extraPlayers;
    LayoutInputs inputs;
    inputs.window = window;
    inputs.netRole = netRole;
    LayoutTable(*laid.state, laid.layout, inputs);
    return laid;
}

struct Place {
    int x;
    int y;
    bool operator==(const Place&) const = default;
};
void PrintTo(const Place& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}
Place At(const Laid& laid, int pile, int slot)
{
    return {laid.state->PileX[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)],
            laid.state->PileY[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)]};
}

constexpr WindowSize kMinimum{632, 471, 616, 393};
constexpr WindowSize k800{800, 600, 784, 522};
constexpr WindowSize kWide{1920, 1080, 1904, 1002};

// ---- The rows of the card-table games ----

struct RowCase {
    std::string name;
    WindowSize window;
    int ya, yb, computerRowY, userRowY, attackRowY, attackRowX;
    // Talon: the crosswise trump card, the stack's first two cards and its last place.
    Place trump, slot1, slot2, slot51;
    int labelX, labelAbove, labelBelow;
    HandSpreadEntry spread6, spread13;
    int stepA7, stepA26, stepB0, stepB7;
};
void PrintTo(const RowCase& c, std::ostream* os)
{
    *os << c.name;
}

class LayoutRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(LayoutRows, MatchTheFormulas)
{
    const RowCase& c = GetParam();
    const Laid laid = Lay(kDurakSimple, c.window);
    const TableLayout& l = laid.layout;
    EXPECT_EQ(l.ya, c.ya);
    EXPECT_EQ(l.yb, c.yb);
    EXPECT_EQ(l.computerRowY, c.computerRowY);
    EXPECT_EQ(l.userRowY, c.userRowY);
    EXPECT_EQ(l.attackRowY, c.attackRowY);
    EXPECT_EQ(l.coverRowY, c.attackRowY + 48);
    EXPECT_EQ(l.attackRowX, c.attackRowX);
    EXPECT_EQ(l.coverRowX, c.attackRowX + 3);
    EXPECT_EQ(At(laid, Talon, 0), c.trump);
    EXPECT_EQ(At(laid, Talon, 1), c.slot1);
    EXPECT_EQ(At(laid, Talon, 2), c.slot2);
    EXPECT_EQ(At(laid, Talon, 31), c.slot51);
    EXPECT_EQ(At(laid, Talon, 51), c.slot51);
    EXPECT_EQ(l.talonLabelX, c.labelX);
    EXPECT_EQ(l.talonLabelYAbove, c.labelAbove);
    EXPECT_EQ(l.talonLabelYBelow, c.labelBelow);
    EXPECT_EQ(laid.state->HandSpread[6], c.spread6);
    EXPECT_EQ(laid.state->HandSpread[13], c.spread13);
    EXPECT_EQ(l.rowStepA[6], c.window.width / 8);
    EXPECT_EQ(l.rowStepA[7], c.stepA7);
    EXPECT_EQ(l.rowStepA[26], c.stepA26);
    EXPECT_EQ(l.rowStepB[0], c.stepB0);
    EXPECT_EQ(l.rowStepB[7], c.stepB7);
}

// Worked by hand: ya = 100H / 428, yb = 100H / 162, computer row (ya - 96) / 2, user row
// (CH - yb - 115) / 3 + yb (+2 up to height 599), attack row (yb - ya - 144) / 4 + ya, talon
// tx = 10000W / 12711 and ty = 10H / 31 (or / 30 from height 600).
INSTANTIATE_TEST_SUITE_P(
    Windows, LayoutRows,
    ::testing::Values(
        // The user row: (393 - 290 - 115) / 3 = -4 truncates towards zero, +2 for the short window.
        RowCase{"Minimum", kMinimum,   110,        290,        7,          288, 119,
                10,        {510, 119}, {497, 151}, {499, 153}, {527, 181}, 530, 126,
                221,       {76, 79},   {9, 42},    66,         16,         42,  35},
        RowCase{"W800H600", k800, 140, 370, 22,        382,      161, 20, {642, 161}, {629, 200}, {631, 202},
                {659, 230}, 662,  175, 270, {96, 100}, {11, 53}, 84,  21, 53,         44},
        RowCase{
            "W799H599", {799, 599, 783, 521}, 139, 369, 21,  383,      160,      13, {641, 160}, {628, 193},
            {630, 195}, {658, 223},           661, 168, 263, {96, 99}, {11, 53}, 84, 21,         53,
            44},
        RowCase{"Wide", kWide,       252,         666,         78,          739,  319,
                76,     {1523, 319}, {1510, 360}, {1512, 362}, {1540, 390}, 1543, 335,
                430,    {231, 240},  {27, 128},   202,         50,          128,  106}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; });

struct EdgeCase {
    int width;
    int attackRowX;
};
class AttackRowEdge : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(AttackRowEdge, DivisorShrinksAsTheWindowGrows)
{
    const auto [width, x] = GetParam();
    EXPECT_EQ(Lay(kDurakSimple, {width, 600, width - 16, 522}).layout.attackRowX, x);
}

// W / 60 up to 799, W / 40 up to 1023, W / 30 up to 1151, W / 25 from 1152.
INSTANTIATE_TEST_SUITE_P(Thresholds, AttackRowEdge,
                         ::testing::Values(EdgeCase{799, 13}, EdgeCase{800, 20}, EdgeCase{1023, 25},
                                           EdgeCase{1024, 34}, EdgeCase{1151, 38}, EdgeCase{1152, 46}),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                             return "W" + std::to_string(info.param.width);
                         });

TEST(LayoutTable, HeightSixHundredDropsTheShortWindowAdjustments)
{
    // Same client height, so only the +2 and the talon divisor differ.
    const Laid shortWindow = Lay(kDurakSimple, {800, 599, 784, 522});
    const Laid tall = Lay(kDurakSimple, {800, 600, 784, 522});
    // 599: yb = 369, (522 - 369 - 115) / 3 + 369 + 2 = 383; 600: yb = 370, 12 + 370 = 382.
    EXPECT_EQ(shortWindow.layout.userRowY, 383);
    EXPECT_EQ(tall.layout.userRowY, 382);
    EXPECT_EQ(At(shortWindow, Talon, 1).y, 193);  // 5990 / 31
    EXPECT_EQ(At(tall, Talon, 1).y, 200);         // 6000 / 30
}

// ---- Places of single games ----

TEST(LayoutTable, TwoTrumpSecondTrumpAndTheFollowingSide)
{
    constexpr int kTwoTrump = 8;
    // Every stack card from slot 1 lies at ty - 1 = 150; the second trump at slot 0's x, slot 2's y + 9.
    const Laid leader = Lay(kTwoTrump, kMinimum, 0, kNetLeader);
    EXPECT_EQ(At(leader, Talon, 0), (Place{510, 119}));
    EXPECT_EQ(At(leader, Talon, 1), (Place{510, 159}));
    EXPECT_EQ(At(leader, Talon, 2), (Place{499, 150}));
    EXPECT_EQ(At(leader, Talon, 9), (Place{505, 150}));
    EXPECT_EQ(leader.layout.talonLabelYAbove, 123);
    EXPECT_EQ(leader.layout.talonLabelYBelow, 218);

    const Laid follower = Lay(kTwoTrump, kMinimum, 0, kNetFollower);
    EXPECT_EQ(At(follower, Talon, 0), (Place{510, 159}));
    EXPECT_EQ(At(follower, Talon, 1), (Place{510, 119}));
    EXPECT_EQ(follower.layout.talonLabelYAbove, 218);
    EXPECT_EQ(follower.layout.talonLabelYBelow, 123);

    // Only Two-trump exchanges anything.
    EXPECT_EQ(At(Lay(kDurakSimple, kMinimum, 0, kNetFollower), Talon, 0), (Place{510, 119}));
}

TEST(LayoutTable, CzechPlaysOntoAStackBesideItsTalon)
{
    // HandSpread[4] at 632 = (150, 84): talon at 150 + 168 + 13, pile 6 at 150 + 84 - 13 + 2(i / 2).
    const Laid laid = Lay(kCzech, kMinimum);
    EXPECT_EQ(At(laid, Talon, 0), (Place{331, 119}));
    EXPECT_EQ(At(laid, Talon, 3), (Place{333, 121}));
    EXPECT_EQ(At(laid, 6, 0), (Place{221, 119}));
    EXPECT_EQ(At(laid, 6, 5), (Place{225, 119}));
}

TEST(LayoutTable, StashTwoPlayersPeeksFromTheRightEdge)
{
    const Laid laid = Lay(kDurakSimple, kMinimum);
    EXPECT_EQ(At(laid, Stash, 0), (Place{602, 288}));
    EXPECT_EQ(At(laid, Stash, 2), (Place{612, 288}));
    EXPECT_EQ(At(laid, Stash, 3), (Place{602, 7}));
    EXPECT_EQ(At(laid, Stash, 5), (Place{612, 7}));
}

TEST(LayoutTable, ComputersOfAFourPlayerGameSitAsStacks)
{
    // HandSpread[3] at 800 = (242, 106); computer row 22, so slot 0 at 30 and two pixels up per card
    // up to slot 5.
    const Laid laid = Lay(kDurakSimple, k800, 2);
    EXPECT_EQ(At(laid, 1, 0), (Place{242, 30}));
    EXPECT_EQ(At(laid, 2, 1), (Place{348, 28}));
    EXPECT_EQ(At(laid, 3, 5), (Place{454, 20}));
    EXPECT_EQ(At(laid, 3, 40), (Place{454, 20}));
    EXPECT_TRUE(laid.layout.laidOutPiles.test(3));
    EXPECT_FALSE(laid.layout.laidOutPiles.test(4));
    // The computers' stash lies at their stack's x, (slot 6's y) - (5k - 15) - 101.
    EXPECT_EQ(At(laid, Stash, 3), (Place{242, -81}));
    EXPECT_EQ(At(laid, Stash, 5), (Place{242, -91}));
    EXPECT_EQ(At(laid, Stash, 7), (Place{348, -86}));
    EXPECT_EQ(At(laid, Stash, 11), (Place{454, -91}));
}

TEST(LayoutTable, DamagedPlayerCountSeatsAtMostFiveComputers)
{
    // A saved game may carry any number; the table never reaches past the sixth player's piles.
    const Laid laid = Lay(kDurakSimple, k800, 40);
    EXPECT_TRUE(laid.layout.laidOutPiles.test(5));
    EXPECT_FALSE(laid.layout.laidOutPiles.test(6));
    EXPECT_EQ(At(laid, Stash, 17).x, At(laid, 5, 0).x);
    EXPECT_FALSE(Lay(kDurakSimple, k800, -3).layout.laidOutPiles.test(1));
}

TEST(LayoutTable, DebertsDeclarationRowsAndTrick)
{
    constexpr int kDeberts = 31;
    // g = (288 - 7 - 288) / 3 = -2; HandSpread[3].start = 191, HandSpread[2].start = 234.
    const Laid laid = Lay(kDeberts, kMinimum);
    EXPECT_EQ(At(laid, 6, 0), (Place{191, 101}));
    EXPECT_EQ(At(laid, 6, 7), (Place{415, 101}));
    EXPECT_EQ(At(laid, 7, 1), (Place{223, 194}));
    EXPECT_EQ(At(laid, 9, 0), (Place{254, 142}));
    EXPECT_EQ(At(laid, 9, 1), (Place{310, 142}));
}

TEST(LayoutTable, ThousandAtTheMinimumWindow)
{
    // gap = (616 - 562) / 3 = 18; anchors (160, 269), (18, 10), (317, 10). e = 163 is not above 192,
    // so the widow's upper cards lie at 10 + 97 and its first card at 269 - 96.
    const Laid laid = Lay(kThousand, kMinimum);
    EXPECT_EQ(At(laid, 0, 0), (Place{160, 269}));
    EXPECT_EQ(At(laid, 0, 11), (Place{490, 269}));
    EXPECT_EQ(At(laid, 1, 2), (Place{78, 10}));
    EXPECT_EQ(At(laid, 2, 0), (Place{317, 10}));
    EXPECT_EQ(At(laid, 14, 3), (Place{51, 10}));
    EXPECT_EQ(At(laid, 6, 0), (Place{246, 173}));
    EXPECT_EQ(At(laid, 6, 1), (Place{204, 107}));
    EXPECT_EQ(At(laid, 6, 2), (Place{286, 107}));
    EXPECT_EQ(At(laid, 7, 0), (Place{361, 240}));
    EXPECT_EQ(At(laid, 7, 1), (Place{151, 107}));
    EXPECT_EQ(At(laid, 7, 2), (Place{361, 107}));
    EXPECT_EQ(At(laid, 16, 0), (Place{250, 671}));
    EXPECT_EQ(At(laid, 17, 0), (Place{108, -200}));
    EXPECT_EQ(laid.layout.talonLabelX, 521);
    EXPECT_EQ(laid.layout.talonLabelYAbove, 139);
}

TEST(LayoutTable, ThousandWidowInATallWindow)
{
    // CH = 900: anchors (160, 776) and (18, 10); e = 670, b = (670 - 192) / 2 + 96 = 335, so the upper
    // widow cards lie at 345; 776 - 345 - 96 = 335 is above 96, so the first card lies at
    // 345 + min((776 - 345 - 192) / 2, 10) + 96 = 451.
    const Laid laid = Lay(kThousand, {632, 978, 616, 900});
    EXPECT_EQ(At(laid, 6, 1).y, 345);
    EXPECT_EQ(At(laid, 6, 0).y, 451);
    EXPECT_EQ(At(laid, 7, 0).y, 518);
}

TEST(LayoutTable, KosynkaAt800)
{
    // gap = (800 - 497) / 8 - 1 = 36; piles 107 apart.
    const Laid laid = Lay(kScarf, k800);
    EXPECT_EQ(At(laid, 3, 0), (Place{357, 10}));
    EXPECT_EQ(At(laid, 13, 12), (Place{678, 122}));
    EXPECT_EQ(At(laid, 0, 3), (Place{36, 10}));
    EXPECT_EQ(At(laid, 0, 4), (Place{38, 12}));
    EXPECT_EQ(At(laid, 0, 23), (Place{46, 20}));
}

TEST(LayoutTable, SpiderColumnsFillTheTableAndOverlapWhenNarrow)
{
    // 800 x 600, a table of 784 x 522: columns 71 wide with gaps of (784 - 710) / 11 = 6; the stock
    // under column 8 on the bottom edge, 522 - 96 = 426.
    const Laid wide = Lay(kSpider, k800);
    EXPECT_EQ(At(wide, 0, 0), (Place{6, 10}));
    EXPECT_EQ(At(wide, 9, 30), (Place{699, 10}));
    EXPECT_EQ(At(wide, 11, 0), (Place{622, 426}));
    EXPECT_EQ(At(wide, 11, 49), (Place{666, 426}));
    EXPECT_EQ(At(wide, 12, 9), (Place{105, 426}));
    // 616 wide: ten cards do not fit, so the columns are (616 - 71) / 9 = 60 apart without gaps.
    const Laid narrow = Lay(kSpider, kMinimum);
    EXPECT_EQ(At(narrow, 9, 0), (Place{540, 10}));
}

TEST(LayoutTable, GameIdOutOfRangeChangesNothing)
{
    Laid laid = Lay(kDurakSimple, kMinimum);
    const GameState before = *laid.state;
    const TableLayout layoutBefore = laid.layout;
    laid.state->GameId = 98;
    LayoutInputs inputs;
    inputs.window = k800;
    LayoutTable(*laid.state, laid.layout, inputs);
    laid.state->GameId = kDurakSimple;
    EXPECT_TRUE(*laid.state == before);
    EXPECT_EQ(laid.layout.attackRowX, layoutBefore.attackRowX);
}

TEST(WindowFromOuterSize, SubtractsTheDecoration)
{
    const WindowSize window = WindowFromOuterSize(kMinWindowWidth, kMinWindowHeight);
    EXPECT_EQ(window.clientWidth, 616);
    EXPECT_EQ(window.clientHeight, 393);
}

// ---- Games whose places the layout chooses itself: inside the client area at the minimum size ----

struct OwnPlaces {
    int gameId;
    // The piles and the slots of each that a deal or the play of the game fills.
    std::vector<std::pair<int, int>> pileSlots;
};
void PrintTo(const OwnPlaces& c, std::ostream* os)
{
    *os << "game " << c.gameId;
}

class OwnPlacesInside : public ::testing::TestWithParam<OwnPlaces> {};

TEST_P(OwnPlacesInside, EveryCardIsOnTheTable)
{
    const OwnPlaces& c = GetParam();
    Laid laid;
    laid.state->GameId = c.gameId;
    LayoutInputs inputs;
    inputs.window = kMinimum;
    // The largest offsets Domino can roll.
    inputs.domino.dx.fill(DominoJitter::kMaxOffset);
    inputs.domino.dy.fill(DominoJitter::kMaxOffset);
    LayoutTable(*laid.state, laid.layout, inputs);
    for (const auto& [pile, slots] : c.pileSlots) {
        EXPECT_TRUE(laid.layout.laidOutPiles.test(static_cast<std::size_t>(pile))) << "pile " << pile;
        for (int slot = 0; slot < slots; ++slot) {
            const Place p = At(laid, pile, slot);
            EXPECT_GE(p.x, 0) << "pile " << pile << " slot " << slot;
            EXPECT_GE(p.y, 0) << "pile " << pile << " slot " << slot;
            EXPECT_LE(p.x + kCardWidth, kMinimum.clientWidth) << "pile " << pile << " slot " << slot;
            EXPECT_LE(p.y + kCardHeight, kMinimum.clientHeight) << "pile " << pile << " slot " << slot;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Games, OwnPlacesInside,
    ::testing::Values(
        OwnPlaces{26, {{2, 9}, {3, 9}, {4, 9}, {5, 9}}}, OwnPlaces{29, {{9, 52}}},
        OwnPlaces{35, {{6, 4}, {7, 4}}}, OwnPlaces{37, {{6, 1}}}, OwnPlaces{38, {{2, 20}}},
        OwnPlaces{39, {{0, 36}, {1, 36}, {6, 36}, {7, 36}}}, OwnPlaces{41, {{0, 18}, {1, 18}, {6, 1}}},
        OwnPlaces{42, {{0, 13}, {1, 13}, {2, 13}, {3, 13}, {4, 4}, {5, 14}, {6, 14}, {7, 14}, {8, 14}}},
        OwnPlaces{43, {{0, 8}, {1, 8}, {2, 8}, {3, 8}, {4, 4}, {9, 20}}},
        // Spider: the first cards of every column, the stock and the finished runs.
        OwnPlaces{89,
                  {{0, 1},
                   {1, 1},
                   {2, 1},
                   {3, 1},
                   {4, 1},
                   {5, 1},
                   {6, 1},
                   {7, 1},
                   {8, 1},
                   {9, 1},
                   {11, 50},
                   {12, 8}}}),
    [](const ::testing::TestParamInfo<OwnPlaces>& info) {
        return "Game" + std::to_string(info.param.gameId);
    });

// At the minimum window: HandSpread[14] = (6320 / 700, 6320 / 160) = (9, 39); Ya = 47100 / 428 =
// 110, so the side fans stand at 150; the user's row is at 288 and the top row at 7; the right
// fan starts at 616 - 10 - 71 - 13 x 10 = 405.
TEST(LayoutTable, HeartsPenaltyPilesLieWhereEachHandLay)
{
    const Laid laid = Lay(kHearts, kMinimum);
    EXPECT_EQ(At(laid, 5, 0), (Place{9, 288}));
    EXPECT_EQ(At(laid, 5, 13), (Place{9 + 13 * 39, 288}));
    EXPECT_EQ(At(laid, 6, 0), (Place{10, 150}));
    EXPECT_EQ(At(laid, 6, 13), (Place{140, 150}));
    EXPECT_EQ(At(laid, 7, 1), (Place{48, 7}));
    EXPECT_EQ(At(laid, 8, 0), (Place{405, 150}));
    EXPECT_EQ(At(laid, 8, 13), (Place{535, 150}));
    // Places past the fourteenth card stay on the last one.
    EXPECT_EQ(At(laid, 8, 51), At(laid, 8, 13));
    // Each pile starts where its owner's hand starts.
    for (int player = 0; player < 4; ++player)
        EXPECT_EQ(At(laid, 5 + player, 0).y, At(laid, player, 0).y) << "player " << player;
}

TEST(LayoutTable, KingHasNoPenaltyPiles)
{
    const Laid laid = Lay(kKing, kMinimum);
    for (int pile = 5; pile <= 8; ++pile)
        EXPECT_FALSE(laid.layout.laidOutPiles.test(static_cast<std::size_t>(pile))) << "pile " << pile;
}

TEST(LayoutTable, DominoLineKeepsClearOfTheTalon)
{
    Laid laid = Lay(29, kMinimum);
    for (int slot = 0; slot < kSlots; ++slot)
        EXPECT_LT(At(laid, 9, slot).x + kCardWidth, At(laid, Talon, 0).x) << "slot " << slot;
}

}  // namespace
}  // namespace karvolint
