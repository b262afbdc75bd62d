#pragma once
// The Durak games 0 to 23 on the engine seam: the round flow behind the one engine interface, the
// legal actions of the user's seat, the computer's choice for that seat, and the check of a
// position.

#include <memory>
#include <string>

#include "core/games/durak/rules.h"
#include "core/games/engine.h"

namespace karvolint::durak {

std::unique_ptr<GameEngine> MakeDurakEngine(const EngineDeps& deps);

// What is wrong with the position, or an empty string: cards against `cardsInPlay`, CoverRow
// against AttackRow, the table limit, duplicate cards, counts against present slots.
std::string CheckInvariants(const GameState& state, const DurakRules& rules, int cardsInPlay);

// The cards present in the piles where a Durak card can lie.
int CardsOnTable(const GameState& state);

}  // namespace karvolint::durak
