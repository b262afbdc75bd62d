#pragma once
// The names of the games, by GameId. Every part of the program that treats a game apart from its
// family names it from this one list.

namespace karvolint {

using GameId = int;
using GameVariant = int;

inline constexpr int kGameIdCount = 98;
inline constexpr GameId kLastGameId = 97;

// The Durak family, 0..24.
inline constexpr GameId kDurakSimple = 0;
inline constexpr GameId kReverse = 2;
inline constexpr GameId kMagadan = 6;
inline constexpr GameId kTwoTrump = 8;
inline constexpr GameId kInvisible = 9;
inline constexpr GameId kBigDurak = 14;
inline constexpr GameId kThree = 15;
inline constexpr GameId kWithoutTrump = 17;
inline constexpr GameId kPokerfool = 19;
inline constexpr GameId kChukcha = 21;
inline constexpr GameId kRoad = 23;
inline constexpr GameId kCzech = 24;
inline constexpr GameId kLastDurak = 24;

// The other card games, 25..46.
inline constexpr GameId kEights = 25;
inline constexpr GameId kNine = 26;
inline constexpr GameId kOchko = 27;
inline constexpr GameId kPoker = 28;
inline constexpr GameId kDomino = 29;
inline constexpr GameId kTerts = 30;
inline constexpr GameId kDeberts = 31;
inline constexpr GameId kBezik = 32;
inline constexpr GameId kThousand = 33;
inline constexpr GameId kPoliniak = 34;
inline constexpr GameId kBura = 35;
inline constexpr GameId kBurkozel = 36;
inline constexpr GameId kLoto = 37;
inline constexpr GameId kThirtyOne = 38;
inline constexpr GameId kDrunkard = 39;
inline constexpr GameId kPass = 40;
inline constexpr GameId kDonkey = 41;
inline constexpr GameId kHearts = 42;
inline constexpr GameId kKing = 43;
inline constexpr GameId kTousAtouts = 44;
inline constexpr GameId kBelka = 45;
inline constexpr GameId kLastTrickGame = 45;
inline constexpr GameId kPreferans = 46;

inline constexpr GameId kFirstUnassigned = 47;
inline constexpr GameId kLastUnassigned = 60;

// Patience, fortune telling and Sapper, 61..97.
inline constexpr GameId kScarf = 61;
inline constexpr GameId kSolitaire = 62;
inline constexpr GameId kSpider = 89;
inline constexpr GameId kMemory = 90;
inline constexpr GameId kSapper = 91;
inline constexpr GameId kCardTableFortune = 96;

}  // namespace karvolint
