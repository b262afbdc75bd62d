#include "core/table/hand_flight.h"

#include <algorithm>

namespace karvolint {

FlightPoint PilePoint(const GameState& state, int pile, int slot)
{
    const auto p = static_cast<std::size_t>(pile);
    const auto s = static_cast<std::size_t>(std::clamp(slot, 0, kSlots - 1));
    return {state.PileX[p][s], state.PileY[p][s]};
}

FlightPoint HandPoint(const GameState& state, const TableLayout* layout, int pile, bool userRow, int slot)
{
    if (layout == nullptr)
        return PilePoint(state, pile, slot);
    const HandSpreadEntry& spread = state.HandSpread[static_cast<std::size_t>(
        std::clamp(state.PileCount[static_cast<std::size_t>(pile)], 0, kSlots))];
    return {spread.start + slot * spread.step, userRow ? layout->userRowY : layout->computerRowY};
}

void FlyCard(Stage& stage, const Settings& settings, const HandFlight& flight)
{
    FlightCue cue;
    cue.image = flight.image;
    cue.fromX = flight.from.x;
    cue.fromY = flight.from.y;
    cue.toX = flight.to.x;
    cue.toY = flight.to.y;
    cue.speed = settings.AnimationSpeed;
    cue.fromPile = flight.fromPile;
    cue.fromSlot = flight.fromSlot;
    AnimateCard(stage, CardMove{cue, flight.effect, settings.Animation != 0});
}

}  // namespace karvolint
