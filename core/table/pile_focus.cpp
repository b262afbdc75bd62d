/*
 * Keeps the keyboard focus and the picked run in three GameTable entries, each stored one above
 * its value, so a zeroed entry reads back as -1. MoveFocus reads only slot 0 of each pile's PileX
 * and PileY. AlongRow looks only among piles at exactly the focused pile's height. AcrossRows
 * first chooses a target height, then the pile nearest in x at that height.
 */
#include "core/table/pile_focus.h"

#include <cstdlib>
#include <limits>

namespace karvolint {

namespace {

int Entry(const GameState& state, int entry)
{
    return state.GameTable[static_cast<std::size_t>(entry)] - 1;
}

void SetEntry(GameState& state, int entry, int value)
{
    state.GameTable[static_cast<std::size_t>(entry)] = value + 1;
}

bool InSet(std::uint32_t piles, int pile)
{
    // Any pile outside 0..kPiles-1, such as a focus that was never set, counts as not in the set.
    return pile >= 0 && pile < kPiles && (piles >> pile & 1u) != 0;
}

int X(const GameState& state, int pile)
{
    return state.PileX[static_cast<std::size_t>(pile)][0];
}

int Y(const GameState& state, int pile)
{
    return state.PileY[static_cast<std::size_t>(pile)][0];
}

// Along the focused pile's row: the nearest pile in the direction, else the farthest the other way.
int AlongRow(const GameState& state, std::uint32_t piles, int from, int direction)
{
    int best = kNoSlot;
    int bestDistance = std::numeric_limits<int>::max();
    int wrap = kNoSlot;
    int wrapDistance = -1;
    // dx is signed by the direction, so a positive value means the pile lies ahead. With piles at
    // x 10, 100 and 200, focus at 200 and a step right, nothing lies ahead, so the pile at 10,
    // farthest behind, is the wrap target. A pile at the same x gives dx 0 and is never chosen,
    // and the strict comparisons let the lowest pile win ties.
    for (int pile = 0; pile < kPiles; ++pile) {
        if (!InSet(piles, pile) || pile == from || Y(state, pile) != Y(state, from))
            continue;
        const int dx = (X(state, pile) - X(state, from)) * direction;
        if (dx > 0 && dx < bestDistance) {
            best = pile;
            bestDistance = dx;
        }
        if (dx < 0 && -dx > wrapDistance) {
            wrap = pile;
            wrapDistance = -dx;
        }
    }
    // A pile alone in its row keeps the focus.
    return best != kNoSlot ? best : (wrap != kNoSlot ? wrap : from);
}

// The nearest row above or below (the farthest the other way when there is none), and in it the
// pile that lies nearest the focused one from side to side.
int AcrossRows(const GameState& state, std::uint32_t piles, int from, int direction)
{
    int rowY = kNoSlot;
    int rowDistance = std::numeric_limits<int>::max();
    int wrapY = kNoSlot;
    int wrapDistance = 0;
    // First pass: only heights are chosen here, the nearest one ahead and the farthest one behind.
    // The focused pile itself gives dy 0 and counts for neither.
    for (int pile = 0; pile < kPiles; ++pile) {
        if (!InSet(piles, pile))
            continue;
        const int dy = (Y(state, pile) - Y(state, from)) * direction;
        if (dy > 0 && dy < rowDistance) {
            rowY = Y(state, pile);
            rowDistance = dy;
        }
        if (dy < 0 && -dy > wrapDistance) {
            wrapY = Y(state, pile);
            wrapDistance = -dy;
        }
    }
    const int y = rowY != kNoSlot ? rowY : wrapY;
    // No other height exists in the set, so the focus stays where it is.
    if (y == kNoSlot)
        return from;
    int best = from;
    int bestDistance = std::numeric_limits<int>::max();
    // Second pass: in the chosen row the smallest horizontal distance wins, and the lowest pile
    // wins ties.
    for (int pile = 0; pile < kPiles; ++pile) {
        if (!InSet(piles, pile) || Y(state, pile) != y)
            continue;
        const int dx = std::abs(X(state, pile) - X(state, from));
        if (dx < bestDistance) {
            best = pile;
            bestDistance = dx;
        }
    }
    return best;
}

}  // namespace

int FocusPile(const GameState& state)
{
    return Entry(state, kFocusPileEntry);
}

void SetFocusPile(GameState& state, int pile)
{
    SetEntry(state, kFocusPileEntry, pile);
}

int PickedPile(const GameState& state)
{
    return Entry(state, kPickedPileEntry);
}

int PickedSlot(const GameState& state)
{
    return Entry(state, kPickedSlotEntry);
}

void SetPick(GameState& state, int pile, int slot)
{
    SetEntry(state, kPickedPileEntry, pile);
    SetEntry(state, kPickedSlotEntry, slot);
}

void ClearPick(GameState& state)
{
    SetPick(state, kNoSlot, kNoSlot);
}

void ClearFocus(GameState& state)
{
    ClearPick(state);
    SetFocusPile(state, kNoSlot);
}

void MoveFocus(GameState& state, std::uint32_t piles, FocusStep step)
{
    const int from = FocusPile(state);
    // Without a valid focus the step is ignored and the lowest pile of the set is taken. An empty
    // set leaves the focus as it was.
    if (!InSet(piles, from)) {
        for (int pile = 0; pile < kPiles; ++pile) {
            if (InSet(piles, pile)) {
                SetFocusPile(state, pile);
                return;
            }
        }
        return;
    }
    int to = from;
    switch (step) {
        case FocusStep::Left:
            to = AlongRow(state, piles, from, -1);
            break;
        case FocusStep::Right:
            to = AlongRow(state, piles, from, 1);
            break;
        case FocusStep::Up:
            to = AcrossRows(state, piles, from, -1);
            break;
        case FocusStep::Down:
            to = AcrossRows(state, piles, from, 1);
            break;
    }
    SetFocusPile(state, to);
}

}  // namespace karvolint
