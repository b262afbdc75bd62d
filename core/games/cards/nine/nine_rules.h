#pragma once
// The play rule of Nine ("Девятка", 36 cards, six to ace): every suit builds a row of nine places
// outwards from its nine. The one legality check that the user's clicks, the computer and the
// window's pass button all ask.

#include "core/table/state.h"

namespace karvolint::nine {

inline constexpr int kUserHand = 0;
inline constexpr int kComputerHand = 1;
// The row of suit s is pile s + kFirstRow: clubs, spades, diamonds, hearts.
inline constexpr int kFirstRow = 2;
inline constexpr int kRowPlaces = 9;
// The place of a card in its row is its rank minus this: the six at place 0, the ace at place 8.
inline constexpr int kPlaceOfRank = kRankSix;
inline constexpr int kNinePlace = kRankNine - kPlaceOfRank;

constexpr int RowOf(int suit)
{
    return kFirstRow + suit;
}

// Whether the card may be played now. A nine is played only as the opening card when it is the nine
// of diamonds, and only after the opening card otherwise; any other card needs a card one rank
// above or below it in its own row (the ace's place is not looked at, as the game always did).
bool CardPlayable(const GameState& state, CardSlot card);

// Whether hand `pile` holds a card that may be played; the user's pass button is enabled only
// when his hand holds none.
bool HandCanPlay(const GameState& state, int pile);

// The place of the card in its row: a card always goes to its own place, next to the card it
// joins.
constexpr int PlaceOf(CardSlot card)
{
    return card.rank - kPlaceOfRank;
}

// The one legality check of a move: slot `slot` of hand `pile` holds a card that may be played.
bool MayPlay(const GameState& state, int pile, int slot);

// The card the computer plays from hand `pile`, or kNoSlot when it passes: a playable six or ace;
// else, row by row from clubs to hearts, the card for the first empty place below a laid nine when
// the hand holds another card of that suit to follow it downwards; else the same upwards; else a
// playable nine; else the first playable card of the hand.
int ComputerCardSlot(const GameState& state, int pile);

// Plays the card of slot `slot` of hand `pile` to its row; the hand closes up behind it. Every move
// ends the opening.
void PlayToRow(GameState& state, int pile, int slot);

}  // namespace karvolint::nine
