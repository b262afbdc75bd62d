#pragma once
// A patience position written with card names (bottom card first), laid out at 800 x 600, with the
// engine of the game on it. The stage records every cue and paints frames as the window would; the
// undo hook keeps the last position it was handed and counts the snapshots.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/games/catalogue.h"
#include "core/games/engine.h"
#include "core/table/card_names.h"
#include "core/table/layout.h"
#include "core/table/pointer.h"
#include "core/table/scene.h"

namespace karvolint::patience::testing {

class PatienceTable {
public:
    explicit PatienceTable(GameId game, GameVariant variant = 0)
    {
        state_->GameId = game;
        state_->GameVariant = variant;
        state_->GameOnTable = true;
        settings.Animation = 0;
    }

    GameState& State() { return *state_; }
    const GameState& State() const { return *state_; }

    // The pile holds exactly these cards from slot 0 up; the first `closed` lie face down.
    PatienceTable& Pile(int pile, std::string_view names, int closed = 0)
    {
        for (int slot = 0; slot < kSlots; ++slot) {
            PileSlot(*state_, pile, slot) = CardSlot{};
            SlotMarkAt(*state_, pile, slot) = 0;
        }
        int slot = 0;
        for (const CardSlot& card : CardsFromNames(names)) {
            PileSlot(*state_, pile, slot) = card;
            SlotMarkAt(*state_, pile, slot) = slot >= closed ? 1 : 0;
            ++slot;
        }
        RecountPiles(*state_);
        return *this;
    }

    // Lays the table out and builds the engine, which takes the position up as a restored one.
    GameEngine& Engine(bool windowEnd = false, DealEndHook end = {})
    {
        RecountPiles(*state_);
        LayoutInputs inputs;
        inputs.window = WindowFromOuterSize(800, 600);
        LayoutTable(*state_, layout, inputs);
        EngineDeps deps{*state_, settings, rng, stage, run};
        deps.layout = &layout;
        deps.beforeUserMove = [this](const GameState& before) {
            ++snapshots;
            saved = std::make_unique<GameState>(before);
        };
        deps.forgetUndo = [this] { ++forgottenHistories; };
        if (windowEnd)
            deps.dealEndTest = std::move(end);
        engine_ = GameRow(state_->GameId).Engine()(deps);
        engine_->Resume();
        stage.Take();
        return *engine_;
    }
    GameEngine& Current() { return *engine_; }

    // The present cards of a pile, bottom first, a closed card in brackets.
    std::string Names(int pile) const
    {
        std::string names;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (!SlotPresent(*state_, pile, slot))
                continue;
            if (!names.empty())
                names += ' ';
            const std::string name = CardName(PileSlot(*state_, pile, slot));
            names += SlotMarkAt(*state_, pile, slot) != 0 ? name : "(" + name + ")";
        }
        return names;
    }

    std::vector<CueKind> Kinds() const
    {
        std::vector<CueKind> kinds;
        for (const Cue& cue : stage.Cues())
            kinds.push_back(cue.Kind());
        return kinds;
    }

    // ---- The pointer, as the window drives it ----

    TableCommand Command()
    {
        return TableCommand{
            *state_, pointer, layout, facts, stage, engine_.get(), [this](const GameState& before) {
                ++snapshots;
                saved = std::make_unique<GameState>(before);
            }};
    }
    PointerResult Press(int x, int y)
    {
        TableCommand command = Command();
        return PointerDown(command, {PointerButton::Left, x, y});
    }
    PointerResult Move(int x, int y)
    {
        TableCommand command = Command();
        return PointerMove(command, {PointerButton::Left, x, y});
    }
    PointerResult Release(int x, int y)
    {
        TableCommand command = Command();
        return PointerUp(command, {PointerButton::Left, x, y});
    }
    PointerResult DoubleClickAt(int x, int y)
    {
        TableCommand command = Command();
        return DoubleClick(command, {PointerButton::Left, x, y});
    }
    // The middle of the top card of a pile laid out as a column: `step` pixels per card above it.
    int X(int pile) const { return state_->PileX[static_cast<std::size_t>(pile)][0] + kCardWidth / 2; }
    int Y(int pile) const { return state_->PileY[static_cast<std::size_t>(pile)][0] + kCardHeight / 2; }

    Settings settings;
    Rng rng{5};
    Stage stage{[this](const GameState& state, Scene& scene) {
        RedrawTable(state, layout, settings, SceneFlags{}, scene);
    }};
    RunMemory run;
    TableLayout layout;
    PointerState pointer;
    PointerFacts facts;
    int snapshots = 0;
    // How often the engine made the deal's history forget what came before.
    int forgottenHistories = 0;
    std::unique_ptr<GameState> saved;

private:
    std::unique_ptr<GameState> state_ = std::make_unique<GameState>();
    std::unique_ptr<GameEngine> engine_;
};

}  // namespace karvolint::patience::testing
