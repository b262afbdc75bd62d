#pragma once
// Poker on the engine seam: five-card draw against the computer. The six buttons of the panel and
// the drop-down of stakes become bets, raises, calls, folds, the exchange and the showdown; a click
// on a card of the user's hand marks it for the exchange. The computer answers every bet at once
// (it sees both hands), the money is carried from deal to deal, and the match ends when one side
// cannot pay the smallest stake.

#include <memory>

#include "core/games/engine.h"

namespace karvolint::cards::poker {

// The comments of the game (the talkative opponent's texts).
inline constexpr int kCommentYourMove = 0;
inline constexpr int kCommentWaitPartner = 13;
inline constexpr int kCommentComputerOpens = 14;
inline constexpr int kCommentComputerRaises = 18;
inline constexpr int kCommentComputerCalls = 22;
inline constexpr int kCommentComputerFolds = 26;
inline constexpr int kCommentComputerCallsToShow = 27;
inline constexpr int kCommentExchange = 33;
// Each kind of comment has four wordings, and the exchange two.
inline constexpr int kCommentWordings = 4;
inline constexpr int kExchangeWordings = 2;

// The sounds of a stake and of the showdown's three outcomes (won, lost, tied).
inline constexpr int kStakeEffect = 10;
inline constexpr int kFirstShowdownEffect = 6;

// The computer thinks this long over a bet, and this long before its fold is carried out.
inline constexpr int kComputerThinkMs = 500;
inline constexpr int kComputerFoldMs = 1400;
// The exchanged cards leave one after another, the new ones come slower.
inline constexpr int kDiscardGapMs = 100;
inline constexpr int kDrawGapMs = 200;

std::unique_ptr<GameEngine> MakePokerEngine(const EngineDeps& deps);

}  // namespace karvolint::cards::poker
