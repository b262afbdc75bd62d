// The pointer layer hands a click to the engine of the game on the table, which the catalogue row
// builds: the Durak games' clicks reach their round flow, and a game without an engine only finds
// the card under the pointer.

#include <gtest/gtest.h>

#include <memory>

#include "core/games/catalogue.h"
#include "core/games/engine.h"
#include "core/table/new_deal.h"

namespace karvolint {
namespace {

constexpr WindowSize k800{800, 600, 784, 522};

class EngineDispatchTest : public ::testing::Test {
protected:
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    Settings settings;
    Rng rng{5};
    DealSession session;
    Stage stage;
    RunMemory run;
    TableLayout layout;
    PointerState pointer;
    PointerFacts facts;

    void SetUp() override
    {
        settings.ExtraPlayers = 0;
        state->GameId = kDurakSimple;
        state->GameVariant = 1;
        ASSERT_TRUE(NewDeal(*state, settings, rng, session, {}).dealt);
        state->TurnPlayer = kUser;
        state->Defender = 1;
        LayoutInputs inputs;
        inputs.window = k800;
        LayoutTable(*state, layout, inputs);
    }

    std::unique_ptr<GameEngine> Engine()
    {
        return GameRow(state->GameId).Engine()(EngineDeps{*state, settings, rng, stage, run});
    }
};

TEST_F(EngineDispatchTest, AReleaseOnAHandCardLeadsIt)
{
    const std::unique_ptr<GameEngine> engine = Engine();
    TableCommand command{*state, pointer, layout, facts, stage, engine.get(), {}};
    const GameState before = *state;
    // Six cards lie 100 apart from x = 96 in the row at y = 382.
    const PointerResult result = PointerUp(command, {PointerButton::Left, 100, 400});
    EXPECT_EQ(result.hit, 0);
    EXPECT_TRUE(result.dispatched);
    EXPECT_NE(state->Piles, before.Piles) << "the flow led the card";
}

TEST_F(EngineDispatchTest, AReleaseOnNothingDoesNotReachTheEngine)
{
    const std::unique_ptr<GameEngine> engine = Engine();
    TableCommand command{*state, pointer, layout, facts, stage, engine.get(), {}};
    const GameState before = *state;
    const PointerResult result = PointerUp(command, {PointerButton::Left, 780, 10});
    EXPECT_EQ(result.hit, kNoHit);
    EXPECT_FALSE(result.dispatched);
    EXPECT_EQ(state->Piles, before.Piles);
}

TEST_F(EngineDispatchTest, WithoutAnEngineAClickFindsTheCardOnly)
{
    TableCommand command{*state, pointer, layout, facts, stage, nullptr, {}};
    const GameState before = *state;
    const PointerResult result = PointerUp(command, {PointerButton::Left, 100, 400});
    EXPECT_EQ(result.hit, 0);
    EXPECT_FALSE(result.dispatched);
    EXPECT_EQ(state->Piles, before.Piles);
}

TEST_F(EngineDispatchTest, TheLegalActionsAreWhatTheEngineAccepts)
{
    // Every legal action changes the position; the user leads, so pressing is not among them.
    const std::unique_ptr<GameEngine> engine = Engine();
    engine->StartDeal();
    ASSERT_EQ(state->TurnPlayer, kUser);
    const std::vector<Action> legal = engine->LegalActions();
    ASSERT_FALSE(legal.empty());
    for (const Action& action : legal) {
        EXPECT_NE(action.kind, ActionKind::PressButton) << "the leader must lead";
        auto copy = std::make_unique<GameState>(*state);
        Rng copyRng{5};
        Stage copyStage;
        RunMemory copyRun;
        const std::unique_ptr<GameEngine> other =
            GameRow(copy->GameId).Engine()(EngineDeps{*copy, settings, copyRng, copyStage, copyRun});
        other->Apply(action);
        EXPECT_NE(copy->Piles, state->Piles) << DescribeAction(*state, action);
    }
}

}  // namespace
}  // namespace karvolint
