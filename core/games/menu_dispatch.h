#pragma once
// What choosing from the game menus decides, as pure functions: which items carry the check mark
// and which are enabled, whether the chosen game starts and how, and what of the running scores is
// cleared. The caller applies the decision to the menu, the game state, the settings and the network.

#include <array>
#include <optional>
#include <vector>

#include "core/games/catalogue.h"

namespace karvolint {

// The settings under which the chosen game is remembered.
inline constexpr int kGameIdSetting = 44;
inline constexpr int kGameVariantSetting = 45;
// The text shown when a game is chosen before a network game has been started.
inline constexpr int kNetworkNotStartedText = 521;

struct MenuInput {
    int netRole = -1;  // -1 no network game, 1 the side that chooses the games, 0 the side that follows
    bool netGameStarted = false;
    bool gameOnTable = false;
    bool dealUnderWay = false;
    GameId gameId = 0;
    GameVariant gameVariant = 0;
    bool victoryAnimation = false;  // the victory animation of a solved patience is running
    bool deckArrangement = false;   // the card-sharp's deck arrangement of Durak is under way
    bool restartAvailable = false;
    bool undoAvailable = false;
    bool redoAvailable = false;
    bool saveAvailable = false;
    int sender = -1;  // MenuItems index of the item chosen or the top menu opened
};

enum class MenuOutcome : std::uint8_t {
    // Show kNetworkNotStartedText in the end-of-game box and change nothing else.
    NetworkNotStarted,
    // Clear the victory animation's running flag, redraw the table and change nothing else.
    StopVictoryAnimation,
    // A menu opened: apply the checks and enabled states, nothing more.
    Refresh,
    // A game was chosen: apply the checks and enabled states, then start the game as decided.
    ChooseGame,
};

enum class DealStart : std::uint8_t {
    None,
    NewDeal,           // deal at once
    SendAnnouncement,  // announce the new game to the partner, which deals on both sides
};

struct MenuDecision {
    MenuOutcome outcome = MenuOutcome::Refresh;
    // When the checks are refreshed, every game item 35..221 loses its check mark except these. They
    // mark the game that was on the table when the menu was used; a newly chosen game gets its marks
    // when a game menu opens next, which refreshes them before it drops down.
    bool checksRefreshed = false;
    std::vector<int> checked;
    // The enabled state of every MenuItems index the decision touches; the others keep theirs.
    std::array<std::optional<bool>, kMenuItemCount> enabled{};

    // Filled for ChooseGame. The chosen game is marked as on the table and stored as settings
    // kGameIdSetting and kGameVariantSetting; the title and the statistics text are rebuilt.
    GameId gameId = 0;
    GameVariant gameVariant = 0;
    bool countLoss = false;  // count the abandoned deal as a lost game for the current player
    ScoreReset scoreReset = ScoreReset::None;
    DealStart dealStart = DealStart::None;
};

// The decision of MMGameClick: a game item chosen or one of the six game top menus opened.
MenuDecision DecideGameClick(const MenuInput& input);

struct NewGameDecision {
    bool countLoss = false;
    ScoreReset scoreReset = ScoreReset::None;
    DealStart dealStart = DealStart::None;
};

// The decision of MNewGameClick ("Новая", F2). The game is marked as on the table and the title is
// rebuilt whatever the decision says; the sender of the input is not used.
NewGameDecision DecideNewGame(const MenuInput& input);

// What choosing a game anew or starting it again clears of its running scores.
ScoreReset MultiDealScoreReset(GameId id);

}  // namespace karvolint
