#pragma once
// Whole deals of any game that has an engine, played through the engine seam with the user's seat
// driven by a policy: the cli's simulate command, the conformance tests and the benchmarks use it.
// After every action the position can be checked: the engine's own check (cards conserved, counts
// against cards, the game's limits) and, with the full check, the snapshot's round trip and that
// every card in play is drawn exactly once.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/games/game_ids.h"
#include "core/persist/settings.h"
#include "core/table/state.h"

namespace karvolint {

// Who plays the user's seat.
enum class SeatPolicy : std::uint8_t {
    // The game's computer player.
    Computer,
    // Any legal action, and now and then one the rules may refuse.
    Random,
    // The lowest card that may be played, pressing the button otherwise; in a game without cards in
    // hand or a button, the move its engine thinks best (a patience sends cards home first).
    Greedy,
};

enum class SimulationCheck : std::uint8_t {
    // Nothing: the benchmarks time the play alone.
    None,
    // The engine's check of the position after every action.
    Position,
    // As Position, and after every action the snapshot saved, loaded and saved again gives the same
    // bytes, and the picture of the table draws every card in play exactly once.
    Full,
};

struct SimulationOptions {
    GameId game = 0;
    GameVariant variant = 0;
    int players = 2;
    int deals = 1;
    std::int64_t seed = 0;
    SeatPolicy policy = SeatPolicy::Computer;
    // ExtraPlayers is set from `players`.
    Settings settings;
    SimulationCheck check = SimulationCheck::Position;
    // Called with a line for every action when set.
    std::function<void(const std::string&)> trace;
};

struct SimulationReport {
    int deals = 0;
    int won = 0;
    int lost = 0;
    int drawn = 0;
    int stalls = 0;
    int violations = 0;
    std::int64_t actions = 0;
    // What the user's running score (Poker's money) gained over the deals played to their end, each
    // deal counted from its start, after any new match has begun.
    std::int64_t scoreGained = 0;
    // The first few violations and stalls, described.
    std::vector<std::string> problems;
};

// Actions without any change of the position after which a deal counts as stalled.
inline constexpr int kStallActions = 1000;

// Whether the game has an engine that can be simulated.
bool CanSimulate(GameId game, GameVariant variant);

SimulationReport Simulate(const SimulationOptions& options);

// Plays on from the position in `state` (a restored game, say) through the engine of its game, the
// user's seat under options.policy, until the deal is over or `maxActions` actions have been made.
// The position says what is played: options.game, variant, players and deals are not used. Unless
// options.check is None, every position reached must still open as a saved game; the engine's own
// limits are not asked of a position that came out of a file. Nothing is played for a game without
// an engine.
SimulationReport PlayOn(GameState& state, const SimulationOptions& options, int maxActions);

}  // namespace karvolint
