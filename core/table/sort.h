#pragma once
// Sorting of hands: the cards of a pile are moved to its front and ordered the way the player
// chose to see them, trumps apart, highest first or last, grouped by suit or by rank.

#include <array>
#include <cstdint>

#include "core/table/state.h"

namespace karvolint {

struct Settings;

// TrumpSuitOrOld: by suit, by the rank order of the deck, or by the rank order of the game.
inline constexpr int kSortBySuit = 0;
inline constexpr int kSortByDeckRank = 1;
inline constexpr int kSortByGameRank = 2;

// The settings that sorting reads, under their documented names, so that sorting does not depend
// on the settings store. A fresh struct holds the defaults of a fresh settings file.
struct SortOptions {
    // 0: the highest card on the left; 1: on the right. Only the user's hand is mirrored.
    int TrumpLeftOrRight = 0;
    // kSortBySuit, kSortByDeckRank or kSortByGameRank.
    int TrumpSuitOrOld = kSortByDeckRank;
    // Group the user's hand by suit.
    bool SortSuit = true;
    // Put the user's trumps apart.
    bool TrumpView = true;
    // The four suits in the order in which they are laid out; must hold each suit once.
    std::array<int, kSuits> SuitOrder = {kSuitClubs, kSuitSpades, kSuitDiamonds, kSuitHearts};
    // Poker plays the two of clubs as a joker.
    bool PokerJokerZamenyaet = false;

    bool operator==(const SortOptions&) const = default;
};

// Rank rows, lowest to highest, for the cards of other suits and for trumps.
struct RankRows {
    std::array<std::uint8_t, kRanks> other;
    std::array<std::uint8_t, kRanks> trumps;
};

inline constexpr std::array<std::uint8_t, kRanks> kNaturalRanks = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
// The ten ranks between the king and the ace.
inline constexpr std::array<std::uint8_t, kRanks> kTenHighRanks = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 8, 12};

inline constexpr RankRows kNaturalRows = {kNaturalRanks, kNaturalRanks};
inline constexpr RankRows kTenHighRows = {kTenHighRanks, kTenHighRanks};

// How a game sorts its hands; the catalogue row of each game holds its rule.
struct SortRule {
    // The rank rows used with "by the rank order of the game".
    const RankRows* gameRanks = &kNaturalRows;
    // Two decks in play: one scan places every copy of a card.
    bool duplicates = false;
    // The computers' hands are sorted without trumps.
    bool computersWithoutTrump = false;
    // The four-handed trick games keep each card at its slot.
    bool keepsHoles = false;
    // Magadan keeps its marked cards in front, unsorted.
    bool markedStayInFront = false;
    // Only the two hands are sorted (Nine lays its table out by slot).
    bool handsOnly = false;
    // The two of clubs may be played as a joker.
    bool joker = false;
};

inline constexpr SortRule kPlainSort{};

// The sort options of a player's settings. Suit order settings that do not name each suit exactly
// once (a damaged file) give the natural order clubs, spades, diamonds, hearts.
SortOptions SortOptionsFrom(const Settings& settings);

// Sorts pile `pile` of the current game and returns its number of cards, which it also stores as
// the pile's PileCount. Nine sorts only piles 0 and 1 and returns 0 for the others.
int SortHand(GameState& state, int pile, const SortOptions& options);

// SortHand for piles 0 to 10, in order.
void SortHands(GameState& state, const SortOptions& options);

}  // namespace karvolint
