/*
 * Tests the menu tree returned by MenuTree(): a flat vector of MenuNode in which each node names
 * its parent by vector index, with -1 for the top level. A menu's children are therefore the nodes
 * that carry its index, in vector order, and ChildNames and NodeOf rebuild menus and find nodes by
 * linear scans of that vector. The checks cover the order of the top-level, fixed and game menus,
 * the shortcut, handler and tag of each command, and the sorting of game captions under
 * RussianCaptionLess. They also check that the tree agrees with the catalogue's item names and
 * captions, with reserved places hidden or left out.
 */
#include "core/games/menu_tree.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/games/catalogue.h"

namespace karvolint {
namespace {

// Separators are written as "-", so the expected lists show where a separator stands among the
// items.
std::vector<std::string_view> ChildNames(int parent)
{
    std::vector<std::string_view> names;
    const std::vector<MenuNode>& tree = MenuTree();
    for (const MenuNode& node : tree) {
        if (node.parent == parent) {
            names.push_back(node.kind == MenuNodeKind::Separator ? "-" : node.name);
        }
    }
    return names;
}

// Returns the first node with that name as a vector index, the same number its children carry as
// their parent, or -1 when no node has the name.
int NodeOf(std::string_view name)
{
    const std::vector<MenuNode>& tree = MenuTree();
    for (std::size_t i = 0; i < tree.size(); ++i) {
        if (tree[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

using Names = std::vector<std::string_view>;

TEST(MenuTree, TopLevelStandsInDesignedOrder)
{
    EXPECT_EQ(ChildNames(-1), (Names{"MMGame", "MMDurak", "MMSolitaires", "MMSolitaires2", "MMOtherGame",
                                     "MMFortune", "MMNetwork", "MMOnline", "MMHelp"}));
    // MMNetwork is a plain item that opens a form (tag 3), not a submenu, even though it stands on
    // the top level.
    const MenuNode& network = MenuTree()[static_cast<std::size_t>(NodeOf("MMNetwork"))];
    EXPECT_EQ(network.kind, MenuNodeKind::Item);
    EXPECT_EQ(network.handler, MenuHandler::FormsOpen);
    EXPECT_EQ(network.tag, 3);
    EXPECT_EQ(network.caption, "Сеть");
}

TEST(MenuTree, FixedMenusHoldTheirItemsInOrder)
{
    EXPECT_EQ(ChildNames(NodeOf("MMGame")),
              (Names{"MNewGame", "MRestartGame", "MUndo", "MRedo", "MDealNumber", "MHint", "MDemo",
                     "MWinnableDeals", "-", "MLoadGame", "MSaveGame", "-", "MPomoshnik", "MTabName",
                     "MProperties", "MLanguage", "-", "MExit"}));
    // The language submenu lists only its three languages, with no separators.
    EXPECT_EQ(ChildNames(NodeOf("MLanguage")), (Names{"Russian", "English", "German"}));
    EXPECT_EQ(ChildNames(NodeOf("MMHelp")), (Names{"MHelp", "MMLibrary", "-", "MAbout"}));
}

// An empty shortcut means the command has none. In these rows tag -1 goes with handlers that serve
// a single command, while the shared handlers GameSaveLoad and FormsOpen tell their commands apart
// by tag.
struct CommandRow {
    std::string name;
    std::string shortcut;
    MenuHandler handler;
    int tag;
};

void PrintTo(const CommandRow& row, std::ostream* os)
{
    *os << row.name;
}

class MenuCommandTest : public ::testing::TestWithParam<CommandRow> {};

TEST_P(MenuCommandTest, CarriesShortcutHandlerAndTag)
{
    const CommandRow& row = GetParam();
    const int node = NodeOf(row.name);
    ASSERT_GE(node, 0);
    const MenuNode& item = MenuTree()[static_cast<std::size_t>(node)];
    EXPECT_EQ(item.shortcut, row.shortcut);
    EXPECT_EQ(item.handler, row.handler);
    EXPECT_EQ(item.tag, row.tag);
    // The node's menuIndex must match the catalogue's lookup by name, which ties the tree to the
    // catalogue's numbering.
    EXPECT_EQ(item.menuIndex, FindMenuItem(row.name));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, MenuCommandTest,
    ::testing::Values(CommandRow{"MNewGame", "F2", MenuHandler::MNewGameClick, -1},
                      CommandRow{"MRestartGame", "Ctrl+F2", MenuHandler::GameSaveLoad, 1},
                      CommandRow{"MUndo", "Ctrl+Z", MenuHandler::GameSaveLoad, 0},
                      CommandRow{"MRedo", "Ctrl+Y", MenuHandler::GameSaveLoad, 4},
                      CommandRow{"MDealNumber", "", MenuHandler::GameSaveLoad, 5},
                      CommandRow{"MHint", "F3", MenuHandler::GameSaveLoad, 6},
                      CommandRow{"MDemo", "Ctrl+D", MenuHandler::GameSaveLoad, 7},
                      CommandRow{"MWinnableDeals", "", MenuHandler::GameSaveLoad, 8},
                      CommandRow{"MLoadGame", "Ctrl+O", MenuHandler::GameSaveLoad, 2},
                      CommandRow{"MSaveGame", "Ctrl+S", MenuHandler::GameSaveLoad, 3},
                      CommandRow{"MPomoshnik", "F7", MenuHandler::FormsOpen, 2},
                      CommandRow{"MTabName", "F6", MenuHandler::FormsOpen, 1},
                      CommandRow{"MProperties", "F5", MenuHandler::FormsOpen, 0},
                      CommandRow{"Russian", "", MenuHandler::SubRussianMenuClick, 0},
                      CommandRow{"German", "", MenuHandler::SubRussianMenuClick, 2},
                      CommandRow{"MExit", "Alt+F4", MenuHandler::MExitClick, -1},
                      CommandRow{"MHelp", "F1", MenuHandler::FormsOpen, 7},
                      CommandRow{"MMLibrary", "", MenuHandler::FormsOpen, 6},
                      CommandRow{"MAbout", "", MenuHandler::FormsOpen, 4},
                      CommandRow{"MMOnline", "", MenuHandler::MMOnlineClick, -1},
                      CommandRow{"MMDurak", "", MenuHandler::MMGameClick, -1},
                      CommandRow{"MMTransferTwo_wsigns", "", MenuHandler::MMGameClick, -1}),
    [](const ::testing::TestParamInfo<CommandRow>& info) { return info.param.name; });

// Variant submenus keep the variants' own order rather than the alphabetical order used by the
// game menus.
TEST(MenuTree, SubmenusKeepVariantOrder)
{
    EXPECT_EQ(ChildNames(NodeOf("MMWithSigns")),
              (Names{"MMSimple_wsigns", "MMThrowUp_wsigns", "MMTransfer_wsigns", "MMTransferTwo_wsigns"}));
    EXPECT_EQ(ChildNames(NodeOf("MMRoad")), (Names{"MMThrowUp_road", "MMTransfer_road"}));
    EXPECT_EQ(ChildNames(NodeOf("MMCzech")), (Names{"MM_Simple", "MM1Version", "MM2Version", "MM3Version",
                                                    "MMEnglish", "MMPharaoh", "MMPentagon", "MMKrokodil"}));
    EXPECT_EQ(ChildNames(NodeOf("MMSpider")), (Names{"MMSpider1Suit", "MMSpider2Suit", "MMSpider4Suit"}));
    EXPECT_EQ(ChildNames(NodeOf("MMMemory")), (Names{"MMMemory36", "MMMemory52"}));
}

TEST(MenuTree, GameMenusStandInRussianAlphabeticalOrder)
{
    const Names durak = ChildNames(NodeOf("MMDurak"));
    // The size is checked first so that durak[21] and back() below read real entries.
    ASSERT_EQ(durak.size(), 25u);
    EXPECT_EQ(durak.front(), "MMAlbanian");
    EXPECT_EQ(durak[21], "MMThree");
    EXPECT_EQ(durak.back(), "MMJapan");
    EXPECT_EQ(ChildNames(NodeOf("MMSolitaires2"))[1], "MMSpider");
    const Names other = ChildNames(NodeOf("MMOtherGame"));
    EXPECT_EQ((Names{other.begin(), other.begin() + 4}), (Names{"MM1000", "MM31", "MMBezik", "MMBelka"}));
    EXPECT_EQ(other.back(), "MMRezerv");
    EXPECT_EQ(other[other.size() - 2], "MMHearts");
    EXPECT_EQ(ChildNames(NodeOf("MMFortune")), (Names{"MMDestiny", "MMMarriageCartomancies", "MMDuzina",
                                                      "MMNewFriend", "MMPiramidka", "MMChatarunga"}));
    // Each game menu's captions must never step down under RussianCaptionLess, so equal neighbours
    // pass but any pair out of order fails. MMRezerv is left out because it stands last in
    // MMOtherGame regardless of its caption.
    for (const std::string_view top :
         {"MMDurak", "MMSolitaires", "MMSolitaires2", "MMOtherGame", "MMFortune"}) {
        const int parent = NodeOf(top);
        std::string_view previous;
        for (const MenuNode& node : MenuTree()) {
            if (node.parent != parent || node.name == "MMRezerv") {
                continue;
            }
            EXPECT_FALSE(RussianCaptionLess(node.caption, previous)) << top << ": " << node.caption;
            previous = node.caption;
        }
    }
}

// a must sort strictly before b.
struct CollationRow {
    std::string a;
    std::string b;
};

void PrintTo(const CollationRow& row, std::ostream* os)
{
    *os << row.a << " < " << row.b;
}

class RussianCollationTest : public ::testing::TestWithParam<CollationRow> {};

TEST_P(RussianCollationTest, OrdersLikeADictionary)
{
    // Checking both directions makes equal strings fail as well as reversed ones.
    EXPECT_TRUE(RussianCaptionLess(GetParam().a, GetParam().b));
    EXPECT_FALSE(RussianCaptionLess(GetParam().b, GetParam().a));
}

// The pairs pin the collation: text is compared character by character, not as numbers ("1000"
// before "31"), and digits come before letters. Ё sorts with Е at first ("Ежи" before "Ёлка"
// before "Жук") and comes after е only when the words are otherwise equal ("ель" before "ёль").
// Case does not decide ("яблоко" before "Ящик").
INSTANTIATE_TEST_SUITE_P(Pairs, RussianCollationTest,
                         ::testing::Values(CollationRow{"1000", "31"}, CollationRow{"31", "Безик"},
                                           CollationRow{"Ёлка", "Жук"}, CollationRow{"Ежи", "Ёлка"},
                                           CollationRow{"ель", "ёль"}, CollationRow{"Улица", "Улицы"},
                                           CollationRow{"Пары", "Паук"}, CollationRow{"яблоко", "Ящик"},
                                           CollationRow{"Деберц", "Девятка"},
                                           CollationRow{"Бура", "Буркозел"}));

TEST(MenuTree, EveryControlAppearsOnceAndReservedPlacesStayHidden)
{
    std::map<int, int> seen;
    const std::vector<MenuNode>& tree = MenuTree();
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const MenuNode& node = tree[i];
        // Parents must come before their children, which is why the -1 parent of the top level
        // always passes.
        EXPECT_LT(node.parent, static_cast<int>(i)) << "a node must follow its parent";
        if (node.kind == MenuNodeKind::Separator) {
            EXPECT_EQ(node.menuIndex, -1);
            continue;
        }
        // seen counts how many nodes point at each catalogue index; std::map gives 0 for any index
        // never seen.
        ++seen[node.menuIndex];
        EXPECT_EQ(node.name, MenuItemName(node.menuIndex));
        EXPECT_EQ(node.caption, MenuItemCaption(node.menuIndex));
    }
    for (int index = 0; index < kMenuItemCount; ++index) {
        // Reserved places are left out of the tree, except MMRezerv, which appears once like every
        // other index.
        const int expected = IsReservedPlace(index) && index != menu::MMRezerv ? 0 : 1;
        EXPECT_EQ(seen[index], expected) << MenuItemName(index);
    }
    std::vector<std::string_view> hidden;
    for (const MenuNode& node : tree) {
        if (node.hidden) {
            hidden.push_back(node.name);
        }
    }
    // Exactly these four nodes are hidden, in tree order.
    EXPECT_EQ(hidden, (Names{"MMPreferans", "MMRezerv", "MMNewFriend", "MMOnline"}));
}

TEST(MenuItemCaptions, DesignedCaptionsStandAsTheyAre)
{
    // The captions are compared exactly as written, spelling included.
    EXPECT_EQ(MenuItemCaption(menu::MMThrowUp_a), "Подкиной");
    EXPECT_EQ(MenuItemCaption(menu::MMTransferTwo_wsigns), "Переводной 2");
    EXPECT_EQ(MenuItemCaption(menu::MMThree), "Трешка");
    EXPECT_EQ(MenuItemCaption(menu::MM1Version), "1 вариант");
    EXPECT_EQ(MenuItemCaption(menu::MMMemory52), "52 карт");
    EXPECT_EQ(MenuItemCaption(menu::MMHelp), "Справка");
    // The help menu and its help command share one caption.
    EXPECT_EQ(MenuItemCaption(menu::MHelp), "Справка");
    EXPECT_EQ(MenuItemCaption(24), "Резерв");
    EXPECT_EQ(MenuItemCaption(menu::MMOnline), "Онлайн");
    // One past the last index gives an empty caption, while every index in range must have a
    // non-empty caption.
    EXPECT_EQ(MenuItemCaption(kMenuItemCount), "");
    for (int index = 0; index < kMenuItemCount; ++index) {
        EXPECT_FALSE(MenuItemCaption(index).empty()) << index;
    }
}

}  // namespace
}  // namespace karvolint
