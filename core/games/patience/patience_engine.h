#pragma once
// The part of a patience engine that every patience game shares. The pointer layer lifts and drops
// runs and sends cards home on a double click; this class answers it through the game's rules, plays
// the uniform actions (a click on a pile, a drag onto a pile, a double click) through exactly the
// same steps, runs the keyboard's pick and put, tells the end of the deal, and checks a position.
//
// A game brings its placement table, what a press on one of its piles does, which runs may be
// lifted, the drop geometry and the list of moves it offers the simulations.

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/games/engine.h"
#include "core/games/patience/counters.h"
#include "core/games/patience/solitaire.h"

namespace karvolint::patience {

class PatienceEngine : public GameEngine {
public:
    explicit PatienceEngine(const EngineDeps& deps);

    void StartDeal() override;
    void Resume() override;
    bool DealOver() const override { return over_; }
    EngineOutcome Outcome() const override;

    void PointerPress(PointerState& pointer, const PointerEvent& event, int hit) override;
    void AfterDrop(bool accepted, SlotRef source, int target, int cards) override;
    void AfterDoubleClick(SlotRef source, SlotRef target) override;
    // Keyboard: Enter on the focused pile picks a run up there or puts the picked one down.
    void PlaySlot(int pile, bool shift) override;
    // Keyboard: Space clicks the stock.
    void PressButton() override;

    void Apply(const Action& action) override;
    // The moves the game offers the simulations, and the one it values most.
    std::vector<Action> LegalActions() const override;
    std::optional<Action> ComputerChoice(Rng& rng) override;

protected:
    // The highest present slot of each pile, as TopCard finds it.
    using PileTops = std::array<int, kPiles>;

    // ---- What each game brings ----

    virtual std::span<const PlacementRow> Placement() const = 0;
    // Whether the hit test could select the card at (pile, slot): an action names only such cards.
    virtual bool Selectable(int pile, int slot) const = 0;
    // Whether the cards from `slot` to the top of `pile` may be lifted as one run.
    virtual bool Liftable(int pile, int slot) const = 0;
    // A press on the selectable card at (pile, slot) that is not a lift: the stock, a closed card.
    // True when it did something.
    virtual bool PressPile(int pile, int slot) = 0;
    virtual int StockPile() const = 0;
    // The slot of the stock that a click on it names.
    virtual int StockSlot() const = 0;
    // What follows an accepted move of a run of `cards` cards from `source` to `target`, before the
    // end of the deal is asked.
    virtual void AfterMove(SlotRef source, int target, int cards) = 0;
    // The moves offered to the simulations, each with its worth to the greedy player when `worth`
    // is given.
    virtual void AddMoves(std::vector<Action>& actions, std::vector<int>* worth) const = 0;
    // Offers the turn of the closed top card of each pile from `first` to `last`, whose tops are
    // in `tops`.
    void AddTurns(std::vector<Action>& actions, std::vector<int>* worth, int first, int last, int value,
                  const PileTops& tops) const;
    // Whether the deal may not go on: the game's own end rule calls such a deal lost.
    virtual bool Blocked() const { return LegalActions().empty(); }

    // ---- Shared steps ----

    bool MayDrop(const RunRef& run, int target) const { return Accepts(Placement(), state_, run, target); }
    // The highest present slot (TopCard) of each pile from `first` to `last`, found once for a list
    // of moves; kNoSlot for the other piles.
    PileTops Tops(int first, int last) const;
    // MayDrop with the target's top taken from `tops`, which must be those of this position.
    bool MayDropOn(const RunRef& run, int target, const PileTops& tops) const
    {
        return target >= 0 && target < kPiles &&
               AcceptsAbove(Placement(), state_, run, target, tops[static_cast<std::size_t>(target)]);
    }
    int CardsFrom(int pile, int slot) const;
    bool FaceUp(int pile, int slot) const { return SlotMarkAt(state_, pile, slot) != 0; }
    // Turns the top card of a pile face up; effect 1 when `sound`.
    void TurnUp(int pile, int slot);
    // The drag of the run from (pile, slot) onto `target`, as the pointer makes it.
    void DragRun(int pile, int slot, int target);
    // The deal may have ended after a move: the window's deal-end test decides, or the game's own
    // rule (won when its piles are empty, lost when it cannot go on).
    void EndCheck();
    void Before() const;
    void Show() const { deps_.stage.Frame(state_); }
    bool Over() const { return over_; }
    // Where the card at (pile, slot) of `shown` is drawn, as the window draws it; nothing without a
    // window.
    std::optional<std::pair<int, int>> PlaceIn(const GameState& shown, int pile, int slot) const
    {
        return deps_.stage.PlaceOf(shown, pile, slot);
    }
    // A card image flying between two places, `effect` sounding as it starts (kNoSound for none).
    void Fly(int image, SlotRef leaving, std::optional<std::pair<int, int>> from,
             std::optional<std::pair<int, int>> to, int effect) const;
    // The idle counter: reset by a move that takes the deal forward, raised by any other.
    void NoteMove(bool forward);

    // What is wrong with the piles in general: counts against cards, cards beyond the last slot,
    // marks on empty slots of the given piles.
    std::string CheckCounts() const;

    EngineDeps deps_;
    GameState& state_;

private:
    // The moves of the last position the list was made for. The simulations ask each position for
    // its list up to three times (whether the deal is blocked, what may be played, what is best),
    // and comparing the position with the one kept is far quicker than making the list again.
    struct MoveMemo {
        std::array<karvolint::Pile, kPiles> piles{};
        std::array<PileMarks, kPiles> marks{};
        std::array<int, kAuxCounters> counters{};
        Settings settings;
        int game = -1;
        int variant = -1;
        std::vector<Action> actions;
        std::vector<int> worth;
    };
    const MoveMemo& Moves() const;

    // A press on the selected card, from the mouse or an action.
    void Press(PointerState& pointer, const PointerEvent& event);
    void KeyPick(int pile);
    void KeyPut(int pile);

    bool over_ = false;
    bool won_ = false;
    mutable std::unique_ptr<MoveMemo> memo_;
};

}  // namespace karvolint::patience
