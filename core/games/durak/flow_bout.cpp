#include "core/games/durak/flow_steps.h"

namespace karvolint::durak::flow_steps {

void RefillAfter(FlowContext& flow, int attacker)
{
    Refill(flow.rules, flow.state, attacker);
    TidyAndShow(flow);
}

void CircularExchange(FlowContext& flow, int attacker, int defender)
{
    if (!flow.rules.variant.swapHands)
        return;
    if (SwapHands(flow.state, attacker, defender))
        TidyAndShow(flow);
}

void DiscardTable(FlowContext& flow)
{
    Discard(flow.rules, flow.state, flow.discards);
    flow.state.BoutResult = 0;
    flow.state.LayPending = 0;
    flow.state.FirstBoutDone = 1;
    flow.stage.Frame(flow.state);
}

bool TakeBy(FlowContext& flow, int taker)
{
    GameState& state = flow.state;
    state.LayPending = 0;
    if (TakeTable(flow.rules, state, taker) == TakeOutcome::HandFull) {
        // Two decks can give one player more cards than a hand holds: he has lost, and the cards
        // stay where they lie.
        flow.fullHandTaker = taker;
        if (!DealEnds(flow)) {
            flow.dealOver = true;
            flow.stage.DealOver();
        }
        return false;
    }
    state.BoutResult = 0;
    state.FirstBoutDone = 1;
    TidyAndShow(flow);
    return true;
}

int NextBoutAfterTake(FlowContext& flow, int attacker, int taker)
{
    GameState& state = flow.state;
    if (DealEnds(flow))
        return kResultNone;
    if (flow.rules.Players() > 2) {
        // The taker does not attack next: the player after him does.
        state.TurnPlayer = NextPlayer(flow.rules, state, taker);
        state.Defender = NextPlayer(flow.rules, state, state.TurnPlayer);
        if (flow.circles.Repeated(state)) {
            EndCircling(flow);
            return kResultNone;
        }
        return ComputerBout(flow);
    }
    state.TurnPlayer = attacker;
    state.Defender = taker;
    if (attacker == kUser)
        return kResultUserLeads;
    if (!flow.network)
        ComputerLeads(flow, attacker, true);
    return kResultUserCovers;
}

int NextBoutAfterDiscard(FlowContext& flow, int attacker, int defender)
{
    GameState& state = flow.state;
    if (DealEnds(flow))
        return kResultNone;
    if (flow.rules.Players() > 2) {
        state.TurnPlayer = NextPlayer(flow.rules, state, attacker);
        state.Defender = NextPlayer(flow.rules, state, state.TurnPlayer);
        return ComputerBout(flow);
    }
    // The defender who beat everything off leads the next bout.
    state.TurnPlayer = defender;
    state.Defender = attacker;
    if (defender == kUser)
        return kResultUserLeads;
    if (!flow.network)
        ComputerLeads(flow, defender, true);
    return kResultUserCovers;
}

}  // namespace karvolint::durak::flow_steps
