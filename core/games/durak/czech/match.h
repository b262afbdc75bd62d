#pragma once
// The end of a Czech deal and the match it belongs to. A deal ends when a player has shed his last
// card; the loser's cards then count against him as penalty points, and the match goes on until a
// loser's penalty reaches 100. A deal in which neither player can ever move again (nothing to draw,
// no card of either hand fits) ends as well: the player whose cards count less wins it, and equal
// counts draw it without any points.

#include "core/games/deal_end.h"
#include "core/games/durak/czech/rules.h"

namespace karvolint::durak::czech {

// How the deal on the table stands for the user.
struct DealJudgement {
    bool over = false;
    // kResultWon, kResultLost or kResultDrawn.
    int result = kResultWon;
    // The player whose cards count against him, kNoSlot for a drawn deal.
    int loser = kNoSlot;
    // Nobody can move any more, though both hold cards.
    bool blocked = false;
};

DealJudgement JudgeDeal(const CzechRules& rules, const GameState& state);

// The penalty of the cards in p's hand: the sub-variant's points of each card, or the single
// queen's points when a queen is all that is left.
int PenaltyPoints(const CzechVariant& variant, const GameState& state, int player);

// What a finished deal adds to the two scores of the match.
struct DealScore {
    int loser = kNoSlot;
    int penalty = 0;
    // "Фараон": taken off the winner's score when he went out with a queen.
    int winnerBonus = 0;
    // The third version: the loser holds a jack and has lost the match, whatever his score.
    bool jackLoss = false;
};

DealScore ScoreOf(const CzechRules& rules, const GameState& state, const DealJudgement& judgement);
// Adds a finished deal's points to PlayerScore: the loser's penalty (raised to the limit when a jack
// loses him the match), the winner's bonus.
void AddDealScore(GameState& state, const DealScore& score);
// Whether the match is decided once the deal's points are in PlayerScore.
bool MatchOver(const CzechRules& rules, const GameState& state, const DealJudgement& judgement);
// A match that has been decided never goes on into a new deal: its scores start again from zero.
void StartNewMatchIfDecided(GameState& state);

// The catalogue's end test of Czech: read after the engine has added the deal's points. A deal
// inside a match that goes on ends with message 27 and is not counted; the deal that decides the
// match is counted as its result.
DealFinding CzechDealFinding(const GameState& state, const DealEndInput& input);

// The winner of the deal leads the next one; after a drawn deal the leader is drawn by lot.
void BeforeNextCzechDeal(GameState& state, Stage& stage, const DealFinding& finding,
                         const NextDealInput& input);

}  // namespace karvolint::durak::czech
