#include "core/games/menu_dispatch.h"

namespace karvolint {
namespace {

// Menu indices of the commands that act on the game on the table: restart, undo, open, save and
// the assistant.
constexpr int kFirstFileCommand = menu::MRestartGame;
constexpr int kLastFileCommand = menu::MPomoshnik;

bool CountsAbandonedDeal(GameId id)
{
    const GameEntry* game = FindGame(id);
    return game == nullptr || game->countsAbandonedDeal;
}

void SetEnabled(MenuDecision& decision, int first, int last, bool enabled)
{
    for (int index = first; index <= last; ++index) {
        decision.enabled[static_cast<std::size_t>(index)] = enabled;
    }
}

// The game of a game item; a submenu's is the game of the item that follows it.
GameId GameOfItem(int index)
{
    const std::optional<MenuPair> pair = GameMenuPair(index);
    const std::optional<MenuPair> next = GameMenuPair(index + 1);
    return pair && pair->id >= 0 ? pair->id : next ? next->id : -1;
}

void EnableGameItems(MenuDecision& decision, int netRole)
{
    // The following side of a network game plays what the other side chooses; the choosing side may
    // offer only the games both copies can play over the network. A submenu stands or falls with
    // the game whose items it holds, which is the game of the item that follows it.
    for (int index = kFirstGameMenuIndex; index <= kLastGameMenuIndex; ++index) {
        bool enabled = netRole != 0;
        if (netRole == 1) {
            enabled = GameRow(GameOfItem(index)).table.network;
        }
        decision.enabled[static_cast<std::size_t>(index)] = enabled;
    }
}

void CheckGameOnTable(MenuDecision& decision, const MenuInput& input)
{
    decision.checksRefreshed = true;
    if (!input.gameOnTable) {
        return;
    }
    const int item = FindGameMenuIndex(input.gameVariant, input.gameId);
    if (item < 0) {
        return;
    }
    decision.checked.push_back(item);
    const GameEntry* game = FindGame(input.gameId);
    if (game != nullptr && game->submenu >= 0) {
        decision.checked.push_back(game->submenu);
    }
}

void EnableFileCommands(MenuDecision& decision, const MenuInput& input)
{
    SetEnabled(decision, kFirstFileCommand, kLastFileCommand, !input.deckArrangement);
    SetEnabled(decision, menu::MRestartGame, menu::MRestartGame, input.restartAvailable);
    SetEnabled(decision, menu::MUndo, menu::MUndo, input.undoAvailable && !input.deckArrangement);
    SetEnabled(decision, menu::MRedo, menu::MRedo,
               input.redoAvailable && !input.deckArrangement && input.netRole < 0);
    SetEnabled(decision, menu::MSaveGame, menu::MSaveGame, input.saveAvailable);
    // A numbered deal is dealt on this machine alone: never in a network game.
    SetEnabled(decision, menu::MDealNumber, menu::MDealNumber,
               GameRow(input.gameId).table.numberedDeals && !input.deckArrangement && input.netRole < 0);
    // The solver plays the user's seat of a game it knows; a network partner would not see it.
    const bool solvable = GameRow(input.gameId).table.solvable && !input.deckArrangement && input.netRole < 0;
    SetEnabled(decision, menu::MHint, menu::MWinnableDeals, solvable);
    SetEnabled(decision, menu::MNewGame, menu::MNewGame, input.netRole != 0);
    if (input.netRole == 0) {
        SetEnabled(decision, menu::MRestartGame, menu::MSaveGame, false);
    } else if (input.netRole == 1) {
        SetEnabled(decision, menu::MRestartGame, menu::MLoadGame, false);
    }
}

}  // namespace

ScoreReset MultiDealScoreReset(GameId id)
{
    const GameEntry* game = FindGame(id);
    return game == nullptr ? ScoreReset::None : game->scoreReset;
}

MenuDecision DecideGameClick(const MenuInput& input)
{
    MenuDecision decision;
    if (input.netRole != -1 && !input.netGameStarted) {
        decision.outcome = MenuOutcome::NetworkNotStarted;
        return decision;
    }
    if (GameRow(input.gameId).table.victory && input.victoryAnimation) {
        decision.outcome = MenuOutcome::StopVictoryAnimation;
        return decision;
    }
    EnableGameItems(decision, input.netRole);
    CheckGameOnTable(decision, input);
    EnableFileCommands(decision, input);
    if (input.netRole == 0) {
        return decision;
    }

    // Only a game item chooses a game. A top menu or a submenu that opens, and any other sender,
    // leaves the refreshed menu as it is; a submenu's pair carries no game to play.
    const std::optional<MenuPair> pair = GameMenuPair(input.sender);
    if (!pair.has_value() || pair->id < 0) {
        return decision;
    }
    decision.outcome = MenuOutcome::ChooseGame;
    decision.gameId = pair->id;
    decision.gameVariant = pair->variant;
    decision.countLoss = input.dealUnderWay && pair->id == input.gameId &&
                         pair->variant == input.gameVariant && CountsAbandonedDeal(pair->id);
    if (input.netRole != -1 && !GameRow(decision.gameId).table.network) {
        decision.gameId = kDurakSimple;
    }
    decision.scoreReset = MultiDealScoreReset(decision.gameId);
    decision.dealStart = input.netRole == -1 ? DealStart::NewDeal : DealStart::SendAnnouncement;
    return decision;
}

bool GameItemPlayable(int index)
{
    if (index < kFirstGameMenuIndex || index > kLastGameMenuIndex) {
        return true;
    }
    return HasEngine(GameOfItem(index));
}

TableGame PlayableGame(GameId id, GameVariant variant)
{
    if (HasEngine(id) && IsValidGame(id, variant)) {
        return {id, variant, false};
    }
    return {kDurakSimple, 0, true};
}

NewGameDecision DecideNewGame(const MenuInput& input)
{
    NewGameDecision decision;
    // The following side of a network game cannot start a game, so it gives nothing up either.
    if (input.netRole == 0) {
        return decision;
    }
    decision.countLoss = input.dealUnderWay && CountsAbandonedDeal(input.gameId);
    if (input.netRole == -1) {
        decision.scoreReset = MultiDealScoreReset(input.gameId);
        decision.dealStart = DealStart::NewDeal;
    } else {
        decision.dealStart = DealStart::SendAnnouncement;
    }
    return decision;
}

}  // namespace karvolint
