#pragma once
// The one table that says, by GameId, what the pointer and the keyboard play do in each game: the
// press, release, drop and double-click entry points of the game's engine. A game whose engine is not
// written has no row, and the pointer then only finds cards.

#include "core/games/game_ids.h"
#include "core/table/pointer.h"

namespace karvolint {

// The row of `id`, or null for a game without an engine (and for a number outside 0..97).
const GameInput* FindGameInput(GameId id);

// The pointer commands for the game on the table, through its row.
PointerResult TablePointerDown(TableCommand& command, const PointerEvent& event);
PointerResult TablePointerUp(TableCommand& command, const PointerEvent& event);
PointerResult TableDoubleClick(TableCommand& command, const PointerEvent& event);

// The keyboard's play of hand slot `slot` (Up) and the action button (Down, Space) in the game on
// the table. False when the game has no such entry point.
bool KeyPlaySlot(TableCommand& command, int slot, bool shift);
bool KeyPressButton(TableCommand& command);

}  // namespace karvolint
