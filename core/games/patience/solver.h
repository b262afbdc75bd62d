#pragma once
// The patience solver: from a Kosynka or Spider position it finds a line of moves that wins the
// deal, proves that none exists, or gives up when its budget is spent. The search works on small
// positions of its own; the line it finds is handed back as the engine's own actions (clicks on
// the stock, turned cards, drags), made and checked through the engine on a copy of the position,
// so that the window, the cli and the tests play exactly what the rules allow.

#include <cstdint>
#include <string>
#include <vector>

#include "core/games/engine.h"
#include "core/games/patience/solver_search.h"
#include "core/persist/settings.h"
#include "core/table/state.h"

namespace karvolint::patience {

struct SolveAnswer {
    SolveResult result = SolveResult::Unknown;
    // For a won deal: the actions from the position to the win.
    std::vector<Action> actions;
    // The positions the search made.
    std::int64_t nodes = 0;
};

// Whether the solver knows the game on the table.
bool CanSolve(const GameState& state);

// Solves the position in `state` under `settings` (Kosynka's draw). A position the solver does
// not know, or cannot read, is unknown.
SolveAnswer Solve(const GameState& state, const Settings& settings, const SolveBudget& budget);

// Plays `actions` from `state` through the game's engine, the way the window's end test sees the
// deal. True when every action changed the position and the deal is won after the last one;
// `words` gets each action in words as it was made.
bool PlaysToWin(const GameState& state, const Settings& settings, const std::vector<Action>& actions,
                std::vector<std::string>* words);

// "won", "lost" or "unknown".
const char* SolveResultName(SolveResult result);

}  // namespace karvolint::patience
