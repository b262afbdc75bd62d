#pragma once
// Kosynka on the engine seam: the stock that turns one or three cards, the columns built down in
// alternating colours, the foundations built up by suit from the ace, and the moves it offers.

#include <memory>

#include "core/games/engine.h"

namespace karvolint::patience {

std::unique_ptr<GameEngine> MakeKosynkaEngine(const EngineDeps& deps);

// The number of the waste's top cards that are shown fanned: those of the last three turned that
// are still there, at least one; one when a card is turned at a time; 0 for an empty waste.
int KosynkaWasteFan(const GameState& state, bool drawThree);

}  // namespace karvolint::patience
