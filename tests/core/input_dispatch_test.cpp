// The dispatch by GameId: the Durak family's clicks reach its round flow, and a game without an
// engine only finds the card under the pointer.

#include <gtest/gtest.h>

#include <memory>

#include "core/games/durak/flow.h"
#include "core/games/durak/pile_roles.h"
#include "core/games/input_dispatch.h"
#include "core/table/new_deal.h"

namespace karvolint {
namespace {

// The window size puts the user's hand row where the click coordinates below aim.
constexpr WindowSize k800{800, 600, 784, 522};

TEST(InputDispatchTest, OnlyTheDurakFamilyHasAnEngineToday)
{
    // Both Durak-family ids have a dispatch entry, while other games and the out-of-range ids -1
    // and kGameIdCount get null.
    EXPECT_NE(FindGameInput(kDurakSimple), nullptr);
    EXPECT_NE(FindGameInput(kRoad), nullptr);
    EXPECT_EQ(FindGameInput(kCzech), nullptr);
    EXPECT_EQ(FindGameInput(kScarf), nullptr);
    EXPECT_EQ(FindGameInput(-1), nullptr);
    EXPECT_EQ(FindGameInput(kGameIdCount), nullptr);
}

class DurakDispatchTest : public ::testing::Test {
protected:
    std::unique_ptr<GameState> state = std::make_unique<GameState>();
    Settings settings;
    Rng rng{5};
    DealSession session;
    Stage stage;
    durak::DiscardCounter discards;
    TableLayout layout;
    PointerState pointer;
    PointerFacts facts;

    void SetUp() override
    {
        settings.ExtraPlayers = 0;
        state->GameId = kDurakSimple;
        state->GameVariant = 1;
        // The deal must succeed before any pointer test makes sense; ASSERT in SetUp stops the
        // test if it fails.
        ASSERT_TRUE(NewDeal(*state, settings, rng, session, {}).dealt);
        state->TurnPlayer = kUser;
        // Making the user the player to move, with player 1 defending, gives a position where the
        // user leads.
        state->Defender = 1;
        LayoutInputs inputs;
        inputs.window = k800;
        LayoutTable(*state, layout, inputs);
    }
};

TEST_F(DurakDispatchTest, AReleaseOnAHandCardLeadsIt)
{
    durak::FlowContext flow = durak::MakeFlowContext(*state, settings, rng, stage, discards);
    // Passing the flow context is what lets a hit reach the Durak round flow.
    TableCommand command{*state, pointer, layout, facts, stage, &flow};
    const GameState before = *state;
    // Six cards lie 100 apart from x = 96 in the row at y = 382.
    const PointerResult result = TablePointerUp(command, {PointerButton::Left, 100, 400});
    EXPECT_EQ(result.hit, 0);
    EXPECT_TRUE(result.dispatched);
    EXPECT_NE(state->Piles, before.Piles) << "the flow led the card";
}

TEST_F(DurakDispatchTest, AReleaseOnNothingDoesNotReachTheEngine)
{
    durak::FlowContext flow = durak::MakeFlowContext(*state, settings, rng, stage, discards);
    TableCommand command{*state, pointer, layout, facts, stage, &flow};
    const GameState before = *state;
    // The top-right corner of the 800-wide window holds no card, so nothing is hit and nothing is
    // dispatched.
    const PointerResult result = TablePointerUp(command, {PointerButton::Left, 780, 10});
    EXPECT_EQ(result.hit, kNoHit);
    EXPECT_FALSE(result.dispatched);
    EXPECT_EQ(state->Piles, before.Piles);
}

TEST_F(DurakDispatchTest, WithoutTheEngineAClickFindsTheCardOnly)
{
    // With a null engine the click is still resolved to a card, but the piles stay as they were.
    TableCommand command{*state, pointer, layout, facts, stage, nullptr};
    const GameState before = *state;
    const PointerResult result = TablePointerUp(command, {PointerButton::Left, 100, 400});
    EXPECT_EQ(result.hit, 0);
    EXPECT_EQ(state->Piles, before.Piles);
    // Playing a slot and pressing the button by key also change nothing without an engine.
    KeyPlaySlot(command, 0, false);
    KeyPressButton(command);
    EXPECT_EQ(state->Piles, before.Piles);
}

}  // namespace
}  // namespace karvolint
