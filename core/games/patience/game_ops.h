#pragma once
// The patience games' rows of the catalogue.

#include "core/games/game_ops.h"

namespace karvolint::patience {

extern const GameOps kKosynkaOps;
extern const GameOps kSpiderOps;
extern const GameOps kMemoryOps;

}  // namespace karvolint::patience
