#pragma once
// The piles the two-handed card games share; each game's own piles are named in its folder.

namespace karvolint::cards {

inline constexpr int kUserHand = 0;
inline constexpr int kComputerHand = 1;
// The cards led to the table, and the answers laid on them.
inline constexpr int kTablePile = 6;
inline constexpr int kAnswerPile = 7;
inline constexpr int kTalon = 8;
// The trick, or the line of played cards.
inline constexpr int kTrickPile = 9;

}  // namespace karvolint::cards
