#pragma once
// The check a position must pass before it is played from a saved record. The field checks of the
// record keep every value within its own range; this one keeps the values in agreement with each
// other: every pile's count equals the cards present in it, no card lies more often than the
// game's decks hold it, and the piles that the rules fill from the front have no holes. A record
// that passes the field checks but not this one would let a later move append past a pile's end.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/games/game_ids.h"
#include "core/games/position_rules.h"
#include "core/table/state.h"

namespace karvolint {

// Nothing when the position's piles agree with their counts and with the game's decks (each card at
// most as often as the game's row says, copy piles aside); else the first disagreement, described.
// The game's family says through its operations how its piles are kept.
std::optional<std::string> CheckPiles(GameId gameId, const std::array<int, kPiles>& counts,
                                      const std::array<Pile, kPiles>& piles);
std::optional<std::string> CheckPosition(const GameState& state);

}  // namespace karvolint
