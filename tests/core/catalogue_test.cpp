/*
 * Checks that the game catalogue and the menu table describe the same games from every side.
 * Parameterised rows tie a menu index to its item name and to the (variant, game id) pair it
 * selects. Loops over all game ids confirm that each variant a game offers has a menu item leading
 * back to that pair, and that each submenu selects the pair {0, -1}. Other tests pin the index
 * ranges, how lookups answer unknown input, the uniqueness of item names, and the rule that an
 * assigned game's operations table marks every operation as either present or not written. Only
 * one test changes anything, and it works on a local copy of a row.
 */
#include "core/games/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace karvolint {
namespace {

// One expected menu entry: its index, its item name, and the variant and game id GameMenuPair must
// give; every submenu selects game id -1 with variant 0.
struct MenuRow {
    int index;
    std::string name;
    GameVariant variant;
    GameId id;
};

// Found by gtest through argument lookup, so a failing row prints as its index and name instead of
// raw bytes.
void PrintTo(const MenuRow& row, std::ostream* os)
{
    *os << row.index << ' ' << row.name;
}

class GameMenuTableTest : public ::testing::TestWithParam<MenuRow> {};

TEST_P(GameMenuTableTest, IndexHasItsNameAndPair)
{
    const MenuRow& row = GetParam();
    EXPECT_EQ(MenuItemName(row.index), row.name);
    EXPECT_EQ(FindMenuItem(row.name), row.index);
    const std::optional<MenuPair> pair = GameMenuPair(row.index);
    // ASSERT rather than EXPECT, because the next line dereferences the optional, which must not
    // happen when it is empty.
    ASSERT_TRUE(pair.has_value());
    EXPECT_EQ(*pair, (MenuPair{row.variant, row.id}));
}

// The generator turns each row's item name into the test name, so the names must stay unique and
// made of letters, digits and underscores. For example, row 39 reads as MMTransferTwo_s selecting
// variant 3 of game 0.
INSTANTIATE_TEST_SUITE_P(
    KnownEntries, GameMenuTableTest,
    ::testing::Values(
        MenuRow{35, "MMSimple", 0, -1}, MenuRow{36, "MMSimple_s", 0, 0}, MenuRow{39, "MMTransferTwo_s", 3, 0},
        MenuRow{52, "MMThrowUp_a", 1, 3}, MenuRow{110, "MMThree", 1, 15}, MenuRow{121, "MMWithSigns", 0, -1},
        MenuRow{125, "MMTransferTwo_wsigns", 3, 18}, MenuRow{146, "MMRoad", 0, -1},
        MenuRow{147, "MMThrowUp_road", 1, 23}, MenuRow{148, "MMTransfer_road", 2, 23},
        MenuRow{149, "MMCzech", 0, -1}, MenuRow{150, "MM_Simple", 0, 24}, MenuRow{157, "MMKrokodil", 7, 24},
        MenuRow{158, "MMEights", 0, 25}, MenuRow{166, "MM1000", 0, 33}, MenuRow{169, "MMBurkozel", 0, 36},
        MenuRow{175, "MMHearts", 0, 42}, MenuRow{179, "MMPreferans", 0, 46}, MenuRow{180, "MMScarf", 0, 61},
        MenuRow{207, "MMSix", 0, 88}, MenuRow{208, "MMSpider", 0, -1}, MenuRow{211, "MMSpider4Suit", 2, 89},
        MenuRow{212, "MMMemory", 0, -1}, MenuRow{214, "MMMemory52", 1, 90}, MenuRow{215, "MMSapper", 0, 91},
        MenuRow{221, "MMDestiny", 0, 97}),
    [](const ::testing::TestParamInfo<MenuRow>& info) { return info.param.name; });

TEST(GameMenuTable, EveryGameItemSelectsItsOwnGameAndVariant)
{
    // Counts the variant items seen so the total can be checked against the table size: each entry
    // must be either one game variant or a submenu.
    int items = 0;
    for (GameId id = 0; id < kGameIdCount; ++id) {
        const GameEntry* game = FindGame(id);
        // Even ids without a game, such as 47, have a row here; FindGame returns null only for ids
        // outside 0 to kGameIdCount - 1.
        ASSERT_NE(game, nullptr);
        for (GameVariant v = 0; v < kMaxVariants; ++v) {
            if (!game->HasVariant(v)) {
                continue;
            }
            // items is indexed by variant. The item found there must select exactly (v, id) and
            // must be the one FindGameMenuIndex returns, so no two variants or games may share an
            // item.
            const int index = game->items[static_cast<std::size_t>(v)];
            ++items;
            EXPECT_EQ(GameMenuPair(index), (MenuPair{v, id})) << "id " << id << " variant " << v;
            EXPECT_EQ(FindGameMenuIndex(v, id), index);
            // A game with a submenu (submenu >= 0) must point at an entry selecting {0, -1}; the
            // check repeats for every variant but depends only on the game.
            if (game->submenu >= 0) {
                EXPECT_EQ(GameMenuPair(game->submenu), (MenuPair{0, -1})) << "id " << id;
            }
        }
    }
    // 187 entries less the 26 submenus: 24 of Durak, Spider and Memory.
    EXPECT_EQ(items, kGameMenuTableSize - 26);
}

TEST(GameMenuTable, DurakFamilyFillsIndices35To157)
{
    // Only games are really checked here: a game id of at most kCzech must agree with an index at
    // or below kLastDurakMenuIndex. This keeps Durak games at the front of the range with no other
    // game among them. Submenus inside that block agree by construction, and those beyond it are
    // skipped.
    for (int index = kFirstGameMenuIndex; index <= kLastGameMenuIndex; ++index) {
        // Dereferenced without a check, so every index from kFirstGameMenuIndex to
        // kLastGameMenuIndex must have a pair.
        const MenuPair pair = *GameMenuPair(index);
        const bool durak = pair.id == -1 ? index <= kLastDurakMenuIndex : pair.id <= kCzech;
        if (pair.id == -1 && index > kLastDurakMenuIndex) {
            continue;  // the Spider and Memory submenus
        }
        EXPECT_EQ(durak, index <= kLastDurakMenuIndex) << index;
    }
    // Ties the block's two ends to concrete rows: it starts at game 0's submenu and ends at the
    // item for variant 7 of kCzech.
    EXPECT_EQ(FindGame(0)->submenu, kFirstDurakMenuIndex);
    EXPECT_EQ(FindGame(kCzech)->items[7], kLastDurakMenuIndex);
}

TEST(GameMenuTable, LookupTakesTheFirstMatchAndRejectsUnknownPairs)
{
    // FindGameMenuIndex returns the first index whose pair matches; all submenus share (0, -1),
    // and MMSimple is the first of them.
    EXPECT_EQ(FindGameMenuIndex(0, -1), menu::MMSimple);
    EXPECT_EQ(FindGameMenuIndex(3, 18), menu::MMTransferTwo_wsigns);
    // Pairs that no item selects give -1. This covers a variant the game lacks, such as variant 0
    // of kRoad or kThree, and an id with no items at all, such as the unassigned 50.
    EXPECT_EQ(FindGameMenuIndex(0, kRoad), -1);
    EXPECT_EQ(FindGameMenuIndex(3, kRoad), -1);
    EXPECT_EQ(FindGameMenuIndex(0, kThree), -1);
    EXPECT_EQ(FindGameMenuIndex(0, 50), -1);
    EXPECT_EQ(FindGameMenuIndex(4, 0), -1);
    // Indices 34 and 222 sit just outside 35 and 221, the first and last rows of the parameterised
    // table, so both ends of the game menu are probed.
    EXPECT_FALSE(GameMenuPair(34).has_value());
    EXPECT_FALSE(GameMenuPair(222).has_value());
}

TEST(MenuItems, NamesAreUniqueExceptTheReservedPlaces)
{
    // Collects the names of non-reserved places. insert's second member is false on a repeat, so
    // any duplicate name fails with that name printed.
    std::set<std::string_view> names;
    for (int index = 0; index < kMenuItemCount; ++index) {
        ASSERT_FALSE(MenuItemName(index).empty()) << index;
        // Reserved places all carry the same name, MMRezerv, and they are the only duplicates
        // allowed.
        if (IsReservedPlace(index)) {
            EXPECT_EQ(MenuItemName(index), "MMRezerv");
        } else {
            EXPECT_TRUE(names.insert(MenuItemName(index)).second) << MenuItemName(index);
        }
    }
    // Although that name is repeated, FindMenuItem still answers with one index, menu::MMRezerv.
    EXPECT_EQ(FindMenuItem("MMRezerv"), menu::MMRezerv);
    EXPECT_EQ(MenuItemName(222), "MHelp");
    EXPECT_EQ(MenuItemName(223), "MAbout");
    EXPECT_EQ(MenuItemName(224), "MMOnline");
    // Indices outside 0 to kMenuItemCount - 1 give an empty name instead of failing, and
    // FindMenuItem gives -1 for an empty or unknown name.
    EXPECT_EQ(MenuItemName(-1), "");
    EXPECT_EQ(MenuItemName(kMenuItemCount), "");
    EXPECT_EQ(FindMenuItem(""), -1);
    EXPECT_EQ(FindMenuItem("MMNothing"), -1);
}

// Expected description of one catalogue row; counts is compared with countsAbandonedDeal.
struct RowCase {
    GameId id;
    Family family;
    MenuGroup group;
    ScoreReset reset;
    bool counts;
};

void PrintTo(const RowCase& row, std::ostream* os)
{
    *os << "id " << row.id;
}

class CatalogueEntryTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(CatalogueEntryTest, EntryDescribesTheGame)
{
    const RowCase& row = GetParam();
    const GameEntry* game = FindGame(row.id);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->family, row.family);
    EXPECT_EQ(game->group, row.group);
    EXPECT_EQ(game->scoreReset, row.reset);
    EXPECT_EQ(game->countsAbandonedDeal, row.counts);
}

