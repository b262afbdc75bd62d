/*
 * Handles a press of the user's button, or a press from the table row, that ends a phase of the
 * bout: answering a pending lay, taking the table, settling a challenged last cover, or discarding
 * a fully covered table. Press ignores the press while an openWithThree opening or a talon
 * exchange is unfinished. After a take or a discard it runs the refill and the Circular exchange.
 * Local games then ask NextBoutAfterTake or NextBoutAfterDiscard for the next bout, while network
 * games only send the move and set who leads. The caption is set next, and the deal-end test runs
 * last.
 */
#include "core/games/durak/flow_bluff_exchange.h"
#include "core/games/durak/flow_steps.h"

namespace karvolint::durak {

using namespace flow_steps;

namespace {

// While the user takes, the computer attacker may add cards first: always once the talon is empty,
// otherwise on the toss of a coin. True when it laid at least one; the user must then press again.
bool AttackerAddsMore(FlowContext& flow, int attacker)
{
    GameState& state = flow.state;
    constexpr int kCoinSides = 2;
    // With cards in the talon, the attacker adds cards on only one side of the coin; with an empty
    // talon it always tries.
    if (RowCount(state, Talon) > 0 && flow.rng.Below(kCoinSides) != 0)
        return false;
    // The attacker may add at most the user's hand size minus the uncovered cards; with 6 cards
    // and 2 uncovered, up to 4 more can be added.
    const int tries = HandCount(state, kUser) - Uncovered(state);
    int laid = 0;
    for (int t = 0; t < tries; ++t) {
        const int card = ThrowInMore(state, flow.rules, attacker);
        if (card == kNoCard || !MayThrowIn(flow.rules, state, attacker, card))
            break;
        LayCard(flow, attacker, card, AttackRow);
        ++laid;
    }
    // A true return stops Press, so the take waits for another press.
    return laid > 0;
}

// Circular Durak exchanges the hands after a discard, and after a take too when set so; the
// deal-end test comes first. False when the deal has ended.
bool CircularAfterBout(FlowContext& flow, int attacker, int defender, bool afterTake)
{
    if (!flow.rules.variant.swapHands)
        return true;
    if (DealEnds(flow))
        return false;
    if (!afterTake || flow.rules.options.Circular == 1)
        CircularExchange(flow, attacker, defender);
    return true;
}

}  // namespace

namespace flow_steps {

void Press(FlowContext& flow, bool fromTableRow)
{
    GameState& state = flow.state;
    const DurakRules& rules = flow.rules;
    // A network press is ignored while the button shows that the game waits for the partner.
    if (flow.dealOver || (flow.network && state.ButtonCode == kButtonWaitPartner))
        return;
    const int attacking = Attacking(state);
    const int covers = Covers(state);
    if (rules.variant.openWithThree && covers == 0 && attacking > 0 && attacking < OpeningSize(rules, state))
        return;
    if (rules.variant.exchangeWithTalon && ChosenCards(state) > 0)
        return;
    const int attacker = state.TurnPlayer;
    const int defender = NextPlayer(rules, state, attacker);
    state.Defender = defender;
    state.ChoiceState = -1;
    // Whether the last cover was challenged is read once here; only the local branch below acts on
    // it.
    const bool lastCoverChallenged = TakeLastCoverChallenge(flow);
    const bool local = !flow.network;
    int result = kResultNone;

    if (state.LayPending == 1) {
        if (!local) {
            if (attacker != kUser)
                return;
            Send(flow, kNetButton, MoveKind::AnswerLaid);
            // Seat 1, the partner, becomes the turn player and answers the lay.
            state.TurnPlayer = 1;
            SetStatusFromResult(flow, kResultWaitPartner, defender, TableLimit(rules, state));
            return;
        }
        result = DefendAllLaid(flow, defender);
    } else if (covers < attacking ||
               (rules.variant.reverse && state.BoutResult == kResultTakes && attacking > 0) ||
               (fromTableRow && attacking > 0 && attacker != kUser && defender == kUser)) {
        // A computer attacker in a local game may first add cards to the user's take, and the
        // press then ends without taking.
        if (defender == kUser && local && ComputerSeat(flow, attacker) && AttackerAddsMore(flow, attacker))
            return;
        Send(flow, kNetButton, MoveKind::Take);
        // A failed take stops here, with no caption and no deal-end test.
        if (!TakeBy(flow, defender))
            return;
        RefillAfter(flow, attacker);
        if (!CircularAfterBout(flow, attacker, defender, true))
            return;
        if (local) {
            result = NextBoutAfterTake(flow, attacker, defender);
        } else {
            // Network games only record who leads next and set the caption from that.
            state.TurnPlayer = attacker;
            result = attacker == kUser ? kResultUserLeads : kResultWaitPartner;
        }
    } else if (attacking > 0 && lastCoverChallenged && local) {
        result = SettleLastCoverChallenge(flow, defender);
    } else if (attacking > 0) {
        Send(flow, kNetButton, MoveKind::Discard);
        DiscardTable(flow);
        RefillAfter(flow, attacker);
        if (!CircularAfterBout(flow, attacker, defender, false))
            return;
        if (local) {
            result = NextBoutAfterDiscard(flow, attacker, defender);
        } else {
            state.TurnPlayer = defender;
            result = defender == kUser ? kResultUserLeads : kResultWaitPartner;
        }
    } else {
        return;
    }
    if (flow.dealOver)
        return;
    if (result != kResultNone)
        SetStatusFromResult(flow, result, NextPlayer(rules, state, state.TurnPlayer),
                            TableLimit(rules, state));
    // The deal-end test runs last, after the caption, in every branch that gets this far.
    DealEnds(flow);
}

}  // namespace flow_steps

void PressMove(FlowContext& flow)
{
    // A press from the move command is not from the table row, so only the first two take
    // conditions apply.
    Press(flow, false);
}

}  // namespace karvolint::durak
