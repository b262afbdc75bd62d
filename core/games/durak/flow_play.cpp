/*
 * Handles a card that the user plays from his hand. PlayCard decides from the turn player and the
 * seat count whether the user attacks or defends, and UserAttacks or UserDefends then checks the
 * card against the rules, lays it and sends it to the network partner. In local games the computer
 * seats answer at once, through CoverOne, DefendAllLaid, ComputerBout or the throw-in loop. A
 * refused card returns before anything is laid and sets no caption; an accepted one carries a
 * result code that PlayCard turns into the status caption unless the deal has ended.
 */
#include "core/games/durak/flow_bluff_exchange.h"
#include "core/games/durak/flow_steps.h"

namespace karvolint::durak {

using namespace flow_steps;

namespace {

// What a step of the user's card came to: whether it was accepted, and the result code for the
// caption (kResultNone leaves the caption as it is).
struct Step {
    bool accepted = false;
    // An accepted step may still carry kResultNone, for instance when a take failed or the deal
    // ended during the step.
    int result = kResultNone;
};

// Reverse: the user's card fitted nothing. It lies on the table for a moment, the user takes the
// table and the defender leads the next bout.
int ReverseMiss(FlowContext& flow, int slot, int defender)
{
    GameState& state = flow.state;
    LayCard(flow, kUser, slot, AttackRow);
    // The pause keeps the missed card visible before the table is taken.
    flow.stage.Pause(kReverseTakePauseMs);
    // A failed take returns kResultNone, which leaves the caption alone.
    if (!TakeBy(flow, kUser))
        return kResultNone;
    RefillAfter(flow, kUser);
    if (DealEnds(flow))
        return kResultNone;
    // Making the defender the turn player lets ComputerBout lead for him; if that defender is the
    // user, ComputerBout returns kResultUserLeads.
    state.TurnPlayer = defender;
    return ComputerBout(flow);
}

// The defender answers the user's lead; in the transfer sub-variants the next player may pass the
// bout on first.
int AnswerLead(FlowContext& flow, int defender)
{
    GameState& state = flow.state;
    // Reverse skips the transfer step, and the defender covers at once.
    if (flow.rules.variant.reverse)
        return CoverOne(flow, defender);
    if (!flow.rules.TransferAllowed())
        return CoverOne(flow, defender);
    // The transfer is tried by the player after the user, and the same player covers when the
    // transfer does not happen.
    const int next = NextPlayer(flow.rules, state, kUser);
    const int after = NextPlayer(flow.rules, state, next);
    constexpr int kFewestCardsToTransferOn = 3;
    const int transfer = TransferCard(state, flow.rules, next);
    // Passing the bout on needs the player after to hold at least three cards; if he holds two,
    // for example, the player after the user covers instead.
    if (transfer == kNoCard || HandCount(state, after) < kFewestCardsToTransferOn ||
        !MayTransfer(flow.rules, state, next, transfer))
        return CoverOne(flow, next);
    LayCard(flow, next, transfer, AttackRow);
    state.TurnPlayer = next;
    state.Defender = after;
    TransferBlocked(state) = 1;
    // A computer seat that receives the transfer defends the laid cards at once; otherwise the
    // user must cover them.
    return ComputerSeat(flow, after) ? DefendAllLaid(flow, after) : kResultUserCovers;
}

// A: the user leads, throws in, or adds to a taking defender's cards.
Step UserAttacks(FlowContext& flow, int slot, int defender, int limit)
{
    GameState& state = flow.state;
    const DurakRules& rules = flow.rules;
    const int attacking = Attacking(state);
    const int covers = Covers(state);
    const bool local = !flow.network;
    // A pending lay is answered first, whatever card was clicked: a network game tells the
    // partner, and a local game lets the defender play his plan.
    if (state.LayPending == 1) {
        if (!local) {
            Send(flow, kNetButton, MoveKind::AnswerLaid);
            return {true, kResultWaitPartner};
        }
        return {true, DefendAllLaid(flow, defender)};
    }
    // Every attacking card is covered, so the user may only throw in while the table limit, the
    // defender's hand and the defender-empty status allow it.
    if (attacking > 0 && covers == attacking) {
        if (attacking >= limit || HandCount(state, defender) == 0 || state.StatusCode == kStatusDefenderEmpty)
            return {};
        const Verdict verdict = MayThrowIn(rules, state, kUser, slot);
        if (verdict) {
            const int value = NetValue(state, kUser, slot);
            LayCard(flow, kUser, slot, AttackRow);
            Send(flow, value, MoveKind::Attack);
            if (!local)
                return {true, kResultWaitPartner};
            return {true, ComputerSeat(flow, defender) ? CoverOne(flow, defender) : kResultUserCovers};
        }
        // In Reverse, a card whose rank is not on the table is still played, as a miss that makes
        // the user take.
        if (rules.variant.reverse && verdict.reason == Refusal::RankNotOnTable)
            return {true, ReverseMiss(flow, slot, defender)};
        return {};
    }
    if (attacking > 0) {
        // The defender is taking (or has still to answer): cards may be added up to his hand.
        if (attacking >= limit || attacking >= covers + HandCount(state, defender) ||
            (!local && !rules.variant.openWithThree))
            return {};
        // The openWithThree opening lasts while no cover lies and fewer than OpeningSize cards are
        // down.
        const bool opening =
            rules.variant.openWithThree && covers == 0 && attacking < OpeningSize(rules, state);
        const Verdict verdict = MayThrowIn(rules, state, kUser, slot);
        if (verdict) {
            const int value = NetValue(state, kUser, slot);
            LayCard(flow, kUser, slot, AttackRow);
            Send(flow, value, MoveKind::Attack);
            // Outside an opening, the added card joins a take, so the caption shows the take.
            if (!opening)
                return {true, kResultTakes};
            if (Attacking(state) < OpeningSize(rules, state))
                return {true, kResultUserLeads};
            if (!local || !ComputerSeat(flow, defender))
                return {true, kResultWaitPartner};
            return {true, DefendAllLaid(flow, defender)};
        }
        // Only a local game turns the refused card into a Reverse miss.
        if (rules.variant.reverse && verdict.reason == Refusal::RankNotOnTable && local)
            return {true, ReverseMiss(flow, slot, defender)};
        return {};
    }
    // The lead.
    if (state.TurnPlayer != kUser || !MayLead(rules, state, kUser, slot))
        return {};
    const int value = NetValue(state, kUser, slot);
    LayCard(flow, kUser, slot, AttackRow);
    Send(flow, value, MoveKind::Attack);
    // An opening that is not yet full keeps the lead with the user.
    if (Attacking(state) < OpeningSize(rules, state))
        return {true, kResultUserLeads};
    if (!local)
        return {true, kResultWaitPartner};
    if (Attacking(state) > 1)
        return {true, DefendAllLaid(flow, defender)};
    return {true, AnswerLead(flow, defender)};
}

// B: the user defends, by transferring or by covering.
Step UserDefends(FlowContext& flow, int slot, int limit)
{
    GameState& state = flow.state;
    const DurakRules& rules = flow.rules;
    const bool local = !flow.network;
    // While a network lay is still pending, no card can defend, and the talon's top card never
    // can.
    if ((flow.network && state.LayPending == 1) || slot == kTalonTopSlot)
        return {};
    // A transfer is tried before a cover; when allowed, it makes the user the attacker and the
    // next player the defender.
    if (TransferBlocked(state) == 0 && MayTransfer(rules, state, kUser, slot)) {
        const int value = NetValue(state, kUser, slot);
        LayCard(flow, kUser, slot, AttackRow);
        state.TurnPlayer = kUser;
        state.Defender = NextPlayer(rules, state, kUser);
        TransferBlocked(state) = 1;
        Send(flow, value, MoveKind::Transfer);
        if (!local)
            return {true, kResultWaitPartner};
        const int next = state.Defender;
        const int after = NextPlayer(rules, state, next);
        const int transfer = TransferCard(state, rules, next);
        // The computer passes on only if the player after holds more than the table's attacking
        // cards plus two; with 2 attacking cards, he needs 5 or more.
        if (transfer != kNoCard && HandCount(state, after) > Attacking(state) + 2 &&
            MayTransfer(rules, state, next, transfer)) {
            LayCard(flow, next, transfer, AttackRow);
            state.TurnPlayer = next;
            state.Defender = after;
            return {true, ComputerSeat(flow, after) ? DefendAllLaid(flow, after) : kResultUserCovers};
        }
        const int result = DefendAllLaid(flow, next);
        // The plan's result is also kept in BoutResult, which PlayCard checks before its deal-end
        // test.
        state.BoutResult = result;
        return {true, result};
    }
    // A cover needs an uncovered card and a table that is not over the limit.
    if (Attacking(state) > limit || Uncovered(state) <= 0)
        return {};
    const Verdict verdict = MayCover(rules, state, kUser, slot);
    if (!verdict) {
        if (!rules.variant.reverse || verdict.reason != Refusal::DoesNotBeat)
            return {};
        // Reverse: the card is laid all the same, and the user takes.
        const int value = NetValue(state, kUser, slot);
        const int attacker = state.TurnPlayer;
        LayCard(flow, kUser, slot, CoverRow);
        Send(flow, value, MoveKind::ReverseNoBeat);
        if (!local) {
            state.BoutResult = kResultTakes;
            return {true, kResultWaitPartner};
        }
        flow.stage.Pause(kReverseTakePauseMs);
        if (!TakeBy(flow, kUser))
            return {true, kResultNone};
        RefillAfter(flow, attacker);
        return {true, NextBoutAfterTake(flow, attacker, kUser)};
    }
    const int value = NetValue(state, kUser, slot);
    LayCard(flow, kUser, slot, CoverRow);
    // The cover just laid sits at Covers minus one, which is the slot its bluff mark belongs to.
    MarkUserBluff(flow, Covers(state) - 1);
    Send(flow, value, MoveKind::Cover);
    if (Uncovered(state) > 0)
        return {true, kResultUserCovers};
    if (!local)
        return {true, kResultWaitPartner};
    // Believe: the attacker may look at unchecked covers before anything else, so that a lie laid
    // with the user's last card cannot end the deal unseen.
    if (const std::optional<int> challenged = ComputerChallenge(flow, state.TurnPlayer))
        return {true, *challenged};
    if (DealEnds(flow))
        return {true, kResultNone};
    // The computers may throw in more; the one with the highest seat that has a card lays it.
    int thrower = kNoSlot;
    int throwSlot = kNoCard;
    for (int p = 1; p < rules.Players(); ++p) {
        if (!ComputerSeat(flow, p) || HandCount(state, p) == 0)
            continue;
        const int proposal = ThrowInChoice(state, rules, p, flow.rng);
        // A proposal counts only if MayThrowIn allows it.
        if (proposal != kNoCard && MayThrowIn(rules, state, p, proposal)) {
            thrower = p;
            throwSlot = proposal;
        }
    }
    // A throw-in needs the user to still hold cards, the table to be under its limit, no open
    // choice, and more cards in the user's hand than there are uncovered cards to answer.
    if (thrower != kNoSlot && HandCount(state, kUser) > 0 && Attacking(state) < limit &&
        state.ChoiceState == -1 && Uncovered(state) < HandCount(state, kUser)) {
        LayCard(flow, thrower, throwSlot, AttackRow);
        return {true, kResultUserCovers};
    }
    if (rules.variant.reverse) {
        state.BoutResult = kResultCovered;
        // Reverse stops here with the table left covered, and BoutResult records the bout as
        // covered.
        return {true, kResultLaid};
    }
    // With ReturnBeatCards and tableRowsStay, the discard waits for a later step.
    if (rules.options.ReturnBeatCards && rules.variant.tableRowsStay)
        return {true, kResultDiscardWaits};
    const int attacker = state.TurnPlayer;
    DiscardTable(flow);
    RefillAfter(flow, attacker);
    if (DealEnds(flow))
        return {true, kResultNone};
    // After the refill and the deal-end test, the hands are exchanged, and the user, who defended
    // successfully, leads next.
    CircularExchange(flow, attacker, kUser);
    state.TurnPlayer = kUser;
    state.Defender = NextPlayer(rules, state, kUser);
    return {true, kResultUserLeads};
}

}  // namespace

void PlayCard(FlowContext& flow, int slot)
{
    GameState& state = flow.state;
    if (flow.dealOver)
        return;
    const int defender = NextPlayer(flow.rules, state, state.TurnPlayer);
    state.Defender = defender;
    const int limit = TableLimit(flow.rules, state);
    // The user attacks when he holds the turn, or in games of three or more when someone else
    // defends and he throws in beside the attacker.
    const bool attacks = state.TurnPlayer == kUser || (flow.rules.Players() > 2 && defender != kUser);
    const Step step = attacks ? UserAttacks(flow, slot, defender, limit) : UserDefends(flow, slot, limit);
    if (!step.accepted)
        return;
    if (flow.dealOver)
        return;
    // While BoutResult marks a take, the deal-end test is skipped here.
    if (state.BoutResult != kResultTakes && DealEnds(flow))
        return;
    if (step.result != kResultNone)
        SetStatusFromResult(flow, step.result, NextPlayer(flow.rules, state, state.TurnPlayer), limit);
}

}  // namespace karvolint::durak
