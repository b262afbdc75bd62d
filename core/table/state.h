#pragma once
// The game state record: every pile of cards, their counts and marks, the players, trumps, scores
// and flags of the game on the table. Plain data under the documented field names; the deals and
// the rules that change it live elsewhere.

#include <array>
#include <cstdint>

#include "core/table/cards.h"

namespace karvolint {

inline constexpr int kPiles = 22;
// The user (player 0) and up to five computer players.
inline constexpr int kPlayers = 6;
inline constexpr int kUser = 0;
inline constexpr int kAuxCounters = 4;
inline constexpr int kScoreSheetRows = 200;
inline constexpr int kScoreSheetColumns = 6;
inline constexpr int kGameTableSize = 144;
// A row spread for every card count from 0 to 52.
inline constexpr int kHandSpreads = kSlots + 1;
// TurnPlayer before the game has decided who moves first.
inline constexpr int kTurnUndecided = 6;
// A selected pile or slot, or a joker slot, when there is none.
inline constexpr int kNoSlot = -1;
// The hands whose joker Poker remembers: the user's and the computer's.
inline constexpr int kJokerHands = 2;
inline constexpr int kDealResultRows = 18;
inline constexpr int kDealResultGroups = 2;
inline constexpr int kDealResultColumns = 4;
inline constexpr int kMoveCounters = 2;

using Pile = std::array<CardSlot, kSlots>;
using PileMarks = std::array<std::uint8_t, kSlots>;

// Where a row of n cards starts and how far apart its cards lie, in pixels.
struct HandSpreadEntry {
    int start = 0;
    int step = 0;

    bool operator==(const HandSpreadEntry&) const = default;
};

struct GameState {
    int GameId = 0;
    int GameVariant = 0;
    // Players at the table minus two, 0..4.
    int ExtraPlayers = 0;
    // Whose move it is (in Durak, the attacker); kTurnUndecided until the game decides.
    int TurnPlayer = 0;
    int Defender = 0;
    // Each player's trump suit, kNoTrump for none; normally all six are equal.
    std::array<int, kPlayers> PlayerTrump = {kNoTrump, kNoTrump, kNoTrump, kNoTrump, kNoTrump, kNoTrump};

    karvolint::Deck Deck;
    // Pile p, slot i: 22 piles of 52 slots each, whatever the game.
    std::array<Pile, kPiles> Piles{};
    std::array<int, kPiles> PileCount{};
    // One flag per slot whose meaning each game sets (a card face down, picked out, turned up).
    std::array<PileMarks, kPiles> SlotMark{};

    // Pixel position of every slot and the row spreads, filled by the layout.
    std::array<std::array<int, kSlots>, kPiles> PileX{};
    std::array<std::array<int, kSlots>, kPiles> PileY{};
    std::array<HandSpreadEntry, kHandSpreads> HandSpread{};

    // Running score of a multi-deal game per player (money in Poker, sub-game number in King).
    std::array<int, kPlayers> PlayerScore{};
    // Per-player counters that some engines keep within a deal.
    std::array<int, kAuxCounters> AuxCounter{};
    // The score grid of the multi-deal games.
    std::array<std::array<int, kScoreSheetColumns>, kScoreSheetRows> ScoreSheet{};
    // Scratch table of the game engines, cleared at each deal except where a game keeps it.
    std::array<int, kGameTableSize> GameTable{};

    // Number of the deal within a multi-deal game, 1 at its start.
    int DealNumber = 0;
    // Cards the current deal put in play, for the card-tracking window.
    int CardsInPlayCount = 0;
    // The time of day, as a fraction of a day, at which the program started.
    double GameStartTime = 0.0;
    // The card picked up in a patience, kNoSlot when none is.
    int SelectedPile = kNoSlot;
    int SelectedSlot = kNoSlot;
    // The slot of the Poker joker in the user's and the computer's hand, kNoSlot without one.
    std::array<int, kJokerHands> JokerSlot = {kNoSlot, kNoSlot};

    bool GameOnTable = false;
    // Set by the settings and players dialogs when their changes need a fresh deal.
    bool NewDealNeeded = false;
    bool RestartAvailable = false;
    bool UndoAvailable = false;
    bool SaveAvailable = false;
    bool VictoryAnimation = false;
    // The card sharp's deck arrangement of Durak is under way.
    bool SharperArrangement = false;

    // Durak: 0 during the first bout of a deal, 1 once that bout has ended.
    int FirstBoutDone = 0;
    // Durak: 1 when the last result fixed the first attacker of the next deal.
    int KeepLeader = 0;
    // Believe and Pokerfool: -1 idle, 1 the bluffing or choosing is on, -10 the exchange is done. Saved
    // games store it as the byte the old program called GameState, a name this record cannot carry.
    int ChoiceState = -1;

    // ---- Engine phase and captions, kept so that a saved game resumes where it stood ----
    // Outcome code of the last step of the current game (in Durak: of the last defence).
    int BoutResult = 0;
    // 1 after the user laid cards without an answer yet (Durak).
    int LayPending = 0;
    int ShiftMode = 0;
    // The user's hand slot under the pointer, kNoSlot for none.
    int KeySlot = kNoSlot;
    // The comment of the status label and the caption of the action button, as the engine last set them.
    int StatusCode = 0;
    int ButtonCode = 0;
    int AuxState1 = 0;
    int AuxState2 = 0;
    // Per-deal result bytes of the multi-deal games: 18 rows of two groups of four. Poker keeps the
    // state of its six action buttons in some of them.
    std::array<std::array<std::array<std::int8_t, kDealResultColumns>, kDealResultGroups>, kDealResultRows>
        DealResults{};

    // ---- Per-deal bookkeeping that NewDeal resets ----
    // 1 while the deal is played without the card-tracking window, so that its result counts clean.
    int CleanGame = 0;
    // The panel message of the game's control panel, kNoSlot for none.
    int PanelMessage = kNoSlot;
    // The two move counters of the engines (moves of the user and of the computers).
    std::array<int, kMoveCounters> MoveCounter{};

    bool operator==(const GameState&) const = default;
};

// Slot `slot` of pile `pile`. Callers keep both in range: every pile has exactly kSlots slots.
inline CardSlot& PileSlot(GameState& state, int pile, int slot)
{
    return state.Piles[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
}
inline const CardSlot& PileSlot(const GameState& state, int pile, int slot)
{
    return state.Piles[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
}
inline std::uint8_t& SlotMarkAt(GameState& state, int pile, int slot)
{
    return state.SlotMark[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
}
inline std::uint8_t SlotMarkAt(const GameState& state, int pile, int slot)
{
    return state.SlotMark[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
}
inline int& PileCountOf(GameState& state, int pile)
{
    return state.PileCount[static_cast<std::size_t>(pile)];
}

inline int SlotSuit(const GameState& state, int pile, int slot)
{
    return PileSlot(state, pile, slot).suit;
}
inline int SlotRank(const GameState& state, int pile, int slot)
{
    return PileSlot(state, pile, slot).rank;
}
inline bool SlotPresent(const GameState& state, int pile, int slot)
{
    return PileSlot(state, pile, slot).present != 0;
}
inline int SlotCardCode(const GameState& state, int pile, int slot)
{
    return CardCode(PileSlot(state, pile, slot));
}
inline int SlotImageIndex(const GameState& state, int pile, int slot, int deckStyle)
{
    return CardImageIndex(PileSlot(state, pile, slot), deckStyle);
}

// The number of occupied slots of one pile.
int CountPresent(const Pile& pile);

// Sets every PileCount to the number of occupied slots of its pile.
void RecountPiles(GameState& state);

}  // namespace karvolint