// Without a name generator gtest numbers these cases, so the PrintTo above adds the game id to
// failure output. Unassigned ids 47 and 60 expect an empty classification, and of these rows only
// 89 and 90 expect an abandoned deal not to count.
INSTANTIATE_TEST_SUITE_P(
    Games, CatalogueEntryTest,
    ::testing::Values(RowCase{0, Family::Durak, MenuGroup::Durak, ScoreReset::None, true},
                      RowCase{16, Family::Durak, MenuGroup::Durak, ScoreReset::Running, true},
                      RowCase{24, Family::Durak, MenuGroup::Durak, ScoreReset::Running, true},
                      RowCase{28, Family::CardGame, MenuGroup::OtherGame, ScoreReset::RunningWithMoney, true},
                      RowCase{29, Family::CardGame, MenuGroup::OtherGame, ScoreReset::None, true},
                      RowCase{30, Family::CardGame, MenuGroup::OtherGame, ScoreReset::Running, true},
                      RowCase{34, Family::CardGame, MenuGroup::OtherGame, ScoreReset::Running, true},
                      RowCase{35, Family::CardGame, MenuGroup::OtherGame, ScoreReset::None, true},
                      RowCase{42, Family::CardGame, MenuGroup::OtherGame, ScoreReset::TrickSubGame, true},
                      RowCase{43, Family::CardGame, MenuGroup::OtherGame, ScoreReset::KingSubGame, true},
                      RowCase{45, Family::CardGame, MenuGroup::OtherGame, ScoreReset::TrickSubGame, true},
                      RowCase{46, Family::CardGame, MenuGroup::OtherGame, ScoreReset::None, true},
                      RowCase{47, Family::Unassigned, MenuGroup::None, ScoreReset::None, true},
                      RowCase{60, Family::Unassigned, MenuGroup::None, ScoreReset::None, true},
                      RowCase{61, Family::Patience, MenuGroup::Solitaires, ScoreReset::None, true},
                      RowCase{62, Family::Patience, MenuGroup::Solitaires2, ScoreReset::None, true},
                      RowCase{89, Family::Patience, MenuGroup::Solitaires2, ScoreReset::None, false},
                      RowCase{90, Family::Patience, MenuGroup::Solitaires, ScoreReset::None, false},
                      RowCase{91, Family::Sapper, MenuGroup::OtherGame, ScoreReset::None, true},
                      RowCase{97, Family::FortuneTelling, MenuGroup::Fortune, ScoreReset::None, true}));

