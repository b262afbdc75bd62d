#pragma once
// Nine on the engine seam: the user's clicks and his pass become moves under the one play rule, the
// computer answers after its pause, and the deal ends when a hand is empty.

#include <memory>

#include "core/games/engine.h"

namespace karvolint::nine {

// The moves sent to the network partner, who sits in the computer's seat.
enum class NineMove : int {
    // A card into its row (value: its card code).
    Play = 0,
    // The player passes, having no card to play (value: 0).
    Pass = 1,
};

std::unique_ptr<GameEngine> MakeNineEngine(const EngineDeps& deps);

}  // namespace karvolint::nine
