/*
 * Judges how a Czech deal stands from the two hand counts and the blocked test, then turns that
 * judgement into the points the deal adds to the match, the catalogue's end finding and the leader
 * of the next deal. JudgeDeal comes first, and ScoreOf, AddDealScore and MatchOver each take its
 * judgement. MatchOver compares the loser's PlayerScore with kMatchPoints, so CzechDealFinding
 * gives the right answer only once AddDealScore has run. StartNewMatchIfDecided then clears both
 * scores after a decided match.
 */
#include "core/games/durak/czech/match.h"

#include <algorithm>

#include "core/persist/settings.h"

namespace karvolint::durak::czech {

namespace {

constexpr int kComputer = 1;
// The end message of a deal inside a match that goes on.
constexpr int kDealOfMatchMessage = 27;

int HandCountOf(const GameState& state, int player)
{
    return state.PileCount[static_cast<std::size_t>(HandPile(player))];
}

int& Score(GameState& state, int player)
{
    return state.PlayerScore[static_cast<std::size_t>(player)];
}

bool HoldsRank(const GameState& state, int player, int rank)
{
    const int hand = HandPile(player);
    for (int slot = 0; slot < HandCountOf(state, player); ++slot) {
        if (SlotPresent(state, hand, slot) && SlotRank(state, hand, slot) == rank)
            return true;
    }
    return false;
}

}  // namespace

// An empty hand decides before blocking is tested, so a player who has shed all his cards wins
// even when nobody could move. Penalty points are compared only in a blocked deal: user 8 against
// computer 15 gives a won deal with the computer as loser, and equal points give a draw with loser
// kNoSlot.
DealJudgement JudgeDeal(const CzechRules& rules, const GameState& state)
{
    if (HandCountOf(state, kUser) == 0)
        return {true, kResultWon, kComputer, false};
    if (HandCountOf(state, kComputer) == 0)
        return {true, kResultLost, kUser, false};
    if (!Blocked(rules, state))
        return {};
    const int user = PenaltyPoints(rules.variant, state, kUser);
    const int computer = PenaltyPoints(rules.variant, state, kComputer);
    if (user < computer)
        return {true, kResultWon, kComputer, true};
    if (computer < user)
        return {true, kResultLost, kUser, true};
    return {true, kResultDrawn, kNoSlot, true};
}

int PenaltyPoints(const CzechVariant& variant, const GameState& state, int player)
{
    const int hand = HandPile(player);
    const int count = HandCountOf(state, player);
    // A lone queen counts singleQueen (20, or 30 in Pharaoh) instead of its rank's entry;
    // otherwise each present slot adds its rank's entry and empty slots add nothing.
    if (count == 1 && SlotPresent(state, hand, 0) && SlotRank(state, hand, 0) == kRankQueen)
        return variant.singleQueen;
    int points = 0;
    for (int slot = 0; slot < count; ++slot) {
        if (SlotPresent(state, hand, slot))
            points += variant.points[static_cast<std::size_t>(SlotRank(state, hand, slot))];
    }
    return points;
}

DealScore ScoreOf(const CzechRules& rules, const GameState& state, const DealJudgement& judgement)
{
    DealScore score;
    // A deal that goes on, or a drawn one, adds nothing to either score.
    if (!judgement.over || judgement.loser == kNoSlot)
        return score;
    score.loser = judgement.loser;
    score.penalty = PenaltyPoints(rules.variant, state, judgement.loser);
    const int line = state.PileCount[static_cast<std::size_t>(Line)];
    // The bonus needs a deal ended by going out, not by blocking, and the line's top card, the
    // last one played, must be a queen.
    const bool wentOutWithQueen =
        !judgement.blocked && line > 0 && SlotRank(state, Line, line - 1) == kRankQueen;
    if (wentOutWithQueen)
        score.winnerBonus = rules.variant.queenFinishBonus;
    score.jackLoss = rules.variant.jackLosesMatch && HoldsRank(state, judgement.loser, kRankJack);
    return score;
}

void AddDealScore(GameState& state, const DealScore& score)
{
    if (score.loser == kNoSlot)
        return;
    Score(state, score.loser) += score.penalty;
    // A jack that loses the match at once counts as a penalty that reached the limit, so that the
    // next deal starts a new match from zero as after any other decided match.
    if (score.jackLoss)
        Score(state, score.loser) = std::max(Score(state, score.loser), kMatchPoints);
    // Nothing keeps the winner's score from falling below zero here.
    Score(state, OtherPlayer(score.loser)) -= score.winnerBonus;
}

bool MatchOver(const CzechRules& rules, const GameState& state, const DealJudgement& judgement)
{
    if (!judgement.over || judgement.loser == kNoSlot)
        return false;
    // A jack in the loser's hand decides the match whatever the score. Otherwise the score
    // including this deal must reach the limit: 95 before and 8 now gives 103, which decides it.
    if (rules.variant.jackLosesMatch && HoldsRank(state, judgement.loser, kRankJack))
        return true;
    return state.PlayerScore[static_cast<std::size_t>(judgement.loser)] >= kMatchPoints;
}

void StartNewMatchIfDecided(GameState& state)
{
    // Both scores reset as soon as either one is at or over the limit.
    if (Score(state, kUser) >= kMatchPoints || Score(state, kComputer) >= kMatchPoints) {
        Score(state, kUser) = 0;
        Score(state, kComputer) = 0;
    }
}

DealFinding CzechDealFinding(const GameState& state, const DealEndInput& input)
{
    const CzechRules rules = CzechRulesOf(state, *input.settings);
    const DealJudgement judgement = JudgeDeal(rules, state);
    if (!judgement.over)
        return {};
    DealFinding finding;
    finding.over = true;
    finding.result = judgement.result;
    finding.phrase = ResultPhrase(judgement.result);
    // A deal that does not decide the match reports message 27 and is left uncounted; the deciding
    // deal keeps the finding's default message and count.
    if (!MatchOver(rules, state, judgement)) {
        finding.message = kDealOfMatchMessage;
        finding.count = false;
    }
    return finding;
}

void BeforeNextCzechDeal(GameState& state, Stage& stage, const DealFinding& finding,
                         const NextDealInput& input)
{
    if (input.openHands)
        input.openHands();
    stage.Frame(state);
    // The connecting side of a network game takes the leader the serving side sends.
    if (input.netRole == 0)
        return;
    // A won deal gives the user the lead, a lost one the computer, and a draw leaves the leader
    // undecided; KeepLeader is set to 1 in every one of these cases.
    if (finding.result == kResultWon)
        state.TurnPlayer = kUser;
    else if (finding.result == kResultLost)
        state.TurnPlayer = kComputer;
    else
        state.TurnPlayer = kTurnUndecided;
    state.KeepLeader = 1;
}

}  // namespace karvolint::durak::czech
