#pragma once
// Drunkard and Pass on the engine seam: a click anywhere on the table turns the user's top card (the
// click on the shuffle place shuffles his pile first), the computer answers after its pause, bouts
// are compared, taken or thrown out, and the deal ends when a pile runs out, or as a draw when it
// goes round in circles or runs past its bound.

#include <memory>

#include "core/games/engine.h"

namespace karvolint::cards::war {

// The move sent to the network partner, who sits in the computer's seat: the player turned his top
// card (value: its card code). Everything else follows from the cards on both sides alike.
enum class WarMove : int {
    Turn = 0,
};

// The shuffle place, relative to the computer's pile and its table pile: from this far right of the
// pile's left edge, and from above to below the table pile's top.
inline constexpr int kShuffleLeft = 16;
inline constexpr int kShuffleRight = 48;
inline constexpr int kShuffleAbove = 39;
inline constexpr int kShuffleBelow = 100;
// The shuffle redraws the new top card with this sound and pause at each exchange.
inline constexpr int kShuffleEffect = 0;
inline constexpr int kShuffleStepMs = 100;
// Pass: equal cards fly out of the window with this sound.
inline constexpr int kThrowOutEffect = 6;
// A bout repeated this often from the same piles is going round in circles.
inline constexpr int kCirclingRepeats = 3;

// A LegalActions value: the user's click shuffles his pile before turning the top card.
inline constexpr int kShuffleFirst = 1;

std::unique_ptr<GameEngine> MakeDrunkardEngine(const EngineDeps& deps);
std::unique_ptr<GameEngine> MakePassEngine(const EngineDeps& deps);

}  // namespace karvolint::cards::war
