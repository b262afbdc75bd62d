#pragma once
// The pieces the families find the card under the pointer with: what a hit test answers, and the
// shared tests of a hand row, of cards at their places and of patience columns.

#include <algorithm>

#include "core/table/layout.h"
#include "core/table/pointer.h"

namespace karvolint {

// What one hit test found, before the pointer layer records it.
struct Hit {
    // The hand slot, the pile or the slot as the game counts it, kTalonClick, or kNoHit.
    int result = kNoHit;
    // The user's hand slot under the pointer (KeySlot), kNoSlot for none.
    int hovered = kNoSlot;
    // The pile and slot selected, kNoSlot for none.
    int pile = kNoSlot;
    int slot = kNoSlot;
    Cursor cursor = Cursor::Arrow;
    PixelRect rect;
};

inline constexpr int kUserHandPile = 0;

inline int PileCountAt(const GameState& state, int pile)
{
    return std::clamp(state.PileCount[static_cast<std::size_t>(pile)], 0, kSlots);
}
inline int PlaceX(const GameState& state, int pile, int slot)
{
    return state.PileX[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
}
inline int PlaceY(const GameState& state, int pile, int slot)
{
    return state.PileY[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
}
inline PixelRect CardRect(int x, int y)
{
    return {x, y, kCardWidth, kCardHeight};
}
// The highest present slot of a pile, kNoSlot for an empty pile.
int TopSlot(const GameState& state, int pile);

inline Hit HandCard(int slot, PixelRect rect)
{
    return {slot, slot, kNoSlot, kNoSlot, Cursor::Hand, rect};
}
inline Hit PileCard(int result, int pile, int slot, PixelRect rect, Cursor cursor = Cursor::Hand)
{
    return {result, kNoSlot, pile, slot, cursor, rect};
}

// The user's row: card i spans its step (the whole card when the step is wider than a card, and
// for the last card), so that every card is hit where it can be seen. A marked card cannot be picked
// where `markedClosed` says the marks close cards.
Hit HitUserRow(const GameState& state, const TableLayout& layout, int x, int y, bool markedClosed = false);

// Every card at its drawn place, the card drawn last (on top) first. A card of the user's hand is a
// hovered hand slot; any other card selects its pile and slot.
Hit HitByPlaces(const GameState& state, const TableLayout& layout, const PointerFacts& facts, int x, int y);

// How far down each card of a patience column lies below the one beneath it: a small step below a
// closed card, a larger one below an open card.
struct ColumnStepsPx {
    int closed;
    int open;
};

// A column of a patience: an open card is hit on the band that the card above leaves visible, the
// last card on its whole height. The hit rectangle then reaches down to the bottom of the last card,
// so that the whole run can be dragged. A closed card can be hit only as the column's last card, to
// be turned.
Hit HitColumn(const GameState& state, int pile, int width, ColumnStepsPx steps, int x, int y);

// The height of a column's picture, from its place to the bottom of its last card; a card's height
// for an empty column.
int ColumnHeight(const GameState& state, int pile, ColumnStepsPx steps);

// Whether `rect` overlaps a card of the column where it is drawn (each `width` wide), or the
// column's empty place when it holds no card.
bool OverlapsColumn(const GameState& state, int pile, int width, ColumnStepsPx steps, const PixelRect& rect);

}  // namespace karvolint
