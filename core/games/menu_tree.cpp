/*
 * Builds the program's menu bar once, as a flat vector of nodes in which each node names its
 * parent by index. Fixed tables describe "Игра" and "Справка". The five game top menus are filled
 * from the game catalogue: each game contributes either a submenu holding its variants or its own
 * items. The members of each top menu are ordered by a Russian collation of their captions. That
 * collation decodes UTF-8 in NextCodePoint, weighs each code point in Weights, and compares the
 * resulting keys in RussianCaptionLess.
 */
#include "core/games/menu_tree.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <tuple>

#include "core/games/catalogue.h"

namespace karvolint {
namespace {

// The designed Russian caption of every MenuItems index.
// clang-format off
constexpr std::array<std::string_view, kMenuItemCount> kMenuItemCaptions = {
    /*   0 */ "Игра", "Дурак", "Пасьянсы 1", "Пасьянсы 2", "Другие игры",
    /*   5 */ "Гадания", "Библиотека", "Сеть", "Справка", "Новая",
    /*  10 */ "Переиграть", "Отменить ход", "Открыть...", "Сохранить...", "Помощник",
    /*  15 */ "Резерв", "Вернуть ход", "Номер расклада...", "Подсказка", "Демонстрация",
    /*  20 */ "Только решаемые расклады", "Резерв", "Резерв", "Резерв", "Резерв",
    /*  25 */ "Параметры", "Игроки", "Язык...", "Русский", "Английский",
    /*  30 */ "Немецкий", "Резерв", "Резерв", "Резерв", "Выход",
    /*  35 */ "Обычный", "Простой", "Подкидной", "Переводной", "Переводной 2",
    /*  40 */ "Японский", "Простой", "Подкидной", "Переводной", "Переводной 2",
    /*  45 */ "Оборотный", "Простой", "Подкидной", "Переводной", "Переводной 2",
    /*  50 */ "Армянский", "Простой", "Подкиной", "Переводной", "Переводной 2",
    /*  55 */ "Отбойный", "Простой", "Подкидной", "Переводной", "Переводной 2",
    /*  60 */ "Круговой", "Простой", "Подкидной", "Переводной", "Переводной 2",
    /*  65 */ "Магаданский", "Простой", "Подкидной", "Переводной", "Переводной 2",
    /*  70 */ "Козырной", "Простой", "Подкидной", "Переводной", "Переводной 2",
    /*  75 */ "Двухкозырный", "Простой", "Подкидной", "Переводной", "Переводной 2",
    /*  80 */ "Невидимый", "Простой", "Подкидной", "Переводной", "Переводной 2",
    /*  85 */ "Верю не верю", "Простой", "Подкидной", "Переводной", "Переводной 2",
    /*  90 */ "Албанский", "Простой", "Подкидной", "Переводной", "Переводной 2",
    /*  95 */ "Королевский", "Простой", "Подкидной", "Переводной", "Переводной 2",
    /* 100 */ "Занудный", "Простой", "Подкидной", "Переводной", "Переводной 2",
    /* 105 */ "Большой", "Простой", "Подкидной", "Переводной", "Переводной 2",
    /* 110 */ "Трешка", "Очковый", "Простой", "Подкидной", "Переводной",
    /* 115 */ "Переводной 2", "Бескозырный", "Простой", "Подкидной", "Переводной",
    /* 120 */ "Переводной 2", "Погонный", "Простой", "Подкидной", "Переводной",
    /* 125 */ "Переводной 2", "Покерный", "Простой", "Подкидной", "Переводной",
    /* 130 */ "Переводной 2", "Пустой", "Простой", "Подкидной", "Переводной",
    /* 135 */ "Переводной 2", "Чукотский", "Простой", "Подкидной", "Переводной",
    /* 140 */ "Переводной 2", "Наваленный", "Простой", "Подкидной", "Переводной",
    /* 145 */ "Переводной 2", "Дорожный", "Подкидной", "Переводной", "Чешский",
    /* 150 */ "Простой", "1 вариант", "2 вариант", "3 вариант", "Английский",
    /* 155 */ "Фараон", "Пентагон", "Крокодил", "Восьмерки", "Девятка",
    /* 160 */ "Очко", "Покер", "Домино", "Терц", "Деберц",
    /* 165 */ "Безик", "1000", "Полиньяк", "Бура", "Буркозел",
    /* 170 */ "Лото", "31", "Пьяница", "Пропущенка", "Осел",
    /* 175 */ "Червы", "Кинг", "Тузату", "Белка", "Преферанс",
    /* 180 */ "Косынка", "Солитер", "Платок", "Пары", "Баян",
    /* 185 */ "Пирамида", "Узник", "Дважды два", "Старый друг", "Часы",
    /* 190 */ "Джокер", "Паганини", "Коко", "Перекресток", "Колодец",
    /* 195 */ "Улица", "Елочки", "Монте-Карло", "Желание", "Карлтон",
    /* 200 */ "Короли", "Тройка", "Основание", "Секрет", "Парад",
    /* 205 */ "Улицы", "Чередование", "Шестерки", "Паук", "1 масть",
    /* 210 */ "2 масти", "4 масти", "Память", "36 карт", "52 карт",
    /* 215 */ "Сапер", "Пирамидка", "Дюжина", "Чатуранга", "Новый знакомый",
    /* 220 */ "Брачное гадание", "Ближайшая судьба", "Справка", "О программе", "Онлайн",
};
// clang-format on

constexpr int kSeparator = -1;

// One node of the fixed menus "Игра" and "Справка".
struct FixedItem {
    // MenuItems index, or kSeparator for a dividing line. AddFixed branches on this value before
    // it reads any other field.
    int menuIndex = kSeparator;
    std::string_view shortcut;
    MenuHandler handler = MenuHandler::None;
    // Passed unchanged to the node. Items that share a handler are told apart by this value, and
    // -1 means none.
    int tag = -1;
};

// "Игра" in designed order; the separators split it into playing the deal, its files, the windows
// and settings, and leaving the program. MLanguage is the parent of the language items.
constexpr FixedItem kGameMenu[] = {
    {menu::MNewGame, "F2", MenuHandler::MNewGameClick, -1},
    {menu::MRestartGame, "Ctrl+F2", MenuHandler::GameSaveLoad, 1},
    {menu::MUndo, "Ctrl+Z", MenuHandler::GameSaveLoad, 0},
    {menu::MRedo, "Ctrl+Y", MenuHandler::GameSaveLoad, 4},
    {menu::MDealNumber, "", MenuHandler::GameSaveLoad, 5},
    {menu::MHint, "F3", MenuHandler::GameSaveLoad, 6},
    {menu::MDemo, "Ctrl+D", MenuHandler::GameSaveLoad, 7},
    {menu::MWinnableDeals, "", MenuHandler::GameSaveLoad, 8},
    {kSeparator, "", MenuHandler::None, -1},
    {menu::MLoadGame, "Ctrl+O", MenuHandler::GameSaveLoad, 2},
    {menu::MSaveGame, "Ctrl+S", MenuHandler::GameSaveLoad, 3},
    {kSeparator, "", MenuHandler::None, -1},
    {menu::MPomoshnik, "F7", MenuHandler::FormsOpen, 2},
    {menu::MTabName, "F6", MenuHandler::FormsOpen, 1},
    {menu::MProperties, "F5", MenuHandler::FormsOpen, 0},
    {menu::MLanguage, "", MenuHandler::None, -1},
    {kSeparator, "", MenuHandler::None, -1},
    {menu::MExit, "Alt+F4", MenuHandler::MExitClick, -1},
};

// Children of the MLanguage row. AddFixed adds them when it meets that row. All three go to one
// handler and differ only by tag, 0 to 2.
constexpr FixedItem kLanguageMenu[] = {
    {menu::Russian, "", MenuHandler::SubRussianMenuClick, 0},
    {menu::English, "", MenuHandler::SubRussianMenuClick, 1},
    {menu::German, "", MenuHandler::SubRussianMenuClick, 2},
};

// Rows under the "Справка" top menu, which BuildMenuTree adds last.
constexpr FixedItem kHelpMenu[] = {
    {menu::MHelp, "F1", MenuHandler::FormsOpen, 7},
    {menu::MMLibrary, "", MenuHandler::FormsOpen, 6},
    {kSeparator, "", MenuHandler::None, -1},
    {menu::MAbout, "", MenuHandler::FormsOpen, 4},
};

// The order in which the game top menus follow "Игра" in the bar.
constexpr int kGameTopMenus[] = {menu::MMDurak, menu::MMSolitaires, menu::MMSolitaires2, menu::MMOtherGame,
                                 menu::MMFortune};

// Items that exist but stay out of sight until the program has a reason to show them. German is
// offered beside Russian and English: its language file is as complete as theirs.
constexpr int kHiddenByDefault[] = {menu::MMPreferans, menu::MMNewFriend, menu::MMRezerv, menu::MMOnline};

// A linear search over the four hidden indices.
bool HiddenByDefault(int menuIndex)
{
    return std::find(std::begin(kHiddenByDefault), std::end(kHiddenByDefault), menuIndex) !=
           std::end(kHiddenByDefault);
}

// Decodes one UTF-8 sequence at pos and advances pos; a broken sequence yields its first byte.
char32_t NextCodePoint(std::string_view text, std::size_t& pos)
{
    // Bytes are read as unsigned so that comparisons with 0xC0 and the other limits work where
    // char is signed.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    int length = 1;
    char32_t c = lead;
    // Example: "Д" is 0xD0 0x94. The lead byte 0xD0 gives length 2 and c = 0x10. The next byte
    // gives (0x10 << 6) | 0x14 = 0x414, which is U+0414.
    if (lead >= 0xC0 && lead < 0xE0) {
        length = 2;
        c = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead < 0xF0) {
        length = 3;
        c = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
        c = lead & 0x07u;
    }
    // A sequence that would run past the end is treated like a broken one. So are ASCII, a stray
    // continuation byte, and a lead of 0xF8 or above: each returns the lead byte alone.
    if (length > 1 && pos + static_cast<std::size_t>(length) <= text.size()) {
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const unsigned char next = byte(pos + static_cast<std::size_t>(k));
            // Every continuation byte must have the form 10xxxxxx. The value is still accumulated,
            // but it is thrown away if any check fails.
            valid = valid && (next & 0xC0u) == 0x80u;
            c = (c << 6) | (next & 0x3Fu);
        }
        if (valid) {
            pos += static_cast<std::size_t>(length);
            return c;
        }
    }
    // Each call advances pos by at least one byte, so the loop in KeyOf always ends.
    ++pos;
    return lead;
}

// The position of a letter in this string is its alphabetical rank. "ё" is absent from it and is
// handled before the lookup.
constexpr std::u32string_view kRussianAlphabet = U"абвгдежзийклмнопрстуфхцчшщъыьэюя";

// Primary weight: spaces and punctuation, then digits, then Latin, then Cyrillic letters, with "ё"
// weighing as "е" and capitals as small letters. The secondary weight puts "ё" after "е" on a tie.
std::pair<int, int> Weights(char32_t c)
{
    // Capitals А..Я are U+0410..U+042F and small letters U+0430..U+044F, so adding 0x20 lowers
    // them. Ё (U+0401) lies outside that range and is mapped separately.
    if (c >= U'А' && c <= U'Я') {
        c += 0x20;
    }
    if (c == U'Ё') {
        c = U'ё';
    }
    if (c == U'ё') {
        // "е" stands at index 5, so "ё" weighs 3005 like "е", with secondary 1. "ёж" therefore
        // ties with "еж" on primary weight and sorts after it.
        return {3000 + static_cast<int>(kRussianAlphabet.find(U'е')), 1};
    }
    if (const auto pos = kRussianAlphabet.find(c); pos != std::u32string_view::npos) {
        return {3000 + static_cast<int>(pos), 0};
    }
    // Digits weigh 1000..1009, Latin letters 2000..2025 and Cyrillic letters 3000..3031. Any other
    // character beyond ASCII weighs 10000 plus its code point and sorts after all of these.
    if (c >= U'0' && c <= U'9') {
        return {1000 + static_cast<int>(c - U'0'), 0};
    }
    if (c >= U'A' && c <= U'Z') {
        c += 0x20;
    }
    if (c >= U'a' && c <= U'z') {
        return {2000 + static_cast<int>(c - U'a'), 0};
    }
    if (c < 0x80) {
        return {static_cast<int>(c), 0};
    }
    return {10000 + static_cast<int>(c), 0};
}

// Two parallel vectors with one entry per code point. The secondary vector counts only when the
// primary vectors are equal.
struct CollationKey {
    std::vector<int> primary;
    std::vector<int> secondary;
};

// The loop relies on NextCodePoint to move pos forward.
CollationKey KeyOf(std::string_view text)
{
    CollationKey key;
    for (std::size_t pos = 0; pos < text.size();) {
        const auto [primary, secondary] = Weights(NextCodePoint(text, pos));
        key.primary.push_back(primary);
        key.secondary.push_back(secondary);
    }
    return key;
}

// Appends nodes to nodes_, and a node's index is its position there. Add returns that index so
// that children can name their parent. Because every parent is added before its children, the tree
// comes out in the order that MenuTree promises.
class TreeBuilder {
public:
    int Add(int parent, MenuNodeKind kind, int menuIndex, std::string_view shortcut = {},
            MenuHandler handler = MenuHandler::None, int tag = -1)
    {
        MenuNode node;
        node.parent = parent;
        node.kind = kind;
        node.menuIndex = menuIndex;
        // Separators keep an empty name and caption, and they are never hidden.
        if (menuIndex >= 0) {
            node.name = MenuItemName(menuIndex);
            node.caption = MenuItemCaption(menuIndex);
            node.hidden = HiddenByDefault(menuIndex);
        }
        node.shortcut = shortcut;
        node.handler = handler;
        node.tag = tag;
        nodes_.push_back(node);
        return static_cast<int>(nodes_.size()) - 1;
    }

