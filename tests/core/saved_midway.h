#pragma once
// A deal saved in the middle, opened again and played on: the check that every piece of a deal's
// state lives in the saved game, shared by the scenario tests of the small two-handed games.

#include <gtest/gtest.h>

#include "core/games/engine.h"
#include "core/persist/snapshot.h"
#include "tests/core/two_hand_table.h"

namespace karvolint::testing {

// Deals of `game` played by its computer player in the user's seat for `opening` moves, then saved
// and opened again: from there both copies, each with its own random generators in the same state,
// play on move for move (at most `mostMoves` of them) with the same saved bytes after every move,
// and end alike.
inline void ExpectPlaysOnIdenticallyOnceLoaded(GameId game, EngineFactory make, int opening, int mostMoves)
{
    constexpr int kSeeds = 6;
    const Settings settings;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const auto played = DealtPosition(game, settings, seed);
        Stage stage;
        RunMemory run;
        Rng rng(seed);
        Rng seat(seed + 100);
        const auto engine = make(EngineDeps{*played, settings, rng, stage, run});
        engine->StartDeal();
        for (int move = 0; move < opening && !engine->DealOver(); ++move)
            engine->Apply(*engine->ComputerChoice(seat));
        ASSERT_FALSE(engine->DealOver()) << "seed " << seed << " ended too soon for the test";

        const auto loaded = Reopened(*played);
        Rng loadedRng = rng;
        Rng loadedSeat = seat;
        const auto resumed = make(EngineDeps{*loaded, settings, loadedRng, stage, run});
        resumed->Resume();
        for (int move = 0; move < mostMoves && !engine->DealOver(); ++move) {
            ASSERT_FALSE(resumed->DealOver()) << "seed " << seed << " move " << move;
            engine->Apply(*engine->ComputerChoice(seat));
            resumed->Apply(*resumed->ComputerChoice(loadedSeat));
            ASSERT_EQ(WriteSnapshot(*loaded), WriteSnapshot(*played)) << "seed " << seed << " move " << move;
            ASSERT_EQ(resumed->CheckPosition(), "");
        }
        EXPECT_EQ(resumed->DealOver(), engine->DealOver());
        EXPECT_EQ(resumed->Outcome().result, engine->Outcome().result);
    }
}

}  // namespace karvolint::testing
