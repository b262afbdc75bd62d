#include <algorithm>

#include "core/games/durak/flow_bluff_exchange.h"
#include "core/games/durak/flow_steps.h"

namespace karvolint::durak {

using namespace flow_steps;

namespace {

bool HandCardAt(const GameState& state, int slot)
{
    return slot >= 0 && slot < kSlots && SlotPresent(state, HandPile(kUser), slot);
}

int UserRank(const GameState& state, int slot)
{
    return SlotRank(state, HandPile(kUser), slot);
}

bool AnotherCardOfRank(const GameState& state, int slot)
{
    for (int i = 0; i < HandCount(state, kUser); ++i) {
        if (i != slot && SlotPresent(state, HandPile(kUser), i) &&
            UserRank(state, i) == UserRank(state, slot))
            return true;
    }
    return false;
}

int HighestUserRank(const GameState& state)
{
    int highest = -1;
    for (int i = 0; i < HandCount(state, kUser); ++i) {
        if (SlotPresent(state, HandPile(kUser), i) && !IsClosed(state, kUser, i))
            highest = std::max(highest, UserRank(state, i));
    }
    return highest;
}

// The right button lays a card of the opening rank without waiting for an answer; the defender
// answers all laid cards at the next click or press.
bool MayLayPending(const FlowContext& flow, int slot)
{
    const GameState& state = flow.state;
    const int defender = NextPlayer(flow.rules, state, kUser);
    if (state.TurnPlayer != kUser || flow.rules.subVariant == kPlain || !HandCardAt(state, slot) ||
        IsClosed(state, kUser, slot) || Attacking(state) >= HandCount(state, defender))
        return false;
    if (flow.network && TransferBlocked(state) != 1)
        return false;
    if (Attacking(state) == 0)
        return AnotherCardOfRank(state, slot) && MayLead(flow.rules, state, kUser, slot);
    // Cards laid on a defender who has answered and is taking would let him answer again.
    if (state.LayPending == 0 && Uncovered(state) > 0)
        return false;
    return UserRank(state, slot) == SlotRank(state, AttackRow, 0) && RoomForAttack(flow.rules, state);
}

// Whether the attacked rank could be passed on by this card: the transfer sub-variants, a card of
// the last attacking card's rank, the user defending.
bool TransferRankCard(const FlowContext& flow, int slot)
{
    const GameState& state = flow.state;
    const int sub = flow.rules.subVariant;
    const bool transferPossible =
        flow.rules.TransferAllowed() && (sub == kTransferAfterCovers || Covers(state) == 0);
    return transferPossible && Attacking(state) > 0 && HandCardAt(state, slot) && state.TurnPlayer != kUser &&
           UserRank(state, slot) == LastCardOf(state, AttackRow).rank;
}

// A card of the attacked rank in the user's hand while he defends, where the bout may be passed on.
bool AttackedRankCard(const FlowContext& flow, int slot)
{
    const GameState& state = flow.state;
    if (!flow.rules.TransferAllowed() || slot == kTalonTopSlot || Attacking(state) == 0 ||
        state.TurnPlayer == kUser || NextPlayer(flow.rules, state, state.TurnPlayer) != kUser)
        return false;
    if (flow.rules.options.FirstDiscardTransfer && state.FirstBoutDone == 0)
        return false;
    return UserRank(state, slot) == LastCardOf(state, AttackRow).rank;
}

}  // namespace

void TableRelease(FlowContext& flow, const TableClick& click)
{
    GameState& state = flow.state;
    if (flow.dealOver)
        return;
    if (click.tableRow) {
        if (flow.rules.variant.tableRowsStay && !UserChallenge(flow, click.rowPile, click.rowSlot))
            Press(flow, true);
        return;
    }
    // While the user chooses cards for Pokerfool's exchange, his hand answers nothing else.
    if (ChoosingClick(flow, click.slot))
        return;
    if (flow.network && state.ButtonCode == kButtonWaitPartner)
        return;
    const int slot = click.slot;
    if (slot != kTalonTopSlot && !HandCardAt(state, slot))
        return;
    if (click.rightButton) {
        if (flow.rules.variant.openWithThree)
            return;
        if (MayLayPending(flow, slot)) {
            const int value = NetValue(state, kUser, slot);
            LayCard(flow, kUser, slot, AttackRow);
            state.LayPending = 1;
            state.StatusCode = kResultLaid;
            state.ButtonCode = kButtonNeutral;
            flow.stage.Caption(state.StatusCode, state.ButtonCode);
            Send(flow, value, MoveKind::Lay);
            return;
        }
        if (TransferRankCard(flow, slot))
            PlayCard(flow, slot);
        return;
    }
    // A left click on a card of the attacked rank passes the bout on: with the travel rule by
    // showing the card, otherwise by transferring it. Shift keeps it a cover.
    if (!click.shift && AttackedRankCard(flow, slot)) {
        if (flow.rules.options.Travel) {
            state.TurnPlayer = kUser;
            state.Defender = NextPlayer(flow.rules, state, kUser);
            state.LayPending = 1;
            Press(flow, false);
            return;
        }
        TransferBlocked(state) = 0;
    }
    if (flow.rules.variant.throwIn == ThrowInRule::BeatLastCover && state.TurnPlayer == kUser &&
        Covers(state) > 0 && Covers(state) < Attacking(state))
        return;
    if (flow.rules.variant.leadHighestRank && Attacking(state) == 0 && slot != kTalonTopSlot &&
        UserRank(state, slot) != HighestUserRank(state))
        return;
    PlayCard(flow, slot);
    // The transfer is asked for by one click only; the next card of that rank covers again unless
    // it is clicked the same way.
    TransferBlocked(state) = 1;
}

}  // namespace karvolint::durak
