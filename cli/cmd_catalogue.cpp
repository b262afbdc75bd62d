// karvolint-cli catalogue: every game with its menu group and items, the menu table that maps a menu
// index to the game and variant it selects, and the caption of every menu item.

#include <string>

#include "cli/command.h"
#include "core/games/catalogue.h"
#include "core/games/menu_tree.h"

namespace karvolint::cli {

namespace {

// Any value without its own case, Unassigned included, falls out of the switch to "unassigned".
std::string FamilyName(Family family)
{
    switch (family) {
        case Family::Durak:
            return "durak";
        case Family::CardGame:
            return "card game";
        case Family::Patience:
            return "patience";
        case Family::FortuneTelling:
            return "fortune telling";
        case Family::Sapper:
            return "sapper";
        case Family::Unassigned:
            break;
    }
    return "unassigned";
}

// None and any value without a case fall through to "none".
std::string ScoreResetName(ScoreReset reset)
{
    switch (reset) {
        case ScoreReset::Running:
            return "running";
        case ScoreReset::RunningWithMoney:
            return "running with money";
        case ScoreReset::TrickSubGame:
            return "trick sub-game";
        case ScoreReset::KingSubGame:
            return "king sub-game";
        case ScoreReset::None:
            break;
    }
    return "none";
}

// The three arrays run in parallel, one entry per variant the game offers in ascending order,
// holding the menu item's name, the variant and the menu index.
nlohmann::json GameJson(GameId id, const GameEntry& game)
{
    const int group = static_cast<int>(game.group);
    nlohmann::json items = nlohmann::json::array();
    nlohmann::json variants = nlohmann::json::array();
    nlohmann::json indices = nlohmann::json::array();
    for (GameVariant v = 0; v < kMaxVariants; ++v) {
        if (game.HasVariant(v)) {
            const int index = game.items[static_cast<std::size_t>(v)];
            items.push_back(MenuItemName(index));
            variants.push_back(v);
            indices.push_back(index);
        }
    }
    // A game without a submenu takes its caption from its first offered variant's menu item, so
    // such a game needs at least one variant; a negative submenu is written as JSON null.
    const int captionIndex = game.submenu >= 0 ? game.submenu : indices.front().get<int>();
    return {{"id", id},
            {"group", MenuItemName(group)},
            {"groupCaption", MenuItemCaption(group)},
            {"submenu", game.submenu >= 0 ? nlohmann::json(MenuItemName(game.submenu)) : nlohmann::json()},
            {"caption", MenuItemCaption(captionIndex)},
            {"family", FamilyName(game.family)},
            {"items", items},
            {"variants", variants},
            {"indices", indices},
            {"scoreReset", ScoreResetName(game.scoreReset)},
            {"countsAbandonedDeal", game.countsAbandonedDeal},
            {"numberedDeals", game.table.numberedDeals}};
}

nlohmann::json CatalogueJson()
{
    nlohmann::json games = nlohmann::json::array();
    // Games are listed in id order and only when Assigned; FindGame must return an entry for every
    // id below kGameIdCount, since its result is dereferenced without a check.
    for (GameId id = 0; id < kGameIdCount; ++id) {
        const GameEntry* game = FindGame(id);
        if (game->Assigned()) {
            games.push_back(GameJson(id, *game));
        }
    }
    nlohmann::json table = nlohmann::json::array();
    // Both bounds are inclusive, and every index between them must map to a menu pair, since
    // GameMenuPair's result is dereferenced directly.
    for (int index = kFirstGameMenuIndex; index <= kLastGameMenuIndex; ++index) {
        const MenuPair pair = *GameMenuPair(index);
        table.push_back({{"index", index},
                         {"name", MenuItemName(index)},
                         {"variant", pair.variant},
                         {"id", pair.id},
                         {"caption", MenuItemCaption(index)}});
    }
    nlohmann::json menuItems = nlohmann::json::array();
    // Unlike the table above, this covers every menu item from 0 up, not only those that select a
    // game.
    for (int index = 0; index < kMenuItemCount; ++index) {
        menuItems.push_back(
            {{"index", index}, {"name", MenuItemName(index)}, {"caption", MenuItemCaption(index)}});
    }
    return {{"games", games}, {"menu", table}, {"menuItems", menuItems}};
}

}  // namespace

// Takes no options; the callback prints the whole catalogue as one JSON object with the keys
// games, menu and menuItems.
static const Registrar reg("catalogue", "Print the games, the menu table and the menu captions",
                           [](CLI::App& app) { app.callback([] { PrintJson(CatalogueJson()); }); });

}  // namespace karvolint::cli