TEST(Catalogue, UnassignedAndOutOfRangeIdsHaveNoGame)
{
    // Ids 47 to 60 form one block without games: none is assigned, and none is valid even for
    // variant 0.
    constexpr GameId kFirstUnassigned = 47;
    constexpr GameId kLastUnassigned = 60;
    for (GameId id = kFirstUnassigned; id <= kLastUnassigned; ++id) {
        EXPECT_FALSE(IsAssignedGame(id)) << id;
        EXPECT_FALSE(IsValidGame(id, 0)) << id;
    }
    EXPECT_EQ(FindGame(-1), nullptr);
    EXPECT_EQ(FindGame(kGameIdCount), nullptr);
    // IsValidGame checks the variant too. kCzech ends at variant 7, kRoad and kThree have no
    // variant 0, kSpider has no variant 3, and a negative variant is refused.
    EXPECT_TRUE(IsValidGame(kCzech, 7));
    EXPECT_FALSE(IsValidGame(kCzech, 8));
    EXPECT_FALSE(IsValidGame(kRoad, 0));
    EXPECT_TRUE(IsValidGame(kThree, 1));
    EXPECT_FALSE(IsValidGame(kThree, 0));
    EXPECT_FALSE(IsValidGame(kSpider, 3));
    EXPECT_FALSE(IsValidGame(0, -1));
}

