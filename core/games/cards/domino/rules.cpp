/*
 * Answers the legality and end questions of a Domino deal from the GameState alone. The turn's
 * draw flag lives in BoutResult, and MayLay compares one hand card with the line's last card. The
 * draw, pass, computer-choice and end checks all come down to scanning the hand with MayLay.
 */
#include "core/games/cards/domino/rules.h"

#include "core/persist/statistics.h"

namespace karvolint::cards::domino {

bool DrewThisTurn(const GameState& state)
{
    return state.BoutResult != 0;
}

void SetDrewThisTurn(GameState& state, bool drew)
{
    state.BoutResult = drew ? 1 : 0;
}

bool RanksTouch(int a, int b)
{
    // Adding kRanks keeps the difference non-negative. So ranks 0 and kRanks - 1 give apart = 1
    // and touch, while equal ranks give 0 and do not.
    const int apart = (a - b + kRanks) % kRanks;
    return apart == 1 || apart == kRanks - 1;
}

bool MayLay(const GameState& state, int player, int slot)
{
    const int hand = HandOf(player);
    const int line = state.PileCount[kLine];
    // An empty line offers no card to match, and a line that already holds kSlots cards has no
    // place left.
    if (slot < 0 || slot >= state.PileCount[static_cast<std::size_t>(hand)] ||
        !SlotPresent(state, hand, slot) || line <= 0 || line >= kSlots)
        return false;
    return RanksTouch(SlotRank(state, hand, slot), SlotRank(state, kLine, line - 1));
}

bool HoldsPlayable(const GameState& state, int player)
{
    return ComputerCardSlot(state, player) != kNoSlot;
}

bool MayDraw(const GameState& state, int player)
{
    return !HoldsPlayable(state, player) && !DrewThisTurn(state) && state.PileCount[kTalon] > 0 &&
           state.PileCount[static_cast<std::size_t>(HandOf(player))] < kSlots;
}

bool MayPass(const GameState& state, int player)
{
    return !HoldsPlayable(state, player) && (DrewThisTurn(state) || state.PileCount[kTalon] == 0);
}

int ComputerCardSlot(const GameState& state, int player)
{
    // The hand is scanned from slot 0, so the lowest-numbered slot that fits is the answer.
    for (int slot = 0; slot < state.PileCount[static_cast<std::size_t>(HandOf(player))]; ++slot) {
        if (MayLay(state, player, slot))
            return slot;
    }
    return kNoSlot;
}

DominoJudgement JudgeDomino(const GameState& state)
{
    if (state.PileCount[kUserHand] == 0)
        return {true, kResultWon};
    if (state.PileCount[kComputerHand] == 0)
        return {true, kResultLost};
    // A draw needs both hands stuck with nothing left to draw; a stuck player facing a non-empty
    // talon can still draw.
    if (state.PileCount[kTalon] == 0 && !HoldsPlayable(state, kUser) && !HoldsPlayable(state, kComputer))
        return {true, kResultDrawn};
    return {};
}

}  // namespace karvolint::cards::domino
