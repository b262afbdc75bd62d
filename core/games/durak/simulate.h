#pragma once
// Whole Durak deals played through the same entry points as the window, with the user's seat
// driven by a policy, checking after every action that no card was lost or doubled and that the
// table stays within its limits. The cli's simulate command, the tests and the benchmarks use it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/games/durak/rules.h"
#include "core/persist/settings.h"
#include "core/table/state.h"

namespace karvolint::durak {

// Who plays the user's seat.
enum class SeatPolicy : std::uint8_t {
    // The computer player's choosers.
    Computer,
    // Any action the rules accept, and now and then one they refuse.
    Random,
    // The lowest card that may be played, pressing the button otherwise.
    Greedy,
};

struct SimulationOptions {
    GameId game = 0;
    int subVariant = kThrowIn;
    int players = 2;
    int deals = 1;
    std::int64_t seed = 0;
    SeatPolicy policy = SeatPolicy::Computer;
    // ExtraPlayers is set from `players`.
    Settings settings;
    // The position is checked after every action; the benchmarks turn it off to time the play alone.
    bool checkInvariants = true;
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
    // The first few violations and stalls, described.
    std::vector<std::string> problems;
};

// Actions without any change of the position after which a deal counts as stalled.
inline constexpr int kStallActions = 1000;

SimulationReport SimulateDurak(const SimulationOptions& options);

// What is wrong with the position, or an empty string: cards against `cardsInPlay`, CoverRow
// against AttackRow, the table limit, duplicate cards, counts against present slots.
std::string CheckInvariants(const GameState& state, const DurakRules& rules, int cardsInPlay);

// The cards present in the piles where a Durak card can lie.
int CardsOnTable(const GameState& state);

}  // namespace karvolint::durak
