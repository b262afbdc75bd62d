#pragma once
// The options that the layout and scene commands share: the game and the window, and the layout of
// a state for them.

#include <CLI/CLI.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/persist/settings.h"
#include "core/table/layout.h"
#include "core/table/state.h"

namespace karvolint::cli {

struct TableOptions {
    int game = 0;
    // -1: the game's first variant.
    int variant = -1;
    // 0: two players, or for the scene the players of the settings.
    int players = 0;
    int width = 0;
    int height = 0;
    // 0: derived from the outer size.
    int clientWidth = 0;
    int clientHeight = 0;
};

void AddTableOptions(CLI::App& app, TableOptions& options);

// The window of the options. Throws CliError when only one client dimension is given or the client
// area does not fit inside the window.
WindowSize WindowForOptions(const TableOptions& options);

// Sets the state's game, variant and players from the options (checked against the catalogue) and
// lays it out. Throws CliError for a game or variant that does not exist.
TableLayout LayoutForOptions(const TableOptions& options, GameState& state);

// A game dealt with a seed and --set assignments, seen from a side of a network game.
struct DealOptions {
    TableOptions table;
    std::int64_t seed = 0;
    std::vector<std::string> sets;
    int netRole = kNoNetRole;
};
// The table options plus --seed (required), --set and --net-role.
void AddDealOptions(CLI::App& app, DealOptions& options);

// The game of the options, dealt and laid out for their window.
struct DealtTable {
    std::unique_ptr<GameState> state;
    Settings settings;
    TableLayout layout;
};
DealtTable DealAndLayOut(const DealOptions& options);
// The same, laid out for `window` instead of the options' window (the table as the layout sees it
// when the picture grows with the window).
DealtTable DealAndLayOut(const DealOptions& options, const WindowSize& window);

}  // namespace karvolint::cli
