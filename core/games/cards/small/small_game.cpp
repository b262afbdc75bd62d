/*
 * Builds the finding of an ended deal from its result, and gives the points panel its deals-won
 * label.
 */
#include "core/games/cards/small/small_game.h"

#include "core/table/captions.h"

namespace karvolint::cards {

namespace {

constexpr int kTextDealsWon = 1289;

}  // namespace

// Marks the deal as over, keeps the result, and takes its phrase from ResultPhrase of that result.
DealFinding ResultFinding(int result)
{
    DealFinding finding;
    finding.over = true;
    finding.result = result;
    finding.phrase = ResultPhrase(result);
    return finding;
}

void MatchPoints(const GameState&, const LanguageTexts& texts, const CaptionInputs&, PointsCaptions& captions)
{
    captions.labelPoints = Text(texts, kTextDealsWon);
}

}  // namespace karvolint::cards
