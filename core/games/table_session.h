#pragma once
// The game on the table as the window drives it: every user action becomes one command here, and
// each command answers with the timeline the window plays. The session keeps what lives beyond one
// command (the engine of the game on the table, the pointer state, what the engines remember over
// the run) and hands the engine a stage that records what the user must see. The engine is built
// from the catalogue row of the game on the table; the session knows no game by name.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/games/catalogue.h"
#include "core/games/deal_end.h"
#include "core/games/engine.h"
#include "core/games/undo_history.h"
#include "core/persist/saved_games.h"
#include "core/persist/settings.h"
#include "core/table/deal_animation.h"
#include "core/table/deal_number.h"
#include "core/table/layout.h"
#include "core/table/new_deal.h"
#include "core/table/pointer.h"
#include "core/table/rng.h"
#include "core/table/stage.h"
#include "core/table/state.h"
#include "core/table/table_scale.h"

namespace karvolint {

class TableSession {
public:
    // The referenced objects belong to the window and outlive the session.
    TableSession(GameState& state, const Settings& settings, TableLayout& layout, Rng& rng);

    // The painter of the Frame cues; without one the session records no timelines (the cli).
    void SetPainter(ScenePainter painter);
    // The hooks below are handed to the engine of the next deal (or the next position taken up).
    // Called with the position before every move of the user, for the undo snapshot.
    void SetBeforeUserMove(std::function<void(const GameState&)> hook);
    // The full deal-end test of the window; without one the plain Durak end is used.
    void SetDealEndTest(DealEndHook test);
    // Called with the dealt position before the deal's opening is played, for the restart point.
    void SetRestartPoint(std::function<void(const GameState&)> hook);
    // The end of a deal with its result box and cheat check; the session answers the box through it.
    void SetDealEnd(DealEnd* dealEnd);
    // Network facts the pointer layer needs.
    void SetNetRole(int netRole);
    // The whole minutes the program has been running, for the computer players that watch the clock.
    void SetMinutesRunning(std::function<int()> clock);

    // ---- The game on the table ----

    // At start: the game remembered from the last run stands on the table, not yet dealt, with the
    // running scores of a new match (Poker's money included).
    void TakeStoredGame(GameId id, GameVariant variant, int extraPlayers, double startTime);
    // A game chosen from the menu becomes the game on the table, on a table cleared of the cards
    // of the game before; `reset` clears what a new match of it clears.
    void ChooseGame(GameId id, GameVariant variant, ScoreReset reset);
    // "Новая" on the game on the table, with what its reset clears.
    void RenewGame(ScoreReset reset);

    // Deals the game on the table for the window `layout` describes, saves the restart point and
    // shows the deal with its opening. Answers whether it was dealt, what the window does besides
    // (the shortcuts, the statistics, the card-tracking window) and the timeline.
    struct DealAnswer {
        bool dealt = false;
        std::vector<DealCue> cues;
        Timeline timeline;
    };
    DealAnswer Deal(const NewDealInputs& inputs, const LayoutInputs& layout);

    // Reads a saved position into the table (undo, restart, a chosen file): a refused one changes
    // nothing and answers its message.
    LoadResult Load(SnapshotSource source, const SavedGamePlaces& places, const LoadInputs& inputs);
    // Takes up the position just read: laid out for the window and played on where it stood. A
    // restart replays the deal's opening exactly as a new deal plays it.
    Timeline TakeUp(const LayoutInputs& layout, bool replayOpening);

    // ---- The deal's history ----

    // A move of this deal can be taken back (from the history, or from the store's slot after the
    // program was started again), or one taken back can be made again. Never in a network game.
    bool CanUndo() const;
    bool CanRedo() const;
    // Step back over the user's last move with the computers' answers that followed it, or forward
    // again; the window then takes the position up with TakeUp. A refused step changes nothing.
    LoadResult Undo(const SavedGamePlaces& places, const LoadInputs& inputs);
    LoadResult Redo(const SavedGamePlaces& places, const LoadInputs& inputs);
    const UndoHistory& History() const { return history_; }

    // ---- The deal's number ----

    // The game on the table deals numbered deals (its catalogue row says so).
    bool NumberedDeals() const;
    // The number of the deal on the table, nothing when its game numbers no deals or the position
    // came from a file, whose deal is not known by its number.
    std::optional<DealNumber> DealNumberOnTable() const { return dealNumber_; }

