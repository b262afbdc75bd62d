#pragma once
// NewDeal, the one operation that starts every deal of every game: it resets the state record,
// shuffles, deals by the game's pattern and stores the cards in play. What the window does
// afterwards (laying out the table, showing the deal, saving the restart point, telling the
// card-tracking window) is handed back as cues in the order in which they fall due.

#include <cstdint>
#include <vector>

#include "core/persist/settings.h"
#include "core/table/rng.h"
#include "core/table/state.h"

namespace karvolint {

enum class DealCue : std::uint8_t {
    // Compute the layout for the current window size before anything is drawn.
    ComputeLayout,
    // The table's keyboard shortcuts are allowed again.
    AllowTableShortcuts,
    // Rebuild the statistics text and repaint the status bar.
    RefreshStatistics,
    // Save the restart snapshot: the position that "Переиграть" returns to.
    SaveRestartSnapshot,
    // Show the deal; the display then starts the engine's first move.
    ShowDeal,
    // Tell the open card-tracking window to start over.
    RestartAssistant,
};

struct NewDealInputs {
    // The seed of the shuffle: the program passes the calendar time in whole seconds, or the number
    // the user entered for a game whose deals are numbered.
    std::int64_t seed = 0;
    // A network game shows its deal only after both sides agree.
    bool networkGame = false;
    // The card-tracking window is open; such a deal does not count as clean.
    bool assistantOpen = false;
};

// Lives as long as the program: the deals dealt so far.
struct DealSession {
    std::int64_t dealsDealt = 0;
};

struct NewDealResult {
    std::vector<DealCue> cues;
    // False when the state names no game that can be dealt; the state is then left unchanged.
    bool dealt = false;
};

// Starts a new deal of state.GameId and state.GameVariant with the settings in force.
NewDealResult NewDeal(GameState& state, const Settings& settings, Rng& rng, DealSession& session,
                      const NewDealInputs& inputs);

// Whether the game has a deal of its own in the catalogue.
bool CanDeal(int gameId, int gameVariant);

// True when an undo step exists and the minutes part of the time since state.GameStartTime (hours
// ignored) is 2 or more. Both times are fractions of a day; a clock that passed midnight since the
// start counts on into the next day.
bool GameLasted(const GameState& state, double nowFractionOfDay);

}  // namespace karvolint
