#pragma once
// Domino on the engine seam: the user's clicks lay cards on the line, the action button draws a card
// or passes, the computer lays, draws and passes with its pauses, and the deal ends when a hand is
// shed or nobody can lay a card from an empty talon.

#include <memory>

#include "core/games/engine.h"

namespace karvolint::cards::domino {

// The moves sent to the network partner, who sits in the computer's seat.
enum class DominoMove : int {
    // A card laid on the line (value: its card code).
    Lay = 0,
    // A card drawn from the talon (value: kNetButton).
    Draw = 1,
    // The turn passed to the other player (value: kNetButton).
    Pass = 2,
};
inline constexpr int kNetButton = 255;

// The comments and the action button's captions.
inline constexpr int kCommentYourMove = 0;
inline constexpr int kCommentWaitPartner = 13;
inline constexpr int kButtonYourMove = 0;
inline constexpr int kButtonDraw = 1;
inline constexpr int kButtonPass = 4;
inline constexpr int kButtonWaitPartner = 6;

// The computer lays and draws its cards this far apart.
inline constexpr int kComputerCardMs = 400;
// The sounds of a card laid by the user and by the computer.
inline constexpr int kEffectUserCard = 1;
inline constexpr int kEffectComputerCard = 2;

// The end of a deal: sounds and messages of a won, a lost and a drawn deal.
inline constexpr int kEffectWon = 6;
inline constexpr int kEffectLost = 7;
inline constexpr int kEffectDrawn = 8;
inline constexpr int kMessageDrawn = 3;

std::unique_ptr<GameEngine> MakeDominoEngine(const EngineDeps& deps);

}  // namespace karvolint::cards::domino
