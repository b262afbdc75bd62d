/*
 * Decides when a Kosynka or Spider deal has ended. Each returns a default DealFinding until
 * SolitaireWon holds. Kosynka then reports a counted win with the victory flag. Spider reports its
 * solved message, counts no win, and offers its move counter as the record.
 */
#include "core/games/patience/deal_end.h"

#include "core/games/patience/solitaire.h"
#include "core/games/patience/spider_deal.h"
#include "core/persist/statistics.h"
#include "core/sound/effects.h"

namespace karvolint::patience {

DealFinding KosynkaDealEnd(const GameState& state, const DealEndInput&)
{
    DealFinding finding;
    if (!SolitaireWon(state))
        return finding;
    finding.over = true;
    finding.result = kResultWon;
    finding.phrase = kNoSound;
    finding.victory = true;
    return finding;
}

DealFinding SpiderDealEnd(const GameState& state, const DealEndInput&)
{
    DealFinding finding;
    if (!SolitaireWon(state))
        return finding;
    finding.over = true;
    finding.result = kResultWon;
    finding.message = kSolvedMessage;
    finding.count = false;
    finding.phrase = kNoSound;
    // The record is the number of moves that Spider keeps in its PlayerScore entry.
    finding.record = state.PlayerScore[kSpiderMoveCount];
    return finding;
}

// Only the pile counts are rebuilt; the AfterRestore argument is not used.
void RestorePatience(GameState& state, AfterRestore&)
{
    RecountPiles(state);
}

}  // namespace karvolint::patience
