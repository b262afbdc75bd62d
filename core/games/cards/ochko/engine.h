#pragma once
// Ochko on the engine seam: the three buttons of the Ochko panel (draw, stand, show) become moves
// under the rules, the computer draws with its pauses once the user stands, the totals follow every
// card, and the deal ends when the cards are shown or at once when the dealt cards decide it.

#include <memory>

#include "core/games/engine.h"

namespace karvolint::cards::ochko {

// The buttons of the Ochko panel, in its order.
enum class OchkoButton : int { Draw = 0, Stand = 1, Show = 2 };
inline constexpr int kOchkoButtons = 3;

// The comments: the user's turn, and the computer's answer waiting to be shown.
inline constexpr int kCommentYourMove = 0;
inline constexpr int kCommentComputerDrew = 1;

// The computer draws its cards this far apart.
inline constexpr int kComputerDrawMs = 400;

// The end of a deal: sound effects and messages for a won, a lost and a drawn deal.
inline constexpr int kEffectWon = 6;
inline constexpr int kEffectLost = 7;
inline constexpr int kEffectDrawn = 8;
inline constexpr int kMessageWon = 4;
inline constexpr int kMessageLost = 5;
inline constexpr int kMessageDrawn = 3;

std::unique_ptr<GameEngine> MakeOchkoEngine(const EngineDeps& deps);

}  // namespace karvolint::cards::ochko
