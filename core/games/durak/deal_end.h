#pragma once
// The end of a Durak deal: who has won when the cards run out, and what the table does before the
// next deal (the table discarded, the next deal's first attacker).

#include "core/games/deal_end.h"
#include "core/games/durak/rules.h"

namespace karvolint::durak {

// The rules of the Durak game on the table under these settings.
DurakRules RulesOfTable(const GameState& state, const Settings& settings);

// The Durak games' end test.
DealFinding DurakDealFinding(const GameState& state, const DealEndInput& input);

// The first attacker of the next Durak deal after result `result`, and whether it is kept.
struct NextLeader {
    int turnPlayer = kTurnUndecided;
    int keepLeader = 0;
};
NextLeader NextDurakLeader(int result, int players, int firstMoveFool);

// The covered table is discarded, the hands opened, and the next deal's first attacker fixed.
void BeforeNextDurakDeal(GameState& state, Stage& stage, const DealFinding& finding,
                         const NextDealInput& input);

}  // namespace karvolint::durak
