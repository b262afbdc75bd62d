/*
 * Sends the window's pointer and keyboard commands to the game on the table by looking up its
 * GameId in a range table of GameInput entry points. The table has one row, for the Durak engine
 * games 0 to 23. Its handlers turn a release or a key into a durak::TableClick or a button press
 * on the command's Durak flow, and do nothing when that flow is null. The pointer commands pass
 * the row, which may be null, on to PointerDown, PointerUp and DoubleClick; the keyboard commands
 * return whether the row had the entry point.
 */
#include "core/games/input_dispatch.h"

#include <array>

#include "core/games/durak/flow.h"
#include "core/games/durak/pile_roles.h"

namespace karvolint {

namespace {

// The Durak family shares one engine: 0 to 23.
inline constexpr GameId kLastDurakEngineGame = kRoad;

void DurakRelease(TableCommand& command, const PointerEvent& event, int hit)
{
    if (command.durak == nullptr)
        return;
    durak::TableClick click;
    const int pile = command.state.SelectedPile;
    // When the selected pile is the attack or cover row, `hit` is a slot within that row; on any
    // other pile `hit` is taken as the user's hand slot. Example: SelectedPile = CoverRow and hit
    // = 2 give rowPile CoverRow, rowSlot 2, slot kNoSlot.
    click.tableRow = pile == durak::AttackRow || pile == durak::CoverRow;
    click.slot = click.tableRow ? kNoSlot : hit;
    click.rowPile = click.tableRow ? pile : kNoSlot;
    click.rowSlot = click.tableRow ? hit : kNoSlot;
    click.rightButton = event.button == PointerButton::Right;
    click.shift = event.shift;
    durak::TableRelease(*command.durak, click);
}

void DurakPlaySlot(TableCommand& command, int slot, bool shift)
{
    if (command.durak == nullptr)
        return;
    durak::TableClick click;
    click.slot = slot;
    click.shift = shift;
    durak::TableRelease(*command.durak, click);
}

void DurakButton(TableCommand& command)
{
    if (command.durak != nullptr)
        durak::PressMove(*command.durak);
}

constexpr GameInput MakeDurakInput()
{
    GameInput input;
    input.release = DurakRelease;
    input.playSlot = DurakPlaySlot;
    input.pressButton = DurakButton;
    return input;
}
constexpr GameInput kDurakInput = MakeDurakInput();

struct InputRow {
    GameId first;
    GameId last;
    const GameInput* input;
};

constexpr std::array<InputRow, 1> kInputRows = {{
    {kDurakSimple, kLastDurakEngineGame, &kDurakInput},
}};

}  // namespace

const GameInput* FindGameInput(GameId id)
{
    // Ranges are inclusive and scanned in order; an id outside every row, such as kCzech (24),
    // gets null.
    for (const InputRow& row : kInputRows) {
        if (id >= row.first && id <= row.last)
            return row.input;
    }
    return nullptr;
}

PointerResult TablePointerDown(TableCommand& command, const PointerEvent& event)
{
    return PointerDown(command, FindGameInput(command.state.GameId), event);
}

PointerResult TablePointerUp(TableCommand& command, const PointerEvent& event)
{
    return PointerUp(command, FindGameInput(command.state.GameId), event);
}

PointerResult TableDoubleClick(TableCommand& command, const PointerEvent& event)
{
    return DoubleClick(command, FindGameInput(command.state.GameId), event);
}

bool KeyPlaySlot(TableCommand& command, int slot, bool shift)
{
    const GameInput* input = FindGameInput(command.state.GameId);
    if (input == nullptr || input->playSlot == nullptr)
        return false;
    input->playSlot(command, slot, shift);
    return true;
}

bool KeyPressButton(TableCommand& command)
{
    const GameInput* input = FindGameInput(command.state.GameId);
    if (input == nullptr || input->pressButton == nullptr)
        return false;
    input->pressButton(command);
    return true;
}

}  // namespace karvolint
