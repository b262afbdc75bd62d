/*
 * Turns one key press into changes to the settings and the game state, plus a KeyOutcome that
 * tells the window what to do. PressKey ignores keys while the chat has focus or shortcuts are
 * off. It handles the window-wide keys itself and passes the rest to KeyboardPlay. KeyboardPlay
 * moves a pile focus in games with key piles, or walks the hand slot kept in state.KeySlot in
 * games that allow keyboard play. CardPoint turns that slot into a pointer position from the
 * hand's spread. After F9 turns shortcuts off, nothing turns them on again until the window calls
 * AllowShortcuts.
 */
#include "core/shell/keys.h"

#include <algorithm>

#include "core/games/catalogue.h"
#include "core/persist/language.h"
#include "core/shell/settings_pages.h"
#include "core/table/pile_focus.h"
#include "core/table/sort.h"

namespace karvolint {

namespace {

// Pile 0 holds the user's hand.
inline constexpr int kUserHand = 0;
// Where on the hovered card the pointer is put: a little right of the card's middle (or of its
// visible band), and low enough to lie on the card below the window's title and menu.
inline constexpr int kWarpDx = 4;
// Measured down from layout.userRowY.
inline constexpr int kWarpDy = 136;
inline constexpr int kHalfCard = 35;

// A setting shown as a check box or a choice of two, switched to its other value.
void Toggle(Settings& settings, SettingId id)
{
    // Any nonzero value becomes 0 and zero becomes 1, so a stored 2 turns off.
    SetSetting(settings, id, GetSetting(settings, id) == 0 ? 1 : 0);
}

int HandCount(const GameState& state)
{
    // Clamped, so a bad pile count cannot send an index past kSlots.
    return std::clamp(state.PileCount[kUserHand], 0, kSlots);
}

// The user's hand in its new order, with the captions and the table that show it.
void Resort(KeyOutcome& outcome, const Settings& settings, GameState& state)
{
    // The caller has already toggled the sort setting, so the new order follows its new value.
    ResortUserHand(state, settings);
    outcome.refreshPanelCaptions = true;
    outcome.redraw = true;
}

std::optional<WarpPoint> CardPoint(const GameState& state, const TableLayout& layout, int slot)
{
    const int n = HandCount(state);
    if (n == 0 || slot < 0)
        return std::nullopt;
    // A slot past a shrunken hand points at the last card.
    slot = std::min(slot, n - 1);
    const HandSpreadEntry s = state.HandSpread[static_cast<std::size_t>(n)];
    // HandSpread is indexed by the hand's size. Cards spaced at least a card width apart, and the
    // last card, are fully visible, so the pointer aims kHalfCard in. Otherwise it aims at the
    // middle of the visible band. Start 100, step 20, slot 2 gives 100 + 40 + 10 + 4 = 154.
    const int d = (s.step > kCardWidth - 1 || slot == n - 1) ? kHalfCard : s.step / 2;
    return WarpPoint{s.start + slot * s.step + d + kWarpDx, layout.userRowY + kWarpDy};
}

// Left and Right walk the hand, wrapping at its ends.
void MoveHovered(KeyOutcome& outcome, GameState& state, const TableLayout& layout, int direction)
{
    const int n = HandCount(state);
    if (n == 0)
        return;
    int slot = state.KeySlot;
    // With no valid hovered slot (for example -1), Left starts at the last card and Right at the
    // first.
    if (slot < 0 || slot >= n)
        slot = direction < 0 ? n - 1 : 0;
    else
        slot = (slot + direction + n) % n;
    state.KeySlot = slot;
    outcome.warp = CardPoint(state, layout, slot);
}

// The patience games: the arrows move the focus over the piles, Enter picks up or puts down there,
// Space clicks the stock.
void PileKeys(TableKey key, KeyOutcome& outcome, GameState& state, std::uint32_t piles)
{
    switch (key) {
        case TableKey::Left:
        case TableKey::Right:
        case TableKey::Up:
        case TableKey::Down: {
            const FocusStep step = key == TableKey::Left    ? FocusStep::Left
                                   : key == TableKey::Right ? FocusStep::Right
                                   : key == TableKey::Up    ? FocusStep::Up
                                                            : FocusStep::Down;
            MoveFocus(state, piles, step);
            outcome.redraw = true;
            break;
        }
        case TableKey::Enter:
            // The first Enter only shows where the focus stands.
            if (FocusPile(state) == kNoSlot) {
                MoveFocus(state, piles, FocusStep::Right);
                outcome.redraw = true;
            } else {
                outcome.playSlot = FocusPile(state);
            }
            break;
        case TableKey::Space:
            outcome.pressButton = true;
            break;
        default:
            // Other keys leave `handled` false, so the window passes them on.
            return;
    }
    outcome.handled = true;
}

void KeyboardPlay(TableKey key, KeyOutcome& outcome, const KeyState& keys, GameState& state,
                  const TableLayout& layout)
{
    if (!state.GameOnTable)
        return;
    // Games with key piles take the pile path even if they also allow keyboard play.
    if (const std::uint32_t piles = GameRow(state.GameId).table.keyPiles; piles != 0) {
        PileKeys(key, outcome, state, piles);
        return;
    }
    if (!GameRow(state.GameId).table.keyboardPlay)
        return;
    // In this arrangement, Down and Space press nothing and the status bar does not take the
    // focus.
    const bool arrangement = state.SharperArrangement;
    switch (key) {
        case TableKey::Left:
            MoveHovered(outcome, state, layout, -1);
            break;
        case TableKey::Right:
            MoveHovered(outcome, state, layout, 1);
            break;
        case TableKey::Up:
            // Only a hovered slot that still lies within the hand is played.
            if (state.KeySlot >= 0 && state.KeySlot < HandCount(state)) {
                outcome.playSlot = state.KeySlot;
                outcome.shift = keys.shiftHeld;
                outcome.warpAfterPlay = true;
            }
            break;
        case TableKey::Down:
        case TableKey::Space:
            if (!arrangement) {
                outcome.pressButton = true;
                outcome.warpAfterPlay = true;
            }
            break;
        case TableKey::Enter:
            // Enter plays nothing here; it only asks for the pointer to go back onto the hovered
            // card.
            outcome.warpAfterPlay = true;
            break;
        default:
            return;
    }
    outcome.handled = true;
    outcome.focusStatusBar = !arrangement;
}

}  // namespace

KeyOutcome PressKey(TableKey key, KeyState& keys, Settings& settings, GameState& state,
                    const TableLayout& layout, const KeyInputs& inputs)
{
    KeyOutcome outcome;
    // Returns with `handled` false, so the key goes on to the focused control.
    if (inputs.chatHasFocus || !keys.shortcutsAllowed)
        return outcome;
    // Preset for the window-wide keys below. It is reset before KeyboardPlay, which decides for
    // the game keys.
    outcome.handled = true;
    switch (key) {
        case TableKey::Escape:
            // A stored value outside the setting's range is clamped into 0..max.
            outcome.minimizeMode = std::clamp<int>(settings.Minimize, 0, SettingAt(SettingId::Minimize).max);
            return outcome;
        case TableKey::F8:
            Toggle(settings, SettingId::Animation);
            outcome.changedSetting = SettingId::Animation;
            return outcome;
        case TableKey::F9:
            // Shortcuts go off only when a language is actually chosen; when nothing comes back,
            // the key changes nothing.
            if (const std::optional<int> next =
                    SetLanguage(LanguageInUse(settings), LanguageTrigger::F9Key)) {
                SetSetting(settings, SettingId::Language, *next);
                outcome.changedSetting = SettingId::Language;
                outcome.reloadLanguage = true;
                keys.shortcutsAllowed = false;
            }
            return outcome;
        case TableKey::F11:
        case TableKey::F12: {
            const SettingId id =
                key == TableKey::F11 ? SettingId::StatisticaPercent : SettingId::StatisticaSeparate;
            Toggle(settings, id);
            outcome.changedSetting = id;
            outcome.rebuildStatistics = true;
            return outcome;
        }
        case TableKey::Minus:
        case TableKey::Equals: {
            const SettingId id = key == TableKey::Minus ? SettingId::TrumpLeftOrRight : SettingId::SortSuit;
            Toggle(settings, id);
            outcome.changedSetting = id;
            Resort(outcome, settings, state);
            return outcome;
        }
        // Shift leaves ctrlHeld set, while Ctrl clears shiftHeld; shiftHeld is what a played card
        // carries.
        case TableKey::Shift:
            keys.shiftHeld = true;
            return outcome;
        case TableKey::Ctrl:
            keys.shiftHeld = false;
            keys.ctrlHeld = true;
            return outcome;
        default:
            break;
    }
    outcome.handled = false;
    KeyboardPlay(key, outcome, keys, state, layout);
    return outcome;
}

void AllowShortcuts(KeyState& keys)
{
    keys.shortcutsAllowed = true;
}

std::optional<WarpPoint> HoveredCardPoint(const GameState& state, const TableLayout& layout)
{
    // A KeySlot of -1 gives nothing, and a slot past the hand's end gives the last card.
    return CardPoint(state, layout, state.KeySlot);
}

}  // namespace karvolint
