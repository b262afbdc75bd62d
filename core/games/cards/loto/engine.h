#pragma once
// Loto on the engine seam: each press of the action button draws a barrel, which marks the cards
// equal to it on both lotto cards; the deal ends when a lotto card is complete. In a network game
// the two sides draw in turn.

#include <memory>

#include "core/games/engine.h"

namespace karvolint::cards::loto {

// The move sent to the network partner: the barrel drawn (value: its card code).
enum class LotoMove : int { Draw = 0 };

// The comments and the action button's captions.
inline constexpr int kCommentYourMove = 0;
inline constexpr int kCommentWaitPartner = 13;
inline constexpr int kButtonDrawBarrel = 10;
inline constexpr int kButtonWaitPartner = 6;

// The sounds of a barrel drawn and of a card marked.
inline constexpr int kEffectBarrel = 1;
inline constexpr int kEffectMarked = 4;
// The end of a deal: the sounds of a won and a lost deal.
inline constexpr int kEffectWon = 6;
inline constexpr int kEffectLost = 12;

std::unique_ptr<GameEngine> MakeLotoEngine(const EngineDeps& deps);

}  // namespace karvolint::cards::loto