    // The MLanguage row becomes a Submenu with no shortcut, handler or tag, and the language items
    // are added beneath it by a recursive call.
    void AddFixed(int parent, std::span<const FixedItem> items)
    {
        for (const FixedItem& item : items) {
            if (item.menuIndex == kSeparator) {
                Add(parent, MenuNodeKind::Separator, kSeparator);
            } else if (item.menuIndex == menu::MLanguage) {
                AddFixed(Add(parent, MenuNodeKind::Submenu, item.menuIndex), kLanguageMenu);
            } else {
                Add(parent, MenuNodeKind::Item, item.menuIndex, item.shortcut, item.handler, item.tag);
            }
        }
    }

    // The top menu and every game item under it use MMGameClick. A submenu's own items keep the
    // order of the game's items and skip negative entries. Only the members standing directly in
    // the top menu are sorted.
    void AddGameTopMenu(int topMenu)
    {
        const int parent = Add(-1, MenuNodeKind::TopMenu, topMenu, {}, MenuHandler::MMGameClick);
        for (const int member : SortedMembers(topMenu)) {
            const GameEntry* owner = SubmenuOwner(member);
            if (owner == nullptr) {
                Add(parent, MenuNodeKind::Item, member, {}, MenuHandler::MMGameClick);
                continue;
            }
            const int submenu = Add(parent, MenuNodeKind::Submenu, member);
            for (const std::int16_t item : owner->items) {
                if (item >= 0) {
                    Add(submenu, MenuNodeKind::Item, item, {}, MenuHandler::MMGameClick);
                }
            }
        }
        // MMRezerv goes after the sorted members and has no handler. Add marks it hidden, because
        // it is listed in kHiddenByDefault.
        if (topMenu == menu::MMOtherGame) {
            Add(parent, MenuNodeKind::Item, menu::MMRezerv);
        }
    }

