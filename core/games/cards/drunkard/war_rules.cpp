#include "core/games/cards/drunkard/war_rules.h"

#include <algorithm>

#include "core/games/cards/small/two_seat_engine.h"
#include "core/persist/statistics.h"

namespace karvolint::cards::war {

namespace {

int Count(const GameState& state, int pile)
{
    return std::clamp(state.PileCount[static_cast<std::size_t>(pile)], 0, kSlots);
}

// The rank as the bout counts it: in Drunkard the six stands above the ace.
int BoutRank(const WarRules& rules, CardSlot card)
{
    if (rules.sixBeatsAce && card.rank == kRankSix)
        return kRankAce + 1;
    return card.rank;
}

}  // namespace

int CompareCards(const WarRules& rules, CardSlot user, CardSlot computer)
{
    // The six beats the ace only: against any other card it is the lowest.
    const bool sixOverAce = rules.sixBeatsAce && (user.rank == kRankAce || computer.rank == kRankAce) &&
                            (user.rank == kRankSix || computer.rank == kRankSix);
    const int userRank = sixOverAce ? BoutRank(rules, user) : user.rank;
    const int computerRank = sixOverAce ? BoutRank(rules, computer) : computer.rank;
    return userRank > computerRank ? 1 : userRank < computerRank ? -1 : 0;
}

bool MayTurn(const GameState& state, int seat)
{
    if (state.TurnPlayer != seat || Count(state, StackOf(seat)) == 0)
        return false;
    // Nobody turns a second card before the other has answered the first.
    return Count(state, TurnedOf(seat)) <= Count(state, TurnedOf(kOtherSeat - seat));
}

void TurnTop(GameState& state, int seat)
{
    const int stack = StackOf(seat);
    const int turned = TurnedOf(seat);
    const int top = Count(state, stack) - 1;
    MoveCard(state, turned, Count(state, turned), stack, top);
    --PileCountOf(state, stack);
    ++PileCountOf(state, turned);
    ++state.AuxCounter[kTurnedCounter];
}

void TakeBout(GameState& state, int winner, bool network)
{
    const int stack = StackOf(winner);
    const int held = Count(state, stack);
    const int first = network ? TurnedOf(winner) : kComputerTurned;
    const int second = first == kComputerTurned ? kUserTurned : kComputerTurned;
    const int taken = Count(state, first) + Count(state, second);
    // The pile's own cards move up, from the top down, to make room below them.
    for (int slot = held - 1; slot >= 0; --slot)
        MoveCard(state, stack, slot + taken, stack, slot);
    int place = 0;
    for (const int pile : {first, second}) {
        for (int slot = 0; slot < Count(state, pile); ++slot)
            MoveCard(state, stack, place++, pile, slot);
        PileCountOf(state, pile) = 0;
    }
    PileCountOf(state, stack) = held + taken;
}

void ThrowOut(GameState& state)
{
    for (const int pile : {kComputerTurned, kUserTurned}) {
        for (int slot = 0; slot < Count(state, pile); ++slot)
            MoveCard(state, kDiscards, Count(state, kDiscards) + slot, pile, slot);
        PileCountOf(state, kDiscards) += Count(state, pile);
        PileCountOf(state, pile) = 0;
    }
}

WarJudgement JudgeWar(const WarRules& rules, const GameState& state)
{
    if (state.AuxCounter[kTurnedCounter] >= kMostTurnedCards)
        return {true, kResultDrawn};
    const bool userOut = Count(state, kUserStack) == 0;
    const bool computerOut = Count(state, kComputerStack) == 0;
    if (!userOut && !computerOut)
        return {};
    // The user has led his last card and the computer, holding cards, is still to answer it.
    const bool answerDue = state.TurnPlayer == kOtherSeat && !computerOut &&
                           Count(state, kUserTurned) > Count(state, kComputerTurned);
    if (answerDue)
        return {};
    const bool userWins = rules.firstOutWins ? userOut : !userOut;
    return {true, userWins ? kResultWon : kResultLost};
}

std::string CheckWarPosition(const GameState& state)
{
    if (state.TurnPlayer != kUser && state.TurnPlayer != kOtherSeat)
        return "TurnPlayer " + std::to_string(state.TurnPlayer) + " is no seat of a war";
    std::string problem = CheckCardCensus(
        state, {{kUserStack}, {kComputerStack}, {kUserTurned}, {kComputerTurned}, {kDiscards}}, kDealtCards);
    if (!problem.empty())
        return problem;
    const int lead = Count(state, kUserTurned) - Count(state, kComputerTurned);
    if (lead < -1 || lead > 1)
        return "one table pile is more than a card ahead of the other";
    const int turned = state.AuxCounter[kTurnedCounter];
    // The bound is looked at once both cards of a bout lie, so the answer may pass it by one.
    if (turned < 0 || turned > kMostTurnedCards + 1)
        return "the count of turned cards is " + std::to_string(turned);
    const int leader = state.AuxCounter[kLeaderCounter];
    if (leader != kUser && leader != kOtherSeat)
        return "the bout's leader is " + std::to_string(leader);
    return {};
}

}  // namespace karvolint::cards::war
