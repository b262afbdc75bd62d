/*
 * Holds one table's game state together with its engine, undo history, layout and picture stage,
 * and turns the window's commands into engine calls and timelines of cues. Choosing or taking a
 * game drops the engine and the history. Deal, TakeUp and Resume then lay the table out and call
 * BindEngine, which builds a new engine from the catalogue's factory over the shared state, rng,
 * stage and hooks. Pointer and button commands go to that engine, and Finish collects what the
 * stage recorded, closing it on a frame. Undo and redo use the in-memory history, fall back on the
 * stored undo slot, and restore the rng along with the position.
 */
#include "core/games/table_session.h"

#include <algorithm>
#include <utility>

#include "core/games/catalogue.h"
#include "core/games/score_reset.h"

namespace karvolint {

namespace {

// The picture of the run a press has lifted, where it lies now: the window moves it with the
// pointer until the release.
Scene LiftedRun(const GameState& state, const PointerState& pointer, const Settings& settings)
{
    Scene run;
    const int spacing = GameRow(state.GameId).table.runSpacing;
    // The deck style is clamped into the known styles, so a setting out of range still picks an
    // image.
    const int deckStyle = std::clamp<int>(settings.DeckStyle, 0, kDeckStyles - 1);
    // Each lifted card is drawn face up at the drag point, each next one runSpacing lower. With a
    // spacing of 20 and three cards, the ops sit at drag.y, drag.y + 20 and drag.y + 40. The loop
    // stops at the first slot out of range, so a run that would pass kSlots is cut short.
    for (int k = 0; k < pointer.runCards; ++k) {
        const int slot = pointer.sourceSlot + k;
        if (slot < 0 || slot >= kSlots)
            break;
        DrawOp op;
        op.image = SlotImageIndex(state, pointer.sourcePile, slot, deckStyle);
        op.x = pointer.drag.x;
        op.y = pointer.drag.y + k * spacing;
        op.faceUp = true;
        op.pile = static_cast<std::int8_t>(pointer.sourcePile);
        op.slot = static_cast<std::int8_t>(slot);
        run.ops.push_back(op);
    }
    return run;
}

}  // namespace

TableSession::TableSession(GameState& state, const Settings& settings, TableLayout& layout, Rng& rng)
    : state_(state),
      settings_(settings),
      layout_(layout),
      rng_(rng),
      facts_(PointerFactsFor(settings, kNoNetRole)),
      recordMove_([this](const GameState& before) { BeforeUserMove(before); })
{
}

void TableSession::SetPainter(ScenePainter painter)
{
    painter_ = std::move(painter);
    // With no painter, the stage is a default-constructed one.
    stage_ = painter_ ? Stage(painter_) : Stage();
}

void TableSession::SetBeforeUserMove(std::function<void(const GameState&)> hook)
{
    beforeUserMove_ = std::move(hook);
}

void TableSession::SetDealEndTest(DealEndHook test)
{
    dealEndTest_ = std::move(test);
}

void TableSession::SetRestartPoint(std::function<void(const GameState&)> hook)
{
    restartPoint_ = std::move(hook);
}

void TableSession::SetDealEnd(DealEnd* dealEnd)
{
    dealEnd_ = dealEnd;
    // Setting a deal end replaces any test given through SetDealEndTest, and clearing it clears
    // the test too; an engine receives the test only when BindEngine builds one.
    dealEndTest_ = dealEnd != nullptr ? dealEnd->Hook() : DealEndHook{};
}

void TableSession::SetNetRole(int netRole)
{
    // CanUndo, CanRedo and the move recording read the role at once; the pointer facts and the
    // engine's network flag follow it only at the next BindEngine, or SettingsChanged for the
    // facts.
    netRole_ = netRole;
}

void TableSession::SetMinutesRunning(std::function<int()> clock)
{
    minutesRunning_ = std::move(clock);
}

void TableSession::TakeStoredGame(GameId id, GameVariant variant, int extraPlayers, double startTime)
{
    // The scores are reset with the game's own catalogue reset rather than one the caller picks,
    // and unlike ChooseGame, the piles are left as they are.
    engine_.reset();
    history_.Clear();
    dealNumber_.reset();
    state_.GameId = id;
    state_.GameVariant = variant;
    state_.ExtraPlayers = extraPlayers;
    state_.TurnPlayer = kTurnUndecided;
    state_.DealNumber = 1;
    ApplyScoreReset(state_, GameRow(id).scoreReset, settings_);
    state_.GameStartTime = startTime;
}

void TableSession::ChooseGame(GameId id, GameVariant variant, ScoreReset reset)
{
    // Until BindEngine runs again there is no engine: every command passed on to it does nothing,
    // and DealOver answers false.
    engine_.reset();
    history_.Clear();
    dealNumber_.reset();
    // The chosen game starts on an empty table: nothing of the last game's cards stays in sight,
    // even while the new deal waits for a network partner.
    state_.PileCount.fill(0);
    for (Pile& pile : state_.Piles)
        pile.fill(CardSlot{});
    state_.GameId = id;
    state_.GameVariant = variant;
    state_.GameOnTable = true;
    ApplyScoreReset(state_, reset, settings_);
}

void TableSession::RenewGame(ScoreReset reset)
{
    // The engine, the history and the cards stay; only the on-table flag and the score reset
    // change.
    state_.GameOnTable = true;
    ApplyScoreReset(state_, reset, settings_);
}

void TableSession::Measure(const WindowSize& window)
{
    // The scale comes from the real window, and the layout works in the logical window under that
    // scale; ToTable maps pointer coordinates with the same scale.
    scale_ = TableScaleFor(window);
    tableWindow_ = LogicalWindow(window, scale_);
}

void TableSession::LayOut(const LayoutInputs& layout)
{
    Measure(layout.window);
    // The inputs are copied with only the window swapped for the logical one, so the layout is
    // computed in logical units.
    LayoutInputs logical = layout;
    logical.window = tableWindow_;
    LayoutTable(state_, layout_, logical);
}

PointerEvent TableSession::ToTable(const PointerEvent& event) const
{
    PointerEvent onTable = event;
    onTable.x = ToLogical(event.x, scale_);
    onTable.y = ToLogical(event.y, scale_);
    return onTable;
}

TableSession::DealAnswer TableSession::Deal(const NewDealInputs& inputs, const LayoutInputs& layout)
{
    DealAnswer answer;
    const NewDealResult result = NewDeal(state_, settings_, rng_, deals_, inputs);
    // When nothing was dealt, the answer stays empty and the history and deal number are left as
    // they were.
    if (!result.dealt)
        return answer;
    answer.dealt = true;
    history_.Clear();
    // Only games with numbered deals keep a number for this deal, derived from the seed it was
    // dealt with.
    dealNumber_ = NumberedDeals() ? std::optional<DealNumber>(DealNumberOfSeed(inputs.seed)) : std::nullopt;
    // Cues are handled in the order NewDeal gave them, so a layout cue before ShowDeal lays the
    // table out before the deal is animated. The cues the session does not act on itself are
    // passed back to the caller.
    for (DealCue cue : result.cues) {
        switch (cue) {
            case DealCue::ComputeLayout:
                LayOut(layout);
                break;
            case DealCue::SaveRestartSnapshot:
                if (restartPoint_)
                    restartPoint_(state_);
                break;
            case DealCue::ShowDeal:
                // ShowDeal binds a new engine and starts the deal; its timeline replaces any
                // earlier one in the answer.
                answer.timeline = ShowDeal(tableWindow_);
                break;
            case DealCue::AllowTableShortcuts:
            case DealCue::RefreshStatistics:
            case DealCue::RestartAssistant:
                answer.cues.push_back(cue);
                break;
        }
    }
    return answer;
}

LoadResult TableSession::Load(SnapshotSource source, const SavedGamePlaces& places, const LoadInputs& inputs)
{
    if (source == SnapshotSource::Undo)
        return Undo(places, inputs);
    LoadResult loaded = LoadSnapshot(state_, source, places, inputs);
    if (loaded.ok) {
        // The history's records belong to the position before the load, so they are dropped.
        history_.Clear();
        // A restart goes back to the start of the same deal; a file holds a deal of unknown number.
        if (source != SnapshotSource::Restart)
            dealNumber_.reset();
    }
    return loaded;
}

bool TableSession::NumberedDeals() const
{
    return GameRow(state_.GameId).table.numberedDeals;
}

void TableSession::BeforeUserMove(const GameState& before)
{
    // Moves are recorded only outside a network game; the caller's hook runs after that in either
    // case.
    if (netRole_ == kNoNetRole)
        history_.Record(before, rng_);
    if (beforeUserMove_)
        beforeUserMove_(before);
}

bool TableSession::CanUndo() const
{
    // Undo is also offered when the history is empty but state_.UndoAvailable is set, since Undo
    // then falls back on the stored slot.
    return netRole_ == kNoNetRole && (history_.CanUndo() || state_.UndoAvailable);
}

bool TableSession::CanRedo() const
{
    return netRole_ == kNoNetRole && history_.CanRedo();
}

LoadResult TableSession::Undo(const SavedGamePlaces& places, const LoadInputs& inputs)
{
    if (netRole_ != kNoNetRole) {
        LoadResult refused;
        refused.reason = "no undo in a network game";
        return refused;
    }
    if (history_.CanUndo())
        return Step(history_.Undo(state_, rng_), places, inputs);
    // Only the store's slot is left (the program was started again since the move): it undoes the
    // last move as it always has, and what it replaced can be made again.
    const HistoryEntry now = HistoryEntryOf(state_, rng_);
    LoadResult loaded = LoadSnapshot(state_, SnapshotSource::Undo, places, inputs);
    if (loaded.ok)
        history_.KeepForRedo(now);
    return loaded;
}

LoadResult TableSession::Redo(const SavedGamePlaces& places, const LoadInputs& inputs)
{
    if (!CanRedo()) {
        LoadResult refused;
        refused.reason = "nothing to redo";
        return refused;
    }
    return Step(history_.Redo(state_, rng_), places, inputs);
}

LoadResult TableSession::Step(std::optional<HistoryEntry> entry, const SavedGamePlaces& places,
                              const LoadInputs& inputs)
{
    // entry is read without a check; both callers reach Step only after the history said it can
    // undo or redo.
    LoadResult loaded = LoadSnapshotBytes(state_, entry->Position(), SnapshotSource::Undo, places, inputs);
    if (!loaded.ok) {
        // A record the history wrote itself always reads back; should one not, the history cannot
        // be trusted any further, and the table stays as it is.
        history_.Clear();
        return loaded;
    }
    // The rng goes back to its recorded state only once the position has loaded, so the random
    // sequence resumes from where it stood at that position.
    rng_.SetState(entry->rngState);
    return loaded;
}

Timeline TableSession::TakeUp(const LayoutInputs& layout, bool replayOpening)
{
    LayOut(layout);
    // The table is laid out first; both ShowDeal and Resume then bind a new engine.
    return replayOpening ? ShowDeal(tableWindow_) : Resume();
}

Timeline TableSession::Resize(const LayoutInputs& layout)
{
    // With no game on the table, only the scale is measured, so pointer mapping follows the window
    // while the layout is left alone.
    if (state_.GameOnTable)
        LayOut(layout);
    else
        Measure(layout.window);
    // The timeline ends on a frame of the state, so the window repaints at its new size.
    stage_.Frame(state_);
    return stage_.Take();
}

void TableSession::BindEngine()
{
    // The old engine is dropped and the pointer state reset before anything else, so a press in
    // progress does not carry over to the new engine. A game without an engine leaves engine_
    // empty.
    engine_.reset();
    facts_ = PointerFactsFor(settings_, netRole_);
    pointer_ = PointerState{};
    const GameEntry* entry = FindGame(state_.GameId);
    if (entry == nullptr || entry->ops == nullptr || entry->ops->engine == nullptr)
        return;
    EngineDeps deps{state_, settings_, rng_, stage_, run_};
    deps.layout = &layout_;
    deps.network = netRole_ != kNoNetRole;
    deps.beforeUserMove = recordMove_;
    // Through forgetUndo the engine can clear the history, and through recordMove_ its user moves
    // reach history_ and the caller's hook.
    deps.forgetUndo = [this] { history_.Clear(); };
    deps.dealEndTest = dealEndTest_;
    deps.minutesRunning = minutesRunning_;
    engine_ = entry->ops->engine(deps);
}

void TableSession::SettingsChanged()
{
    facts_ = PointerFactsFor(settings_, netRole_);
    if (engine_)
        engine_->SettingsChanged();
}

TableCommand TableSession::Command()
{
    // The command borrows the session's members and the raw engine pointer, which may be null; it
    // is invalid once BindEngine replaces the engine.
    return TableCommand{state_, pointer_, layout_, facts_, stage_, engine_.get(), recordMove_};
}

Timeline TableSession::ShowDeal(const WindowSize& window)
{
    BindEngine();
    DealAnimationInputs inputs;
    inputs.window = window;
    inputs.flags.netRole = netRole_;
    // The deal animation is recorded before the engine starts the deal, so its cues come first in
    // the timeline.
    AnimateDeal(stage_, state_, layout_, settings_, inputs, dealStyles_);
    stage_.ShowPanels();
    if (engine_)
        engine_->StartDeal();
    stage_.Frame(state_);
    return stage_.Take();
}

Timeline TableSession::Resume()
{
    BindEngine();
    stage_.ShowPanels();
    if (engine_)
        engine_->Resume();
    // The caption is put up from the state as the engine left it after resuming.
    stage_.Caption(state_.StatusCode, state_.ButtonCode);
    stage_.Frame(state_);
    return stage_.Take();
}

Timeline TableSession::Finish()
{
    // A command that changed the table ends on a frame of it, so that what the window shows after
    // the last caption is exactly the state.
    Timeline timeline = stage_.Take();
    // An empty timeline gets no frame: a command that changed nothing sends nothing.
    if (!timeline.empty() && timeline.back().Kind() != CueKind::Frame) {
        stage_.Frame(state_);
        Timeline last = stage_.Take();
        timeline.insert(timeline.end(), last.begin(), last.end());
    }
    return timeline;
}

Timeline TableSession::PointerDown(const PointerEvent& event)
{
    TableCommand command = Command();
    karvolint::PointerDown(command, ToTable(event));
    Timeline timeline = Finish();
    // Only while the stage records is the drag picture added, after the finished timeline: a frame
    // of the table, then the Drag cue.
    if (pointer_.dragging && stage_.Recording()) {
        // The table without the lifted cards, then the run itself over it.
        stage_.Frame(state_);
        stage_.Drag(LiftedRun(state_, pointer_, settings_));
        Timeline drag = stage_.Take();
        timeline.insert(timeline.end(), drag.begin(), drag.end());
    }
    return timeline;
}

Cursor TableSession::PointerMove(const PointerEvent& event)
{
    TableCommand command = Command();
    // A move gives back only the cursor and does not call Finish.
    return karvolint::PointerMove(command, ToTable(event)).cursor;
}

Timeline TableSession::PointerUp(const PointerEvent& event)
{
    TableCommand command = Command();
    karvolint::PointerUp(command, ToTable(event));
    return Finish();
}

Timeline TableSession::DoubleClick(const PointerEvent& event)
{
    TableCommand command = Command();
    karvolint::DoubleClick(command, ToTable(event));
    return Finish();
}

Timeline TableSession::PressButton()
{
    if (engine_)
        engine_->PressButton();
    return Finish();
}

Timeline TableSession::PlaySlot(int slot, bool shift)
{
    if (engine_)
        engine_->PlaySlot(slot, shift);
    return Finish();
}

Timeline TableSession::RunItem(DropDownItem item)
{
    if (engine_)
        engine_->RunItem(item);
    return Finish();
}

bool TableSession::ItemEnabled(DropDownItem item) const
{
    return engine_ && engine_->ItemEnabled(item);
}

Timeline TableSession::ChooseSuit(int suit)
{
    if (engine_)
        engine_->ChooseSuit(suit);
    return Finish();
}

Timeline TableSession::PressPanelButton(int button)
{
    if (engine_)
        engine_->PressPanelButton(button);
    return Finish();
}

Timeline TableSession::AnswerResult(int choice, EndFollowUp& follow)
{
    // Without a deal end, the follow-up is None and the timeline holds only what the stage had
    // already recorded.
    follow = dealEnd_ != nullptr ? dealEnd_->Answer(state_, stage_, choice) : EndFollowUp::None;
    return stage_.Take();
}

Timeline TableSession::StartCheatCheck()
{
    if (dealEnd_ != nullptr)
        dealEnd_->StartCheatCheck(state_, stage_);
    return stage_.Take();
}

Timeline TableSession::CheatCheckPick(int slot)
{
    if (dealEnd_ != nullptr)
        dealEnd_->CheatCheckPick(state_, stage_, slot);
    return stage_.Take();
}

void TableSession::KeepCaption(int status, int button)
{
    state_.StatusCode = status;
    // kNoCaption keeps the button caption as it is; the status is replaced every time.
    if (button != kNoCaption)
        state_.ButtonCode = button;
}

void TableSession::VictoryShown(bool running)
{
    state_.VictoryAnimation = running;
}

bool TableSession::DealOver() const
{
    // False while no engine is bound.
    return engine_ && engine_->DealOver();
}

std::vector<NetMove> TableSession::TakeOutbox()
{
    // There is nothing to send without an engine.
    if (!engine_)
        return {};
    return engine_->TakeOutbox();
}

}  // namespace karvolint
