#pragma once
// Positions of the two-handed card games written with card names, and what the stage recorded while
// an engine played on them: the fixture pieces of the Ochko and Eights scenario tests.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/games/catalogue.h"
#include "core/games/engine.h"
#include "core/persist/snapshot.h"
#include "core/table/captions.h"
#include "core/table/card_names.h"
#include "core/table/new_deal.h"
#include "core/table/stage.h"
#include "core/table/state.h"

namespace karvolint::testing {

// Pile `pile` holds exactly the named cards, the first name in slot 0.
inline void LayCards(GameState& state, int pile, std::string_view names)
{
    state.Piles[static_cast<std::size_t>(pile)].fill(CardSlot{});
    int count = 0;
    for (const CardSlot& card : CardsFromNames(names))
        state.Piles[static_cast<std::size_t>(pile)][static_cast<std::size_t>(count++)] = card;
    state.PileCount[static_cast<std::size_t>(pile)] = count;
}

// The names of a pile's cards in slot order, separated by spaces.
inline std::string NamesIn(const GameState& state, int pile)
{
    std::string names;
    for (int slot = 0; slot < state.PileCount[static_cast<std::size_t>(pile)]; ++slot) {
        if (!names.empty())
            names += ' ';
        names += CardName(PileSlot(state, pile, slot));
    }
    return names;
}

// Every cue of type T the stage recorded, in order.
template <typename T>
std::vector<T> CuesOf(const Stage& stage)
{
    std::vector<T> found;
    for (const Cue& cue : stage.Cues()) {
        if (const T* payload = std::get_if<T>(&cue.payload))
            found.push_back(*payload);
    }
    return found;
}

// The pauses recorded, as their lengths.
inline std::vector<int> PauseLengths(const Stage& stage)
{
    std::vector<int> lengths;
    for (const PauseCue& pause : CuesOf<PauseCue>(stage))
        lengths.push_back(pause.ms);
    return lengths;
}

// The last caption the stage recorded, as (status, button); (-1, -1) for none.
inline std::pair<int, int> LastCaptionOf(const Stage& stage)
{
    const std::vector<CaptionCue> captions = CuesOf<CaptionCue>(stage);
    if (captions.empty())
        return {kNoSlot, kNoSlot};
    return {captions.back().status, captions.back().button};
}

// A fresh deal of `game` shuffled from `seed`.
inline std::unique_ptr<GameState> DealtPosition(GameId game, const Settings& settings, int seed)
{
    auto state = std::make_unique<GameState>();
    state->GameId = game;
    Rng rng(seed);
    DealSession session;
    EXPECT_TRUE(NewDeal(*state, settings, rng, session, NewDealInputs{seed, false, false}).dealt);
    return state;
}

// The position as a saved game brings it back: written to a snapshot and read again.
inline std::unique_ptr<GameState> Reopened(const GameState& state)
{
    auto loaded = std::make_unique<GameState>();
    EXPECT_FALSE(ReadSnapshot(WriteSnapshot(state), *loaded).has_value());
    return loaded;
}

// Plays a deal and its reopened copy on side by side, each with the engine's own choices for the
// user's seat drawn from equal generators, until the deal ends: after every step both positions must
// be the same byte for byte and the copy's position must hold; both must end alike.
inline void PlayOnAlongside(GameEngine& original, const GameState& played, Rng& seat, GameEngine& copy,
                            const GameState& loaded, Rng& copySeat, int mostSteps)
{
    for (int step = 0; step < mostSteps && !original.DealOver(); ++step) {
        ASSERT_FALSE(copy.DealOver());
        original.Apply(*original.ComputerChoice(seat));
        copy.Apply(*copy.ComputerChoice(copySeat));
        ASSERT_EQ(WriteSnapshot(loaded), WriteSnapshot(played)) << "after step " << step;
        ASSERT_EQ(copy.CheckPosition(), "");
    }
    EXPECT_EQ(copy.DealOver(), original.DealOver());
    EXPECT_EQ(copy.Outcome().result, original.Outcome().result);
}

// Deals of `game` from seeds 1 .. `seeds`, the user's seat played by the game's own computer: each is
// saved after `before` actions, opened again into a second engine, and both play on with the same
// choices; the positions stay the same byte for byte, every one of them checks, and the outcomes
// agree.
inline void ExpectDealsPlayOnOnceReopened(GameId game, EngineFactory factory, int seeds, int before)
{
    constexpr int kMostSteps = 2000;
    const Settings settings;
    for (int seed = 1; seed <= seeds; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const auto played = DealtPosition(game, settings, seed);
        Stage stage;
        RunMemory run;
        Rng rng(seed);
        Rng seat(seed + 100);
        const auto engine = factory(EngineDeps{*played, settings, rng, stage, run});
        engine->StartDeal();
        for (int step = 0; step < before && !engine->DealOver(); ++step)
            engine->Apply(*engine->ComputerChoice(seat));
        ASSERT_FALSE(engine->DealOver()) << "the deal ended too soon for the test";

        const auto loaded = Reopened(*played);
        Rng loadedRng = rng;
        Rng loadedSeat = seat;
        const auto resumed = factory(EngineDeps{*loaded, settings, loadedRng, stage, run});
        resumed->Resume();
        PlayOnAlongside(*engine, *played, seat, *resumed, *loaded, loadedSeat, kMostSteps);
        if (::testing::Test::HasFatalFailure())
            return;
        EXPECT_TRUE(engine->DealOver());
    }
}

// A game's engine around a position written by the test, recording every cue, counting the
// snapshots it asks for before the user's moves.
class EngineTable : public ::testing::Test {
public:
    EngineTable(GameId game, EngineFactory factory)
        : stage_([](const GameState&, Scene&) {}), factory_(factory)
    {
        state_->GameId = game;
    }

    // The engine, built at its first use from what the test has set by then.
    GameEngine& Engine()
    {
        if (!engine_)
            engine_ = factory_(Deps());
        return *engine_;
    }
    // The points panel's captions as the game's row makes them for the position.
    PointsCaptions Points() const
    {
        PointsCaptions captions;
        GameRow(state_->GameId).ops->points(*state_, LanguageTexts{}, CaptionInputs{}, captions);
        return captions;
    }
    std::pair<int, int> LastCaption() const { return LastCaptionOf(stage_); }

    // The position and what it is played under.
    std::unique_ptr<GameState> state_ = std::make_unique<GameState>();
    Settings settings_;
    bool network_ = false;
    int minutes_ = 0;
    // What the engine works with, and what it recorded.
    Rng rng_{1};
    RunMemory run_;
    Stage stage_;
    int snapshots_ = 0;

private:
    EngineDeps Deps()
    {
        EngineDeps deps{*state_, settings_, rng_, stage_, run_};
        deps.minutesRunning = [this] { return minutes_; };
        deps.network = network_;
        deps.beforeUserMove = [this](const GameState&) { ++snapshots_; };
        return deps;
    }

    EngineFactory factory_;
    std::unique_ptr<GameEngine> engine_;
};

}  // namespace karvolint::testing
