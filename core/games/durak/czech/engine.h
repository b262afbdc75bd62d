#pragma once
// Czech Durak on the engine seam: the user's clicks, the action button and the suit buttons become
// moves under the rules, the computer answers with its pauses, the captions say whose move it is
// and what the button does, every local move goes into the outbox for the network partner, and
// the deal ends when a hand is empty or nobody can move any more.

#include <memory>

#include "core/games/engine.h"
#include "core/games/net_move.h"

namespace karvolint::durak::czech {

// The moves sent to the partner, one kind for each action.
enum class CzechMove : int {
    // A card of the partner's hand goes onto the line (value: its card code); its effect follows.
    Play = 0,
    // The partner draws one card (value: kNetButton).
    Draw = 2,
    // The partner passes the turn (value: kNetButton).
    Pass = 3,
    // The partner orders a suit (value: the suit).
    Order = 6,
};

// What a press of the action button is sent with.
inline constexpr int kNetButton = 255;

// The comments and captions of the game.
inline constexpr int kCommentYourMove = 0;
inline constexpr int kCommentOrderSuit = 11;
inline constexpr int kCommentOrderAndMoveAgain = 12;
inline constexpr int kCommentWaitPartner = 13;
inline constexpr int kButtonDraw = 3;
inline constexpr int kButtonPass = 4;
inline constexpr int kButtonWaitPartner = 6;

// The computer thinks this long before each card, and its first card of a deal comes sooner.
inline constexpr int kComputerCardMs = 400;
inline constexpr int kComputerLeadMs = 300;
// An order is shown by the sound of a turned card and the suit blinking.
inline constexpr int kOrderEffect = 6;
inline constexpr int kOrderBlinkPhases = 8;
inline constexpr int kOrderBlinkMs = 150;

std::unique_ptr<GameEngine> MakeCzechEngine(const EngineDeps& deps);

}  // namespace karvolint::durak::czech
