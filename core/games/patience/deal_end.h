#pragma once
// The end of a patience deal as the window counts it: Kosynka is won when its columns are empty and
// counts the win with the celebration; Spider is won the same way but counts no win: it keeps the
// fewest moves of each variant as its record, and a new record is celebrated.

#include "core/games/deal_end.h"

namespace karvolint::patience {

// Spider's end message: the patience is solved.
inline constexpr int kSolvedMessage = 2;

DealFinding KosynkaDealEnd(const GameState& state, const DealEndInput& input);
DealFinding SpiderDealEnd(const GameState& state, const DealEndInput& input);

// A restored patience takes its counts from its cards before anything reads them.
void RestorePatience(GameState& state, AfterRestore& after);

}  // namespace karvolint::patience