    // Called once, after every node has been added.
    std::vector<MenuNode> Take() { return std::move(nodes_); }

private:
    // The game whose variants a submenu holds, or nullptr when the index is not such a submenu.
    static const GameEntry* SubmenuOwner(int menuIndex)
    {
        // Scans every GameId and returns the first game whose submenu matches.
        for (GameId id = 0; id < kGameIdCount; ++id) {
            const GameEntry* game = FindGame(id);
            if (game->submenu >= 0 && game->submenu == menuIndex) {
                return game;
            }
        }
        return nullptr;
    }

    // The submenus and single items that stand directly in a game top menu, alphabetically.
    static std::vector<int> SortedMembers(int topMenu)
    {
        std::vector<int> members;
        for (GameId id = 0; id < kGameIdCount; ++id) {
            const GameEntry* game = FindGame(id);
            // A game belongs to this top menu when its group, taken as an int, equals the top
            // menu's MenuItems index.
            if (static_cast<int>(game->group) != topMenu) {
                continue;
            }
            // A game with a submenu contributes only the submenu's index. A game without one
            // contributes each of its non-negative items.
            if (game->submenu >= 0) {
                members.push_back(game->submenu);
                continue;
            }
            for (const std::int16_t item : game->items) {
                if (item >= 0) {
                    members.push_back(item);
                }
            }
        }
        // RussianCaptionLess breaks ties on raw bytes, so only identical captions keep their
        // catalogue order, through stable_sort.
        std::stable_sort(members.begin(), members.end(), [](int a, int b) {
            return RussianCaptionLess(MenuItemCaption(a), MenuItemCaption(b));
        });
        return members;
    }

