#pragma once
// Donkey on the engine seam: the user lays an unmarked card on the table place, the computer gives
// one of its own in return and takes his, both hands are sorted and marked again after every move,
// and the deal ends when a hand holds four complete fours.

#include <memory>

#include "core/games/engine.h"

namespace karvolint::cards::donkey {

// The move sent to the network partner, who sits in the computer's seat: the player passed a card
// (value: its card code), laid on the empty table place or given in return for the card on it.
enum class DonkeyMove : int {
    Pass = 0,
};

// The giver takes the table card this long after his card has gone.
inline constexpr int kTakeMs = 500;

std::unique_ptr<GameEngine> MakeDonkeyEngine(const EngineDeps& deps);

}  // namespace karvolint::cards::donkey
