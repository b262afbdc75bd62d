#include "core/games/catalogue.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/games/cards/deals.h"
#include "core/games/durak/deal.h"
#include "core/games/patience/kosynka_deal.h"
#include "core/games/patience/spider_deal.h"

namespace karvolint {
namespace {

// Control names by MenuItems index.
// clang-format off
constexpr std::array<std::string_view, kMenuItemCount> kMenuItemNames = {
    /*   0 */ "MMGame", "MMDurak", "MMSolitaires", "MMSolitaires2", "MMOtherGame",
    /*   5 */ "MMFortune", "MMLibrary", "MMNetwork", "MMHelp", "MNewGame",
    /*  10 */ "MRestartGame", "MUndo", "MLoadGame", "MSaveGame", "MPomoshnik",
    /*  15 */ "MMRezerv", "MMRezerv", "MMRezerv", "MMRezerv", "MMRezerv",
    /*  20 */ "MMRezerv", "MMRezerv", "MMRezerv", "MMRezerv", "MMRezerv",
    /*  25 */ "MProperties", "MTabName", "MLanguage", "Russian", "English",
    /*  30 */ "German", "MMRezerv", "MMRezerv", "MMRezerv", "MExit",
    /*  35 */ "MMSimple", "MMSimple_s", "MMThrowUp_s", "MMTransfer_s", "MMTransferTwo_s",
    /*  40 */ "MMJapan", "MMSimple_j", "MMThrowUp_j", "MMTransfer_j", "MMTransferTwo_j",
    /*  45 */ "MMReverse", "MMSimple_r", "MMThrowUp_r", "MMTransfer_r", "MMTransferTwo_r",
    /*  50 */ "MMArmenian", "MMSimple_a", "MMThrowUp_a", "MMTransfer_a", "MMTransferTwo_a",
    /*  55 */ "MMBeaten", "MMSimple_b", "MMThrowUp_b", "MMTransfer_b", "MMTransferTwo_b",
    /*  60 */ "MMCircular", "MMSimple_c", "MMThrowUp_c", "MMTransfer_c", "MMTransferTwo_c",
    /*  65 */ "MMMagadan", "MMSimple_m", "MMThrowUp_m", "MMTransfer_m", "MMTransferTwo_m",
    /*  70 */ "MMTrump", "MMSimple_t", "MMThrowUp_t", "MMTransfer_t", "MMTransferTwo_t",
    /*  75 */ "MMTwoTrump", "MMSimple_tw", "MMThrowUp_tw", "MMTransfer_tw", "MMTransferTwo_tw",
    /*  80 */ "MMInvisible", "MMSimple_i", "MMThrowUp_i", "MMTransfer_i", "MMTransferTwo_i",
    /*  85 */ "MMBelieve", "MMSimple_bl", "MMThrowUp_bl", "MMTransfer_bl", "MMTransferTwo_bl",
    /*  90 */ "MMAlbanian", "MMSimple_al", "MMThrowUp_al", "MMTransfer_al", "MMTransferTwo_al",
    /*  95 */ "MMRoyal", "MMSimple_rl", "MMThrowUp_rl", "MMTransfer_rl", "MMTransferTwo_rl",
    /* 100 */ "MMTedious", "MMSimple_ted", "MMThrowUp_ted", "MMTransfer_ted", "MMTransferTwo_ted",
    /* 105 */ "MMBig", "MMSimple_big", "MMThrowUp_big", "MMTransfer_big", "MMTransferTwo_big",
    /* 110 */ "MMThree", "MMPoint", "MMSimple_point", "MMThrowUp_point", "MMTransfer_point",
    /* 115 */ "MMTransferTwo_point", "MMWithoutTrump", "MMSimple_wt", "MMThrowUp_wt", "MMTransfer_wt",
    /* 120 */ "MMTransferTwo_wt", "MMWithSigns", "MMSimple_wsigns", "MMThrowUp_wsigns", "MMTransfer_wsigns",
    /* 125 */ "MMTransferTwo_wsigns", "MMPokerfool", "MMSimple_pokerf", "MMThrowUp_pokerf", "MMTransfer_pokerf",
    /* 130 */ "MMTransferTwo_pokerf", "MMEmpty", "MMSimple_empty", "MMThrowUp_empty", "MMTransfer_empty",
    /* 135 */ "MMTransferTwo_empty", "MMChukcha", "MMSimple_ch", "MMThrowUp_ch", "MMTransfer_ch",
    /* 140 */ "MMTransferTwo_ch", "MMPiled", "MMSimple_p", "MMThrowUp_p", "MMTransfer_p",
    /* 145 */ "MMTransferTwo_p", "MMRoad", "MMThrowUp_road", "MMTransfer_road", "MMCzech",
    /* 150 */ "MM_Simple", "MM1Version", "MM2Version", "MM3Version", "MMEnglish",
    /* 155 */ "MMPharaoh", "MMPentagon", "MMKrokodil", "MMEights", "MMNine",
    /* 160 */ "MMOchko", "MMPoker", "MMDomino", "MMTerts", "MMDeberts",
    /* 165 */ "MMBezik", "MM1000", "MMPoliniak", "MMBura", "MMBurkozel",
    /* 170 */ "MMLoto", "MM31", "MMDrunkard", "MMPass", "MMDonkey",
    /* 175 */ "MMHearts", "MMKing", "MMTousAtouts", "MMBelka", "MMPreferans",
    /* 180 */ "MMScarf", "MMTapeWarm", "MMKerchief", "MMPairs", "MMBard",
    /* 185 */ "MMPiramida", "MMPrisoner", "MMTwoByTwo", "MMOldFriend", "MMClock",
    /* 190 */ "MMJoker", "MMPaganini", "MMKoko", "MMCross", "MMWell",
    /* 195 */ "MMStreet", "MMFirTrees", "MMMonteCarlo", "MMDesire", "MMKarlton",
    /* 200 */ "MMKings", "MMTroika", "MMBase", "MMSecret", "MMParade",
    /* 205 */ "MMStreets", "MMAlternate", "MMSix", "MMSpider", "MMSpider1Suit",
    /* 210 */ "MMSpider2Suit", "MMSpider4Suit", "MMMemory", "MMMemory36", "MMMemory52",
    /* 215 */ "MMSapper", "MMPiramidka", "MMDuzina", "MMChatarunga", "MMNewFriend",
    /* 220 */ "MMMarriageCartomancies", "MMDestiny", "MHelp", "MAbout", "MMOnline",
};
// clang-format on

// GameMenuTable: entry k is menu index 35 + k.
constexpr std::array<MenuPair, kGameMenuTableSize> kGameMenuTable = {{
    /*  35 */ {0, -1}, {0, 0},  {1, 0},  {2, 0},  {3, 0},  {0, -1},
    /*  41 */ {0, 1},  {1, 1},  {2, 1},  {3, 1},  {0, -1}, {0, 2},
    /*  47 */ {1, 2},  {2, 2},  {3, 2},  {0, -1}, {0, 3},  {1, 3},
    /*  53 */ {2, 3},  {3, 3},  {0, -1}, {0, 4},  {1, 4},  {2, 4},
    /*  59 */ {3, 4},  {0, -1}, {0, 5},  {1, 5},  {2, 5},  {3, 5},
    /*  65 */ {0, -1}, {0, 6},  {1, 6},  {2, 6},  {3, 6},  {0, -1},
    /*  71 */ {0, 7},  {1, 7},  {2, 7},  {3, 7},  {0, -1}, {0, 8},
    /*  77 */ {1, 8},  {2, 8},  {3, 8},  {0, -1}, {0, 9},  {1, 9},
    /*  83 */ {2, 9},  {3, 9},  {0, -1}, {0, 10}, {1, 10}, {2, 10},
    /*  89 */ {3, 10}, {0, -1}, {0, 11}, {1, 11}, {2, 11}, {3, 11},
    /*  95 */ {0, -1}, {0, 12}, {1, 12}, {2, 12}, {3, 12}, {0, -1},
    /* 101 */ {0, 13}, {1, 13}, {2, 13}, {3, 13}, {0, -1}, {0, 14},
    /* 107 */ {1, 14}, {2, 14}, {3, 14}, {1, 15}, {0, -1}, {0, 16},
    /* 113 */ {1, 16}, {2, 16}, {3, 16}, {0, -1}, {0, 17}, {1, 17},
    /* 119 */ {2, 17}, {3, 17}, {0, -1}, {0, 18}, {1, 18}, {2, 18},
    /* 125 */ {3, 18}, {0, -1}, {0, 19}, {1, 19}, {2, 19}, {3, 19},
    /* 131 */ {0, -1}, {0, 20}, {1, 20}, {2, 20}, {3, 20}, {0, -1},
    /* 137 */ {0, 21}, {1, 21}, {2, 21}, {3, 21}, {0, -1}, {0, 22},
    /* 143 */ {1, 22}, {2, 22}, {3, 22}, {0, -1}, {1, 23}, {2, 23},
    /* 149 */ {0, -1}, {0, 24}, {1, 24}, {2, 24}, {3, 24}, {4, 24},
    /* 155 */ {5, 24}, {6, 24}, {7, 24}, {0, 25}, {0, 26}, {0, 27},
    /* 161 */ {0, 28}, {0, 29}, {0, 30}, {0, 31}, {0, 32}, {0, 33},
    /* 167 */ {0, 34}, {0, 35}, {0, 36}, {0, 37}, {0, 38}, {0, 39},
    /* 173 */ {0, 40}, {0, 41}, {0, 42}, {0, 43}, {0, 44}, {0, 45},
    /* 179 */ {0, 46}, {0, 61}, {0, 62}, {0, 63}, {0, 64}, {0, 65},
    /* 185 */ {0, 66}, {0, 67}, {0, 68}, {0, 69}, {0, 70}, {0, 71},
    /* 191 */ {0, 72}, {0, 73}, {0, 74}, {0, 75}, {0, 76}, {0, 77},
    /* 197 */ {0, 78}, {0, 79}, {0, 80}, {0, 81}, {0, 82}, {0, 83},
    /* 203 */ {0, 84}, {0, 85}, {0, 86}, {0, 87}, {0, 88}, {0, -1},
    /* 209 */ {0, 89}, {1, 89}, {2, 89}, {0, -1}, {0, 90}, {1, 90},
    /* 215 */ {0, 91}, {0, 92}, {0, 93}, {0, 94}, {0, 95}, {0, 96},
    /* 221 */ {0, 97},
}};

constexpr std::array<std::int16_t, kMaxVariants> Items(std::initializer_list<int> indices)
{
    std::array<std::int16_t, kMaxVariants> items = {-1, -1, -1, -1, -1, -1, -1, -1};
    std::size_t v = 0;
    for (int index : indices) {
        items[v++] = static_cast<std::int16_t>(index);
    }
    return items;
}

constexpr GameEntry DurakGame(int submenu, std::initializer_list<int> items,
                              ScoreReset reset = ScoreReset::None)
{
    return {Family::Durak, MenuGroup::Durak, static_cast<std::int16_t>(submenu), Items(items), reset, true};
}

constexpr GameEntry CardGame(int item, ScoreReset reset = ScoreReset::None)
{
    return {Family::CardGame, MenuGroup::OtherGame, -1, Items({item}), reset, true};
}

constexpr GameEntry Patience(MenuGroup group, int item)
{
    return {Family::Patience, group, -1, Items({item}), ScoreReset::None, true};
}

// Spider and Memory: a submenu of variants. A deal of them given up is never counted as lost.
constexpr GameEntry VariantPatience(MenuGroup group, int submenu, std::initializer_list<int> items)
{
    return {Family::Patience, group, static_cast<std::int16_t>(submenu), Items(items),
            ScoreReset::None, false};
}

constexpr GameEntry SapperGame(int item)
{
    return {Family::Sapper, MenuGroup::OtherGame, -1, Items({item}), ScoreReset::None, true};
}

constexpr GameEntry FortuneTelling(int item)
{
    return {Family::FortuneTelling, MenuGroup::Fortune, -1, Items({item}), ScoreReset::None, true};
}

constexpr std::array<GameEntry, kGameIdCount> kGameRows = {
    /*  0 */ DurakGame(35, {36, 37, 38, 39}),
    /*  1 */ DurakGame(40, {41, 42, 43, 44}),
    /*  2 */ DurakGame(45, {46, 47, 48, 49}),
    /*  3 */ DurakGame(50, {51, 52, 53, 54}),
    /*  4 */ DurakGame(55, {56, 57, 58, 59}),
    /*  5 */ DurakGame(60, {61, 62, 63, 64}),
    /*  6 */ DurakGame(65, {66, 67, 68, 69}),
    /*  7 */ DurakGame(70, {71, 72, 73, 74}),
    /*  8 */ DurakGame(75, {76, 77, 78, 79}),
    /*  9 */ DurakGame(80, {81, 82, 83, 84}),
    /* 10 */ DurakGame(85, {86, 87, 88, 89}),
    /* 11 */ DurakGame(90, {91, 92, 93, 94}),
    /* 12 */ DurakGame(95, {96, 97, 98, 99}),
    /* 13 */ DurakGame(100, {101, 102, 103, 104}),
    /* 14 */ DurakGame(105, {106, 107, 108, 109}),
    /* 15 */ DurakGame(-1, {-1, 110}),
    /* 16 */ DurakGame(111, {112, 113, 114, 115}, ScoreReset::Running),
    /* 17 */ DurakGame(116, {117, 118, 119, 120}),
    /* 18 */ DurakGame(121, {122, 123, 124, 125}),
    /* 19 */ DurakGame(126, {127, 128, 129, 130}),
    /* 20 */ DurakGame(131, {132, 133, 134, 135}),
    /* 21 */ DurakGame(136, {137, 138, 139, 140}),
    /* 22 */ DurakGame(141, {142, 143, 144, 145}),
    /* 23 */ DurakGame(146, {-1, 147, 148}),
    /* 24 */ DurakGame(149, {150, 151, 152, 153, 154, 155, 156, 157}, ScoreReset::Running),
    /* 25 */ CardGame(158),
    /* 26 */ CardGame(159),
    /* 27 */ CardGame(160),
    /* 28 */ CardGame(161, ScoreReset::RunningWithMoney),
    /* 29 */ CardGame(162),
    /* 30 */ CardGame(163, ScoreReset::Running),
    /* 31 */ CardGame(164, ScoreReset::Running),
    /* 32 */ CardGame(165, ScoreReset::Running),
    /* 33 */ CardGame(166, ScoreReset::Running),
    /* 34 */ CardGame(167, ScoreReset::Running),
    /* 35 */ CardGame(168),
    /* 36 */ CardGame(169),
    /* 37 */ CardGame(170),
    /* 38 */ CardGame(171),
    /* 39 */ CardGame(172),
    /* 40 */ CardGame(173),
    /* 41 */ CardGame(174),
    /* 42 */ CardGame(175, ScoreReset::TrickSubGame),
    /* 43 */ CardGame(176, ScoreReset::KingSubGame),
    /* 44 */ CardGame(177, ScoreReset::TrickSubGame),
    /* 45 */ CardGame(178, ScoreReset::TrickSubGame),
    /* 46 */ CardGame(179),
    /* 47 */ GameEntry{},
    /* 48 */ GameEntry{},
    /* 49 */ GameEntry{},
    /* 50 */ GameEntry{},
    /* 51 */ GameEntry{},
    /* 52 */ GameEntry{},
    /* 53 */ GameEntry{},
    /* 54 */ GameEntry{},
    /* 55 */ GameEntry{},
    /* 56 */ GameEntry{},
    /* 57 */ GameEntry{},
    /* 58 */ GameEntry{},
    /* 59 */ GameEntry{},
    /* 60 */ GameEntry{},
    /* 61 */ Patience(MenuGroup::Solitaires, 180),
    /* 62 */ Patience(MenuGroup::Solitaires2, 181),
    /* 63 */ Patience(MenuGroup::Solitaires2, 182),
    /* 64 */ Patience(MenuGroup::Solitaires2, 183),
    /* 65 */ Patience(MenuGroup::Solitaires, 184),
    /* 66 */ Patience(MenuGroup::Solitaires2, 185),
    /* 67 */ Patience(MenuGroup::Solitaires2, 186),
    /* 68 */ Patience(MenuGroup::Solitaires, 187),
    /* 69 */ Patience(MenuGroup::Solitaires2, 188),
    /* 70 */ Patience(MenuGroup::Solitaires2, 189),
    /* 71 */ Patience(MenuGroup::Solitaires, 190),
    /* 72 */ Patience(MenuGroup::Solitaires, 191),
    /* 73 */ Patience(MenuGroup::Solitaires, 192),
    /* 74 */ Patience(MenuGroup::Solitaires2, 193),
    /* 75 */ Patience(MenuGroup::Solitaires, 194),
    /* 76 */ Patience(MenuGroup::Solitaires2, 195),
    /* 77 */ Patience(MenuGroup::Solitaires, 196),
    /* 78 */ Patience(MenuGroup::Solitaires, 197),
    /* 79 */ Patience(MenuGroup::Solitaires, 198),
    /* 80 */ Patience(MenuGroup::Solitaires, 199),
    /* 81 */ Patience(MenuGroup::Solitaires, 200),
    /* 82 */ Patience(MenuGroup::Solitaires2, 201),
    /* 83 */ Patience(MenuGroup::Solitaires, 202),
    /* 84 */ Patience(MenuGroup::Solitaires2, 203),
    /* 85 */ Patience(MenuGroup::Solitaires, 204),
    /* 86 */ Patience(MenuGroup::Solitaires2, 205),
    /* 87 */ Patience(MenuGroup::Solitaires2, 206),
    /* 88 */ Patience(MenuGroup::Solitaires2, 207),
    /* 89 */ VariantPatience(MenuGroup::Solitaires2, 208, {209, 210, 211}),
    /* 90 */ VariantPatience(MenuGroup::Solitaires, 212, {213, 214}),
    /* 91 */ SapperGame(215),
    /* 92 */ FortuneTelling(216),
    /* 93 */ FortuneTelling(217),
    /* 94 */ FortuneTelling(218),
    /* 95 */ FortuneTelling(219),
    /* 96 */ FortuneTelling(220),
    /* 97 */ FortuneTelling(221),
};

// The deal of each game that has one, by GameId.
constexpr std::pair<GameId, DealOperation> kDeals[] = {
    {25, cards::DealEights},     {26, cards::DealNine},      {27, cards::DealOchko},
    {28, cards::DealPoker},      {29, cards::DealDomino},    {30, cards::DealTerts},
    {31, cards::DealDeberts},    {32, cards::DealBezik},     {33, cards::DealThousand},
    {34, cards::DealPoliniak},   {35, cards::DealBura},      {36, cards::DealBura},
    {37, cards::DealLoto},       {38, cards::DealThirtyOne}, {39, cards::DealDrunkard},
    {40, cards::DealDrunkard},   {41, cards::DealEights},    {42, cards::DealHearts},
    {43, cards::DealKing},       {44, cards::DealHearts},    {45, cards::DealBelka},
    {61, patience::DealKosynka}, {89, patience::DealSpider},
};

constexpr std::array<GameEntry, kGameIdCount> WithDeals(std::array<GameEntry, kGameIdCount> games)
{
    for (GameId id = kDurakSimple; id <= kLastDurak; ++id)
        games[static_cast<std::size_t>(id)].deal = durak::DealDurakGame;
    for (const auto& [id, deal] : kDeals)
        games[static_cast<std::size_t>(id)].deal = deal;
    return games;
}

constexpr std::array<GameEntry, kGameIdCount> kGames = WithDeals(kGameRows);

// Every item of the catalogue must select its own game and variant in the menu table, and every game
// entry of the menu table must be listed by its game.
constexpr bool CatalogueMatchesMenuTable()
{
    for (int id = 0; id < kGameIdCount; ++id) {
        const GameEntry& game = kGames[static_cast<std::size_t>(id)];
        for (int v = 0; v < kMaxVariants; ++v) {
            const int index = game.items[static_cast<std::size_t>(v)];
            if (index < 0) {
                continue;
            }
            const MenuPair pair = kGameMenuTable[static_cast<std::size_t>(index - kFirstGameMenuIndex)];
            if (pair.id != id || pair.variant != v) {
                return false;
            }
        }
    }
    for (int k = 0; k < kGameMenuTableSize; ++k) {
        const MenuPair pair = kGameMenuTable[static_cast<std::size_t>(k)];
        if (pair.id < 0) {
            continue;
        }
        if (pair.id >= kGameIdCount || !kGames[static_cast<std::size_t>(pair.id)].HasVariant(pair.variant) ||
            kGames[static_cast<std::size_t>(pair.id)].items[static_cast<std::size_t>(pair.variant)] !=
                kFirstGameMenuIndex + k) {
            return false;
        }
    }
    return true;
}

static_assert(CatalogueMatchesMenuTable());
static_assert(kGameMenuTable[menu::MMTransferTwo_wsigns - kFirstGameMenuIndex] == MenuPair{3, 18});
static_assert(kMenuItemNames[menu::MMTransferTwo_wsigns] == "MMTransferTwo_wsigns");
static_assert(kMenuItemNames[menu::MMOnline] == "MMOnline");

}  // namespace

const GameEntry* FindGame(GameId id)
{
    if (id < 0 || id >= kGameIdCount) {
        return nullptr;
    }
    return &kGames[static_cast<std::size_t>(id)];
}

bool IsAssignedGame(GameId id)
{
    const GameEntry* game = FindGame(id);
    return game != nullptr && game->Assigned();
}

bool IsValidGame(GameId id, GameVariant variant)
{
    const GameEntry* game = FindGame(id);
    return game != nullptr && game->HasVariant(variant);
}

bool IsGameMenuIndex(int index)
{
    return index >= kFirstGameMenuIndex && index <= kLastGameMenuIndex;
}

bool IsReservedPlace(int index)
{
    return (index >= 15 && index <= 24) || (index >= 31 && index <= 33);
}

std::string_view MenuItemName(int index)
{
    if (index < 0 || index >= kMenuItemCount) {
        return {};
    }
    return kMenuItemNames[static_cast<std::size_t>(index)];
}

int FindMenuItem(std::string_view name)
{
    const auto* it = std::find(kMenuItemNames.begin(), kMenuItemNames.end(), name);
    return it == kMenuItemNames.end() || name.empty() ? -1 : static_cast<int>(it - kMenuItemNames.begin());
}

std::optional<MenuPair> GameMenuPair(int index)
{
    if (!IsGameMenuIndex(index)) {
        return std::nullopt;
    }
    return kGameMenuTable[static_cast<std::size_t>(index - kFirstGameMenuIndex)];
}

int FindGameMenuIndex(GameVariant variant, GameId id)
{
    const MenuPair wanted{variant, id};
    const auto* it = std::find(kGameMenuTable.begin(), kGameMenuTable.end(), wanted);
    return it == kGameMenuTable.end() ? -1
                                      : kFirstGameMenuIndex + static_cast<int>(it - kGameMenuTable.begin());
}

}  // namespace karvolint
