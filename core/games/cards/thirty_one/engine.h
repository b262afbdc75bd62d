#pragma once
// "31" on the engine seam: the user's click on a face-down card of the row takes it into his hand,
// the computer takes one of the remaining cards at random after its pause, and the deal ends as
// soon as a hand reaches 31 or goes over it.

#include <memory>

#include "core/games/engine.h"

namespace karvolint::cards::thirty_one {

// The moves sent to the network partner, who sits in the computer's seat.
enum class ThirtyOneMove : int {
    // A card taken from the row (value: its card code).
    Take = 0,
};

// The comments: the user's turn, and the wait for the partner.
inline constexpr int kCommentYourMove = 0;
inline constexpr int kCommentWaitPartner = 13;

// The computer takes its card after this pause.
inline constexpr int kComputerCardMs = 400;
// The sounds of a card taken by the user and by the computer.
inline constexpr int kEffectUserCard = 1;
inline constexpr int kEffectComputerCard = 2;

// The end of a deal: the sounds of a won and a lost deal.
inline constexpr int kEffectWon = 6;
inline constexpr int kEffectLost = 7;

std::unique_ptr<GameEngine> MakeThirtyOneEngine(const EngineDeps& deps);

}  // namespace karvolint::cards::thirty_one
