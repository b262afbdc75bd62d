#pragma once
// The table pieces the small two-handed games (Nine, Drunkard, Pass, Donkey) share: their rows once
// the engine is written, and the points panel with the match's running score.

#include "core/games/cards/card_table.h"
#include "core/games/deal_end.h"

namespace karvolint::cards {

// A game whose table was written first, once its engine and its end test are written too.
constexpr GameOps WithEngine(GameOps ops, EngineFactory engine, DealEndBranch dealEnd)
{
    ops.notWritten = 0;
    ops.engine = engine;
    ops.dealEnd = dealEnd;
    return ops;
}

// The finding of a deal that has ended with `result` for the user, spoken by the result's voice.
DealFinding ResultFinding(int result);

// The points panel: the deals won by the user and by the computer over the match.
void MatchPoints(const GameState& state, const LanguageTexts& texts, const CaptionInputs& inputs,
                 PointsCaptions& captions);

}  // namespace karvolint::cards
