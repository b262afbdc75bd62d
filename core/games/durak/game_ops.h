#pragma once
// The Durak family's rows of the catalogue.

#include "core/games/game_ops.h"

namespace karvolint::durak {

// The Durak games 0 to 23.
extern const GameOps kDurakOps;
// Czech Durak, a shedding game that shares the Durak menu and piles.
extern const GameOps kCzechOps;

}  // namespace karvolint::durak
