#pragma once
// The two cheating computers: the card sharper fishes a cover out of the beaten cards, the
// professional out of the talon. Each search only proposes the exchange; ApplyCheat carries it out.

#include <optional>

#include "core/games/durak/computer.h"

namespace karvolint::durak {

// The card sharper's exchange for a cover of `attack`, if its gates are open: enough cards beaten,
// not too many cheats this deal, a beaten card in the first half of a beaten pile that beats.
std::optional<CheatSwap> SharperCheat(const GameState& state, const DurakRules& rules, int player,
                                      CardSlot attack);

// The professional's exchange of its last card for a talon card that covers `attack`, if its gates
// are open (two players, a long deck, the user has moved, the program has run long enough).
std::optional<CheatSwap> ProfessionalCheat(const GameState& state, const DurakRules& rules, int player,
                                           CardSlot attack, const ComputerContext& context);

}  // namespace karvolint::durak
