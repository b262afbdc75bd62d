#pragma once
// Eights on the engine seam: the user's clicks, the action button (to pass) and the suit buttons
// become moves under the rules, the computer answers with its pause, an ordered suit blinks over the
// suit panel, and the deal ends when a hand is empty or nobody can play any more.

#include <memory>

#include "core/games/engine.h"

namespace karvolint::cards::eights {

// The moves sent to the network partner, who sits in the computer's seat.
enum class EightsMove : int {
    // A card onto the line (value: its card code).
    Play = 0,
    // An eight of a player who still holds cards: his order follows (value: its card code).
    PlayEight = 1,
    // The player passes (value: kNetButton).
    Pass = 3,
    // The player orders a suit (value: the suit).
    Order = 6,
};
inline constexpr int kNetButton = 255;

// The comments and captions of the game.
inline constexpr int kCommentYourMove = 0;
inline constexpr int kCommentYourAnswer = 1;
inline constexpr int kCommentOrderSuit = 11;
inline constexpr int kButtonYourMove = 0;
inline constexpr int kButtonPass = 4;
inline constexpr int kCommentWaitPartner = 13;
inline constexpr int kButtonWaitPartner = 6;

// The computer answers after this pause.
inline constexpr int kComputerCardMs = 400;
// An order is shown by a sound and the suit blinking.
inline constexpr int kOrderEffect = 6;
inline constexpr int kOrderBlinkPhases = 8;
inline constexpr int kOrderBlinkMs = 150;
// A deal in which nobody can play any more ends with this message and is not counted.
inline constexpr int kBlockedMessage = 3;

std::unique_ptr<GameEngine> MakeEightsEngine(const EngineDeps& deps);

}  // namespace karvolint::cards::eights
