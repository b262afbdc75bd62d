#pragma once
// The engine seam: how the game on the table is played. The session holds the engine of the game
// on the table through this one interface, and the window, the cli, the simulations and the tests
// know nothing else of it. Every family implements it; the catalogue row of a game names the
// function that builds its engine.
//
// An engine applies each command completely and at once (the user's move, the computers' answers,
// the end-of-deal test) and leaves on the stage what the user must see. Besides the window's
// commands, every engine speaks a uniform vocabulary of actions: it lists the legal actions of the
// user's seat and applies one through the same legality checks as the mouse and the network
// partner. Simulations, conformance tests, solvers and searching computer players are written once
// against that vocabulary.

#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/games/end_ask.h"
#include "core/games/net_move.h"
#include "core/games/run_memory.h"
#include "core/persist/settings.h"
#include "core/table/layout.h"
#include "core/table/pointer.h"
#include "core/table/rng.h"
#include "core/table/stage.h"
#include "core/table/state.h"

namespace karvolint {

// The two items of the action button's drop-down.
enum class DropDownItem : std::uint8_t { Choose, Change };

// An item of the menu a panel button opens.
struct PanelItem {
    std::string caption;
    bool enabled = false;

    bool operator==(const PanelItem&) const = default;
};

// ---- The uniform move vocabulary ----

enum class ActionKind : std::uint8_t {
    // A card of the user's hand (slot), touched as `touch` says; the talon's top card where a game
    // lets the user play it (slot = the game's talon value).
    PlayCard,
    // The action button.
    PressButton,
    // A card lying on the table (pile, slot): Believe's challenge of a cover, a patience pile.
    ClickTable,
    // An item of the action button's drop-down (value: a DropDownItem).
    DropDown,
    // A suit button of the trump panel (value: the suit).
    ChooseSuit,
    // A run dragged from (pile, slot) and dropped on pile `value`.
    Drag,
    // A double click on the card at (pile, slot).
    DoubleClick,
    // A button of the game's own panel (value: the button); a button that opens a menu of amounts
    // is pressed with the item chosen from it (slot: the item).
    PanelButton,
};

enum class CardTouch : std::uint8_t {
    Click,
    RightClick,
    // A click with Shift held.
    ShiftClick,
};

struct Action {
    ActionKind kind = ActionKind::PressButton;
    int pile = kNoSlot;
    int slot = kNoSlot;
    int value = 0;
    CardTouch touch = CardTouch::Click;

    bool operator==(const Action&) const = default;
};

// The action in words for a trace, with the names of the cards it touches in `state`.
std::string DescribeAction(const GameState& state, const Action& action);

// How a deal ended for the user as the engine sees it: its own end rule without the window's
// counting, for the simulations.
struct EngineOutcome {
    bool over = false;
    // kResultWon, kResultLost or kResultDrawn.
    int result = 0;
};

// What an engine works with. The referenced objects outlive the engine.
struct EngineDeps {
    EngineDeps(GameState& state, const Settings& settings, Rng& rng, Stage& stage, RunMemory& run)
        : state(state), settings(settings), rng(rng), stage(stage), run(run)
    {
    }

    GameState& state;
    const Settings& settings;
    Rng& rng;
    Stage& stage;
    RunMemory& run;
    // The window's layout, for where flights start and end; without it they use PileX and PileY.
    const TableLayout* layout = nullptr;
    // A network game is being played.
    bool network = false;
    // Called with the position before every move of the user, for the undo snapshot.
    std::function<void(const GameState&)> beforeUserMove;
    // Called where the game allows no undo behind the present position (a new row dealt from the
    // stock, say): the deal's history forgets what came before.
    std::function<void()> forgetUndo;
    // The full deal-end test of the window; when empty the engine's own end rule decides and the
    // stage is told DealOver.
    DealEndHook dealEndTest;
    // The whole minutes the program has been running, for the computer players whose play changes
    // after a while; when empty no time has passed.
    std::function<int()> minutesRunning;
};

class GameEngine {
public:
    virtual ~GameEngine() = default;

    // ---- The deal ----