    // The window changed its size: the table is laid out again.
    Timeline Resize(const LayoutInputs& layout);

    // How many times larger than its layout the table is painted in the window the last layout was
    // made for, and that window as the layout sees it. The pointer commands take window pixels and
    // divide them by the same factor, so that a click hits what the picture shows under it.
    double TableScale() const { return scale_; }
    const WindowSize& TableWindow() const { return tableWindow_; }

    // A setting changed during the deal (the keys' sort order, the settings dialog): the engine
    // reads the new rules and order from now on.
    void SettingsChanged();

    // The deal just dealt is shown (animated when the settings say so) and the game's opening is
    // played: the computer's first lead, the status and the button.
    Timeline ShowDeal(const WindowSize& window);
    // The same without the deal's display: a restored position is taken up where it stood.
    Timeline Resume();

    Timeline PointerDown(const PointerEvent& event);
    // Only the hover: the cursor and KeySlot. Answers the cursor to show.
    Cursor PointerMove(const PointerEvent& event);
    Timeline PointerUp(const PointerEvent& event);
    Timeline DoubleClick(const PointerEvent& event);
    // The action button.
    Timeline PressButton();
    // Keyboard play: the hovered hand card, with the shift-held flag.
    Timeline PlaySlot(int slot, bool shift);
    // An item of the action button's drop-down, and whether it is enabled now; every item is
    // disabled in a game without a drop-down.
    Timeline RunItem(DropDownItem item);
    bool ItemEnabled(DropDownItem item) const;
    // A suit button of the trump panel.
    Timeline ChooseSuit(int suit);
    // A button of the game's own panel, numbered from 0.
    Timeline PressPanelButton(int button);

    // ---- The result box and the cheat check ----

    // The result box was answered with EndChoice `choice`; `follow` says what the window does next.
    Timeline AnswerResult(int choice, EndFollowUp& follow);
    Timeline StartCheatCheck();
    // During the cheat check a click names the card in hand slot `slot`.
    Timeline CheatCheckPick(int slot);

    // ---- What the window reports back ----

    // The comment and the button caption now shown, as the game keeps them.
    void KeepCaption(int status, int button);
    // The victory celebration started or ended.
    void VictoryShown(bool running);

    // The deal on the table has ended; the engine takes no more moves until the next deal.
    bool DealOver() const;
    // The engine of the game on the table, null for a game that has none yet.
    GameEngine* Engine() { return engine_.get(); }
    // The moves for the network partner since the last call.
    std::vector<NetMove> TakeOutbox();
    const PointerState& Pointer() const { return pointer_; }

private:
    // Builds the engine for the game on the table, or drops it for a game without one.
    void BindEngine();
    TableCommand Command();
    Timeline Finish();
    // The table's factor and logical window for `window`, then the layout made for them.
    void Measure(const WindowSize& window);
    void LayOut(const LayoutInputs& layout);
    // The user is about to move from `before`: the history and the window's undo slot keep it.
    void BeforeUserMove(const GameState& before);
    LoadResult Step(std::optional<HistoryEntry> entry, const SavedGamePlaces& places,
                    const LoadInputs& inputs);
    PointerEvent ToTable(const PointerEvent& event) const;

    GameState& state_;
    const Settings& settings_;
    TableLayout& layout_;
    Rng& rng_;
    ScenePainter painter_;
    Stage stage_;
    RunMemory run_;
    DealStyleCounter dealStyles_;
    std::unique_ptr<GameEngine> engine_;
    PointerState pointer_;
    PointerFacts facts_;
    int netRole_ = kNoNetRole;
    std::function<void(const GameState&)> beforeUserMove_;
    std::function<void(const GameState&)> recordMove_;
    UndoHistory history_;
    std::optional<DealNumber> dealNumber_;
    std::function<void(const GameState&)> restartPoint_;
    DealEndHook dealEndTest_;
    std::function<int()> minutesRunning_;
    DealEnd* dealEnd_ = nullptr;
    DealSession deals_;
    double scale_ = kMinTableScale;
    WindowSize tableWindow_;
};

}  // namespace karvolint
