/*
 * Describes an Action as a short English phrase such as "click" plus a card name, "press" or
 * "order suit 2". Cards are named through CardAt, which falls back to a pile and slot description
 * instead of reading an invalid or empty slot.
 */
#include "core/games/engine.h"

#include "core/table/card_names.h"

namespace karvolint {

namespace {

std::string CardAt(const GameState& state, int pile, int slot)
{
    // Any index outside the pile arrays, or an empty slot, yields text such as "slot 3 of pile 7"
    // instead of a card name.
    if (pile < 0 || pile >= kPiles || slot < 0 || slot >= kSlots || !SlotPresent(state, pile, slot))
        return "slot " + std::to_string(slot) + " of pile " + std::to_string(pile);
    return CardName(PileSlot(state, pile, slot));
}

}  // namespace

std::string DescribeAction(const GameState& state, const Action& action)
{
    switch (action.kind) {
        case ActionKind::PlayCard: {
            const char* touch = action.touch == CardTouch::RightClick   ? "right-click "
                                : action.touch == CardTouch::ShiftClick ? "shift-click "
                                                                        : "click ";
            // For a played card, a slot outside 0..kSlots-1 stands for a click on the talon.
            if (action.slot < 0 || action.slot >= kSlots)
                return std::string(touch) + "the talon";
            return touch + CardAt(state, action.pile, action.slot);
        }
        case ActionKind::PressButton:
            return "press";
        case ActionKind::ClickTable:
            return "click table " + CardAt(state, action.pile, action.slot);
        case ActionKind::DropDown:
            // Only the Choose item reads "choose"; every other value reads "change".
            return action.value == static_cast<int>(DropDownItem::Choose) ? "choose" : "change";
        case ActionKind::ChooseSuit:
            return "order suit " + std::to_string(action.value);
        case ActionKind::Drag:
            return "drag " + CardAt(state, action.pile, action.slot) + " to pile " +
                   std::to_string(action.value);
        case ActionKind::DoubleClick:
            return "double-click " + CardAt(state, action.pile, action.slot);
        case ActionKind::PanelButton:
            return "panel button " + std::to_string(action.value);
    }
    // This is reached only for a kind value outside the listed cases.
    return "nothing";
}

}  // namespace karvolint
