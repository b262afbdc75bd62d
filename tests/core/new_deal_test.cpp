// NewDeal's resets, cues and refusal of games it cannot deal, and the game-lasted test.

#include <gtest/gtest.h>

#include <memory>

#include "core/games/catalogue.h"
#include "core/table/new_deal.h"

namespace karvolint {
namespace {

// Each test gets a fresh GameState whose turn is still undecided, and a fixed ShufflePasses of 20.
class NewDealTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state_ = std::make_unique<GameState>();
        state_->TurnPlayer = kTurnUndecided;
        settings_.ShufflePasses = 20;
    }

    // Every call shares the fixture's state, settings, random generator and session, so a second
    // call in one test deals on top of the first.
    NewDealResult Deal(const NewDealInputs& inputs = {})
    {
        return NewDeal(*state_, settings_, rng_, session_, inputs);
    }

    std::unique_ptr<GameState> state_;
    Settings settings_;
    Rng rng_;
    DealSession session_;
};

TEST_F(NewDealTest, ResetsTheFlagsAndMarkersOfTheLastDeal)
{
    GameState& s = *state_;
    // Every flag and marker is dirtied first, so each expectation after the deal shows a real
    // reset and not an untouched default.
    s.UndoAvailable = true;
    s.NewDealNeeded = true;
    s.VictoryAnimation = true;
    s.SharperArrangement = true;
    s.SelectedPile = 3;
    s.JokerSlot = {2, 4};
    s.MoveCounter = {5, 6};
    s.GameTable[0] = 9;
    s.SlotMark[20][7] = 1;
    s.Piles[20][7] = {kSuitHearts, kRankAce, 1};
    ASSERT_TRUE(Deal().dealt);
    EXPECT_TRUE(s.GameOnTable && s.RestartAvailable && s.SaveAvailable);
    EXPECT_FALSE(s.UndoAvailable || s.NewDealNeeded || s.VictoryAnimation || s.SharperArrangement);
    EXPECT_EQ(s.SelectedPile, kNoSlot);
    EXPECT_EQ(s.JokerSlot[1], kNoSlot);
    EXPECT_EQ(s.MoveCounter[0], 0);
    EXPECT_EQ(s.GameTable[0], 0);
    EXPECT_EQ(s.SlotMark[20][7], 0);
    EXPECT_FALSE(SlotPresent(s, 20, 7));
    // On a first deal CleanGame is 1, and 36 cards are in play for the default game.
    EXPECT_EQ(s.CleanGame, 1);
    EXPECT_EQ(s.CardsInPlayCount, 36);
}

TEST_F(NewDealTest, ThousandKeepsItsTableOfTheEngine)
{
    state_->GameId = kThousand;
    state_->GameTable[5] = 42;
    ASSERT_TRUE(Deal().dealt);
    EXPECT_EQ(state_->GameTable[5], 42);
}

TEST_F(NewDealTest, RecordsTheDisplayAndTheRestartPointAsCuesInOrder)
{
    const NewDealResult first = Deal();
    EXPECT_EQ(first.cues, (std::vector<DealCue>{DealCue::ComputeLayout, DealCue::AllowTableShortcuts,
                                                DealCue::RefreshStatistics, DealCue::SaveRestartSnapshot,
                                                DealCue::ShowDeal}));
    // The second deal of the session, with these inputs, ends on RestartAssistant instead of
    // ShowDeal and leaves CleanGame at 0; the session counts both deals.
    const NewDealResult second = Deal({1, true, true});
    EXPECT_EQ(second.cues, (std::vector<DealCue>{DealCue::ComputeLayout, DealCue::AllowTableShortcuts,
                                                 DealCue::RefreshStatistics, DealCue::SaveRestartSnapshot,
                                                 DealCue::RestartAssistant}));
    EXPECT_EQ(state_->CleanGame, 0);
    EXPECT_EQ(session_.dealsDealt, 2);
}

TEST_F(NewDealTest, TheSameSeedDealsTheSameCardsFromAFreshDeck)
{
    // A second state, generator and session dealt with the same seed 77 must give identical piles,
    // so the deal depends only on the seed and the settings.
    ASSERT_TRUE(Deal({77}).dealt);
    auto other = std::make_unique<GameState>();
    other->TurnPlayer = kTurnUndecided;
    Rng rng;
    DealSession session;
    ASSERT_TRUE(NewDeal(*other, settings_, rng, session, {77}).dealt);
    EXPECT_EQ(other->Piles, state_->Piles);
}

TEST_F(NewDealTest, RefusesAGameOrVariantWithoutADealAndChangesNothing)
{
    for (const auto& [game, variant] :
         {std::pair{47, 0}, std::pair{kThree, 0}, std::pair{98, 0}, std::pair{kSapper, 0}}) {
        state_->GameId = game;
        state_->GameVariant = variant;
        // UndoAvailable is set so that any reset NewDeal began before refusing would show in the
        // comparison with the copy.
        state_->UndoAvailable = true;
        const GameState before = *state_;
        EXPECT_FALSE(Deal().dealt) << game;
        EXPECT_TRUE(*state_ == before) << game;
    }
}

struct LastedCase {
    const char* name;
    double start;
    double now;
    bool undo;
    bool lasted;
};

void PrintTo(const LastedCase& c, std::ostream* os)
{
    *os << c.name;
}

class GameLastedTest : public ::testing::TestWithParam<LastedCase> {};

// Times are fractions of a day, so one minute is 1/1440.
constexpr double kMinute = 1.0 / (24 * 60);

// Only the minutes part of the elapsed time counts, and with undo available: two minutes is
// enough, one is not, and 61 minutes reads as one.
TEST_P(GameLastedTest, LooksAtTheMinutesOfTheElapsedTime)
{
    const LastedCase& c = GetParam();
    auto state = std::make_unique<GameState>();
    state->GameStartTime = c.start;
    state->UndoAvailable = c.undo;
    EXPECT_EQ(GameLasted(*state, c.now), c.lasted);
}

// PastMidnight starts one minute before the day's end and reads two minutes into the next, which
// counts as three minutes elapsed.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameLastedTest,
    ::testing::Values(LastedCase{"OneMinute", 0.5, 0.5 + kMinute, true, false},
                      LastedCase{"TwoMinutes", 0.5, 0.5 + 2 * kMinute, true, true},
                      LastedCase{"TwoMinutesWithoutUndo", 0.5, 0.5 + 2 * kMinute, false, false},
                      LastedCase{"HoursAreIgnored", 0.25, 0.25 + 61 * kMinute, true, false},
                      LastedCase{"AnHourAndThree", 0.25, 0.25 + 63 * kMinute, true, true},
                      LastedCase{"PastMidnight", 1.0 - kMinute, 2 * kMinute, true, true}),
    [](const ::testing::TestParamInfo<LastedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace karvolint
