/*
 * Clears the scoring a game played over several deals keeps, in the way the ScoreReset value
 * chooses. The choices are nothing, a full clear of the running scores (optionally giving Poker
 * money to the user and to the computer opposite), or a restart of the four-handed trick games'
 * sub-game counter and its slot marks. For King, that counter starts at the first deal switched on
 * in the settings.
 */
#include "core/games/score_reset.h"

#include <array>

#include "core/games/cards/deals.h"

namespace karvolint {

namespace {

// The computer opposite the user, whose money Poker keeps beside the user's.
constexpr int kComputerSeat = 1;
// The first per-player score of the four-handed trick games holds the number of the sub-game.
constexpr int kSubGameScore = 0;
// King has eighteen deals, matched one to one by KingGame1 to KingGame18 below.
constexpr int kKingDeals = 18;

}  // namespace

int FirstKingDeal(const Settings& settings)
{
    const std::array<bool, kKingDeals> enabled = {
        settings.KingGame1,  settings.KingGame2,  settings.KingGame3,  settings.KingGame4,
        settings.KingGame5,  settings.KingGame6,  settings.KingGame7,  settings.KingGame8,
        settings.KingGame9,  settings.KingGame10, settings.KingGame11, settings.KingGame12,
        settings.KingGame13, settings.KingGame14, settings.KingGame15, settings.KingGame16,
        settings.KingGame17, settings.KingGame18,
    };
    // The deals are scanned in order: with KingGame1 and KingGame2 off and KingGame3 on, the
    // answer is 2.
    for (int deal = 0; deal < kKingDeals; ++deal)
        if (enabled[static_cast<std::size_t>(deal)])
            return deal;
    return 0;
}

void ApplyScoreReset(GameState& state, ScoreReset reset, const Settings& settings)
{
    switch (reset) {
        case ScoreReset::None:
            return;
        case ScoreReset::Running:
        case ScoreReset::RunningWithMoney:
            state.PlayerScore.fill(0);
            for (auto& row : state.ScoreSheet)
                row.fill(0);
            state.GameTable.fill(0);
            state.AuxCounter.fill(0);
            state.DealNumber = 1;
            // The money is set after the fill, so the zeroing above does not wipe it.
            if (reset == ScoreReset::RunningWithMoney) {
                state.PlayerScore[kUser] = cards::PokerStartingMoney(settings);
                state.PlayerScore[kComputerSeat] = cards::PokerStartingMoney(settings);
            }
            return;
        case ScoreReset::TrickSubGame:
        case ScoreReset::KingSubGame:
            // Only the first per-player score is set; the other PlayerScore entries and the
            // ScoreSheet keep their values in this case.
            state.PlayerScore[kSubGameScore] = reset == ScoreReset::KingSubGame ? FirstKingDeal(settings) : 0;
            for (auto& marks : state.SlotMark)
                marks.fill(0);
            state.GameTable.fill(0);
            return;
    }
}

}  // namespace karvolint
