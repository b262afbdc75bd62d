/*
 * Turns the options that layout, scene and render share into a window size, a game state and its
 * layout. AddTableOptions and AddDealOptions bind CLI11 options to caller-owned structs, which
 * must outlive parsing. WindowForOptions checks and builds the window; both layout paths use it
 * unless a window is passed in. LayoutForOptions writes game, variant and players into the
 * caller's state before laying it out. DealAndLayOut instead deals a fresh state from seed and
 * settings and returns it, owned, with the settings used and the layout.
 */
#include "cli/layout_window.h"

#include <string>

#include "cli/command.h"
#include "cli/state_json.h"
#include "core/games/catalogue.h"

namespace karvolint::cli {

namespace {

// The largest window size the settings can hold.
constexpr int kMaxWindowSide = 10000;
// Players are stored as extras above this count, so --players 4 becomes ExtraPlayers 2.
constexpr int kMinPlayers = 2;

}  // namespace

// A range check only runs on a value actually given, so the defaults of -1 and 0 left in the
// struct pass through unchecked.
void AddTableOptions(CLI::App& app, TableOptions& options)
{
    app.add_option("--game", options.game, "GameId, 0..97")
        ->required()
        ->check(CLI::Range(0, kGameIdCount - 1));
    app.add_option("--variant", options.variant, "GameVariant; the game's first one when left out")
        ->check(CLI::Range(0, kMaxVariants - 1));
    app.add_option("--players", options.players, "Players at the table, 2..6 (Durak)")
        ->check(CLI::Range(kMinPlayers, kPlayers));
    app.add_option("--width", options.width, "Outer width of the window")
        ->required()
        ->check(CLI::Range(kMinWindowWidth, kMaxWindowSide));
    app.add_option("--height", options.height, "Outer height of the window")
        ->required()
        ->check(CLI::Range(kMinWindowHeight, kMaxWindowSide));
    app.add_option("--client-width", options.clientWidth, "Client width; with --client-height")
        ->check(CLI::Range(1, kMaxWindowSide));
    app.add_option("--client-height", options.clientHeight, "Client height above the status bar")
        ->check(CLI::Range(1, kMaxWindowSide));
}

WindowSize WindowForOptions(const TableOptions& options)
{
    // Exactly one client side given is refused; for example, --client-width 800 alone fails here.
    if ((options.clientWidth == 0) != (options.clientHeight == 0))
        throw CliError("give --client-width and --client-height together, or neither");
    if (options.clientWidth == 0)
        return WindowFromOuterSize(options.width, options.height);
    // Each client side is checked against its own outer side; equal sizes are accepted.
    if (options.clientWidth > options.width || options.clientHeight > options.height)
        throw CliError("the client area must fit inside the window");
    return {options.width, options.height, options.clientWidth, options.clientHeight};
}

TableLayout LayoutForOptions(const TableOptions& options, GameState& state)
{
    if (!IsAssignedGame(options.game))
        throw CliError("game " + std::to_string(options.game) + " is not a game of the catalogue");
    // -1 asks for FirstVariant; a variant given explicitly is checked against the catalogue on the
    // next line.
    const int variant = options.variant < 0 ? FirstVariant(options.game) : options.variant;
    if (options.variant >= 0 && !IsValidGame(options.game, variant))
        throw CliError("game " + std::to_string(options.game) + " has no variant " + std::to_string(variant));
    state.GameId = options.game;
    // If FirstVariant gives a negative value, the state gets variant 0.
    state.GameVariant = variant < 0 ? 0 : variant;
    // --players 0 leaves ExtraPlayers 0. For example, --players 6 gives 6 - 2 = 4.
    state.ExtraPlayers = options.players == 0 ? 0 : options.players - kMinPlayers;
    LayoutInputs inputs;
    inputs.window = WindowForOptions(options);
    TableLayout layout;
    LayoutTable(state, layout, inputs);
    return layout;
}

void AddDealOptions(CLI::App& app, DealOptions& options)
{
    AddTableOptions(app, options.table);
    // The seed stands in for the time in seconds the program would use, so one seed gives one
    // shuffle.
    app.add_option("--seed", options.seed, "Seed of the shuffle, as the program uses the time in seconds")
        ->required();
    app.add_option("--set", options.sets, "A setting by name, Name=Value; may be repeated");
    // Only the values kNoNetRole through kNetLeader pass.
    app.add_option("--net-role", options.netRole, "-1 no network game, 1 serving side, 0 connecting side")
        ->check(CLI::Range(kNoNetRole, kNetLeader));
}

DealtTable DealAndLayOut(const DealOptions& options)
{
    // Uses the window of the options, so the same client-size checks and errors as
    // LayoutForOptions apply.
    return DealAndLayOut(options, WindowForOptions(options.table));
}

DealtTable DealAndLayOut(const DealOptions& options, const WindowSize& window)
{
    // Game, variant and players go to DealFresh as given, -1 and 0 included, without
    // LayoutForOptions' catalogue checks.
    DealRequest request;
    request.game = options.table.game;
    request.variant = options.table.variant;
    request.players = options.table.players;
    request.seed = options.seed;
    // Assignments are applied before DealFresh, so the deal sees them. The same settings are
    // returned in table.settings for painting.
    for (const std::string& assignment : options.sets)
        ApplySettingAssignment(request.settings, assignment);
    DealtTable table;
    table.state = DealFresh(request);
    table.settings = request.settings;
    LayoutInputs inputs;
    inputs.window = window;
    inputs.netRole = options.netRole;
    // Layout uses the dealt state and the caller's window, plus the net role, so a network side is
    // laid out from its own seat.
    LayoutTable(*table.state, table.layout, inputs);
    return table;
}

}  // namespace karvolint::cli
