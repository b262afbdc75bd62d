#pragma once
// The rank orders of the card games that do not rank their cards from two to ace, for sorting by the
// game's own order.

#include "core/table/sort.h"

namespace karvolint::cards {

// Ochko counts the picture cards below the six.
inline constexpr RankRows kOchkoRanks = {{0, 1, 2, 3, 9, 10, 11, 4, 5, 6, 7, 8, 12},
                                         {0, 1, 2, 3, 9, 10, 11, 4, 5, 6, 7, 8, 12}};
// Terts and Deberts: the trump jack highest, then the nine.
inline constexpr RankRows kDebertsRanks = {kTenHighRanks, {0, 1, 2, 3, 4, 5, 6, 10, 11, 8, 12, 7, 9}};
// Bezik: the trump seven between the king and the ten.
inline constexpr RankRows kBezikRanks = {kTenHighRanks, {0, 1, 2, 3, 4, 6, 7, 9, 10, 11, 5, 8, 12}};

}  // namespace karvolint::cards
