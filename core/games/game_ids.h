/*
 * Gives each game a fixed integer id, in contiguous blocks by family: Durak 0 to 24, the other
 * card games 25 to 46, patience 61 to 90, Sapper and the fortune tellings 91 to 97. Ids 47 to 60
 * stay empty, so the ids are not dense; anything sized by kGameIdCount and indexed by id also
 * spans that gap.
 */
#pragma once
// The names of the games, by GameId. This is the one list of game numbers: every other file names a
// game from here, and what a game does differently is a fact or an operation of its catalogue row,
// never a test of its number.

namespace karvolint {

using GameId = int;
using GameVariant = int;

// One more than kLastGameId because ids start at 0; it counts the empty ids 47 to 60 too, so only
// 84 of these 98 ids name a game.
inline constexpr int kGameIdCount = 98;
// Equals kDestiny, the highest id; kGameIdCount stays kLastGameId + 1, so both move together when
// an id is added.
inline constexpr GameId kLastGameId = 97;

// ---- The Durak family ----
inline constexpr GameId kDurakSimple = 0;
inline constexpr GameId kJapan = 1;
inline constexpr GameId kReverse = 2;
inline constexpr GameId kArmenian = 3;
inline constexpr GameId kBeaten = 4;
inline constexpr GameId kCircular = 5;
inline constexpr GameId kMagadan = 6;
inline constexpr GameId kTrumpDurak = 7;
inline constexpr GameId kTwoTrump = 8;
inline constexpr GameId kInvisible = 9;
inline constexpr GameId kBelieve = 10;
inline constexpr GameId kAlbanian = 11;
inline constexpr GameId kRoyal = 12;
inline constexpr GameId kTedious = 13;
inline constexpr GameId kBigDurak = 14;
inline constexpr GameId kThree = 15;
inline constexpr GameId kPoint = 16;
inline constexpr GameId kWithoutTrump = 17;
inline constexpr GameId kWithSigns = 18;
inline constexpr GameId kPokerfool = 19;
inline constexpr GameId kEmptyDurak = 20;
inline constexpr GameId kChukcha = 21;
inline constexpr GameId kPiled = 22;
// kRoad ends the range that input_dispatch.cpp sends to the shared Durak engine, as
// kLastDurakEngineGame.
inline constexpr GameId kRoad = 23;
// kCzech is in the Durak block but lies past that range, so FindGameInput returns null for it.
inline constexpr GameId kCzech = 24;

// ---- The other card games ----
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
inline constexpr GameId kPreferans = 46;

// Ids 47 to 60 are not assigned.

// ---- Patience ----
// Kosynka.
inline constexpr GameId kScarf = 61;
inline constexpr GameId kTapeWarm = 62;
inline constexpr GameId kKerchief = 63;
inline constexpr GameId kPairs = 64;
inline constexpr GameId kBard = 65;
inline constexpr GameId kPiramida = 66;
inline constexpr GameId kPrisoner = 67;
inline constexpr GameId kTwoByTwo = 68;
inline constexpr GameId kOldFriend = 69;
inline constexpr GameId kClock = 70;
inline constexpr GameId kJoker = 71;
inline constexpr GameId kPaganini = 72;
inline constexpr GameId kKoko = 73;
inline constexpr GameId kCross = 74;
inline constexpr GameId kWell = 75;
inline constexpr GameId kStreet = 76;
inline constexpr GameId kFirTrees = 77;
inline constexpr GameId kMonteCarlo = 78;
inline constexpr GameId kDesire = 79;
inline constexpr GameId kKarlton = 80;
inline constexpr GameId kKings = 81;
inline constexpr GameId kTroika = 82;
inline constexpr GameId kBase = 83;
inline constexpr GameId kSecret = 84;
inline constexpr GameId kParade = 85;
inline constexpr GameId kStreets = 86;
inline constexpr GameId kAlternate = 87;
inline constexpr GameId kSix = 88;
inline constexpr GameId kSpider = 89;
// kMemory ends the patience block at 90; the last block starts at the next id, 91.
inline constexpr GameId kMemory = 90;

// ---- Sapper and the fortune tellings ----
inline constexpr GameId kSapper = 91;
inline constexpr GameId kPiramidka = 92;
inline constexpr GameId kDuzina = 93;
inline constexpr GameId kChatarunga = 94;
inline constexpr GameId kNewFriend = 95;
inline constexpr GameId kMarriageFortune = 96;
inline constexpr GameId kDestiny = 97;

}  // namespace karvolint