// The one registry of the games: every assigned game has each operation of its family or marks it
// as not yet written, so that a game half registered cannot reach the table.
TEST(Catalogue, EveryAssignedGameHasEachOperationOrSaysItIsNotWritten)
{
    for (GameId id = 0; id < kGameIdCount; ++id) {
        const GameEntry& game = GameRow(id);
        if (!game.Assigned()) {
            // A row without a game must also have no operations table.
            EXPECT_EQ(game.ops, nullptr) << id;
            continue;
        }
        ASSERT_NE(game.ops, nullptr) << "game " << id << " has no operations table";
        for (Operation op : kOperations) {
            // Has and Written must disagree for each operation: a present operation is written,
            // and an absent one must be marked in notWritten. If they agree, the row is either
            // half registered or carries a false mark, and the message says which.
            EXPECT_NE(game.ops->Has(op), !game.ops->Written(op))
                << "game " << id << " operation " << static_cast<std::uint32_t>(op)
                << (game.ops->Has(op) ? " is there but marked not written" : " is missing and not marked");
        }
    }
}

// An engine is only worth something with everything the table needs to show and play it.
TEST(Catalogue, AGameWithAnEngineHasItsWholeTable)
{
    for (GameId id = 0; id < kGameIdCount; ++id) {
        const GameEntry& game = GameRow(id);
        // Only rows that have an engine are checked.
        if (game.Engine() == nullptr)
            continue;
        // Here a mark of not written is not enough: every operation must be present.
        for (Operation op : kOperations)
            EXPECT_TRUE(game.ops->Has(op))
                << "game " << id << " operation " << static_cast<std::uint32_t>(op);
        for (GameVariant v = 0; v < kMaxVariants; ++v) {
            if (game.HasVariant(v)) {
                // CardsInPlay with default Settings must be positive for each variant the game
                // offers.
                EXPECT_GT(CardsInPlay(id, v, Settings{}), 0) << "game " << id << " variant " << v;
            }
        }
    }
}

// The registry test catches a row that lacks an operation without saying so.
TEST(Catalogue, AMissingOperationThatIsNotMarkedIsCaught)
{
    // Works on a copy, so the shared catalogue row stays untouched.
    GameOps half = *GameRow(kDurakSimple).ops;
    half.scene = nullptr;
    EXPECT_FALSE(half.Has(Operation::Scene));
    // Clearing the pointer alone leaves Written true while Has is false, which is the pair the
    // registry test rejects.
    EXPECT_TRUE(half.Written(Operation::Scene)) << "the row claims its scene, which is gone";
    // Setting the Scene bit in notWritten makes Written false too, which is the pair the registry
    // test accepts for a missing operation.
    half.notWritten |= static_cast<std::uint32_t>(Operation::Scene);
    EXPECT_FALSE(half.Written(Operation::Scene));
}

}  // namespace
}  // namespace karvolint
