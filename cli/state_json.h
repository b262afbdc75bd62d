#pragma once
// The game state as JSON, both ways, for the cli commands and for tests that set up a position:
//   {"game","variant","players","turnPlayer","defender","firstBoutDone","trumps":[6],"cardsInPlay",
//    "piles":[{"pile","count","cards":[{"slot","card":"QH","code","mark"}]}]}
// Written: only non-empty piles and present cards. Read: a card is named ("10S") or given by
// "code"; counts are recomputed from the cards; a missing field takes its value after a fresh deal
// of the game, variant and players given; cards lie in the slots given (or, without "slot", in the
// next slot), unsorted. When "piles" is given it is the whole table: piles it leaves out are empty.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "core/persist/settings.h"
#include "core/table/state.h"

namespace karvolint::cli {

struct DealRequest {
    int game = 0;
    // -1: the game's first variant.
    int variant = -1;
    // 0: the players of the settings.
    int players = 0;
    std::int64_t seed = 0;
    Settings settings;
};

// Applies one "Name=Value" to the settings; the value must lie within the setting's range.
// Throws CliError otherwise.
void ApplySettingAssignment(Settings& settings, const std::string& assignment);

// The first variant the game offers, or -1 for a game without one.
int FirstVariant(int game);

// A fresh deal for the request. Throws CliError for a game, variant or number of players that
// cannot be dealt.
std::unique_ptr<GameState> DealFresh(const DealRequest& request);

nlohmann::json StateToJson(const GameState& state);

// Reads a state; the request's game, variant and players are overridden by the JSON's. Throws
// CliError with a one-line reason for anything that does not fit.
std::unique_ptr<GameState> StateFromJson(const nlohmann::json& json, DealRequest request);

}  // namespace karvolint::cli
