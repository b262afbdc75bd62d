/*
 * Finds where a card of a two-handed table stands and hands its flight to the stage: pile slots at
 * their laid-out places, hand slots along the user's or computer's row by the spread for the
 * hand's size. FlyIntoHand combines these to fly a card to the end of a hand.
 */
#include "core/table/hand_flight.h"

#include <algorithm>

#include "core/sound/effects.h"

namespace karvolint {

FlightPoint PilePoint(const GameState& state, int pile, int slot)
{
    const auto p = static_cast<std::size_t>(pile);
    // The slot is clamped to 0..kSlots-1, so a slot past the end (say 60) reads the last place
    // instead of going out of range.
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

void FlyIntoHand(Stage& stage, const Settings& settings, GameState& state, const TableLayout* layout,
                 int pile, int from, int hand, bool userRow)
{
    const int image =
        userRow ? SlotImageIndex(state, pile, from, settings.DeckStyle) : BackImageInUse(settings);
    const int slot = PileCountOf(state, hand);
    // The count is raised for a moment so the target comes from the spread of the hand as it will
    // be with the new card, then put back; the card itself is not added here.
    ++PileCountOf(state, hand);
    const FlightPoint to = HandPoint(state, layout, hand, userRow, slot);
    --PileCountOf(state, hand);
    FlyCard(stage, settings, {image, pile, from, PilePoint(state, pile, from), to, kNoSound});
}

}  // namespace karvolint
