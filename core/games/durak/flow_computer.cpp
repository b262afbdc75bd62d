/*
 * Runs the computer's side of a bout. ComputerBout finds the first seat from the turn player
 * upward that still holds cards and leads through ComputerLeads. The next player then defends: a
 * single attacking card goes to CoverOne and several go to DefendAllLaid. A defender who is the
 * user, or who is not a computer seat, gets kResultUserCovers instead. Each computer choice passes
 * a rules check (MayLead, MayThrowIn or MayCover) before LayCard moves it, so a refused choice
 * stops a lead or becomes a take.
 */
#include "core/games/durak/flow_steps.h"

namespace karvolint::durak::flow_steps {

int CoverOne(FlowContext& flow, int player)
{
    GameState& state = flow.state;
    // Covers in order means cover slot k lies on attack slot k, so the count of covers is also the
    // index of the first uncovered attacking card.
    const int attackSlot = Covers(state);
    if (attackSlot >= Attacking(state))
        return kResultCovered;
    const CoverDecision decision = CoverCard(state, flow.rules, player, attackSlot, flow.rng, flow.computer);
    if (decision.cheat)
        ApplyCheat(state, *decision.cheat);
    // Reverse lays its cover blind and a bluff is laid unchecked; every cover is a hand card the
    // rules let the defender lay.
    const CoverCheck check =
        decision.bluff || flow.rules.variant.reverse ? CoverCheck::Unchecked : CoverCheck::Beats;
    // No card picked, or a card the check refuses, means the defender takes instead of laying.
    if (decision.slot == kNoCard || !MayCover(flow.rules, state, player, decision.slot, check))
        return kResultTakes;
    // The card is read before LayCard moves it out of the hand, because Reverse's beat test below
    // still needs it.
    const CardSlot card = PileSlot(state, HandPile(player), decision.slot);
    LayCard(flow, player, decision.slot, CoverRow);
    // The mark at the answered attack slot records a bluff (1) or an honest cover (0).
    SlotMarkAt(state, CoverRow, attackSlot) = decision.bluff ? 1 : 0;
    // Reverse lays its cover first and looks afterwards whether it beats.
    if (flow.rules.variant.reverse &&
        !BeatsFor(flow.rules, state, player, PileSlot(state, AttackRow, attackSlot), card)) {
        // Press reads this BoutResult to let a Reverse take through even though every attacking
        // card now has a cover.
        state.BoutResult = kResultTakes;
        return kResultTakes;
    }
    if (flow.rules.variant.reverse)
        state.BoutResult = kResultCovered;
    return kResultCovered;
}

int DefendAllLaid(FlowContext& flow, int player)
{
    GameState& state = flow.state;
    // The pending lay is cleared because this call is its answer.
    state.LayPending = 0;
    const DefendPlan plan = DefendAll(state, flow.rules, player, flow.rng, flow.computer, flow.sort);
    for (const DefendStep& step : plan.steps) {
        if (step.cheat)
            ApplyCheat(state, *step.cheat);
        // Steps that lay nothing, or that aim at another slot than the next free one, are skipped;
        // covers must go in order, and a skipped step does not stop later ones.
        if (!step.lays || step.coverSlot != Covers(state))
            continue;
        // The hand may have changed since the plan was made, so the card is looked up again by
        // card and planned slot.
        const int slot = FindHandCard(state, player, step.card, step.handSlot);
        const CoverCheck check = step.bluff ? CoverCheck::Unchecked : CoverCheck::Beats;
        if (slot == kNoCard || !MayCover(flow.rules, state, player, slot, check))
            continue;
        LayCard(flow, player, slot, CoverRow);
        SlotMarkAt(state, CoverRow, step.coverSlot) = step.bluff ? 1 : 0;
    }
    // The plan's result is returned even when some of its steps were skipped.
    return plan.result;
}

void ComputerLeads(FlowContext& flow, int player, bool endgame)
{
    GameState& state = flow.state;
    // The endgame lead is used only when asked for, in a two-player game, for seat 1, and with an
    // empty talon.
    const bool useEndgame =
        endgame && flow.rules.Players() == 2 && player == 1 && RowCount(state, Talon) == 0;
    const int slot = useEndgame ? EndgameLead(state, flow.rules, flow.rng, flow.computer)
                                : LeadCard(state, flow.rules, player, flow.rng, flow.computer);
    // A missing or refused lead lays nothing, and the opening loop below does not run.
    if (slot == kNoCard || !MayLead(flow.rules, state, player, slot))
        return;
    LayCard(flow, player, slot, AttackRow);
    // Three opens with several cards, each chosen as a lead and added as a throw-in is.
    while (Attacking(state) < OpeningSize(flow.rules, state)) {
        const int more = LeadCard(state, flow.rules, player, flow.rng, flow.computer);
        // The loop stops at the first missing or refused card, so an opening may stay short of
        // OpeningSize.
        if (more == kNoCard || !MayThrowIn(flow.rules, state, player, more))
            break;
        LayCard(flow, player, more, AttackRow);
    }
}

int ComputerBout(FlowContext& flow)
{
    GameState& state = flow.state;
    const int players = flow.rules.Players();
    if (state.TurnPlayer == kUser)
        return kResultUserLeads;
    int leader = state.TurnPlayer;
    // Empty hands are passed over upward without wrapping around; running past the last seat hands
    // the lead to the user.
    while (leader < players && HandCount(state, leader) == 0)
        ++leader;
    if (leader >= players) {
        state.TurnPlayer = kUser;
        state.Defender = NextPlayer(flow.rules, state, kUser);
        return kResultUserLeads;
    }
    state.TurnPlayer = leader;
    state.Defender = NextPlayer(flow.rules, state, leader);
    ComputerLeads(flow, leader, false);
    if (state.Defender == kUser || !ComputerSeat(flow, state.Defender))
        return kResultUserCovers;
    if (Attacking(state) > 1)
        return DefendAllLaid(flow, state.Defender);
    return CoverOne(flow, state.Defender);
}

}  // namespace karvolint::durak::flow_steps
