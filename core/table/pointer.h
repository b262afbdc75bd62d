#pragma once
// Pointer input on the table: the hit tests that find the card under the pointer, the pointer state
// that remembers what is hovered, selected and dragged, and the four pointer commands (press, move,
// release, double click). What a click means is the business of each game's engine; these commands
// find the card, keep the drag cycle and hand the hit to the engine of the game on the table.
//
// Everything here is a plain function of the state handed in: no time passes and nothing is drawn.
// The stage receives what the user must see; the result says what the window should do besides.

#include <array>
#include <cstdint>
#include <functional>

#include "core/persist/settings.h"
#include "core/table/layout.h"
#include "core/table/stage.h"
#include "core/table/state.h"

namespace karvolint {

class GameEngine;

// The hit test's answer for a click on a talon that the game lets the user click.
inline constexpr int kTalonClick = 1000;
inline constexpr int kNoHit = -1;
// The height of the band of the user's row in which his cards can be hit; a little more than a
// card, as it always was.
inline constexpr int kHandRowHitHeight = 100;

enum class Cursor : std::uint8_t { Arrow, Hand };

// A rectangle of the table in window pixels. A point hits it only strictly between its edges: a
// pointer on a card's left or top edge hits nothing.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool Contains(int px, int py) const
    {
        return px > x && px < x + width && py > y && py < y + height;
    }
    constexpr bool Overlaps(const PixelRect& other) const
    {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
               other.y < y + height;
    }
    constexpr bool Empty() const { return width <= 0 || height <= 0; }

    bool operator==(const PixelRect&) const = default;
};

// The smallest rectangle holding both; an empty rectangle adds nothing.
PixelRect Union(const PixelRect& a, const PixelRect& b);

// Facts of the running program that pointer input reads besides the game state.
struct PointerFacts {
    // -1 without a network game, 1 the serving side, 0 the connecting side.
    int netRole = kNoNetRole;
    // A connection to a partner exists (the game on it may not have started yet).
    bool netConnected = false;
    // The network game has started: both sides agreed on the first deal.
    bool netGameStarted = false;
    // This side announced a new game and waits for the partner's next message.
    bool netAwaitingPartner = false;
    // The setting "Возврат отбойных карт" of Durak.
    bool returnBeatCards = false;
    // Kosynka turns three cards at a time: the waste fans its top three.
    bool kosynkaDrawThree = false;
};

PointerFacts PointerFactsFor(const Settings& settings, int netRole);

// The pointer state that the game state record does not hold; the caller owns it for as long as a
// game is on the table. The hovered hand slot and the selected pile and slot live in the game state
// (KeySlot, SelectedPile, SelectedSlot).
struct PointerState {
    Cursor cursor = Cursor::Arrow;
    // The card or run under the pointer, as the last hit test found it.
    PixelRect hit;

    // ---- The drag cycle ----
    bool dragging = false;
    int sourcePile = kNoSlot;
    int sourceSlot = kNoSlot;
    // Cards lifted from sourceSlot upward.
    int runCards = 0;
    // The run's first card is red; the patience rules read it.
    bool runRed = false;
    // The face-up marks of the lifted cards, so that a refused drop puts back exactly what was there.
    std::array<std::uint8_t, kSlots> runMarks{};
    // Where the lifted run is drawn now.
    PixelRect drag;
    int lastX = 0;
    int lastY = 0;

    // A double click moved a card: the press that follows it in the same gesture must not lift
    // another card.
    bool swallowNextPress = false;
};

enum class PointerButton : std::uint8_t { Left, Right, Middle };

struct PointerEvent {
    PointerButton button = PointerButton::Left;
    int x = 0;
    int y = 0;
    // The Shift key is held (Durak: cover with a card instead of transferring).
    bool shift = false;
};

// Everything one pointer command works on. The references outlive the command.
struct TableCommand {
    GameState& state;
    PointerState& pointer;
    const TableLayout& layout;
    const PointerFacts& facts;
    Stage& stage;
    // The engine of the game on the table; null for a game that has none yet.
    GameEngine* engine = nullptr;
    // Called with the position before a move that the pointer layer makes itself (a drop, a double
    // click to a foundation), for the undo snapshot.
    std::function<void(const GameState&)> beforeUserMove;
};

