#pragma once
// The designed main menu as data: the program builds its menu bar from these nodes, and every control
// that the MenuItems numbering knows carries its index so that the menu decisions can address it.

#include <cstdint>
#include <string_view>
#include <vector>

namespace karvolint {

enum class MenuNodeKind : std::uint8_t { TopMenu, Submenu, Item, Separator };

// The handler a node's command goes to. Opening one of the six game top menus runs MMGameClick too,
// so that checks and enabled states are fresh before the menu drops down.
enum class MenuHandler : std::uint8_t {
    None,
    MMGameClick,
    MNewGameClick,
    GameSaveLoad,
    FormsOpen,
    SubRussianMenuClick,
    MExitClick,
    MMOnlineClick,
};

struct MenuNode {
    // Index of the parent node in MenuTree(), -1 for the menu bar itself. A node of kind Item whose
    // parent is -1 is a command that stands directly in the menu bar ("Сеть", "Онлайн").
    int parent = -1;
    MenuNodeKind kind = MenuNodeKind::Item;
    std::string_view name;  // control name, empty for separators
    int menuIndex = -1;     // MenuItems index, -1 for separators
    std::string_view caption;
    std::string_view shortcut;  // e.g. "Ctrl+F2", empty when the item has none
    bool hidden = false;        // hidden until the program decides to show it
    MenuHandler handler = MenuHandler::None;
    int tag = -1;  // the tag by which GameSaveLoad, FormsOpen and SubRussianMenuClick tell items apart
};

// All nodes in designed order: every node follows its parent, and siblings stand in menu order. The
// items of the five game top menus are in Russian alphabetical order of their captions.
const std::vector<MenuNode>& MenuTree();

// The designed Russian caption of MenuItems index i, empty outside 0..224. The program shows language
// text 538 + i instead when the language file has it.
std::string_view MenuItemCaption(int index);

// Russian dictionary order: digits before letters, "ё" sorted with "е", case ignored.
bool RussianCaptionLess(std::string_view a, std::string_view b);

}  // namespace karvolint
