/*
 * Checks ApplyScoreReset's reset kinds on a mid-match state and how FirstKingDeal picks the first
 * King deal. MidMatch fills every field a reset might touch with a nonzero value, so each
 * expectation shows whether that kind cleared, set or kept the field. Most tests build a fresh
 * state. The poker test resets the same state twice, so its second result does not depend on the
 * first.
 */
#include "core/games/score_reset.h"

#include <gtest/gtest.h>

#include <memory>

namespace karvolint {
namespace {

// A state in the middle of a match: scores, sheet, marks and counters all in use.
std::unique_ptr<GameState> MidMatch()
{
    // Each value is nonzero and distinct, so a cleared field reads 0 and a kept one keeps a number
    // that no reset would produce. SlotMark stands for the per-deal marks.
    auto state = std::make_unique<GameState>();
    state->PlayerScore = {120, 80, 40, 7, 0, 0};
    state->ScoreSheet[3][2] = 55;
    state->GameTable[10] = 9;
    state->AuxCounter = {1, 2, 3, 4};
    state->DealNumber = 6;
    state->SlotMark[4][7] = 1;
    return state;
}

TEST(ScoreResetTest, RunningScoresAreClearedAndTheMatchStartsAtDealOne)
{
    auto state = MidMatch();
    ApplyScoreReset(*state, ScoreReset::Running, Settings{});
    EXPECT_EQ(state->PlayerScore, (std::array<int, 6>{}));
    EXPECT_EQ(state->ScoreSheet[3][2], 0);
    EXPECT_EQ(state->GameTable[10], 0);
    EXPECT_EQ(state->AuxCounter, (std::array<int, 4>{}));
    EXPECT_EQ(state->DealNumber, 1);
    // Marks belong to the deal, not to the match.
    EXPECT_EQ(state->SlotMark[4][7], 1);
}

TEST(ScoreResetTest, PokerGivesBothPlayersTheStartingMoneyWithinWhatASaveCanHold)
{
    Settings settings;
    settings.PokerNachSumma = 2500;
    auto state = MidMatch();
    ApplyScoreReset(*state, ScoreReset::RunningWithMoney, settings);
    EXPECT_EQ(state->PlayerScore[0], 2500);
    EXPECT_EQ(state->PlayerScore[1], 2500);
    EXPECT_EQ(state->PlayerScore[2], 0);

    // 30000 is over what a save holds, so the second reset stores the cap 16383 rather than the
    // setting.
    settings.PokerNachSumma = 30000;
    ApplyScoreReset(*state, ScoreReset::RunningWithMoney, settings);
    EXPECT_EQ(state->PlayerScore[0], 16383);
}

TEST(ScoreResetTest, TrickGamesRestartAtTheirFirstSubGame)
{
    Settings settings;
    settings.KingGame1 = false;
    settings.KingGame2 = false;
    auto state = MidMatch();
    // With the first two King deals switched off, the user's score slot takes 2. That is the
    // zero-based number of the next deal, as FirstKingDeal counts below. Slot marks are cleared
    // here, unlike the Running reset.
    ApplyScoreReset(*state, ScoreReset::KingSubGame, settings);
    EXPECT_EQ(state->PlayerScore[0], 2);
    EXPECT_EQ(state->SlotMark[4][7], 0);
    EXPECT_EQ(state->GameTable[10], 0);
    // The other running scores of the trick games are left to the game itself.
    EXPECT_EQ(state->PlayerScore[1], 80);
    EXPECT_EQ(state->DealNumber, 6);

    // A fresh state, so the TrickSubGame result is not mixed with the King reset above. With the
    // same settings it leaves 0, not a deal number.
    state = MidMatch();
    ApplyScoreReset(*state, ScoreReset::TrickSubGame, settings);
    EXPECT_EQ(state->PlayerScore[0], 0);
}

TEST(ScoreResetTest, KingWithEveryDealSwitchedOffStartsAtTheFirst)
{
    Settings settings;
    settings.KingGame1 = settings.KingGame2 = settings.KingGame3 = settings.KingGame4 = false;
    settings.KingGame5 = settings.KingGame6 = settings.KingGame7 = settings.KingGame8 = false;
    settings.KingGame9 = settings.KingGame10 = settings.KingGame11 = settings.KingGame12 = false;
    settings.KingGame13 = settings.KingGame14 = settings.KingGame15 = settings.KingGame16 = false;
    settings.KingGame17 = settings.KingGame18 = false;
    // All eighteen off falls back to 0 rather than a "none" value. With only the eighteenth on,
    // the answer 17 shows the numbering is zero-based.
    EXPECT_EQ(FirstKingDeal(settings), 0);
    settings.KingGame18 = true;
    EXPECT_EQ(FirstKingDeal(settings), 17);
}

}  // namespace
}  // namespace karvolint
