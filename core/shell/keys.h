#pragma once
// The keys that the main window handles itself, before any control sees them: hiding the window,
// switching a few settings, and playing the hand with the arrow keys. Each key is a command on the
// settings and the game state; the answer says what changed and what the window must do about it
// (store a setting, reload the language, redraw, move the pointer, play a card, press the button).

#include <cstdint>
#include <optional>

#include "core/persist/settings.h"
#include "core/table/layout.h"
#include "core/table/state.h"

namespace karvolint {

// The keys the window passes on; every other key is Other.
enum class TableKey : std::uint8_t {
    Escape,
    F8,
    F9,
    F11,
    F12,
    // "-" on the main keyboard.
    Minus,
    // "=" (with Shift "+") on the main keyboard.
    Equals,
    Left,
    Right,
    Up,
    Down,
    Space,
    Enter,
    Shift,
    Ctrl,
    Other,
};

// Lives as long as the window.
struct KeyState {
    // Off while a dialog of the program is open and for 100 ms after F9.
    bool shortcutsAllowed = true;
    // The last of Shift and Ctrl that was pressed: Shift makes the Durak engine's keyboard play beat
    // a card instead of transferring the bout.
    bool shiftHeld = false;
    bool ctrlHeld = false;
};

// Where the window should put the mouse pointer, relative to the top-left corner of the window's
// outer frame.
struct WarpPoint {
    int x = 0;
    int y = 0;

    bool operator==(const WarpPoint&) const = default;
};

struct KeyOutcome {
    // The key was one of the window's own.
    bool handled = false;
    // A setting that changed in memory; the window stores it at once under its own entry.
    std::optional<SettingId> changedSetting;
    // F9: load the language now in settings.Language and rebuild the menus; shortcuts stay off
    // until the window calls AllowShortcuts 100 ms later.
    bool reloadLanguage = false;
    bool rebuildStatistics = false;
    bool refreshPanelCaptions = false;
    bool redraw = false;
    // Escape: the minimise mode 1..3 to carry out; 0 does nothing.
    int minimizeMode = 0;
    // Best effort: where the platform refuses to move the pointer, the hovered card is still
    // tracked in the game state.
    std::optional<WarpPoint> warp;
    // Up: play this hand slot, with the shift-held flag. In a patience played over its piles, Enter:
    // the focused pile.
    int playSlot = kNoSlot;
    bool shift = false;
    // Down and Space: act as the action button (in a patience, Space clicks the stock).
    bool pressButton = false;
    // After the play or the button, put the pointer back on the hovered card (HoveredCardPoint).
    bool warpAfterPlay = false;
    // Give the status bar the focus, so that no other control keeps the arrow keys.
    bool focusStatusBar = false;
};

struct KeyInputs {
    // Keys typed into the chat line are the chat's.
    bool chatHasFocus = false;
};

// Handles one key press. Changes `settings` and `state` as the key says.
KeyOutcome PressKey(TableKey key, KeyState& keys, Settings& settings, GameState& state,
                    const TableLayout& layout, const KeyInputs& inputs);

// The 100 ms after F9 have passed.
void AllowShortcuts(KeyState& keys);

// The pointer's place over the hovered hand card (or the last card, when the hand has shrunk
// below it); nothing when the hand is empty or no card is hovered.
std::optional<WarpPoint> HoveredCardPoint(const GameState& state, const TableLayout& layout);

}  // namespace karvolint