    std::vector<MenuNode> nodes_;
};

// The bar comes out as: "Игра", the five game menus, then "Сеть" and "Онлайн" as commands standing
// directly in the bar, and "Справка" last. "Справка" itself has no handler.
std::vector<MenuNode> BuildMenuTree()
{
    TreeBuilder builder;
    builder.AddFixed(builder.Add(-1, MenuNodeKind::TopMenu, menu::MMGame, {}, MenuHandler::MMGameClick),
                     kGameMenu);
    for (const int topMenu : kGameTopMenus) {
        builder.AddGameTopMenu(topMenu);
    }
    builder.Add(-1, MenuNodeKind::Item, menu::MMNetwork, {}, MenuHandler::FormsOpen, 3);
    builder.Add(-1, MenuNodeKind::Item, menu::MMOnline, {}, MenuHandler::MMOnlineClick);
    builder.AddFixed(builder.Add(-1, MenuNodeKind::TopMenu, menu::MMHelp), kHelpMenu);
    return builder.Take();
}

}  // namespace

// The function-local static is built on the first call, and every later call returns the same
// vector.
const std::vector<MenuNode>& MenuTree()
{
    static const std::vector<MenuNode> kTree = BuildMenuTree();
    return kTree;
}

std::string_view MenuItemCaption(int index)
{
    // Separators pass -1 and therefore get an empty caption.
    if (index < 0 || index >= kMenuItemCount) {
        return {};
    }
    return kMenuItemCaptions[static_cast<std::size_t>(index)];
}

bool RussianCaptionLess(std::string_view a, std::string_view b)
{
    // Both keys are rebuilt on each call, so every comparison in SortedMembers decodes both
    // captions again.
    const CollationKey keyA = KeyOf(a);
    const CollationKey keyB = KeyOf(b);
    // The vectors compare lexicographically. "Переводной" sorts before "Переводной 2" because its
    // primary vector is a prefix of the other's, and "1000" sorts before "Безик" because 1001 is
    // less than 3001. Captions that differ only in case have equal keys and fall back to byte
    // order.
    return std::tie(keyA.primary, keyA.secondary) < std::tie(keyB.primary, keyB.secondary) ||
           (std::tie(keyA.primary, keyA.secondary) == std::tie(keyB.primary, keyB.secondary) && a < b);
}

}  // namespace karvolint
