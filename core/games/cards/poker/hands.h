#pragma once
// The worth of a poker hand: its category, the cards that make it, and how two hands compare at
// the showdown. A hand is the five cards of a seat with the slot of its joker, if it holds one.
//
// The joker is the two of clubs dealt into a hand while the joker option is on. Where the hand is
// valued "in joker mode" the joker is left out and the other four cards are judged alone; that is
// how the computer estimates hands and how the joker learns what it must become.

#include <array>

#include "core/table/cards.h"
#include "core/table/state.h"

namespace karvolint::cards::poker {

inline constexpr int kHandCards = 5;

// HandCategory, higher is better.
inline constexpr int kHighCard = 0;
inline constexpr int kOnePair = 1;
inline constexpr int kTwoPairs = 2;
inline constexpr int kThreeOfAKind = 3;
inline constexpr int kStraight = 4;
inline constexpr int kFlush = 5;
inline constexpr int kFullHouse = 6;
inline constexpr int kFourOfAKind = 7;
inline constexpr int kStraightFlush = 8;
inline constexpr int kRoyalFlush = 9;
// Only four natural cards of a rank beside a joker left out make it.
inline constexpr int kFiveOfAKind = 10;

struct PokerHand {
    std::array<CardSlot, kHandCards> cards{};
    int jokerSlot = kNoSlot;

    bool HasJoker() const { return jokerSlot >= 0 && jokerSlot < kHandCards; }
};

struct HandValue {
    int category = kHighCard;
    // The cards that make the combination.
    std::array<bool, kHandCards> marks{};
    // The slot of the pair (of the lower group in a full house, of the first pair of two pairs, of
    // the four in four of a kind) and of the three (or of the second pair), kNoSlot for none.
    int firstKey = kNoSlot;
    int secondKey = kNoSlot;
};

// The hand of pile `pile` (slots 0..4), with the joker slot remembered for that seat.
PokerHand HandOf(const GameState& state, int pile, int jokerSlot);

// The category of the hand and the cards that make it. In joker mode the joker is left out of every
// test but the count of four of a rank.
HandValue EvaluateHand(const PokerHand& hand, bool jokerMode);

// The hand with its joker turned into the card that serves it best, as the showdown plays it; a
// hand without a joker comes back as it was. The joker may move to another slot (a three that
// becomes four of a kind turns the first card outside the three instead).
PokerHand SubstituteJoker(const PokerHand& hand);

// The rank of the card that completes a run of five from the four ranks of `hand` other than the
// joker: the first missing rank above the lowest one, the ten below a jack or higher.
int MissingRunRank(const PokerHand& hand);

// The showdown's answer.
inline constexpr int kUserWins = 0;
inline constexpr int kComputerWins = 1;
inline constexpr int kTie = 2;

struct Showdown {
    int winner = kTie;
    HandValue user;
    HandValue computer;
};

// Compares the two hands as they lie (the jokers already substituted): the higher category wins;
// equal ones go to the joker's holder when `jokerWinsTie`, else to the higher ranks of the
// combination and then of the other cards.
Showdown CompareHands(const PokerHand& user, const PokerHand& computer, bool jokerWinsTie);

}  // namespace karvolint::cards::poker
