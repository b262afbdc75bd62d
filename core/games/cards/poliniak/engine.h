#pragma once
// Poliniak on the engine seam: the user's clicks lead or answer, the computer answers or leads with
// its pauses, each full trick is scored and leaves the table towards its taker, both players draw,
// and the deal ends as soon as a player reaches 21 points.

#include <memory>

#include "core/games/deal_end.h"
#include "core/games/engine.h"

namespace karvolint::cards::poliniak {

// The moves sent to the network partner, who sits in the computer's seat.
enum class PoliniakMove : int {
    // A card led (value: its card code).
    Lead = 0,
    // A card played to the lead, which completes the trick (value: its card code).
    Answer = 1,
};

// The comments.
inline constexpr int kCommentYourMove = 0;
inline constexpr int kCommentYourAnswer = 1;
inline constexpr int kCommentWaitPartner = 13;

// The computer's cards and the end of a trick come after this pause.
inline constexpr int kPauseMs = 400;
// The sounds of a card played by the user and by the computer.
inline constexpr int kEffectUserCard = 1;
inline constexpr int kEffectComputerCard = 2;

// The end of a deal: the sounds of a won and a lost deal.
inline constexpr int kEffectWon = 6;
inline constexpr int kEffectLost = 7;

std::unique_ptr<GameEngine> MakePoliniakEngine(const EngineDeps& deps);
// The deal's end for the shared end test: a player at 21 points.
DealFinding PoliniakDealFinding(const GameState& state, const DealEndInput& input);

}  // namespace karvolint::cards::poliniak
