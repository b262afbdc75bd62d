// karvolint-cli menu-state --game G [--variant V] [--net-role R] [--dealing] [--redo] [--sender NAME]: the
// check marks and disabled items that the game menus show with game G on the table, and what choosing the
// sender item would do.

#include <memory>
#include <string>

#include "cli/command.h"
#include "core/games/catalogue.h"
#include "core/games/menu_dispatch.h"

namespace karvolint::cli {

namespace {

// Values bound to the command's options. The negative flags are turned around when MenuInput is
// filled, so a run with no flags has restart, undo and save available and redo not. The sender
// name is checked only later, by FindMenuItem.
struct MenuStateOptions {
    GameId game = 0;
    GameVariant variant = 0;
    int netRole = -1;
    bool dealing = false;
    bool arranging = false;
    bool noRestart = false;
    bool noUndo = false;
    bool redo = false;
    bool noSave = false;
    std::string sender = "MMGame";
};

// Refresh leaves the switch and reaches the return below it, so any value not listed here is also
// printed as "refresh".
std::string OutcomeName(MenuOutcome outcome)
{
    switch (outcome) {
        case MenuOutcome::NetworkNotStarted:
            return "network not started";
        case MenuOutcome::StopVictoryAnimation:
            return "stop victory animation";
        case MenuOutcome::ChooseGame:
            return "choose game";
        case MenuOutcome::Refresh:
            break;
    }
    return "refresh";
}

// None and any value not listed both leave the switch and give "none".
std::string DealStartName(DealStart start)
{
    switch (start) {
        case DealStart::NewDeal:
            return "new deal";
        case DealStart::SendAnnouncement:
            return "send announcement";
        case DealStart::None:
            break;
    }
    return "none";
}

// Throws CliError for an unknown game and variant or an unknown sender before any output is
// printed. Otherwise it fills a MenuInput, lets DecideGameClick decide and turns the decision into
// JSON.
nlohmann::json MenuState(const MenuStateOptions& options)
{
    if (!IsValidGame(options.game, options.variant)) {
        throw CliError("no game " + std::to_string(options.game) + " with variant " +
                       std::to_string(options.variant));
    }
    const int sender = FindMenuItem(options.sender);
    if (sender < 0) {
        throw CliError("no menu item named " + options.sender);
    }
    MenuInput input;
    input.netRole = options.netRole;
    // These two inputs are always true here, so the command always describes a table with a game
    // on it and a started network game.
    input.netGameStarted = true;
    input.gameOnTable = true;
    input.dealUnderWay = options.dealing;
    input.gameId = options.game;
    input.gameVariant = options.variant;
    input.deckArrangement = options.arranging;
    input.restartAvailable = !options.noRestart;
    input.undoAvailable = !options.noUndo;
    input.redoAvailable = options.redo;
    input.saveAvailable = !options.noSave;
    input.sender = sender;
    const MenuDecision decision = DecideGameClick(input);

    // Items the decision leaves untouched keep the state of a freshly built menu: enabled.
    nlohmann::json disabled = nlohmann::json::array();
    for (int index = 0; index < kMenuItemCount; ++index) {
        // An empty optional counts as enabled, so only an explicit false is listed. For example,
        // enabled values {empty, false, true} list only index 1.
        if (!decision.enabled[static_cast<std::size_t>(index)].value_or(true)) {
            disabled.push_back(index);
        }
    }
    // The window keeps these disabled as well, whatever the decision says: their games cannot be
    // played at the table yet.
    nlohmann::json unplayable = nlohmann::json::array();
    // Both ends are included, and the loop asks GameItemPlayable about every game item whatever
    // the decision says.
    for (int index = kFirstGameMenuIndex; index <= kLastGameMenuIndex; ++index) {
        if (!GameItemPlayable(index)) {
            unplayable.push_back(index);
        }
    }
    nlohmann::json result = {{"checked", decision.checked},
                             {"disabled", disabled},
                             {"unplayable", unplayable},
                             {"outcome", OutcomeName(decision.outcome)}};
    // Only the ChooseGame outcome adds "chosen"; other outcomes print no game id, variant, loss
    // count or deal start.
    if (decision.outcome == MenuOutcome::ChooseGame) {
        result["chosen"] = {{"id", decision.gameId},
                            {"variant", decision.gameVariant},
                            {"countLoss", decision.countLoss},
                            {"dealStart", DealStartName(decision.dealStart)}};
    }
    return result;
}

}  // namespace

static const Registrar reg(
    "menu-state", "Print the checked and disabled menu items with a game on the table", [](CLI::App& app) {
        auto options = std::make_shared<MenuStateOptions>();
        app.add_option("--game", options->game, "GameId on the table")->required();
        app.add_option("--variant", options->variant, "GameVariant on the table");
        // CLI::IsMember refuses any value but -1, 0 or 1 before the callback runs.
        app.add_option("--net-role", options->netRole,
                       "-1 no network game, 1 choosing side, 0 following side")
            ->check(CLI::IsMember({-1, 0, 1}));
        app.add_flag("--dealing", options->dealing, "A deal is under way");
        app.add_flag("--arranging", options->arranging, "The card-sharp's deck arrangement is under way");
        app.add_flag("--no-restart", options->noRestart, "No restart point exists");
        app.add_flag("--no-undo", options->noUndo, "No undo step exists");
        app.add_flag("--redo", options->redo, "A step taken back can be taken again");
        app.add_flag("--no-save", options->noSave, "The game cannot be saved");
        app.add_option("--sender", options->sender,
                       "Control name of the item chosen or the top menu opened (default MMGame)");
        app.callback([options] { PrintJson(MenuState(*options)); });
    });

}  // namespace karvolint::cli
