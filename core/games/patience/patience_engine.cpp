/*
 * Implements the steps every patience game shares on top of the per-game hooks. Mouse presses,
 * uniform actions and the keyboard's pick and put all reach the same Press, DragRun, AfterMove and
 * EndCheck path. The selection fields of the state carry the card being acted on between these
 * steps and are cleared afterwards. The over_ flag stops all input once the deal has ended. Move
 * lists are cached in memo_ and rebuilt only when the position or settings differ from the kept
 * copy.
 */
#include "core/games/patience/patience_engine.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "core/persist/statistics.h"
#include "core/sound/effects.h"
#include "core/table/pile_focus.h"

namespace karvolint::patience {

namespace {

constexpr int kTurnEffect = 1;

bool InRange(int pile, int slot)
{
    return pile >= 0 && pile < kPiles && slot >= 0 && slot < kSlots;
}

}  // namespace

PatienceEngine::PatienceEngine(const EngineDeps& deps) : deps_(deps), state_(deps.state) {}

// StartDeal clears the end flags, the waste-taken and idle counters and the keyboard focus. The
// move memo needs no reset because it compares the whole position.
void PatienceEngine::StartDeal()
{
    over_ = won_ = false;
    SetCounter(state_, kWasteTakenCounter, 0);
    SetCounter(state_, kIdleCounter, 0);
    ClearFocus(state_);
}

void PatienceEngine::Resume()
{
    // Counts read from a saved game are never trusted as slot numbers: they are taken from the
    // cards again before anything reads them.
    RecountPiles(state_);
    over_ = won_ = false;
    // A run picked in a saved game is let go, so the keyboard starts with nothing in hand.
    ClearPick(state_);
}

EngineOutcome PatienceEngine::Outcome() const
{
    // An empty outcome means the deal is still being played.
    if (!over_)
        return {};
    return {true, won_ ? kResultWon : kResultLost};
}

// Counts the cards from `slot` to the pile's top. For example, top 9 and slot 7 give 3; a slot
// above the top gives 0 through std::max.
int PatienceEngine::CardsFrom(int pile, int slot) const
{
    return std::max(0, TopCard(state_, pile) - slot + 1);
}

// The range is clamped to existing piles, and piles outside it keep kNoSlot.
PatienceEngine::PileTops PatienceEngine::Tops(int first, int last) const
{
    PileTops tops;
    tops.fill(kNoSlot);
    for (int pile = std::max(first, 0); pile <= std::min(last, kPiles - 1); ++pile)
        tops[static_cast<std::size_t>(pile)] = TopCard(state_, pile);
    return tops;
}

void PatienceEngine::Before() const
{
    if (deps_.beforeUserMove)
        deps_.beforeUserMove(state_);
}

// A mark of 1 is what FaceUp reads as open; the turn sound plays with no follow-up sound.
void PatienceEngine::TurnUp(int pile, int slot)
{
    SlotMarkAt(state_, pile, slot) = 1;
    deps_.stage.Sound(kTurnEffect, kNoSound);
}

void PatienceEngine::NoteMove(bool forward)
{
    // A forward move resets the counter to 0; any other move adds one. For example, three idle
    // moves in a row leave it at 3.
    SetCounter(state_, kIdleCounter, forward ? 0 : Counter(state_, kIdleCounter) + 1);
}

void PatienceEngine::PointerPress(PointerState& pointer, const PointerEvent& event, int)
{
    // The mouse takes over from the keyboard: its focus and pick go.
    ClearFocus(state_);
    Press(pointer, event);
}

// The card comes from the selection fields set by the hit test or by Apply, not from the event's
// coordinates. A game's own press (the stock, a closed card) takes precedence over a lift.
void PatienceEngine::Press(PointerState& pointer, const PointerEvent& event)
{
    const int pile = state_.SelectedPile;
    const int slot = state_.SelectedSlot;
    if (over_ || event.button != PointerButton::Left || !InRange(pile, slot) || !Selectable(pile, slot))
        return;
    if (PressPile(pile, slot))
        return;
    if (Liftable(pile, slot))
        StartDrag(state_, pointer, event.x, event.y);
}

// The end check runs even after a refused drop, since the position may already admit no move.
void PatienceEngine::AfterDrop(bool accepted, SlotRef source, int target, int cards)
{
    if (accepted)
        AfterMove(source, target, cards);
    EndCheck();
}

void PatienceEngine::AfterDoubleClick(SlotRef source, SlotRef target)
{
    AfterMove(source, target.pile, 1);
    EndCheck();
}

void PatienceEngine::Fly(int image, SlotRef leaving, std::optional<std::pair<int, int>> from,
                         std::optional<std::pair<int, int>> to, int effect) const
{
    // Without both places (for example, with no window) no flight is made; only the sound plays,
    // if one was asked for.
    if (!from || !to) {
        if (effect != kNoSound)
            deps_.stage.Sound(effect, kNoSound);
        return;
    }
    FlightCue flight;
    flight.image = image;
    flight.fromX = from->first;
    flight.fromY = from->second;
    flight.toX = to->first;
    flight.toY = to->second;
    // A speed below 1 is raised to 1.
    flight.speed = std::max<int>(deps_.settings.AnimationSpeed, 1);
    flight.fromPile = leaving.pile;
    flight.fromSlot = leaving.slot;
    AnimateCard(deps_.stage, CardMove{flight, effect, deps_.settings.Animation != 0});
}

// Plays a drag as the pointer would, starting from coordinates 0, 0. The selection is set for
// StartDrag and cleared afterwards, so later presses do not reuse it.
void PatienceEngine::DragRun(int pile, int slot, int target)
{
    if (over_ || !InRange(pile, slot) || !Selectable(pile, slot) || !Liftable(pile, slot))
        return;
    state_.SelectedPile = pile;
    state_.SelectedSlot = slot;
    PointerState pointer;
    if (!StartDrag(state_, pointer, 0, 0))
        return;
    const RunRef run{pile, slot, pointer.runCards};
    // A target that is out of range or refuses the run becomes kNoSlot, so EndDrag puts the run
    // back where it was.
    const int to = target >= 0 && target < kPiles && MayDrop(run, target) ? target : kNoSlot;
    EndDrag(state_, pointer, deps_.stage, this, deps_.beforeUserMove, to);
    state_.SelectedPile = kNoSlot;
    state_.SelectedSlot = kNoSlot;
}

void PatienceEngine::Apply(const Action& action)
{
    if (over_)
        return;
    const int pile = action.pile;
    const int slot = action.slot;
    switch (action.kind) {
        case ActionKind::ClickTable: {
            if (!InRange(pile, slot) || !Selectable(pile, slot))
                return;
            // A press and a release on the same card: a lifted run goes straight back.
            state_.SelectedPile = pile;
            state_.SelectedSlot = slot;
            PointerState pointer;
            Press(pointer, PointerEvent{});
            if (pointer.dragging)
                EndDrag(state_, pointer, deps_.stage, this, deps_.beforeUserMove, kNoSlot);
            return;
        }
        case ActionKind::Drag:
            DragRun(pile, slot, action.value);
            return;
        case ActionKind::DoubleClick: {
            // An empty foundation range (first above last) means the game has no foundations, and
            // a double click does nothing.
            const FoundationRange foundations = Foundations();
            if (!InRange(pile, slot) || !Selectable(pile, slot) || foundations.first > foundations.last)
                return;
            state_.SelectedPile = pile;
            state_.SelectedSlot = slot;
            const SlotRef target =
                AutoMoveToFoundation(state_, deps_.stage, foundations, deps_.beforeUserMove);
            // AutoMoveToFoundation returns kNoSlot as the pile when no foundation took the card;
            // the after-move steps then do not run.
            if (target.pile != kNoSlot)
                AfterDoubleClick({pile, slot}, target);
            state_.SelectedPile = kNoSlot;
            state_.SelectedSlot = kNoSlot;
            return;
        }
        default:
            return;
    }
}

const PatienceEngine::MoveMemo& PatienceEngine::Moves() const
{
    // The cards are plain bytes without padding, so the piles compare as one block of memory.
    static_assert(std::has_unique_object_representations_v<CardSlot>);
    // The memo is reused only when every input to the move list matches: game, variant, counters,
    // settings, piles and marks.
    const bool same = memo_ && memo_->game == state_.GameId && memo_->variant == state_.GameVariant &&
                      memo_->counters == state_.AuxCounter && memo_->settings == deps_.settings &&
                      std::memcmp(memo_->piles.data(), state_.Piles.data(), sizeof state_.Piles) == 0 &&
                      std::memcmp(memo_->marks.data(), state_.SlotMark.data(), sizeof state_.SlotMark) == 0;
    if (same)
        return *memo_;
    // The memo object is kept and refilled in place, so a reference from an earlier call sees the
    // new list.
    if (!memo_)
        memo_ = std::make_unique<MoveMemo>();
    memo_->piles = state_.Piles;
    memo_->marks = state_.SlotMark;
    memo_->counters = state_.AuxCounter;
    memo_->settings = deps_.settings;
    memo_->game = state_.GameId;
    memo_->variant = state_.GameVariant;
    memo_->actions.clear();
    memo_->worth.clear();
    // AddMoves fills `worth` alongside `actions`, one value per action, in the same order.
    AddMoves(memo_->actions, &memo_->worth);
    return *memo_;
}

std::vector<Action> PatienceEngine::LegalActions() const
{
    if (over_)
        return {};
    return Moves().actions;
}

std::optional<Action> PatienceEngine::ComputerChoice(Rng&)
{
    if (over_)
        return std::nullopt;
    const MoveMemo& moves = Moves();
    if (moves.actions.empty())
        return std::nullopt;
    // std::max_element returns the first of equal maxima, so ties go to the move listed earliest.
    const auto best = std::max_element(moves.worth.begin(), moves.worth.end());
    return moves.actions[static_cast<std::size_t>(best - moves.worth.begin())];
}

void PatienceEngine::AddTurns(std::vector<Action>& actions, std::vector<int>* worth, int first, int last,
                              int value, const PileTops& tops) const
{
    // Only piles whose top card is present and closed offer a turn; clicking that slot is what
    // turns it.
    for (int pile = std::max(first, 0); pile <= std::min(last, kPiles - 1); ++pile) {
        const int top = tops[static_cast<std::size_t>(pile)];
        if (top < 0 || FaceUp(pile, top))
            continue;
        actions.push_back({ActionKind::ClickTable, pile, top});
        if (worth != nullptr)
            worth->push_back(value);
    }
}

void PatienceEngine::PlaySlot(int pile, bool)
{
    if (over_ || pile < 0 || pile >= kPiles)
        return;
    // The shift flag plays no part: what Enter does depends only on whether a run is picked.
    if (PickedPile(state_) == kNoSlot)
        KeyPick(pile);
    else
        KeyPut(pile);
}

// Enter on a pile with nothing picked: the stock is clicked, a closed top card turned, and
// otherwise the longest run that may be lifted there is picked up.
void PatienceEngine::KeyPick(int pile)
{
    if (pile == StockPile()) {
        Apply({ActionKind::ClickTable, pile, StockSlot()});
        return;
    }
    const int top = TopCard(state_, pile);
    if (top < 0)
        return;
    if (!FaceUp(pile, top)) {
        Apply({ActionKind::ClickTable, pile, top});
        return;
    }
    // Walks down while the card below is open, selectable and liftable. For example, if the top is
    // 8 and slots 5 to 8 are open and liftable from 5, the pick starts at 5.
    int lowest = top;
    while (lowest > 0 && FaceUp(pile, lowest - 1) && Selectable(pile, lowest - 1) &&
           Liftable(pile, lowest - 1))
        --lowest;
    // This catches a top card that cannot be lifted even on its own.
    if (!Selectable(pile, lowest) || !Liftable(pile, lowest))
        return;
    SetPick(state_, pile, lowest);
    Show();
}

// Enter with a run picked: on its own pile the pick is let go; elsewhere the longest part of the run
// from its top down that the pile takes is moved there. The pick stays when no part fits.
void PatienceEngine::KeyPut(int pile)
{
    const int from = PickedPile(state_);
    const int picked = PickedSlot(state_);
    if (pile == from) {
        ClearPick(state_);
        Show();
        return;
    }
    const int top = TopCard(state_, from);
    // Slots are tried from the lowest picked card upward, so the first one that fits moves the
    // most cards. For example, with the pick at 4 and the top at 7, if slot 4 is refused and slot
    // 5 is accepted, three cards move.
    for (int slot = std::max(picked, 0); slot <= top; ++slot) {
        if (!Selectable(from, slot) || !Liftable(from, slot) || !MayDrop({from, slot, top - slot + 1}, pile))
            continue;
        ClearPick(state_);
        DragRun(from, slot, pile);
        return;
    }
    Show();
}

void PatienceEngine::PressButton()
{
    if (over_)
        return;
    // Space lets go of any picked run before clicking the stock.
    ClearPick(state_);
    Apply({ActionKind::ClickTable, StockPile(), StockSlot()});
}

void PatienceEngine::EndCheck()
{
    if (over_)
        return;
    if (deps_.dealEndTest) {
        // The window counts and shows the end; a patience ends there only when it is solved.
        over_ = deps_.dealEndTest(state_, deps_.stage, EndAsk::AfterMove);
        won_ = over_;
        return;
    }
    // The win is tested before Blocked, so a solved deal is never reported as lost. Blocked's
    // default asks LegalActions, which is still live because over_ is false here.
    if (SolitaireWon(state_)) {
        over_ = won_ = true;
    } else if (Blocked()) {
        over_ = true;
    }
    // Only the game's own end rule tells the stage the deal is over.
    if (over_)
        deps_.stage.DealOver();
}

// Returns an empty string when every pile's count matches its present cards; otherwise it
// describes the first pile that does not match.
std::string PatienceEngine::CheckCounts() const
{
    for (int pile = 0; pile < kPiles; ++pile) {
        int present = 0;
        for (int slot = 0; slot < kSlots; ++slot)
            present += SlotPresent(state_, pile, slot) ? 1 : 0;
        if (present != state_.PileCount[static_cast<std::size_t>(pile)])
            return "pile " + std::to_string(pile) + " counts " +
                   std::to_string(state_.PileCount[static_cast<std::size_t>(pile)]) + " but holds " +
                   std::to_string(present) + " cards";
    }
    return {};
}

}  // namespace karvolint::patience
