#pragma once
// What each of the 22 piles of the game state holds while a Durak game is on the table. Every Durak
// rule names its piles through these constants; a bare pile number in a rule is a defect.

#include "core/table/state.h"

namespace karvolint::durak {

// Player p's hand is pile p: the user's hand is pile 0, the computers' hands piles 1 to 5.
inline constexpr int kFirstHand = 0;
inline constexpr int kLastHand = kPlayers - 1;
constexpr int HandPile(int player)
{
    return kFirstHand + player;
}

// Attacking cards in the order they were laid.
inline constexpr int AttackRow = 6;
// Covering cards: slot i covers AttackRow slot i, so this row never holds more cards than AttackRow.
inline constexpr int CoverRow = 7;
// Undealt cards. Slot 0 is the bottom card lying face up (the trump card); the top card, drawn
// next, is the last occupied slot.
inline constexpr int Talon = 8;
// Reserve cards, three slots per player: player p's k-th card lies in slot p * 3 + k.
inline constexpr int Stash = 9;
inline constexpr int kStashSlotsPerPlayer = 3;
// Its slot marks flag the covers the user challenged (Believe) or the cards he picked for the
// exchange (Pokerfool).
inline constexpr int ChallengeMarks = 10;
// Discarded attacking and covering cards.
inline constexpr int BeatenAttack = 11;
inline constexpr int BeatenCover = 12;
// Copies of the cards a cheating computer swapped into its hand during the deal.
inline constexpr int CheatLog = 13;
// Passing cards kept in its first kPassingSlots slots; a restored game never brings them back.
inline constexpr int PassingCards = 14;
inline constexpr int kPassingSlots = 5;
// Temporary pile for exchanging two hands.
inline constexpr int SwapBuffer = 15;
// The reserve of the second deck in Big Durak.
inline constexpr int SecondDeck = 16;
// Cards player 1 took from the table in a two-player game: the user has seen them, so the
// professional never swaps one of them away. A pile of its own, so that a saved game keeps them.
inline constexpr int KnownCards = 17;

constexpr int StashSlot(int player, int k)
{
    return player * kStashSlotsPerPlayer + k;
}

// The talon's top card is played in Armenian Durak by this slot value instead of a hand slot.
inline constexpr int kTalonTopSlot = 1000;

}  // namespace karvolint::durak