    // The deal has been dealt and shown: the game's opening (a computer's first lead, the captions).
    virtual void StartDeal() = 0;
    // A restored position (an open, an undo, a restart) is taken up where it stood.
    virtual void Resume() {}
    // The deal on the table has ended; the engine takes no more moves until the next deal.
    virtual bool DealOver() const = 0;
    virtual EngineOutcome Outcome() const = 0;

    // ---- The window's commands ----

    // A left press on a selected pile or card (the engine may lift a run into `pointer` to drag it),
    // and a release that hit `hit` (as the pointer layer's hit test answers it; the selected pile and
    // slot are in the state).
    virtual void PointerPress(PointerState& pointer, const PointerEvent& event, int hit) {}
    virtual void PointerRelease(const PointerEvent& event, int hit) {}
    // Patience: the pile that takes the dragged run, or kNoSlot to refuse it; what follows a drop of
    // the run of `cards` cards from `source` onto `target` (kNoSlot for a refused one).
    virtual int DropTarget(const PointerState& pointer) const { return kNoSlot; }
    virtual void AfterDrop(bool accepted, SlotRef source, int target, int cards) {}
    // Card games: a left press on the user's hand card `slot`; a game whose hand cards can be dragged
    // onto the table lifts it into `pointer` here. The release of such a drag comes to DropHandCard,
    // which ends the drag: true when the drop was the move (or was refused with its reason), false
    // when the card went back and the release counts as a click.
    virtual void PressHandCard(PointerState& pointer, const PointerEvent& event, int slot) {}
    virtual bool DropHandCard(PointerState& pointer, const PointerEvent& event) { return false; }
    // Patience: the foundations a double click sends a card to, and what follows such a move.
    virtual FoundationRange Foundations() const { return {}; }
    virtual void AfterDoubleClick(SlotRef source, SlotRef target) {}
    // Keyboard play of the hovered hand slot.
    virtual void PlaySlot(int slot, bool shift) {}
    virtual void PressButton() {}
    virtual bool ItemEnabled(DropDownItem item) const { return false; }
    virtual void RunItem(DropDownItem item) {}
    virtual void ChooseSuit(int suit) {}
    // A button of the game's own panel, with the item of its menu where it opens one (kNoSlot
    // otherwise); and that menu's items as the button would offer them now, empty for a button
    // without a menu.
    virtual void PressPanelButton(int button, int item) {}
    virtual std::vector<PanelItem> PanelMenu(int button) const { return {}; }

    // ---- The network partner ----

    // The moves for the partner since the last call.
    virtual std::vector<NetMove> TakeOutbox() { return {}; }
    // The partner's move, applied through the same steps as a local one. False when it does not fit
    // the position: nothing has changed, and the connection should be closed.
    virtual bool NetReceived(NetMove move) { return false; }

    // A setting changed during the deal: the engine reads its rules and order anew.
    virtual void SettingsChanged() {}

    // ---- The uniform move vocabulary ----

    // The actions the user's seat may take now; empty when the deal is over or the user must wait.
    virtual std::vector<Action> LegalActions() const = 0;
    // Applies an action through the entry points the window uses. An action the rules refuse
    // changes nothing but may say why on the stage.
    virtual void Apply(const Action& action) = 0;
    // What the game's computer player would do in the user's seat, when the game has one.
    virtual std::optional<Action> ComputerChoice(Rng& rng) { return std::nullopt; }
    // The suit a plain player holds back while the button offers another way out (the trumps of
    // Durak), kNoTrump where no suit is worth more than the others.
    virtual int HeldBackSuit() const { return kNoTrump; }
    // What is wrong with the position (cards lost or doubled, counts against cards, the game's
    // limits), or an empty string.
    virtual std::string CheckPosition() const = 0;
    // The piles whose present cards the picture of the table shows while the deal is played.
    virtual std::bitset<kPiles> ShownPiles() const = 0;
};

// Builds the engine of the game on the table (state.GameId, state.GameVariant).
using EngineFactory = std::unique_ptr<GameEngine> (*)(const EngineDeps& deps);

// The comment and the action button's caption: kept in the
// state, so undo and saved games bring them back, and shown.
inline void ShowCaption(GameState& state, Stage& stage, int status, int button)
{
    state.StatusCode = status;
    state.ButtonCode = button;
    stage.Caption(status, button);
}

}  // namespace karvolint
