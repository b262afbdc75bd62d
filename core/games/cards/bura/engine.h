#pragma once
// Bura and Burkozel on the engine seam: the user's clicks lay cards on the lead row or the answer
// row, the action button finishes a lead, the computer leads and answers with its pauses (and, on
// the higher levels, its exchanges with the talon), the complete trick goes to its taker, both hands
// are refilled from the talon, and every card and every draw asks whether the game is decided.

#include <memory>

#include "core/games/engine.h"

namespace karvolint::cards::bura {

// The moves sent to the network partner, who sits in the computer's seat (Bura only: Burkozel is
// never played over the network).
enum class BuraMove : int {
    // A card onto the lead row or the answer row, whichever the player is filling (value: its code).
    Play = 0,
    // The leader has finished his lead (value: kNetButton).
    Finish = 1,
};
inline constexpr int kNetButton = 255;

// The comments and captions of the game.
inline constexpr int kCommentYourMove = 0;
inline constexpr int kCommentYourAnswer = 1;
inline constexpr int kCommentWaitPartner = 13;
inline constexpr int kButtonYourMove = 0;
inline constexpr int kButtonDone = 2;
inline constexpr int kButtonWaitPartner = 6;

// The computer lays its cards after this pause; a complete trick lies this long before it goes.
inline constexpr int kComputerCardMs = 400;
inline constexpr int kTrickShownMs = 500;

// The end of a game: the sound effect 6 + result, and the messages of a won, a lost and a drawn game.
inline constexpr int kFirstResultEffect = 6;
inline constexpr int kMessageDrawn = 3;

std::unique_ptr<GameEngine> MakeBuraEngine(const EngineDeps& deps);

}  // namespace karvolint::cards::bura
