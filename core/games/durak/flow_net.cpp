/*
 * Applies a move received from the network partner, who sits in seat 1, to the shared game state.
 * NetReceived checks the move kind, turns a sent card value into a slot of the partner's hand or
 * the talon's top, checks the move against the rules, lays or resolves cards and sets the turn
 * player. It then derives the defender from the new turn player, tests for the end of the deal and
 * updates the status caption. False marks a refused move; true means it was applied, including
 * when the deal ended partway through.
 */
#include "core/games/durak/flow_bluff_exchange.h"
#include "core/games/durak/flow_steps.h"

namespace karvolint::durak {

using namespace flow_steps;

namespace {

// The partner sits in seat 1.
constexpr int kPartner = 1;

// The partner's hand slot of the card sent as `value`; kTalonTopSlot for the talon's top card;
// kNoCard when the partner holds no such card.
int PartnerSlot(const GameState& state, int value)
{
    // kNetTalonTop names the talon's top card rather than a hand card, and is valid only while the
    // talon still holds cards.
    if (value == kNetTalonTop)
        return RowCount(state, Talon) > 0 ? kTalonTopSlot : kNoCard;
    // Values outside the deck are refused before the hand is searched.
    if (value < 0 || value >= kDeckSize)
        return kNoCard;
    // Empty slots are skipped; the first present slot whose card code equals the value is
    // returned.
    for (int i = 0; i < HandCount(state, kPartner); ++i) {
        if (SlotPresent(state, HandPile(kPartner), i) && SlotCardCode(state, HandPile(kPartner), i) == value)
            return i;
    }
    return kNoCard;
}

// The partner's attacking card: a lead on the empty table, else a throw-in.
bool PartnerMayAttack(const FlowContext& flow, int slot)
{
    return Attacking(flow.state) == 0 ? MayLead(flow.rules, flow.state, kPartner, slot).Allowed()
                                      : MayThrowIn(flow.rules, flow.state, kPartner, slot).Allowed();
}

}  // namespace

bool NetReceived(FlowContext& flow, NetMove move)
{
    GameState& state = flow.state;
    // Moves that arrive after the deal is over, or that have an unknown kind, are refused, which
    // keeps the cast below within MoveKind.
    if (flow.dealOver || move.kind < 0 || move.kind >= kMoveKinds)
        return false;
    const DurakRules& rules = flow.rules;
    const auto kind = static_cast<MoveKind>(move.kind);
    const bool carriesCard = kind == MoveKind::Attack || kind == MoveKind::Lay || kind == MoveKind::Cover ||
                             kind == MoveKind::Transfer || kind == MoveKind::ReverseMiss ||
                             kind == MoveKind::ReverseNoBeat || kind == MoveKind::ExchangeDone;
    const int slot = carriesCard ? PartnerSlot(state, move.value) : kNoCard;
    // A card move naming a card the partner does not hold is refused before any state changes.
    if (carriesCard && slot == kNoCard)
        return false;
    int result = kResultNone;
    switch (kind) {
        case MoveKind::Attack:
            if (state.TurnPlayer != kPartner || !PartnerMayAttack(flow, slot))
                return false;
            LayCard(flow, kPartner, slot, AttackRow);
            // Under openWithThree, the partner's opening is unfinished while no cover lies and
            // fewer than OpeningSize cards are down, so the caption waits for more; otherwise the
            // user covers.
            result = rules.variant.openWithThree && Covers(state) == 0 &&
                             Attacking(state) < OpeningSize(rules, state)
                         ? kResultWaitPartner
                         : kResultUserCovers;
            break;
        case MoveKind::Lay:
            if (!PartnerMayAttack(flow, slot))
                return false;
            LayCard(flow, kPartner, slot, AttackRow);
            state.TurnPlayer = kPartner;
            // A laid card now waits for an answer, with the partner as attacker.
            state.LayPending = 1;
            result = kResultWaitPartner;
            break;
        case MoveKind::AnswerLaid:
            state.TurnPlayer = kPartner;
            state.LayPending = 0;
            result = kResultUserCovers;
            break;
        case MoveKind::Cover:
            if (!MayCover(rules, state, kPartner, slot))
                return false;
            LayCard(flow, kPartner, slot, CoverRow);
            state.TurnPlayer = kUser;
            // Once every attacking card is covered, the pending lay ends and the bout counts as
            // covered; otherwise the caption waits for the partner's next cover.
            if (Uncovered(state) == 0)
                state.LayPending = 0;
            result = Uncovered(state) == 0 ? kResultCovered : kResultWaitPartner;
            break;
        case MoveKind::Discard: {
            // A discard needs a table that has cards on it and is fully covered.
            if (Attacking(state) == 0 || Uncovered(state) > 0)
                return false;
            const int attacker = state.TurnPlayer;
            const int defender = NextPlayer(rules, state, attacker);
            DiscardTable(flow);
            RefillAfter(flow, attacker);
            if (rules.variant.swapHands) {
                // In Circular Durak the deal-end test comes before the hand exchange, and a
                // finished deal returns without setting the caption.
                if (DealEnds(flow))
                    return true;
                CircularExchange(flow, attacker, defender);
            }
            state.TurnPlayer = defender;
            // After the partner's attack the user leads; after the user's attack the caption waits
            // for the partner.
            result = attacker == kPartner ? kResultUserLeads : kResultWaitPartner;
            break;
        }
        case MoveKind::Take: {
            if (Attacking(state) == 0)
                return false;
            // Read before TakeBy changes the table: a take already set in BoutResult gives the
            // next turn to the partner, and any other take gives it to the user.
            const bool reverseTake = state.BoutResult == kResultTakes;
            const int attacker = state.TurnPlayer;
            const int taker = NextPlayer(rules, state, attacker);
            // The partner pressed his button, which ends any bluffing or choosing as it does here.
            state.ChoiceState = -1;
            // A failed TakeBy returns true at once, skipping the defender and caption updates
            // below.
            if (!TakeBy(flow, taker))
                return true;
            RefillAfter(flow, attacker);
            if (DealEnds(flow))
                return true;
            // Hands are exchanged after a take only when the Circular option is 1.
            if (rules.variant.swapHands && rules.options.Circular == 1)
                CircularExchange(flow, attacker, taker);
            state.TurnPlayer = reverseTake ? kPartner : kUser;
            result = state.TurnPlayer == kUser ? kResultUserLeads : kResultWaitPartner;
            break;
        }
        case MoveKind::Transfer:
            if (!MayTransfer(rules, state, kPartner, slot))
                return false;
            state.LayPending = 0;
            LayCard(flow, kPartner, slot, AttackRow);
            // The block makes the user's own transfer check in UserDefends refuse to pass the bout
            // on again.
            TransferBlocked(state) = 1;
            state.TurnPlayer = kPartner;
            result = kResultUserCovers;
            break;
        case MoveKind::ReverseMiss:
        case MoveKind::ReverseNoBeat: {
            const bool cover = kind == MoveKind::ReverseNoBeat;
            // The card is laid whether it holds or not: ReverseNoBeat goes to the cover row and is
            // checked as a cover, and ReverseMiss goes to the attack row and is checked as an
            // attack.
            const bool holds =
                cover ? MayCover(rules, state, kPartner, slot).Allowed() : PartnerMayAttack(flow, slot);
            LayCard(flow, kPartner, slot, cover ? CoverRow : AttackRow);
            if (holds) {
                result = kResultCovered;
            } else {
                result = kResultTakes;
                // A card that does not hold makes the bout a take and gives the turn to the user.
                state.BoutResult = kResultTakes;
                state.TurnPlayer = kUser;
            }
            break;
        }
        case MoveKind::ExchangeDone:
            // Pokerfool: one card of the partner's exchange, the value naming the card he gave up.
            if (!PartnerExchange(flow, slot))
                return false;
            result = kResultWaitPartner;
            break;
    }
    // Every applied move ends by deriving the defender from the new turn player.
    state.Defender = NextPlayer(rules, state, state.TurnPlayer);
    if (DealEnds(flow))
        return true;
    SetStatusFromResult(flow, result, state.Defender, TableLimit(rules, state));
    return true;
}

}  // namespace karvolint::durak
