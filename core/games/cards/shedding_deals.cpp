// The deals of the two-handed shedding and war games: Eights, Donkey, Nine, Ochko, Domino, Loto,
// "31", Drunkard and Pass.

#include <algorithm>

#include "core/games/cards/deals.h"
#include "core/games/cards/pile_roles.h"
#include "core/games/cards/thirty_one/rules.h"
#include "core/games/catalogue.h"
#include "core/table/sort.h"

namespace karvolint::cards {

namespace {

constexpr int kSmallDeck = 36;
constexpr int kHalfSmallDeck = 18;
constexpr int kComputer = 1;

// Nine: the holder of the nine of diamonds moves first.
constexpr CardSlot kNineOfDiamonds = {kSuitDiamonds, kRankNine, 1};
// Ochko: two cards each.
constexpr int kOchkoHand = 2;
// Domino: seven cards each, the rest to the stock but one that opens the chain.
constexpr int kDominoHand = 7;
constexpr int kDominoStock = 37;
constexpr int kDominoStart = 9;
constexpr int kDominoChain = 11;
// Loto: twelve cards to each player and to the caller's row, and a second deck to draw from.
constexpr int kLotoRow = 12;
constexpr int kLotoCaller = 11;
constexpr int kLotoDrawPile = 10;

int Rank(const GameState& state, int pile, int slot)
{
    return SlotRank(state, pile, slot);
}

// Deals two hands of 18 from the 36-card deck.
void DealTwoHalves(GameState& state)
{
    CutToSize(state, kSmallDeck);
    PileCountOf(state, kUserHand) = DealRun(state, kUserHand, 0, kHalfSmallDeck);
    PileCountOf(state, kComputerHand) = DealRun(state, kComputerHand, 0, kHalfSmallDeck);
}

}  // namespace

int OchkoDeckInUse(const Settings& settings)
{
    constexpr int kSmallest = 20;
    constexpr int kStep = 4;
    const int clamped = std::clamp<int>(settings.OchkoDeckSize, kSmallest, kDeckSize);
    return clamped - (clamped - kSmallest) % kStep;
}

void DealDonkey(GameState& state, DealContext& context)
{
    const SortOptions sort = SortOptionsFrom(context.settings);
    state.ExtraPlayers = 0;
    CutToSize(state, kSmallDeck);
    // Each hand is sorted as soon as it is dealt.
    DealRun(state, kUserHand, 0, kHalfSmallDeck);
    SortHand(state, kUserHand, sort);
    DealRun(state, kComputerHand, 0, kHalfSmallDeck);
    SortHand(state, kComputerHand, sort);
}

void DealEights(GameState& state, DealContext& context)
{
    DealDonkey(state, context);
    // The player whose first card ranks higher starts.
    state.TurnPlayer = Rank(state, kUserHand, 0) < Rank(state, kComputerHand, 0) ? kComputer : kUser;
}

void DealNine(GameState& state, DealContext& context)
{
    const SortOptions sort = SortOptionsFrom(context.settings);
    state.ExtraPlayers = 0;
    DealTwoHalves(state);
    SortHand(state, kUserHand, sort);
    SortHand(state, kComputerHand, sort);
    state.TurnPlayer = kUser;
    for (int slot = 0; slot < kSlots; ++slot) {
        const CardSlot& card = PileSlot(state, kComputerHand, slot);
        if (card.present && SameCard(card, kNineOfDiamonds))
            state.TurnPlayer = kComputer;
    }
    ++state.DealNumber;
}

void DealOchko(GameState& state, DealContext& context)
{
    const int deck = OchkoDeckInUse(context.settings);
    state.ExtraPlayers = 0;
    CutToSize(state, deck);
    DealRun(state, kUserHand, 0, kOchkoHand);
    DealRun(state, kComputerHand, 0, kOchkoHand);
    DealRun(state, kTalon, 0, deck - 2 * kOchkoHand);
    state.PlayerScore[kUser] = 0;
    state.PlayerScore[kComputer] = 0;
    SortHands(state, SortOptionsFrom(context.settings));
}

void DealDomino(GameState& state, DealContext& context)
{
    state.ExtraPlayers = 0;
    DealRun(state, kUserHand, 0, kDominoHand);
    DealRun(state, kComputerHand, 0, kDominoHand);
    DealRun(state, kTalon, 0, kDominoStock);
    DealRun(state, kDominoStart, 0, 1);
    // The opening card also starts the chain, so it lies twice on the table.
    PileSlot(state, kDominoChain, 0) = PileSlot(state, kDominoStart, 0);
    SortHands(state, SortOptionsFrom(context.settings));
    state.TurnPlayer = context.rng.Below(2);
}

void DealLoto(GameState& state, DealContext& context)
{
    state.ExtraPlayers = 0;
    CutToSize(state, kSmallDeck);
    DealRun(state, kUserHand, 0, kLotoRow);
    DealRun(state, kComputerHand, 0, kLotoRow);
    DealRun(state, kLotoCaller, 0, kLotoRow);
    ShuffleWithSettings(state, context);
    CutToSize(state, kSmallDeck);
    DealRun(state, kLotoDrawPile, 0, kSmallDeck);
}

void DealThirtyOne(GameState& state, DealContext&)
{
    state.ExtraPlayers = 0;
    PileCountOf(state, thirty_one::kPutAside) = DealRun(state, thirty_one::kPutAside, 0, kDeckSize);
    thirty_one::ArrangeRow(state);
    // The user takes the first card unless the end of the last deal gave it to the computer.
    if (state.TurnPlayer != kComputer)
        state.TurnPlayer = kUser;
}

void DealDrunkard(GameState& state, DealContext&)
{
    state.ExtraPlayers = 0;
    DealTwoHalves(state);
    const int last = kHalfSmallDeck - 1;
    state.TurnPlayer = Rank(state, kUserHand, last) < Rank(state, kComputerHand, last) ? kComputer : kUser;
}

}  // namespace karvolint::cards
