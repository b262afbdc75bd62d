#pragma once
// Where a card of a two-handed table lies when it flies, and the flight itself: a hand's cards as the
// window spreads them along the user's or the computer's row, every other pile at its laid-out
// places. The engines of the games played from two hands share this.

#include "core/persist/settings.h"
#include "core/table/layout.h"
#include "core/table/stage.h"
#include "core/table/state.h"

namespace karvolint {

struct FlightPoint {
    int x = 0;
    int y = 0;
};

// Slot `slot` of pile `pile` at its laid-out place (the slot is held within the pile).
FlightPoint PilePoint(const GameState& state, int pile, int slot);

// Slot `slot` of the hand `pile`, lying on the user's row or on the computer's row as the window
// spreads a hand of its size; at the pile's laid-out places when there is no window layout.
FlightPoint HandPoint(const GameState& state, const TableLayout* layout, int pile, bool userRow, int slot);

// One card's flight: the picture, the place it leaves (for the window to leave empty while it flies),
// where it goes, and the sound as it starts (kNoSound for none).
struct HandFlight {
    int image = 0;
    int fromPile = kNoSlot;
    int fromSlot = kNoSlot;
    FlightPoint from;
    FlightPoint to;
    int effect = -1;
};

// The flight at the settings' speed, or only its sound when card movement is off.
void FlyCard(Stage& stage, const Settings& settings, const HandFlight& flight);

// Slot `from` of pile `pile` flies to the end of hand `hand`, into the spread the hand takes with it:
// face up to the user's row, as a back to the computer's. No sound goes with it.
void FlyIntoHand(Stage& stage, const Settings& settings, GameState& state, const TableLayout* layout,
                 int pile, int from, int hand, bool userRow);

}  // namespace karvolint
