#pragma once
// What each pile holds in the patience games. Every patience rule names its piles through these
// constants; a bare pile number in a rule is a defect.

#include <cstdint>

#include "core/table/pile_focus.h"

namespace karvolint::patience {

// ---- Kosynka ----
inline constexpr int kKosynkaStock = 0;
inline constexpr int kKosynkaWaste = 1;
inline constexpr int kKosynkaFirstFoundation = 3;
inline constexpr int kKosynkaLastFoundation = 6;
inline constexpr int kKosynkaFirstColumn = 7;
inline constexpr int kKosynkaLastColumn = 13;
inline constexpr int kKosynkaStockCards = 24;
// The piles the keyboard's focus walks over: everything but the unused pile 2.
inline constexpr std::uint32_t kKosynkaKeyPiles =
    PileBits({kKosynkaStock, kKosynkaWaste}) | PileBits(kKosynkaFirstFoundation, kKosynkaLastColumn);

// ---- Spider ----
// Columns 0 to 9.
inline constexpr int kSpiderColumns = 10;
inline constexpr int kSpiderStock = 11;
// Completed runs; a work pile during the deal.
inline constexpr int kSpiderRuns = 12;
inline constexpr int kSpiderStockCards = 50;
// The stock lies under this column.
inline constexpr int kSpiderStockColumn = 8;
// The piles the keyboard's focus walks over: the columns and the stock.
inline constexpr std::uint32_t kSpiderKeyPiles = PileBits(0, kSpiderColumns - 1) | PileBits({kSpiderStock});

}  // namespace karvolint::patience
