#pragma once
// How a card is stored everywhere in the program, the 52-card deck from which every deal is drawn,
// the shuffle and the cut, and the small helpers that move cards between the deck and the piles.
// The games never create cards of their own: every card on the table is a copy of a deck card.

#include <array>
#include <cstdint>

#include "core/table/rng.h"

namespace karvolint {

struct GameState;

inline constexpr int kSuits = 4;
inline constexpr int kRanks = 13;
inline constexpr int kDeckSize = kSuits * kRanks;
// Every pile has as many slots as the deck has cards, whatever the game.
inline constexpr int kSlots = kDeckSize;

// Suits in their stored order.
inline constexpr int kSuitClubs = 0;
inline constexpr int kSuitSpades = 1;
inline constexpr int kSuitDiamonds = 2;
inline constexpr int kSuitHearts = 3;
// The suit picture that stands for no trump.
inline constexpr int kNoTrumpPicture = 4;
// A player's trump when he has none.
inline constexpr int kNoTrump = -1;

// Ranks in their stored order, two to ace.
inline constexpr int kRankTwo = 0;
inline constexpr int kRankSix = 4;
inline constexpr int kRankSeven = 5;
inline constexpr int kRankNine = 7;
inline constexpr int kRankTen = 8;
inline constexpr int kRankJack = 9;
inline constexpr int kRankQueen = 10;
inline constexpr int kRankKing = 11;
inline constexpr int kRankAce = 12;

// Three bytes, in the deck, in every pile slot and in saved games. An empty slot keeps the suit and
// rank of the card that lay there last.
struct CardSlot {
    std::uint8_t suit = 0;
    std::uint8_t rank = 0;
    std::uint8_t present = 0;

    bool operator==(const CardSlot&) const = default;
};

// Same suit and rank, whatever the present flags say.
constexpr bool SameCard(CardSlot a, CardSlot b)
{
    return a.suit == b.suit && a.rank == b.rank;
}

// suit x 13 + rank: the two of clubs is 0, the ace of hearts 51.
constexpr int CardCode(int suit, int rank)
{
    return suit * kRanks + rank;
}
constexpr int CardCode(CardSlot card)
{
    return CardCode(card.suit, card.rank);
}
constexpr CardSlot CardFromCode(int code)
{
    return {static_cast<std::uint8_t>(code / kRanks), static_cast<std::uint8_t>(code % kRanks), 1};
}

// The card picture list: seven face designs of 52 cards, 21 backs, an empty place, seven jokers.
inline constexpr int kDeckStyles = 7;
inline constexpr int kFirstBackImageIndex = kDeckStyles * kDeckSize;
inline constexpr int kBackImages = 21;
inline constexpr int kEmptyPlaceImage = kFirstBackImageIndex + kBackImages;
inline constexpr int kFirstJokerImage = kEmptyPlaceImage + 1;
inline constexpr int kCardImages = kFirstJokerImage + kDeckStyles;
static_assert(kEmptyPlaceImage == 385 && kCardImages == 393);

// The face of a card in face design deckStyle (0..6).
constexpr int CardImageIndex(CardSlot card, int deckStyle)
{
    return CardCode(card) + kDeckSize * deckStyle;
}
constexpr int JokerImageIndex(int deckStyle)
{
    return kFirstJokerImage + deckStyle;
}

// The 52 deck slots. A new deck is in order (clubs two to ace, then spades, diamonds, hearts), all
// present. It is built once and every shuffle permutes it in place; it is never rebuilt, so two
// shuffles with the same seed do not give the same order.
struct Deck {
    std::array<CardSlot, kDeckSize> slots;

    Deck();
    bool operator==(const Deck&) const = default;
};

// ShuffleBlock as stored runs from 0 (one card at a time) to 3 (four cards at a time).
inline constexpr int kMaxShuffleBlock = 3;

// One step of the shuffle: exchanges the last `cards` cards (used as 1 to 4) of the deck with the
// `cards` cards that end at `position` (raised to cards - 1 when lower), pairing them from the end.
// Where the two blocks overlap, the exchanges done in that order rotate the overlap.
void ShuffleStep(Deck& deck, int position, int cards);

// Seeds the generator with `seed`, marks all 52 slots present and permutes them: `shufflePasses`
// passes of 52 steps, each exchanging the last shuffleBlock + 1 cards with as many cards ending at
// a random place. A block outside 0..3 is used as the nearest of them, passes below 1 as 1.
void ShuffleDeck(Deck& deck, Rng& rng, std::int64_t seed, int shuffleBlock, int shufflePasses);

// Clears the present flag of every slot whose rank is below lowestRank.
void CutDeck(Deck& deck, int lowestRank);

// The lowest rank kept in a deck of deckSize cards (20, 24, ..., 52): 4 (six) for 36 cards, 5 for
// 32, 7 for 24, 8 for 20, 0 for the full deck.
constexpr int CutLimitForDeckSize(int deckSize)
{
    return (kDeckSize - deckSize) / kSuits;
}

// Takes the first present slot: clears its flag and returns its card, present. With no present
// slot the deck is left alone and the card of slot 0 comes back with present 0.
CardSlot DrawCard(Deck& deck);

// Draws a card into a pile slot and marks it present. The pile's count is left to the caller (or
// to SortHand). With the deck empty the slot is left as it was and the answer is false.
bool DealCard(GameState& state, int pile, int slot);

// Copies the source card with its present flag to the destination and clears the source's flag;
// a move onto the same slot changes nothing. Slot marks stay where they are. A pile or slot outside
// the table (an append to a full pile, say) is refused: nothing is written and the answer is false.
bool MoveCard(GameState& state, int toPile, int toSlot, int fromPile, int fromSlot);

// Exchanges two slots, present flags included; slot marks stay where they are.
void SwapSlots(GameState& state, int pileA, int slotA, int pileB, int slotB);

// Exchanges two slots of one pile together with their slot marks, as sorting does.
void SwapWithinPile(GameState& state, int pile, int slotA, int slotB);

}  // namespace karvolint
