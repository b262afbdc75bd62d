/*
 * Holds the Donkey rules over GameState. A rank count per hand decides which slots belong to
 * complete fours, and those marks gate every pass. Two moves carry a card through the single table
 * place. JudgeDonkey counts marked cards. CheckDonkeyPosition verifies the card census, the hand
 * sizes implied by a card on the table, and that every mark agrees with the rank count.
 */
#include "core/games/cards/donkey/donkey_rules.h"

#include <algorithm>
#include <array>

#include "core/games/cards/small/two_seat_engine.h"
#include "core/persist/statistics.h"

namespace karvolint::cards::donkey {

namespace {

int Count(const GameState& state, int pile)
{
    // Clamped to 0..kSlots so that every loop over a pile stays within its slot arrays, whatever
    // count is stored.
    return std::clamp(state.PileCount[static_cast<std::size_t>(pile)], 0, kSlots);
}

std::array<int, kRanks> RanksHeld(const GameState& state, int pile)
{
    // One counter per rank; empty slots below the count are skipped.
    std::array<int, kRanks> held{};
    for (int slot = 0; slot < Count(state, pile); ++slot) {
        if (SlotPresent(state, pile, slot))
            ++held[static_cast<std::size_t>(SlotRank(state, pile, slot))];
    }
    return held;
}

// Slot `slot` of the hand `pile` belongs to a complete four.
bool OfAFour(const GameState& state, const std::array<int, kRanks>& held, int pile, int slot)
{
    // True when all kSuits cards of the slot's rank are in this hand.
    return SlotPresent(state, pile, slot) &&
           held[static_cast<std::size_t>(SlotRank(state, pile, slot))] == kSuits;
}

void CloseUp(GameState& state, int pile, int slot)
{
    const int held = Count(state, pile);
    // Adjacent swaps carry the removed card to the last held place while the others keep their
    // order. With 5 cards and slot 1, the card passes places 2, 3 and 4, and the count drops to 4.
    for (int i = slot; i + 1 < held; ++i)
        SwapWithinPile(state, pile, i, i + 1);
    PileCountOf(state, pile) = held - 1;
}

}  // namespace

int MarkedCards(const GameState& state, int pile)
{
    const std::array<int, kRanks> held = RanksHeld(state, pile);
    int marked = 0;
    // Every card of a complete four counts, so four complete fours give kWinningMarks, 16.
    for (int slot = 0; slot < Count(state, pile); ++slot)
        marked += OfAFour(state, held, pile, slot) ? 1 : 0;
    return marked;
}

void SortAndMark(GameState& state, const SortOptions& sort)
{
    for (const int pile : {kUserHand, kComputerHand}) {
        // Sorting comes first so that the marks land on the slots the cards finally occupy.
        SortHand(state, pile, sort);
        const std::array<int, kRanks> held = RanksHeld(state, pile);
        auto& marks = state.SlotMark[static_cast<std::size_t>(pile)];
        // Cleared across the whole slot array, so places beyond the count never keep an old mark.
        marks.fill(0);
        for (int slot = 0; slot < Count(state, pile); ++slot)
            marks[static_cast<std::size_t>(slot)] = OfAFour(state, held, pile, slot) ? 1 : 0;
    }
}

bool MayPass(const GameState& state, int seat, int slot)
{
    const int hand = HandOf(seat);
    return state.TurnPlayer == seat && slot >= 0 && slot < Count(state, hand) &&
           SlotPresent(state, hand, slot) &&
           state.SlotMark[static_cast<std::size_t>(hand)][static_cast<std::size_t>(slot)] == 0;
}

void LayOnTable(GameState& state, int seat, int slot)
{
    const int hand = HandOf(seat);
    // The table place is taken as empty: the card goes to its slot 0 and its count is set to 1.
    MoveCard(state, kTablePile, 0, hand, slot);
    PileCountOf(state, kTablePile) = 1;
    state.SlotMark[static_cast<std::size_t>(hand)][static_cast<std::size_t>(slot)] = 0;
    CloseUp(state, hand, slot);
}

void GiveAndTake(GameState& state, int seat, int slot)
{
    const int hand = HandOf(seat);
    const int other = HandOf(kOtherSeat - seat);
    // The given card goes to the end of the other hand first, which frees `slot` for the table
    // card that follows. The giver's count stays the same and the other hand grows by one.
    MoveCard(state, other, Count(state, other), hand, slot);
    ++PileCountOf(state, other);
    MoveCard(state, hand, slot, kTablePile, 0);
    PileCountOf(state, kTablePile) = 0;
}

DonkeyJudgement JudgeDonkey(const GameState& state)
{
    // The user is looked at first, so if both hands reach kWinningMarks the user wins.
    if (MarkedCards(state, kUserHand) >= kWinningMarks)
        return {true, kResultWon};
    if (MarkedCards(state, kComputerHand) >= kWinningMarks)
        return {true, kResultLost};
    return {};
}

std::string CheckDonkeyPosition(const GameState& state)
{
    if (state.TurnPlayer != kUser && state.TurnPlayer != kOtherSeat)
        return "TurnPlayer " + std::to_string(state.TurnPlayer) + " is no seat of Donkey";
    std::string problem = CheckCardCensus(state, {{kUserHand}, {kComputerHand}, {kTablePile}}, kDealtCards);
    if (!problem.empty())
        return problem;
    const int table = Count(state, kTablePile);
    // The player who laid the table card is one card short until it is answered.
    const int layer = table == 0 ? kNoSlot : kOtherSeat - state.TurnPlayer;
    for (const int seat : {kUser, kOtherSeat}) {
        const int hand = HandOf(seat);
        // With a card on the table and the user to move, the computer's hand must hold 17 cards
        // and the user's 18. With the table empty, both hands hold 18.
        if (Count(state, hand) != kHandPlaces - (seat == layer ? 1 : 0))
            return "hand " + std::to_string(hand) + " holds " + std::to_string(Count(state, hand)) + " cards";
        const std::array<int, kRanks> held = RanksHeld(state, hand);
        for (int slot = 0; slot < kSlots; ++slot) {
            const bool marked =
                state.SlotMark[static_cast<std::size_t>(hand)][static_cast<std::size_t>(slot)] != 0;
            // All kSlots places are checked, so a mark beyond the count is as wrong as a missing
            // one.
            if (marked != (slot < Count(state, hand) && OfAFour(state, held, hand, slot)))
                return "hand " + std::to_string(hand) + " slot " + std::to_string(slot) +
                       " is marked wrongly";
        }
    }
    // An empty string means every check passed.
    return {};
}

}  // namespace karvolint::cards::donkey
