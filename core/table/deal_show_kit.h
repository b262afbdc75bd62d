#pragma once
// The pieces the families show their deals with: the choreography that flies the dealt cards to
// their places over a table that builds up behind them, and the shared displays of the card-table
// games, of patience columns and of cards that come in from above.

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/table/deal_animation.h"

namespace karvolint {

// The trump card is uncovered one pixel line per this many milliseconds.
inline constexpr int kTrumpLineMs = 2;

struct DealPoint {
    int x;
    int y;
};

struct DealSlot {
    int pile;
    int slot;
};

// The table as it stands on the screen while the deal is shown, and the picture of the dealt table
// that says where each card ends and how it looks there.
class Choreography {
public:
    Choreography(Stage& stage, const GameState& state, const TableLayout& layout, const Settings& settings,
                 const DealAnimationInputs& inputs)
        : stage_(stage),
          state_(state),
          settings_(settings),
          inputs_(inputs),
          layout_(layout),
          shown_(std::make_unique<GameState>(state)),
          speed_(std::max<int>(settings.AnimationSpeed, 1)),
          backImage_(BackImageInUse(settings))
    {
        RedrawTable(state, layout, settings, inputs.flags, final_);
        for (auto& pile : opAt_)
            pile.fill(-1);
        for (std::size_t i = 0; i < final_.ops.size(); ++i) {
            const DrawOp& op = final_.ops[i];
            if (IsCard(op))
                opAt_[static_cast<std::size_t>(op.pile)][static_cast<std::size_t>(op.slot)] =
                    static_cast<std::int16_t>(i);
        }
    }

    const GameState& State() const { return state_; }
    GameState& Shown() { return *shown_; }
    const Settings& Config() const { return settings_; }
    int W() const { return inputs_.window.width; }
    int H() const { return inputs_.window.height; }
    int Speed() const { return speed_; }
    int BackImage() const { return backImage_; }
    const std::vector<DrawOp>& FinalOps() const { return final_.ops; }

    bool Has(int pile, int slot) const { return Index(pile, slot) >= 0; }
    const DrawOp& Op(int pile, int slot) const
    {
        return final_.ops[static_cast<std::size_t>(Index(pile, slot))];
    }
    DealPoint At(int pile, int slot) const
    {
        return {state_.PileX[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)],
                state_.PileY[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)]};
    }

    void Show(int pile, int slot, bool present) { PileSlot(Shown(), pile, slot).present = present ? 1 : 0; }
    // Takes every card of the dealt table off the screen.
    void HideAll()
    {
        for (const DrawOp& op : final_.ops) {
            if (IsCard(op))
                Show(op.pile, op.slot, false);
        }
    }
    void Frame() { stage_.Frame(*shown_); }
    void Pause(int ms) { stage_.Pause(ms); }
    void Sound(int effect) { stage_.Sound(effect, -1); }

    // One card of the dealt table flies from `from` to its place and the table shows it there.
    void Fly(int pile, int slot, DealPoint from, int image, bool turned,
             DealSlot leaving = {kNoSlot, kNoSlot})
    {
        const DrawOp& op = Op(pile, slot);
        FlightCue cue;
        cue.image = image;
        cue.turned = turned;
        cue.fromX = from.x;
        cue.fromY = from.y;
        cue.toX = op.x;
        cue.toY = op.y;
        cue.speed = speed_;
        cue.fromPile = leaving.pile;
        cue.fromSlot = leaving.slot;
        stage_.Flight(cue);
        Show(pile, slot, true);
        Frame();
    }
    // The card flies looking as the dealt table draws it.
    void FlyAsDrawn(int pile, int slot, DealPoint from, DealSlot leaving = {kNoSlot, kNoSlot})
    {
        const DrawOp& op = Op(pile, slot);
        Fly(pile, slot, from, op.image, op.kind == DrawKind::TurnedBack, leaving);
    }
    void Slide(int pile, int slot, int fromY)
    {
        const DrawOp& op = Op(pile, slot);
        FlightCue cue;
        cue.image = op.image;
        cue.fromX = op.x;
        cue.fromY = fromY;
        cue.toX = op.x;
        cue.toY = op.y;
        cue.speed = speed_;
        cue.msPerStep = kTrumpLineMs;
        stage_.Flight(cue);
        Show(pile, slot, true);
        Frame();
    }
    void Raw(const FlightCue& cue) { stage_.Flight(cue); }

    // The occupied slots of a pile on the dealt table, in slot order.
    void CollectPile(int pile, std::vector<DealSlot>& out) const
    {
        for (int slot = 0; slot < kSlots; ++slot) {
            if (Has(pile, slot))
                out.push_back({pile, slot});
        }
    }

    // How the screen's table draws one of its own slots now: the op of a probe picture.
    bool ProbeShown(int pile, int slot, DrawOp& found) const
    {
        Scene probe;
        RedrawTable(*shown_, layout_, settings_, inputs_.flags, probe);
        for (const DrawOp& op : probe.ops) {
            if (op.pile == pile && op.slot == slot && IsCard(op)) {
                found = op;
                return true;
            }
        }
        return false;
    }
    // Whether the screen's table draws every card of `pile` as a plain back now: face down, not
    // picked out and without a mark over it.
    bool AllPlainBacks(int pile) const
    {
        Scene probe;
        RedrawTable(*shown_, layout_, settings_, inputs_.flags, probe);
        return std::none_of(probe.ops.begin(), probe.ops.end(), [pile](const DrawOp& op) {
            return op.pile == pile && (op.faceUp || op.selected || op.kind == DrawKind::Overlay);
        });
    }

private:
    static bool IsCard(const DrawOp& op)
    {
        return (op.kind == DrawKind::Card || op.kind == DrawKind::TurnedBack) && op.pile >= 0 &&
               op.pile < kPiles && op.slot >= 0 && op.slot < kSlots;
    }
    int Index(int pile, int slot) const
    {
        if (pile < 0 || pile >= kPiles || slot < 0 || slot >= kSlots)
            return -1;
        return opAt_[static_cast<std::size_t>(pile)][static_cast<std::size_t>(slot)];
    }

    Stage& stage_;
    const GameState& state_;
    const Settings& settings_;
    const DealAnimationInputs& inputs_;
    const TableLayout& layout_;
    Scene final_;
    std::unique_ptr<GameState> shown_;
    std::array<std::array<std::int16_t, kSlots>, kPiles> opAt_{};
    int speed_;
    int backImage_;
};

// How a card-table game's deal is shown.
struct CardTableDeal {
    // The computers' hands are piles 1 to `computers`.
    int computers = 1;
    int talon = 0;
    // The first talon slot drawn as part of the stack; the slots below it hold the trump cards.
    int stackFirst = 1;
    // The user's cards may arrive face down and be turned at the end (not when he plays blind).
    bool turnsUserCards = true;
    // A second trump card slides out from under the deck after the first.
    bool secondTrump = false;
};

// The ten deal styles of the card-table games: the deck, the hands card by card, the rest of the
// table, then the trump card and the talon's stack.
void DealCardTable(Choreography& c, int styleNumber, const CardTableDeal& deal);

// Patience: the columns laid card by card from the stock, then their top cards turned.
struct ColumnDeal {
    int firstColumn;
    int lastColumn;
    int stock;
};
void DealColumns(Choreography& c, const ColumnDeal& deal);

// Every card of the dealt table comes in from the middle of the top edge.
void DealFromAbove(Choreography& c);

// The pause between two cards turned face up at the end of a deal.
inline constexpr int kTurnPauseMs = 60;

}  // namespace karvolint