// The foundations a double click sends a card to, piles first..last; first > last for none.
struct FoundationRange {
    int first = 0;
    int last = -1;
};

struct SlotRef {
    int pile = kNoSlot;
    int slot = kNoSlot;

    bool operator==(const SlotRef&) const = default;
};

// The sounds of the moves that the pointer layer makes.
inline constexpr int kDropEffect = 4;
inline constexpr int kFoundationEffect = 1;

// Finds the card under (x, y) for the game on the table and records it: state.KeySlot (the user's
// hovered hand slot), state.SelectedPile and SelectedSlot, pointer.cursor and pointer.hit. Answers
// the hand slot, the pile or the slot as the game counts it, kTalonClick for a click on a talon
// the game lets the user click, or kNoHit.
int HitTest(GameState& state, PointerState& pointer, const TableLayout& layout, const PointerFacts& facts,
            int x, int y);

// ---- The drag cycle ----

// Lifts the run from the selected slot to the top of its pile (only the selected card when
// singleCard): the lifted slots lose their present flags and marks but keep their cards. False,
// and nothing changed, when there is no selected card or a drag is already under way.
bool StartDrag(GameState& state, PointerState& pointer, int x, int y, bool singleCard = false);

// Moves the dragged run with the pointer. Answers the rectangle to repaint: where the run was and
// where it is now. Nothing to repaint when no drag is under way.
PixelRect DragMove(PointerState& pointer, int x, int y);

// Height of the picture of a dragged run of `cards` cards lying `spacing` pixels apart.
int RunPictureHeight(int cards, int spacing);

// The position before the drag began, for the undo snapshot of an accepted drop.
GameState StateBeforeDrag(const GameState& state, const PointerState& pointer);

// Ends the drag by laying the run on `targetPile`, face up above its top card. False (and the run
// put back as for a refusal) when the target cannot hold it.
bool LandRun(GameState& state, PointerState& pointer, int targetPile);

// Ends the drag by putting the run back exactly as it lay.
void ReturnRun(GameState& state, PointerState& pointer);

// Ends the drag on `target`, kNoSlot to refuse it. An accepted drop writes the undo snapshot of the
// position before the drag, lays the run on the target and sounds; a refused one, or a target that
// cannot hold the run, puts the run back. Either way the table is shown and the engine told.
// Answers whether the run was laid.
bool EndDrag(GameState& state, PointerState& pointer, Stage& stage, GameEngine* engine,
             const std::function<void(const GameState&)>& beforeUserMove, int target);

// ---- Double click to the foundations ----

// The first foundation of the range that takes the selected card, which must be the top card of
// its pile; kNoSlot when none does.
SlotRef FoundationFor(const GameState& state, FoundationRange range);

// AutoMoveToFoundation: the selected card goes to the first foundation of the range that takes it,
// after the undo snapshot, with its sound and the new table shown. Answers where it went, kNoSlot
// (and nothing changed) when no foundation takes it. The selection is left for the caller.
SlotRef AutoMoveToFoundation(GameState& state, Stage& stage, FoundationRange range,
                             const std::function<void(const GameState&)>& beforeUserMove);

// ---- The pointer commands ----

struct PointerResult {
    // What the hit test found.
    int hit = kNoHit;
    Cursor cursor = Cursor::Arrow;
    // The command was refused as a whole (the network guard, the end of a victory animation).
    bool ignored = false;
    // The victory animation of a solved patience must stop.
    bool stopVictoryAnimation = false;
    // The drag moved: repaint this part of the window over the table without the run, then the run.
    PixelRect repaint;
    // A local card game is being played: a listening network socket may be closed.
    bool closeListeningSocket = false;
    // A game's entry point ran.
    bool dispatched = false;
};

// What a click means is asked of the command's engine; without one the pointer only finds cards.
//
// A double click is two presses: the window calls DoubleClick when the second press comes and then
// PointerDown for that same press, which does nothing when the double click moved a card.
PointerResult PointerDown(TableCommand& command, const PointerEvent& event);
PointerResult PointerMove(TableCommand& command, const PointerEvent& event);
PointerResult PointerUp(TableCommand& command, const PointerEvent& event);
PointerResult DoubleClick(TableCommand& command, const PointerEvent& event);

}  // namespace karvolint
